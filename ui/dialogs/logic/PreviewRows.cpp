/*
 * Builds the deal preview's title rows and cell texts, and reads a deal database into compact
 * PreviewDeal rows. ReadPreviewDeals runs one SQLite query over Game and checks each deal's ID and
 * completeness through a TFillRecord of its own. For a single seat it then evaluates the hand with
 * EvaluateForPattern and stores plain numbers. PreviewCellText turns those numbers into text only
 * when a cell is asked for. Deals that are skipped or cannot be evaluated are collected in three
 * lists and named together by ReportUnshownDeals, even when the query fails part-way.
 */
#include "ui/dialogs/logic/PreviewRows.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/TextUtils.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "storage/SqliteDb.h"

namespace vm {

namespace {

// A message that names a few hundred deals helps nobody; the count says the rest.
constexpr std::size_t kNamedDealsInMessage = 20;

// The suit index is used directly as an index into kStrainLetters.
std::string SuitTitle(const std::string& seatLetter, int suit) {
    return seatLetter + " !" + kStrainLetters[static_cast<std::size_t>(suit)];
}

// A blank line separates non-empty sections, and each section lists at most kNamedDealsInMessage
// IDs: with 25 IDs, the first 20 appear followed by " and 5 more". An empty list adds nothing, not
// even its heading.
void AppendList(std::string& text, const std::string& heading, const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += heading + "\n";
    for (std::size_t i = 0; i < ids.size() && i < kNamedDealsInMessage; ++i) {
        if (i > 0) text += ", ";
        text += ids[i];
    }
    if (ids.size() > kNamedDealsInMessage)
        text += " and " + std::to_string(ids.size() - kNamedDealsInMessage) + " more";
}

}  // namespace

void ReportUnshownDeals(TBDB& db, const std::vector<std::string>& unreadableIDs,
                        const std::vector<std::string>& incomplete, const std::vector<std::string>& badPatternNumbers) {
    std::string problems;
    AppendList(problems, "These deal IDs are not whole numbers; their deals are not shown:", unreadableIDs);
    AppendList(problems, "The hands of these deals are incomplete and are not shown:", incomplete);
    AppendList(problems,
               "The matched pattern numbers of these deals cannot be read; their hands are evaluated "
               "without a pattern:",
               badPatternNumbers);
    // No message is shown at all when all three lists are empty.
    if (!problems.empty()) db.Messages().show(problems);
}

PreviewRow AllHandsTitles(const BridgeTexts& texts, const PreviewTexts& words) {
    // After "#" and the sequence word come four suit titles for each seat from North to West, 2 +
    // 16 = kAllHandsColumns in all.
    PreviewRow row{"#", words.seq};
    for (int seat = North; seat <= West; ++seat)
        for (int suit : kPreviewSuits) row.push_back(SuitTitle(texts.seatLetters[static_cast<std::size_t>(seat)], suit));
    return row;
}

PreviewRow OneHandTitles(int seat, const BridgeTexts& texts, const PreviewTexts& words) {
    PreviewRow row{"#", words.seq};
    // seat & 3 keeps the seat within 0..3. This order must match the switch in PreviewCellText:
    // suits in columns 2..5, then HCP, total points, K-R, LTC and shape in 6..10, 11 columns in
    // all.
    for (int suit : kPreviewSuits) row.push_back(SuitTitle(texts.seatLetters[static_cast<std::size_t>(seat & 3)], suit));
    for (const std::string& title : {words.hcp, words.tp, std::string("K-R"), words.ltc, words.shape})
        row.push_back(title);
    return row;
}

std::string FixedText(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // An empty result from FormatFixed is shown as "?".
    if (text.empty()) return "?";
    // Rounding a small negative value to nothing must not show "-0.0".
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
    return text;
}

void EvaluateForPattern(THands& hand, const HandConditions& conditions, std::string_view patternNumbers) {
    // These reset values left by the previous deal: the hand is first evaluated at no trump with
    // dummy points, and only then does PatternTrump give the trump from the stored numbers.
    hand.MatchedIndex = -1;
    hand.EvalTrump = NT;
    hand.DummyPoints = true;
    hand.EvaluateHand();
    hand.EvalTrump = hand.PatternTrump(patternNumbers, PatternTrumps(conditions));
    // Only a MatchedIndex within 0..PatternCount-1 picks that pattern's DummyPts; any other value
    // keeps dummy points.
    if (hand.MatchedIndex >= 0 && hand.MatchedIndex < conditions.PatternCount)
        hand.DummyPoints = conditions.Patterns[static_cast<std::size_t>(hand.MatchedIndex)].DummyPts;
}

std::string PreviewCellText(const PreviewDeal& deal, int seat, int col, int position) {
    // Columns 0 and 1 are filled for every deal, shown or not; position 0 shows as "1".
    if (col == 0) return deal.ID;
    if (col == 1) return std::to_string(position + 1);
    // A deal that is not shown, and a negative column, give empty text.
    if (!deal.Shown || col < kFirstSuitColumn) return {};
    if (seat == kPreviewAllHands) {
        if (col >= kAllHandsColumns) return {};
        // k counts suit cells from 0: k / 4 is the seat and k % 4 picks spades to clubs. For
        // example, column 9 gives k = 7, so seat 1 and kPreviewSuits[3], which is Holdings[4 +
        // club].
        const int k = col - kFirstSuitColumn;
        return HoldingToText(deal.Holdings[static_cast<std::size_t>((k / 4) * 4 + kPreviewSuits[static_cast<std::size_t>(k % 4)])]);
    }
    switch (col) {
        case 2: case 3: case 4: case 5:
            // col - 2 maps columns 2..5 onto spades to clubs within this seat's four holdings.
            return HoldingToText(deal.Holdings[static_cast<std::size_t>((seat & 3) * 4 + kPreviewSuits[static_cast<std::size_t>(col - 2)])]);
        case 6: return std::to_string(deal.HCP);
        case 7: return FixedText(deal.TotalPoints, 1);
        case 8: return FixedText(deal.KnR, 2);
        case 9: return FixedText(deal.Losers, 1);
        case 10: return std::to_string(deal.ShapeCode);
        default: return {};
    }
}

bool ReadPreviewDeals(PreviewSource& source, int seat, std::vector<PreviewDeal>& deals) {
    TBDB& db = source.Database;
    deals.clear();
    const bool all = seat == kPreviewAllHands;
    TFillRecord record(db.Messages());
    // With kPreviewAllHands, seat & 3 gives 0; that hand is never evaluated, because the loop
    // continues before evaluation.
    THands hand(seat & 3);
    std::vector<std::string> unreadableIDs, incomplete, badPatternNumbers;
    bool ok = true;
    try {
        // The same first "PatNo" row, found without regard to case, that
        // ReadDataValue gives.
        SqlStatement query(db.Connection(),
                           all ? "SELECT ID, Cast(Deal as Blob), '' FROM Game ORDER BY ID"
                               : "SELECT ID, Cast(Deal as Blob), (SELECT Cast(Value as Blob) FROM Data WHERE "
                                 "Data.ID = g.ID AND lower(Data.Key) = 'patno' LIMIT 1) FROM Game g ORDER BY ID");
        // A row is added for every Game row before any check, so a skipped deal still keeps its
        // row with its ID.
        while (query.step()) {
            if (source.Pump) source.Pump();
            PreviewDeal& deal = deals.emplace_back();
            const bool isNull = query.columnType(0) == SQLITE_NULL;
            // A NULL ID is shown as the text "NULL" and is always listed as unreadable.
            deal.ID = isNull ? std::string("NULL") : query.columnText(0);
            std::int64_t number = 0;
            if (isNull || !ParseDealID(deal.ID, number)) {
                unreadableIDs.push_back(deal.ID);
                continue;
            }
            // The deal blob is copied into the record so that IsCompleteDeal can check it.
            record.Deal.assign(query.columnView(1));
            // An ID stored as text that reads as a number finds no deal when
            // looked up by that number: it is no whole deal to show.
            if (query.columnType(0) != SQLITE_INTEGER || !record.IsCompleteDeal()) {
                incomplete.push_back(deal.ID);
                continue;
            }
            // Shown is set only after both checks have passed.
            deal.Shown = true;
            for (std::size_t s = 0; s < 4; ++s)
                for (std::size_t suit = 0; suit < 4; ++suit) deal.Holdings[s * 4 + suit] = record.Holdings[s][suit];
            // With all four hands nothing is evaluated, and HCP and the other numbers stay 0.
            if (all) continue;
            for (std::size_t suit = 0; suit < 4; ++suit)
                hand.Suits[suit].Holding = record.Holdings[static_cast<std::size_t>(seat & 3)][suit];
            // Only an invalid_argument, which comes from pattern numbers that are not numbers, is
            // handled per deal; an SqlError still ends the whole reading.
            try {
                EvaluateForPattern(hand, source.Conditions[static_cast<std::size_t>(seat & 3)], query.columnView(2));
            } catch (const std::invalid_argument&) {
                // Shown as a hand that met no pattern, and named below.
                hand.MatchedIndex = -1;
                hand.EvalTrump = NT;
                hand.DummyPoints = true;
                badPatternNumbers.push_back(deal.ID);
            }
            // These are read after either path, so a deal with unreadable pattern numbers still
            // gets numbers from the evaluation at no trump with dummy points.
            deal.HCP = hand.HCP;
            deal.TotalPoints = TotalPoints(hand, source.Adjustments);
            deal.KnR = hand.KnRHandValue();
            deal.Losers = hand.HandLosers();
            deal.ShapeCode = hand.ShapeCode;
        }
    } catch (const SqlError& e) {
        // A query error stops the reading; the deals read up to then stay in deals and ok becomes
        // false.
        db.Messages().show("The deals of " + db.Path + " cannot be read:\n" + e.what());
        ok = false;
    }
    // This runs after a failure too, so the deals collected before it are still named.
    ReportUnshownDeals(db, unreadableIDs, incomplete, badPatternNumbers);
    return ok;
}

}  // namespace vm
