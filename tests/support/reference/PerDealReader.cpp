/*
 * Walks the Game IDs in ID order with one open statement. For each ID that parses, it loads the
 * whole deal into the shared record and hands, looks up its PatNo value, and passes both to Took.
 * Next, SeekTo and TakeRow all end in load.
 */
#include "support/reference/PerDealReader.h"

#include <sqlite3.h>

#include "storage/DBUnit.h"
#include "storage/FillUnit.h"

namespace vm::test {

PerDealReader::PerDealReader(TBDB& db, TFillRecord& record, SeatHands& hands)
    : DealReader(record, hands), db_(db), record_(record), hands_(hands),
      ids_(db.Connection(), "SELECT Cast(ID as Blob) FROM Game ORDER BY ID") {}

void PerDealReader::load(std::int64_t id, const std::string& textID) {
    record_.LoadDealByID(db_.Connection(), textID, hands_);
    std::string patternNumbers;
    db_.ReadDataValue(record_.ID, "PatNo", patternNumbers, "");
    Took(id, std::move(patternNumbers));
}

bool PerDealReader::Next() {
    while (!done_) {
        if (!ids_.step()) {
            // done_ keeps later calls from stepping a statement that has already ended.
            done_ = true;
            break;
        }
        const std::string textID = ids_.columnText(0);
        std::int64_t id = 0;
        // IDs that are no whole number are skipped without a word, and the walk goes on.
        if (!ParseDealID(textID, id)) continue;
        load(id, textID);
        return true;
    }
    return false;
}

bool PerDealReader::SeekTo(std::int64_t id) {
    // Reports true even when no Game row has this ID.
    load(id, std::to_string(id));
    return true;
}

bool PerDealReader::TakeRow(const SqlStatement& st, int first) {
    std::int64_t id = 0;
    if (st.columnType(first) == SQLITE_INTEGER)
        id = st.columnInt64(first);
    else if (!ParseDealID(st.columnView(first), id))
        return false;
    load(id, st.columnText(first));
    return true;
}

}  // namespace vm::test
