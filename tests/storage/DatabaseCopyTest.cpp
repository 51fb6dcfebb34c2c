/*
 * Checks that DatabaseCopy turns a database file left with a rollback journal by a killed writer
 * into a copy that holds only the last committed state. The fixture builds a deal table and then
 * kills a writer in the middle of an update of every row, so each test starts from a file plus its
 * journal. contentsOf opens a result and reports the row count, the rows the interrupted update
 * touched and SQLite's integrity check. The last test copies a UTF-16 file, with its schema
 * objects, into UTF-8.
 */
#include "storage/DatabaseCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/FileUtils.h"
#include "storage/DBUnit.h"
#include "storage/SqliteDb.h"
#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr int kDeals = 3000;

// A deal database of kDeals rows, events "e1" to "e3000".
void makeDeals(const fs::path& file) {
    test::RecordingMessages m;
    TBDB db(file.string(), false, m);
    ASSERT_TRUE(db.IsOpen());
    TFillRecord record(m);
    for (int id = 1; id <= kDeals; ++id) {
        record.GameRecord[tpEvent] = "e" + std::to_string(id);
        record.GameRecord[tpDeal] = std::string(60, 'd');
        // RowPending is set before each row is written, and the rows are committed together by the
        // single Commit after the loop.
        db.RowPending = true;
        ASSERT_TRUE(db.WriteGameRow(std::to_string(id), record, true));
    }
    ASSERT_TRUE(db.Commit());
}

struct Contents {
    // Both counts stay -1 when the count query returns no row, so a failed read never matches an
    // expected count; the sum over Event='changed' counts the rows the killed update changed.
    std::int64_t rows = -1, changed = -1;
    std::string check;
};

Contents contentsOf(const fs::path& file) {
    SqliteDb db;
    db.open(file.string(), false, true);
    Contents c;
    SqlStatement st(db, "SELECT count(*), sum(Event='changed') FROM Game");
    if (st.step()) {
        c.rows = st.columnInt64(0);
        c.changed = st.columnInt64(1);
    }
    SqlStatement check(db, "PRAGMA integrity_check");
    if (check.step()) c.check = check.columnText(0);
    return c;
}

class DatabaseCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(makeDeals(source));
        // A copy of the program killed while it changed every deal.
        ASSERT_TRUE(test::KillWriterDuring(source.string(), "UPDATE Game SET Event='changed'"));
        // Without the journal the tests below would copy an ordinary file and show nothing about
        // undoing the half-done change.
        ASSERT_TRUE(fs::exists(source.string() + "-journal")) << "the killed writer left no journal";
    }
    test::TempDir dir;
    fs::path source = dir / "deals.sql";
    fs::path target = dir / "copy.sql";
};

TEST_F(DatabaseCopyTest, ACopyHoldsTheLastCommittedStateNotHalfAChange) {
    // With the third argument true, the copy must hold all 3000 rows, none of them with Event
    // 'changed', and no journal may sit next to the target.
    DatabaseCopy::CopyFile(source.string(), target.string(), true);
    const Contents c = contentsOf(target);
    EXPECT_EQ(c.check, "ok");
    EXPECT_EQ(c.rows, kDeals);
    EXPECT_EQ(c.changed, 0);
    EXPECT_FALSE(fs::exists(target.string() + "-journal"));
}

TEST_F(DatabaseCopyTest, AFileThatCannotBeWrittenIsCopiedWithItsChangeUndoneAndStaysAsItIs) {
    // The bytes of the file and its journal are kept so the test can show that copying with the
    // third argument false leaves both untouched.
    const std::string bytes = ReadFileBytes(source), journal = ReadFileBytes(source.string() + "-journal");
    DatabaseCopy::CopyFile(source.string(), target.string(), false);
    const Contents c = contentsOf(target);
    EXPECT_EQ(c.check, "ok");
    EXPECT_EQ(c.rows, kDeals);
    EXPECT_EQ(c.changed, 0);
    EXPECT_EQ(ReadFileBytes(source), bytes);
    EXPECT_EQ(ReadFileBytes(source.string() + "-journal"), journal);
    // Nothing of the private copy stays behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    // Three entries are deals.sql, its journal and copy.sql; any further entry would be a working
    // file left behind.
    EXPECT_EQ(entries, 3u);
}

TEST_F(DatabaseCopyTest, TheOpenDatabaseIsCopiedOverAFile) {
    // The target already holds text that is not a database, so the copy has to replace it.
    std::ofstream(target) << "old";
    SqliteDb db;
    db.open(source.string(), false);
    DatabaseCopy::CopyOpenReplacing(db, target.string());
    const Contents c = contentsOf(target);
    EXPECT_EQ(c.check, "ok");
    EXPECT_EQ(c.rows, kDeals);
    EXPECT_EQ(c.changed, 0);
}

