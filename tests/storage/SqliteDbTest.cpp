/*
 * Tests of the SQLite wrapper. Each fixture test opens a new database file in its own temporary
 * folder and creates table T before it runs. The tests cover text binding, refused SQL, the
 * transaction guard, reading columns by name, and a table check compared with a length and GLOB
 * reference. Free tests cover how declared types map to affinities and what opening a missing file
 * does.
 */
#include "storage/SqliteDb.h"

#include <gtest/gtest.h>

#include "support/TestData.h"

namespace vm {
namespace {

// The folder is declared before the database, so the database is destroyed first and closes its
// file before the folder goes.
class SqliteDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Passing true lets open create the file; without it a missing file throws, as the last
        // test shows.
        db.open((dir / "t.sql").string(), true);
        // Column a, declared int, has integer affinity; b has no type and so blob affinity, which
        // keeps each bound value as it was bound.
        db.exec("CREATE TABLE T (a int, b)");
    }
    test::TempDir dir;
    SqliteDb db;
};

TEST_F(SqliteDbTest, BoundTextIsStoredAsTextNeverAsSql) {
    SqlStatement ins(db, "INSERT INTO T VALUES (?1, ?2)");
    // bind returns the statement, so calls chain. The quote and semicolon must come back unchanged
    // as data.
    ins.bind(1, std::int64_t{1}).bind(2, "x'); DROP TABLE T; --");
    ins.step();
    SqlStatement sel(db, "SELECT b FROM T WHERE a=?1");
    sel.bind(1, std::int64_t{1});
    ASSERT_TRUE(sel.step());
    EXPECT_EQ(sel.columnText(0), "x'); DROP TABLE T; --");
}

// An empty text is a text: a view without storage (as TrimBlanks gives for a
// blank text) must not reach the table as NULL, or Declarer='' stops matching.
TEST_F(SqliteDbTest, EmptyTextIsStoredAsEmptyTextNeverAsNull) {
    SqlStatement ins(db, "INSERT INTO T VALUES (?1, ?2)");
    for (std::int64_t i = 1; i <= 2; ++i) {
        // Row 1 binds a view with no storage, row 2 a zero-length view that has storage; both must
        // read back as text.
        ins.bind(1, i).bind(2, i == 1 ? std::string_view() : std::string_view("", 0), i == 1);
        ins.step();
        // The statement is reset after each step so that it can run again with new bindings.
        ins.reset();
    }
    // Ordering by a makes the result list row 1 first, then row 2.
    SqlStatement sel(db, "SELECT group_concat(typeof(b)) FROM (SELECT b FROM T ORDER BY a)");
    ASSERT_TRUE(sel.step());
    EXPECT_EQ(sel.columnText(0), "text,text");
}

TEST_F(SqliteDbTest, DoubleQuotedLiteralsFail) {
    EXPECT_THROW(db.exec("SELECT * FROM T WHERE b = \"x\""), SqlError);
    EXPECT_THROW(db.exec("CREATE TABLE U (a DEFAULT \"x\", CHECK (a <> \"y\"))"), SqlError);
}

TEST_F(SqliteDbTest, SecondStatementInOneTextIsRefused) {
    EXPECT_THROW(SqlStatement(db, "SELECT 1; DROP TABLE T"), SqlError);
    // A trailing semicolon with blanks is allowed; only a second statement is refused.
    EXPECT_NO_THROW(SqlStatement(db, "SELECT 1;  "));
}

