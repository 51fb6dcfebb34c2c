#include "storage/SqliteDb.h"

#include <gtest/gtest.h>

#include "support/TestData.h"

namespace vm {
namespace {

class SqliteDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.open((dir / "t.sql").string(), true);
        db.exec("CREATE TABLE T (a int, b)");
    }
    test::TempDir dir;
    SqliteDb db;
};

TEST_F(SqliteDbTest, BoundTextIsStoredAsTextNeverAsSql) {
    SqlStatement ins(db, "INSERT INTO T VALUES (?1, ?2)");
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
        ins.bind(1, i).bind(2, i == 1 ? std::string_view() : std::string_view("", 0), i == 1);
        ins.step();
        ins.reset();
    }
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
    EXPECT_NO_THROW(SqlStatement(db, "SELECT 1;  "));
}

TEST_F(SqliteDbTest, TransactionGuardRollsBackUnlessCommitted) {
    {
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
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(SqliteDbTest, ColumnsByNameAndRawText) {
    db.exec("INSERT INTO T VALUES (42, NULL)");
    SqlStatement sel(db, "SELECT a AS Num, b FROM T");
    ASSERT_TRUE(sel.step());
    EXPECT_EQ(sel.columnIndex("num"), 0);
    EXPECT_EQ(sel.columnIndex("nothing"), -1);
    EXPECT_EQ(sel.columnText(0), "42");
    EXPECT_EQ(sel.columnText(1), "");
}

TEST(SqliteDbOpen, MissingFileWithoutCreateFails) {
    test::TempDir dir;
    SqliteDb db;
    EXPECT_THROW(db.open((dir / "none.sql").string(), false), SqlError);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(std::filesystem::exists(dir / "none.sql"));
}

}  // namespace
}  // namespace vm
