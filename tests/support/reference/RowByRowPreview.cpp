/*
 * Builds the preview's rows one deal at a time. Each Game ID is loaded whole into a record and
 * four seat hands, then turned into cells: the suit texts of all four hands, or one seat's suit
 * texts followed by its evaluated figures. Deals whose ID is no whole number, that load invalid,
 * or whose PatNo value throws still get a row. They are gathered and named by ReportUnshownDeals
 * at the end.
 */
#include "support/reference/RowByRowPreview.h"

#include <sqlite3.h>

#include <stdexcept>

#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "storage/SqliteDb.h"

namespace vm::test {

namespace {

void AppendSuitTexts(PreviewRow& row, const THands& hand) {
    // One cell per suit, in kPreviewSuits order.
    for (int suit : kPreviewSuits) row.push_back(HoldingToText(hand.Suits[static_cast<std::size_t>(suit)].Holding));
}

// The row of one seat's hand as the hand stands (evaluated).
void AppendHandCells(PreviewRow& row, THands& hand, const AdjustmentValues& adjustments) {
    AppendSuitTexts(row, hand);
    row.push_back(std::to_string(hand.HCP));
    row.push_back(FixedText(TotalPoints(hand, adjustments), 1));
    row.push_back(FixedText(hand.KnRHandValue(), 2));
    row.push_back(FixedText(hand.HandLosers(), 1));
    row.push_back(std::to_string(hand.ShapeCode));
}

}  // namespace

bool ReadPreviewRows(PreviewSource& source, int seat, std::vector<PreviewRow>& rows) {
    TBDB& db = source.Database;
    rows.clear();
    const bool all = seat == kPreviewAllHands;
    const std::size_t columns = all ? kAllHandsColumns : kOneHandColumns;
    TFillRecord record(db.Messages());
    SeatHands hands = MakeSeatHands();
    std::vector<std::string> unreadableIDs, incomplete, badPatternNumbers;
    bool ok = true;
    try {
        SqlStatement query(db.Connection(), "SELECT ID FROM Game ORDER BY ID");
        while (query.step()) {
            const bool isNull = query.columnType(0) == SQLITE_NULL;
            const std::string id = isNull ? std::string() : query.columnText(0);
            // The sequence number counts rows so far plus one, so the third row read shows "3". A
            // NULL ID shows as "NULL".
            PreviewRow row{isNull ? "NULL" : id, std::to_string(rows.size() + 1)};
            std::int64_t number = 0;
            // A NULL ID becomes an empty string here, which does not parse, so it is listed as
            // unreadable.
            if (!ParseDealID(id, number)) {
                unreadableIDs.push_back(row[0]);
            } else {
                record.LoadDealByID(db.Connection(), id, hands);
                if (!record.DealValid) {
                    incomplete.push_back(id);
                } else if (all) {
                    for (const THands& hand : hands) AppendSuitTexts(row, hand);
                } else {
                    // seat & 3 keeps the index within the four hands.
                    THands& hand = hands[static_cast<std::size_t>(seat & 3)];
                    std::string patternNumbers;
                    // A PatNo value that cannot be read ends the whole pass with false.
                    if (!db.ReadDataValue(id, "PatNo", patternNumbers, "")) {
                        ok = false;
                        break;
                    }
                    try {
                        EvaluateForPattern(hand, source.Conditions[static_cast<std::size_t>(seat & 3)], patternNumbers);
                    } catch (const std::invalid_argument&) {
                        // Shown as a hand that met no pattern, and named below.
                        hand.MatchedIndex = -1;
                        hand.EvalTrump = NT;
                        hand.DummyPoints = true;
                        badPatternNumbers.push_back(id);
                    }
                    AppendHandCells(row, hand, source.Adjustments);
                }
            }
            // Pads rows that got only ID and number with empty cells, and keeps every row at the
            // layout's column count.
            row.resize(columns);
            rows.push_back(std::move(row));
        }
    } catch (const SqlError& e) {
        // Rows read before the error stay in rows.
        db.Messages().show("The deals of " + db.FileName + " cannot be read:\n" + e.what());
        ok = false;
    }
    // Runs after a failure too, so deals passed over so far are still named.
    ReportUnshownDeals(db, unreadableIDs, incomplete, badPatternNumbers);
    return ok;
}

}  // namespace vm::test