// A file made elsewhere that stores its text in UTF-16 is copied into a
// file in UTF-8, whose text the program reads as it is: every table with
// its values and their types, the indexes, views and triggers (none of
// which ran on the copied rows), generated columns and the next number of
// an AUTOINCREMENT key. A change left unfinished in it is undone, and
// the file stays as it lies, as for any copy.
TEST(DatabaseCopyEncoding, AFileInUTF16IsCopiedIntoUTF8WithEverythingItHolds) {
    test::TempDir dir;
    const fs::path source = dir / "elsewhere.sql", target = dir / "copy.sql";
    {
        SqliteDb db;
        db.open(source.string(), true);
        db.exec("PRAGMA encoding='UTF-16le'");
        db.exec("PRAGMA user_version=7");
        // Size is a generated column and Deal uses NOCASE, and the copy must keep both.
        db.exec("CREATE TABLE Game (ID int, Deal COLLATE NOCASE, Event, Size AS (length(Deal)), PRIMARY KEY (ID))");
        db.exec("CREATE TABLE Log (n INTEGER PRIMARY KEY AUTOINCREMENT, what)");
        db.exec("CREATE INDEX aDeal ON Game(Deal)");
        db.exec("BEGIN");
        db.exec("INSERT INTO Game (ID, Deal, Event) VALUES (1, 'N:AKQJ.AKQ.AKQ.AKQ - - -', 'Coupe d''été ♠'), "
                "(2, 'x', X'00FF41'), (3, NULL, 2.5)");
        db.exec("INSERT INTO Log (what) VALUES ('a'), ('b'), ('c')");
        // Deleting the last Log row leaves sqlite_sequence at 3, and the copy must keep that value
        // so that key 3 is not handed out again.
        db.exec("DELETE FROM Log WHERE n=3");
        db.exec("COMMIT");
        db.exec("CREATE VIEW Deals AS SELECT Deal FROM Game");
        // The trigger is created after the rows exist, so if the copy fired it while writing rows,
        // Log would gain 'trigger' rows.
        db.exec("CREATE TRIGGER logged AFTER INSERT ON Game BEGIN INSERT INTO Log (what) VALUES ('trigger'); END");
    }
    ASSERT_TRUE(test::KillWriterDuring(source.string(), "UPDATE Game SET Event='changed'"));
    const std::string bytes = ReadFileBytes(source);

    DatabaseCopy::CopyFile(source.string(), target.string(), false);
    SqliteDb copy;
    copy.open(target.string(), false, true);
    // Joins every column of every row with '|' and gives a NULL as empty text, as the '3|null||'
    // part of the expected Game text shows.
    const auto text = [&copy](const std::string& sql) {
        SqlStatement st(copy, sql);
        std::string rows;
        while (st.step())
            for (int i = 0; i < st.columnCount(); ++i) rows += (rows.empty() ? "" : "|") + st.columnText(i);
        return rows;
    };
    EXPECT_EQ(text("PRAGMA encoding"), "UTF-8");
    EXPECT_EQ(text("PRAGMA user_version"), "7");
    EXPECT_EQ(text("PRAGMA integrity_check"), "ok");
    // The expected hex of the text values is computed in the UTF-8 copy itself, so the check
    // compares UTF-8 bytes; Size 24 is the length of the first deal text.
    EXPECT_EQ(text("SELECT ID, typeof(Deal), Deal, typeof(Event), hex(Event), Size FROM Game ORDER BY ID"),
              "1|text|N:AKQJ.AKQ.AKQ.AKQ - - -|text|" + text("SELECT hex('Coupe d''été ♠')") +
                  "|24|2|text|x|blob|00FF41|1|3|null||real|" + text("SELECT hex(2.5)") + "|");
    EXPECT_EQ(text("SELECT group_concat(n||what) FROM Log"), "1a,2b");
    EXPECT_EQ(text("SELECT seq FROM sqlite_sequence WHERE name='Log'"), "3");
    EXPECT_EQ(text("SELECT type||' '||name FROM sqlite_master ORDER BY name"),
              "view Deals|table Game|table Log|index aDeal|trigger logged|index sqlite_autoindex_Game_1|"
              "table sqlite_sequence");
    EXPECT_EQ(text("SELECT count(*) FROM Game WHERE Deal='X'"), "1") << "the column stays case-free";
    EXPECT_EQ(ReadFileBytes(source), bytes);
}

}  // namespace
}  // namespace vm
