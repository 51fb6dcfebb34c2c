#include "storage/StagedInsert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestData.h"

namespace vm {
namespace {

// Gathered inserts leave a table as one INSERT OR REPLACE per row leaves it,
// to the rowids: with a key on the rows a key given twice keeps its later
// value, without one both rows stay; the columns convert the values alike.
TEST(StagedInsertTest, LeavesTheTableAsOneInsertPerRowLeavesIt) {
    test::TempDir dir;
    SqliteDb db;
    db.open((dir / "t.sql").string(), true);
    struct Row {
        std::int64_t id;
        const char* value;
    };
    const std::vector<Row> rows{{1, "a"}, {2, "07"}, {2, "b"}, {5, "1.50"}, {9, ""}, {12, "c"}};
    for (const char* keyed : {", PRIMARY KEY (ID, Key)", ""}) {
        SCOPED_TRACE(keyed);
        for (const char* table : {"PerRow", "Staged"}) {
            db.exec(std::string("DROP TABLE IF EXISTS ") + table);
            db.exec(std::string("CREATE TABLE ") + table + " (ID int, Key, Value Numeric" + keyed + ")");
            db.exec(std::string("INSERT INTO ") + table + " VALUES (2, 'R', 'old'), (5, 'Other', 'x'), (3, 'R', 'y')");
        }
        SqlStatement insert(db, "INSERT OR REPLACE INTO PerRow VALUES (?1, 'R', ?2)");
        StagedInsert staged(db, "INSERT OR REPLACE INTO Staged", "s.k, 'R', s.c0", 1);
        for (const Row& row : rows) {
            insert.bind(1, row.id).bind(2, row.value);
            insert.step();
            insert.reset();
            staged.Row().bind(1, row.value);
            staged.Add(row.id);
        }
        EXPECT_EQ(staged.Count(), static_cast<std::int64_t>(rows.size()));
        staged.Apply();
        EXPECT_EQ(staged.Count(), 0);
        const auto dump = [&](const char* table) {
            SqlStatement st(db, std::string("SELECT group_concat(rowid || ':' || ID || Key || typeof(Value) || "
                                            "quote(Value), ' ') FROM (SELECT rowid, * FROM ") +
                                    table + " ORDER BY rowid)");
            EXPECT_TRUE(st.step());
            return st.columnText(0);
        };
        EXPECT_EQ(dump("Staged"), dump("PerRow"));
    }
}

}  // namespace
}  // namespace vm
