#pragma once
// Fixtures the app tests share: pattern texts, a run window that ignores
// everything, and a small work database of given deals.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/logic/RunWindow.h"
#include "tests/app/logic/QuietRunWindow.h"
#include "engine/Patterns.h"
#include "engine/UserMessages.h"
#include "storage/BridgeINIunit.h"
#include "storage/FillUnit.h"
#include "storage/SqliteDb.h"

namespace vm::test {

// The default pattern with some fields replaced; fieldCount one short drops
// the Kaplan-Rubens field as lists saved before it existed do.
inline std::string Pattern(std::initializer_list<std::pair<int, const char*>> changes,
                           int fieldCount = kPatternFieldCount) {
    std::vector<std::string> fields;
    for (int i = 0; i < kPatternFieldCount; ++i) fields.emplace_back(DefaultPatternField(i));
    for (const auto& [i, value] : changes) fields[static_cast<std::size_t>(i)] = value;
    if (fieldCount == kPatternFieldCount - 1) fields.erase(fields.begin() + 6);
    std::string text;
    for (const auto& f : fields) text += (text.empty() ? "" : ",") + f;
    return text;
}


// Stores the deals as Game rows 1..n, dealt by North with nobody vulnerable,
// and commits. Call through ASSERT_NO_FATAL_FAILURE.
inline void WriteDeals(TBridgeINI& db, UserMessages& messages, std::span<const char* const> deals) {
    int id = 0;
    for (const char* deal : deals) {
        TFillRecord record(messages);
        record.GameRecord[tpDeal] = deal;
        record.GameRecord[tpDealer] = "N";
        record.GameRecord[tpVulnerable] = "None";
        db.RowPending = true;
        ASSERT_TRUE(db.WriteGameRow(std::to_string(++id), record, true));
    }
    ASSERT_TRUE(db.Commit());
}

// The columns a run writes for each deal of a database file, in ID order.
struct GameRow {
    std::string deal, lead, event, north, patNo;
};

inline std::vector<GameRow> Rows(const std::string& file) {
    SqliteDb db;
    db.open(file, false);
    SqlStatement st(db,
                    "SELECT Deal, Lead, Event, North, (SELECT Value FROM Data WHERE Data.ID = Game.ID AND Key = 'PatNo') "
                    "FROM Game ORDER BY ID");
    std::vector<GameRow> rows;
    while (st.step())
        rows.push_back({st.columnText(0), st.columnText(1), st.columnText(2), st.columnText(3), st.columnText(4)});
    return rows;
}

}  // namespace vm::test
