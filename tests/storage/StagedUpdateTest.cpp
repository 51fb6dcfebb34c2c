#include "storage/StagedUpdate.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestData.h"

namespace vm {
namespace {

// Gathered updates must leave a table exactly as the same UPDATE run per
// row leaves it: the column types convert the staged values alike, a key
// staged twice takes its later values, and keys the table lacks change
// nothing.
TEST(StagedUpdateTest, LeavesTheTableAsOneUpdatePerRowLeavesIt) {
    test::TempDir dir;
    SqliteDb db;
    db.open((dir / "t.sql").string(), true);
    const auto make = [&](const char* table) {
        db.exec(std::string("CREATE TABLE ") + table + " (ID int, R Real, T Text, N, PRIMARY KEY (ID))");
        db.exec(std::string("INSERT INTO ") + table + " VALUES (1, 1, 'a', 'n'), (2, 2, 'b', 'n'), (3, 3, 'c', 'n')");
    };
    make("PerRow");
    make("Staged");
    struct Row {
        std::int64_t id;
        const char *r, *t, *n;
    };
    const Row rows[] = {{2, "620", "x", "07"}, {3, "-12.37", "4", "1.50"}, {9, "1", "y", "z"}, {2, "17", "z", "7"}};
    {
        SqlTransaction transaction(db);
        SqlStatement update(db, "UPDATE PerRow SET R=?1, T=?2, N=?3 WHERE ID=?4");
        StagedUpdate staged(db, "staged_test", "Staged", "ID", {"R", "T", "N"});
        for (const Row& row : rows) {
            update.bind(1, row.r).bind(2, row.t).bind(3, row.n).bind(4, row.id);
            update.step();
            update.reset();
            staged.Row().bind(1, row.r).bind(2, row.t).bind(3, row.n).bind(4, row.id);
            staged.Add();
        }
        EXPECT_EQ(staged.Count(), 4);
        staged.Apply();
        transaction.commit();
    }
    const auto dump = [&](const char* table) {
        SqlStatement st(db, std::string("SELECT group_concat(ID || ':' || typeof(R) || R || typeof(T) || T || "
                                        "typeof(N) || N, ' ') FROM (SELECT * FROM ") +
                                table + " ORDER BY ID)");
        EXPECT_TRUE(st.step());
        return st.columnText(0);
    };
    EXPECT_EQ(dump("Staged"), dump("PerRow"));
    EXPECT_EQ(dump("Staged"), "1:real1.0texta" "textn 2:real17.0textztext7 3:real-12.37text4text1.50");
    // The temporary table is left empty, ready for the next pass.
    SqlStatement left(db, "SELECT count(*) FROM temp.staged_test_INTEGER");  // named by the key affinity
    ASSERT_TRUE(left.step());
    EXPECT_EQ(left.columnInt64(0), 0);
}

// A key column of text takes the staged number as text, as it takes a
// bound number: "05" is not the key 5, "5" is.
TEST(StagedUpdateTest, ATextKeyColumnComparesAsWithABoundKey) {
    test::TempDir dir;
    SqliteDb db;
    db.open((dir / "t.sql").string(), true);
    for (const char* table : {"PerRow", "Staged"}) {
        db.exec(std::string("CREATE TABLE ") + table + " (ID Text, V)");
        db.exec(std::string("INSERT INTO ") + table + " VALUES ('5', 'a'), ('05', 'b'), (5.0, 'c')");
    }
    SqlStatement update(db, "UPDATE PerRow SET V=?1 WHERE ID=?2");
    update.bind(1, "x").bind(2, std::int64_t{5});
    update.step();
    StagedUpdate staged(db, "staged_text_key", "Staged", "ID", {"V"});
    staged.Row().bind(1, "x").bind(2, std::int64_t{5});
    staged.Add();
    staged.Apply();
    const auto dump = [&](const char* table) {
        SqlStatement st(db, std::string("SELECT group_concat(quote(ID) || V, ' ') FROM (SELECT * FROM ") + table +
                                " ORDER BY rowid)");
        EXPECT_TRUE(st.step());
        return st.columnText(0);
    };
    EXPECT_EQ(dump("Staged"), dump("PerRow"));
    EXPECT_EQ(dump("Staged"), "'5'x '05'b '5.0'c");
}

}  // namespace
}  // namespace vm