TEST_F(SqliteDbTest, TransactionGuardRollsBackUnlessCommitted) {
    {
        // This guard ends without commit, so row 1 is rolled back and only "2" remains.
        SqlTransaction t(db);
        db.exec("INSERT INTO T VALUES (1, 'a')");
    }
    {
        SqlTransaction t(db);
        db.exec("INSERT INTO T VALUES (2, 'b')");
        t.commit();
    }
    SqlStatement n(db, "SELECT group_concat(a) FROM T");
    ASSERT_TRUE(n.step());
    EXPECT_EQ(n.columnText(0), "2");
    // After the commit no transaction is left open.
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(SqliteDbTest, ColumnsByNameAndRawText) {
    db.exec("INSERT INTO T VALUES (42, NULL)");
    SqlStatement sel(db, "SELECT a AS Num, b FROM T");
    ASSERT_TRUE(sel.step());
    // Column names match without regard to case, so "num" finds the alias Num; an unknown name
    // gives -1.
    EXPECT_EQ(sel.columnIndex("num"), 0);
    EXPECT_EQ(sel.columnIndex("nothing"), -1);
    EXPECT_EQ(sel.columnText(0), "42");
    // A NULL column reads as empty text.
    EXPECT_EQ(sel.columnText(1), "");
}

// The table test every pass runs must give what the length and GLOB test
// gives for any value a file can hold: the odd ones are where the two
// could part (NUL bytes, blobs, numbers, UTF-8, a UTF-16 file).
TEST_F(SqliteDbTest, CompleteTableTestGivesWhatLengthAndGlobGive) {
    // Each encoding gets its own file, because SQLite fixes a file's encoding when it first writes
    // the file.
    for (const char* encoding : {"UTF-8", "UTF-16le"}) {
        SCOPED_TRACE(encoding);
        SqliteDb other;
        const std::string name = std::string("enc-") + encoding + ".sql";
        other.open((dir / name).string(), true);
        other.exec(std::string("PRAGMA encoding = '") + encoding + "'");
        other.exec("CREATE TABLE G (n INTEGER PRIMARY KEY, OptimumResultTable)");
        other.exec(
            "INSERT INTO G (OptimumResultTable) VALUES (NULL), ('0123456789ABCD012345'), ('0123456789ABCD01234'), "
            "('0123456789ABCD0123456'), ('0123456789abcd012345'), ('0123456789ABCDE12345'), ('x'), (''), "
            "(12345678901234567890), (-1234567890123456789), (1234567890123456789), (1.5), (1e19), "
            "(X'3031323334353637383941424344303132333435'), (X'30313233343536373839414243440031323334'), "
            "(X'3031323334353637383941424344303132333400'), (CAST(X'30313233343536373839414243443031323334350078' AS TEXT)), "
            "(CAST(X'3031323334353637383941424344303132333400' AS TEXT)), ('0123456789ABCD01234' || char(233)), "
            "(char(48,49,50,51,52,53,54,55,56,57,65,66,67,68,48,49,50,51,52,53)), ('  0123456789ABCD0123'), "
            "('0123456789ABCD01234' || char(10)), (X'7878787878787878787878787878787878787878'), (X'78'), "
            "(CAST('xxxxxxxxxxxxxxxxxxxx' AS BLOB))");
        SqlStatement both(other,
                          std::string("SELECT n, quote(OptimumResultTable), ") + kCompleteTableSQL +
                              ", (length(OptimumResultTable)=20 AND OptimumResultTable NOT GLOB '*[^0-9A-D]*') FROM G");
        int rows = 0, complete = 0;
        while (both.step()) {
            ++rows;
            SCOPED_TRACE(both.columnText(1));
            // Types are compared first. For the NULL row, length gives NULL, so the table check
            // must give NULL there too, not 0.
            ASSERT_EQ(both.columnType(2), both.columnType(3));
            EXPECT_EQ(both.columnInt64(2), both.columnInt64(3));
            complete += static_cast<int>(both.columnInt64(2));
        }
        EXPECT_EQ(rows, 25);
        // At least two complete rows show that the check does not pass only on rows both sides
        // reject.
        EXPECT_GE(complete, 2);
    }
}

TEST(ColumnAffinityTest, DeclaredTypesTakeSQLitesAffinities) {
    // SQLite checks substrings in order: INT, then CHAR, CLOB or TEXT, then BLOB or no type, then
    // REAL, FLOA or DOUB, else NUMERIC.
    const std::pair<const char*, ColumnAffinity> cases[] = {
        {"int", ColumnAffinity::Integer},      {"BIGINT", ColumnAffinity::Integer},
        {"Text", ColumnAffinity::Text},        {"VARCHAR(1000)", ColumnAffinity::Text},
        {"", ColumnAffinity::Blob},            {"blob", ColumnAffinity::Blob},
        {"Real", ColumnAffinity::Real},        {"double precision", ColumnAffinity::Real},
        {"FLOATING POINT", ColumnAffinity::Integer},  // "INT" wins, as SQLite has it
        {"decimal(10,2)", ColumnAffinity::Numeric}};
    for (const auto& [type, affinity] : cases) EXPECT_EQ(AffinityOfType(type), affinity) << type;
}

TEST(SqliteDbOpen, MissingFileWithoutCreateFails) {
    test::TempDir dir;
    SqliteDb db;
    // Without create, open must throw, leave the database closed and create no file.
    EXPECT_THROW(db.open((dir / "none.sql").string(), false), SqlError);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(std::filesystem::exists(dir / "none.sql"));
}

}  // namespace
}  // namespace vm
