#include "storage/StagedUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        StagedUpdate staged(db, "Staged", "ID", {"R", "T", "N"});
        for (const Row& row : rows) {
            update.bind(1, row.r).bind(2, row.t).bind(3, row.n).bind(4, row.id);
            update.step();
            update.reset();
            staged.Row().bind(1, row.r).bind(2, row.t).bind(3, row.n);
            staged.Add(row.id);
        }
        EXPECT_EQ(staged.Count(), 4);
        staged.Apply();
        // Nothing applied stays to be applied again.
        EXPECT_EQ(staged.Count(), 0);
        staged.Row().bind(1, "5").bind(2, "t").bind(3, "n");
        staged.Add(1);
        staged.Apply();
        update.bind(1, "5").bind(2, "t").bind(3, "n").bind(4, std::int64_t{1});
        update.step();
        update.reset();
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
    EXPECT_EQ(dump("Staged"), "1:real5.0textt" "textn 2:real17.0textztext7 3:real-12.37text4text1.50");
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
    StagedUpdate staged(db, "Staged", "ID", {"V"});
    staged.Row().bind(1, "x");
    staged.Add(5);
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

// Keys of every column type, in tables with and without an index on the
// key (which makes SQLite look the staged rows up by key), given out of
// order and twice: the same rows change as with one UPDATE per row.
TEST(StagedUpdateTest, KeysOfEveryTypeFindTheirRowsWithOrWithoutAnIndex) {
    test::TempDir dir;
    SqliteDb db;
    db.open((dir / "t.sql").string(), true);
    const std::vector<std::int64_t> keys{7, 3, -2, 3, 12, 40, 0};
    for (const char* type : {"int", "Text", "Real", "", "Numeric"}) {
        for (const char* keyed : {", PRIMARY KEY (ID)", ""}) {
            SCOPED_TRACE(std::string(type) + keyed);
            for (const char* table : {"PerRow", "Staged"}) {
                db.exec(std::string("DROP TABLE IF EXISTS ") + table);
                db.exec(std::string("CREATE TABLE ") + table + " (ID " + type + ", V" + keyed + ")");
                db.exec(std::string("INSERT INTO ") + table +
                        " VALUES (0, 'a'), (3, 'b'), ('7', 'c'), (12.0, 'd'), ('-2', 'e'), ('x', 'f'), (40.5, 'g')");
            }
            SqlStatement update(db, "UPDATE PerRow SET V=?1 WHERE ID=?2");
            StagedUpdate staged(db, "Staged", "ID", {"V"});
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const std::string value = "v" + std::to_string(i);
                update.bind(1, value).bind(2, keys[i]);
                update.step();
                update.reset();
                staged.Row().bind(1, value);
                staged.Add(keys[i]);
            }
            staged.Apply();
            const auto dump = [&](const char* table) {
                SqlStatement st(db, std::string("SELECT group_concat(quote(ID) || V, ' ') FROM (SELECT * FROM ") +
                                        table + " ORDER BY rowid)");
                EXPECT_TRUE(st.step());
                return st.columnText(0);
            };
            EXPECT_EQ(dump("Staged"), dump("PerRow"));
        }
    }
}

// The staged rows reach SQL only through the program's own statements:
// without the rows bound as a pointer the function gives nothing, and a
// file's own view cannot read it.
TEST(StagedUpdateTest, TheStagedRowsAreTheProgramsOwn) {
    test::TempDir dir;
    SqliteDb db;
    db.open((dir / "t.sql").string(), true);
    SqlStatement st(db, std::string("SELECT count(*) FROM ") + StagedRows::kFunction + "('x')");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.columnInt64(0), 0);
    db.exec(std::string("CREATE VIEW FileView AS SELECT * FROM ") + StagedRows::kFunction + "(1)");
    EXPECT_THROW(db.exec("SELECT * FROM FileView"), SqlError);
}

}  // namespace
}  // namespace vm
