#include "storage/DBUnit.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "engine/TextUtils.h"
#include "storage/BridgeINIunit.h"
#include "storage/WorkPump.h"
#include "support/FileSizeLimit.h"
#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

const std::string kDeal = "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432";
const std::string kOtherDeal = "N:T987.JT9.JT9.JT9 AKQJ.AKQ.AKQ.AKQ 654.8765.876.876 32.432.5432.5432";

std::string scalar(SqliteDb& db, const std::string& sql) {
    SqlStatement st(db, sql);
    return st.step() ? st.columnText(0) : std::string("<no row>");
}

std::int64_t count(SqliteDb& db, const std::string& sql) {
    SqlStatement st(db, sql);
    return st.step() ? st.columnInt64(0) : -1;
}

std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(dir)) m[e.path().filename().string()] = fileBytes(e.path());
    return m;
}

// Stores one deal through the tag interface as an importer does.
void storeDeal(TBDB& db, TFillRecord& rec, const std::string& id, const std::string& deal,
               const std::string& date = "2024.01.02", const std::string& south = "Sue") {
    ASSERT_TRUE(db.StoreTag(id, "Deal", rec, deal));
    ASSERT_TRUE(db.StoreTag(id, "Date", rec, date));
    ASSERT_TRUE(db.StoreTag(id, "south", rec, south));
    ASSERT_TRUE(db.StoreTag(id, "Dealer", rec, "N"));
    ASSERT_TRUE(db.StoreTag(id, "Note", rec, "note of " + id));
}

class DBUnitTest : public ::testing::Test {
protected:
    std::string sqlPath() const { return (dir / "deals.sql").string(); }
    test::TempDir dir;
    test::RecordingMessages msgs;
};

TEST_F(DBUnitTest, CreatesTablesExactlyAsDeclared) {
    TBDB db(sqlPath(), false, msgs);
    ASSERT_TRUE(db.IsOpen()) << (msgs.shown.empty() ? "" : msgs.shown[0]);
    std::string game = scalar(db.Connection(), "SELECT sql FROM sqlite_master WHERE name='Game'");
    EXPECT_EQ(game.substr(0, 60), "CREATE TABLE Game (ID int,Event COLLATE NOCASE ,Site COLLATE");
    EXPECT_NE(game.find(",Auction VARCHAR(1000) COLLATE NOCASE ,Play COLLATE NOCASE "), std::string::npos);
    EXPECT_NE(game.find(",Lead COLLATE NOCASE , PRIMARY KEY (ID))"), std::string::npos);
    EXPECT_EQ(count(db.Connection(), "SELECT count(*) FROM pragma_table_info('Game')"), 28);
    EXPECT_EQ(scalar(db.Connection(), "SELECT sql FROM sqlite_master WHERE name='Data'"),
              "CREATE TABLE Data (ID int, Key,Value COLLATE NOCASE, PRIMARY KEY (ID,Key))");
    EXPECT_EQ(scalar(db.Connection(), "SELECT tbl_name FROM sqlite_master WHERE type='index' AND name='aDeal'"),
              "Game");
    EXPECT_TRUE(db.TableExists("Game"));
    EXPECT_FALSE(db.TableExists("Player"));
    // A double-quoted literal fails instead of being taken for a text.
    EXPECT_THROW(db.Connection().exec("SELECT * FROM Game WHERE Lead=\"X\""), SqlError);
    EXPECT_EQ(db.TableRowCount("Game"), 0);
    std::string last;
    EXPECT_TRUE(db.LastDealID(last));
    EXPECT_EQ(last, "0");
    EXPECT_TRUE(msgs.shown.empty());
}

// Game is made, Data is refused: the half-made schema must not stay in an
// open transaction for the next commit to keep.
TEST_F(DBUnitTest, FailedCreateTablesLeavesNoTransactionOpen) {
    TBDB db(sqlPath(), false, msgs);
    ASSERT_TRUE(db.IsOpen());
    db.Connection().exec("DROP TABLE Game");
    EXPECT_FALSE(db.CreateTables());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_FALSE(db.Connection().inTransaction());
    ASSERT_TRUE(db.Commit());
    EXPECT_FALSE(db.TableExists("Game"));
}

TEST_F(DBUnitTest, DatabasePathOfBridgeFiles) {
    EXPECT_EQ(TBDB::DatabasePathFor("/d/x.pbn"), "/d/x.sql");
    EXPECT_EQ(TBDB::DatabasePathFor("/d/x.lin"), "/d/x.sql");
    EXPECT_EQ(TBDB::DatabasePathFor("/d/x.SQL"), "/d/x.SQL");
    EXPECT_EQ(fs::path(TBDB::DatabasePathFor("x.pbn")).filename(), "x.sql");
    EXPECT_TRUE(fs::path(TBDB::DatabasePathFor("x.pbn")).is_absolute());
    // A bare name goes to the data folder, never the program's folder.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(TBDB::DatabasePathFor("deals.pbn"), "/data/xdg/Vellomar/deals.sql");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

TEST_F(DBUnitTest, SqlFileKeepsDealsAndBridgeFileRecreatesIt) {
    {
        TBDB db(sqlPath(), false, msgs);
        TFillRecord rec(msgs);
        storeDeal(db, rec, "1", kDeal);
        ASSERT_TRUE(db.WriteGameRow("1", rec, true));
    }
    {
        TBDB db(sqlPath(), false, msgs);
        EXPECT_EQ(db.TableRowCount("Game"), 1);
    }
    {
        // Opening a PBN file of the same base name makes its database anew.
        TBDB db((dir / "deals.pbn").string(), false, msgs);
        ASSERT_TRUE(db.IsOpen());
        EXPECT_EQ(db.Path, sqlPath());
        EXPECT_EQ(db.TableRowCount("Game"), 0);
        EXPECT_EQ(db.TableRowCount("Data"), 0);
    }
    // No temporary file is left beside it.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"deals.sql"});
    EXPECT_TRUE(msgs.shown.empty());
}

// An old file: no NOCASE, no Lead column, dates in the two old forms, a
// Player table of an older layout and a TempGame left by a crash.
void makeOldFile(const std::string& path, bool withLead) {
    SqliteDb raw;
    raw.open(path, true);
    std::string cols = "ID int";
    for (int k = tpEvent; k <= (withLead ? tpDDLead : tpOptTable); ++k) cols += "," + std::string(kPBNKeyNames[k]);
    raw.exec("CREATE TABLE Game (" + cols + ", PRIMARY KEY (ID))");
    raw.exec("CREATE TABLE Data (ID int, Key,Value COLLATE NOCASE, PRIMARY KEY (ID,Key))");
    raw.exec("CREATE TABLE TempGame (x)");
    raw.exec("CREATE TABLE Player (IDNo, Bottom, FilterCodes)");
    raw.exec("INSERT INTO Player VALUES (1, 'me', 'short')");
    const char* dates[] = {"2019-03-17", "03.17.2019", "17.03.2019", "2020.05.06"};
    for (int i = 0; i < 4; ++i) {
        SqlStatement ins(raw, "INSERT INTO Game (ID, Deal, Date, OptimumResult, OptimumScore) VALUES (?1,?2,?3,'4S NS','NS 420')");
        ins.bind(1, std::int64_t{i + 1}).bind(2, i == 0 ? kDeal : kOtherDeal).bind(3, dates[i]);
        ins.step();
    }
    if (withLead) raw.exec("UPDATE Game SET Lead='SA' WHERE ID=1");
}

TEST_F(DBUnitTest, UpgradeBringsAnOldFileUpToDate) {
    makeOldFile(sqlPath(), false);
    TBDB db(sqlPath(), false, msgs);
    ASSERT_TRUE(db.IsOpen()) << (msgs.shown.empty() ? "" : msgs.shown[0]);
    SqliteDb& c = db.Connection();
    EXPECT_EQ(scalar(c, "SELECT group_concat(Date, '|') FROM (SELECT Date FROM Game ORDER BY ID)"),
              "2019.03.17|2019.03.17|2019.03.17|2020.05.06");
    EXPECT_EQ(count(c, "SELECT count(*) FROM Game WHERE Lead='X'"), 4);
    EXPECT_FALSE(db.TableExists("Player"));
    EXPECT_FALSE(db.TableExists("TempGame"));
    EXPECT_EQ(count(c, "SELECT count(*) FROM Game WHERE OptimumResult='?' AND OptimumScore='?'"), 4);
    EXPECT_NE(scalar(c, "SELECT sql FROM sqlite_master WHERE name='Game'").find("NOCASE"), std::string::npos);
    EXPECT_EQ(count(c, "SELECT count(*) FROM sqlite_master WHERE type='index' AND name='aDeal'"), 1);
    // Deal texts now compare without regard to case.
    SqlStatement st(c, "SELECT ID FROM Game WHERE Deal=?1");
    std::string lower = kDeal;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    st.bind(1, lower);
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.columnInt64(0), 1);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(DBUnitTest, OpeningAnUpToDateFileWritesNothing) {
    {
        TBDB db(sqlPath(), true, msgs);
        TFillRecord rec(msgs);
        for (int i = 1; i <= 50; ++i) storeDeal(db, rec, std::to_string(i), i % 2 ? kDeal : kOtherDeal, "2024.01.02",
                                                "S" + std::to_string(i));
        ASSERT_TRUE(db.WriteGameRow("50", rec, true));
        // Space freed inside the file: a compaction would shrink it.
        db.Connection().exec("DELETE FROM Data WHERE ID > 10");
    }
    const auto before = snapshot(dir.path());
    for (bool checkDuplicates : {false, true}) {
        TBDB db(sqlPath(), checkDuplicates, msgs);
        ASSERT_TRUE(db.IsOpen());
        EXPECT_FALSE(db.ReadOnly);
        EXPECT_EQ(db.TableRowCount("Game"), 50);
    }
    EXPECT_TRUE(snapshot(dir.path()) == before);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(DBUnitTest, AFailedUpgradeLeavesTheFileByteForByte) {
    // An old file of the program: old dates, duplicates, no Lead, no
    // NOCASE and two deals under one ID, so that dates, duplicates and the
    // new column are done before the rebuild fails. And a Game table from
    // elsewhere (four columns, an old Player table) whose rebuild, the
    // first step after the Player table is dropped, fails.
    for (const bool foreign : {false, true}) {
        SCOPED_TRACE(foreign ? "from elsewhere" : "old");
        fs::remove(sqlPath());
        {
            SqliteDb raw;
            raw.open(sqlPath(), true);
            std::string cols = "ID int";
            for (int k = tpEvent; k < tpDDLead; ++k) cols += "," + std::string(kPBNKeyNames[k]);
            raw.exec(foreign ? "CREATE TABLE Game (ID int, Deal text, Date text, South text)"
                             : "CREATE TABLE Game (" + cols + ")");
            raw.exec("CREATE TABLE Player (IDNo, Bottom, FilterCodes)");
            raw.exec("INSERT INTO Player VALUES (1, 'me', 'short')");
            raw.exec("BEGIN");
            for (int i = 1; i <= 300; ++i)
                raw.exec("INSERT INTO Game (ID, Deal, Date, South) VALUES (" + std::to_string(i) + ", '" + kDeal +
                         "', '2019-03-17', 'S" + std::to_string(i % 150) + "')");
            raw.exec("INSERT INTO Game (ID, Deal, Date, South) VALUES (1, '" + kOtherDeal + "', '2019-03-17', 'Other')");
            raw.exec("COMMIT");
        }
        const auto before = snapshot(dir.path());
        msgs.asked.clear();
        msgs.shown.clear();
        msgs.answers = {true};
        {
            TBDB db(sqlPath(), true, msgs);
            EXPECT_FALSE(db.IsOpen());
        }
        EXPECT_EQ(msgs.asked.size(), foreign ? 0u : 1u) << "the duplicates were offered for deleting";
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_NE(msgs.shown[0].find("The Game table of " + sqlPath() + " cannot be rebuilt"), std::string::npos)
            << msgs.shown[0];
        EXPECT_TRUE(snapshot(dir.path()) == before);
    }
}

// A file that cannot be changed where it lies: marked read-only itself, or
// in a folder marked read-only (where SQLite could not keep its journal).
class ReadOnlyFile : public DBUnitTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(sqlPath(), fs::perms::owner_write, fs::perm_options::add);
    }
    void makeReadOnly() {
        const fs::path target = GetParam() ? dir.path() : fs::path(sqlPath());
        fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
};

TEST_P(ReadOnlyFile, OpensForReadingAndChangesNothing) {
    // A file that needs an upgrade, and one up to date.
    makeOldFile(sqlPath(), false);
    makeReadOnly();
    const auto before = snapshot(dir.path());
    {
        TBDB db(sqlPath(), true, msgs);
        ASSERT_TRUE(db.IsOpen()) << (msgs.shown.empty() ? "" : msgs.shown[0]);
        EXPECT_TRUE(db.ReadOnly);
        EXPECT_EQ(db.TableRowCount("Game"), 4);
        std::string id;
        EXPECT_TRUE(db.LastDealID(id));
        EXPECT_EQ(id, "4");
        // A write is refused with the database's reason, not carried out.
        EXPECT_FALSE(db.UpdateGameColumn("1", "Event", "x"));
    }
    EXPECT_TRUE(snapshot(dir.path()) == before);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].find("readonly"), std::string::npos) << msgs.shown[0];
}

INSTANTIATE_TEST_SUITE_P(FileOrFolder, ReadOnlyFile, ::testing::Bool());

TEST_F(DBUnitTest, UpgradeNeverOverwritesStoredLeads) {
    makeOldFile(sqlPath(), true);
    TBDB db(sqlPath(), false, msgs);
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(scalar(db.Connection(), "SELECT Lead FROM Game WHERE ID=1"), "SA");
    EXPECT_EQ(count(db.Connection(), "SELECT count(*) FROM Game WHERE Lead IS NULL"), 3);
}

TEST_F(DBUnitTest, FailedRebuildLeavesTheGameTableWhole) {
    {
        // Two rows with one ID: the rebuilt table's key refuses the second.
        SqliteDb raw;
        raw.open(sqlPath(), true);
        std::string cols = "ID int";
        for (int k = tpEvent; k <= tpDDLead; ++k) cols += "," + std::string(kPBNKeyNames[k]);
        raw.exec("CREATE TABLE Game (" + cols + ", Extra)");
        raw.exec("INSERT INTO Game (ID, Deal, Extra) VALUES (1, 'd1', 'e'), (1, 'd2', 'e')");
    }
    {
        TBDB db(sqlPath(), false, msgs);
        EXPECT_FALSE(db.IsOpen());
    }
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].find("The Game table of " + sqlPath() + " cannot be rebuilt"), std::string::npos) << msgs.shown[0];
    SqliteDb raw;
    raw.open(sqlPath(), false);
    EXPECT_EQ(count(raw, "SELECT count(*) FROM Game"), 2);
    EXPECT_EQ(count(raw, "SELECT count(*) FROM pragma_table_info('Game')"), 29);
    EXPECT_EQ(count(raw, "SELECT count(*) FROM sqlite_master WHERE name='TempGame'"), 0);
}

// A Game table from elsewhere, made without NOCASE, its columns in another
// order, one missing and one of its own: each value stays in its column.
TEST_F(DBUnitTest, RebuildMatchesColumnsByName) {
    {
        SqliteDb raw;
        raw.open(sqlPath(), true);
        std::string cols = "Deal, ID int, Event";
        for (int k = tpSite; k <= tpDDLead; ++k)
            if (k != tpDeal && k != tpScoreIMP) cols += "," + std::string(kPBNKeyNames[k]);
        raw.exec("CREATE TABLE Game (" + cols + ", Extra, PRIMARY KEY (ID))");
        raw.exec("CREATE TABLE Data (ID int, Key,Value COLLATE NOCASE, PRIMARY KEY (ID,Key))");
        SqlStatement ins(raw, "INSERT INTO Game (ID, Event, Deal, South, Extra) VALUES (?1, 'Cup', ?2, 'Sue', 'mine')");
        ins.bind(1, std::int64_t{1}).bind(2, kDeal);
        ins.step();
    }
    TBDB db(sqlPath(), false, msgs);
    ASSERT_TRUE(db.IsOpen()) << (msgs.shown.empty() ? "" : msgs.shown[0]);
    EXPECT_TRUE(msgs.shown.empty());
    SqliteDb& c = db.Connection();
    EXPECT_NE(scalar(c, "SELECT sql FROM sqlite_master WHERE name='Game'").find("NOCASE"), std::string::npos);
    EXPECT_EQ(scalar(c, "SELECT Event FROM Game WHERE ID=1"), "Cup");
    EXPECT_EQ(scalar(c, "SELECT Deal FROM Game WHERE ID=1"), kDeal);
    EXPECT_EQ(scalar(c, "SELECT South FROM Game WHERE ID=1"), "Sue");
    EXPECT_EQ(scalar(c, "SELECT ScoreIMP FROM Game WHERE ID=1"), "?");
    EXPECT_EQ(scalar(c, "SELECT Extra FROM Game WHERE ID=1"), "mine");
    // The program's columns come first, in its own order.
    EXPECT_EQ(scalar(c, "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('Game') LIMIT 3)"),
              "ID,Event,Site");
    // A deal the program writes lands in the right columns too.
    TFillRecord rec(msgs);
    storeDeal(db, rec, "2", kOtherDeal);
    ASSERT_TRUE(db.WriteGameRow("2", rec, true));
    EXPECT_EQ(scalar(c, "SELECT Deal FROM Game WHERE ID=2"), kOtherDeal);
    EXPECT_EQ(scalar(c, "SELECT South FROM Game WHERE ID=2"), "Sue");
}

// Game tables from elsewhere lack columns of the program: whatever they
// lack (the dates, the players, the ID), they are rebuilt with every column
// first, matched by name, so that no later step (the dates, the search for
// duplicates, the new Lead column) meets a missing one. A missing column
// reads "?", a missing Lead "X", a missing ID the row's own number.
TEST_F(DBUnitTest, AGameTableFromElsewhereGetsEveryColumnBeforeAnyOtherStep) {
    struct Case {
        const char* name;
        const char* create;
        const char* insert;
        const char* expected;  // ID|Deal|Date|South|Lead|Auction of the rows, in ID order
    };
    const std::string deal = kDeal;
    const Case cases[] = {
        {"no Date", "CREATE TABLE Game (ID int, Deal, South, PRIMARY KEY (ID))",
         "INSERT INTO Game VALUES (1, 'D', 'Sue'), (2, 'D', 'Sue'), (3, 'E', 'Sam')",
         "1|D|?|Sue|X|?,2|D|?|Sue|X|?,3|E|?|Sam|X|?"},
        {"NOCASE, no players", "CREATE TABLE Game (ID int, Deal COLLATE NOCASE, Date COLLATE NOCASE, PRIMARY KEY (ID))",
         "INSERT INTO Game VALUES (1, 'D', '2019-03-17'), (2, 'd', '2019-03-17'), (3, 'E', '17.03.2019')",
         "1|D|2019.03.17|?|X|?,2|d|2019.03.17|?|X|?,3|E|2019.03.17|?|X|?"},
        {"no ID", "CREATE TABLE Game (Deal, Date, South, Lead)",
         "INSERT INTO Game VALUES ('D', 'x', 'Sue', 'SA'), ('E', 'x', 'Sam', NULL)", "1|D|x|Sue|SA|?,2|E|x|Sam||?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(sqlPath());
        {
            SqliteDb raw;
            raw.open(sqlPath(), true);
            raw.exec(c.create);
            raw.exec(kDataTableStatement);
            raw.exec(c.insert);
        }
        msgs.asked.clear();
        msgs.shown.clear();
        TBDB db(sqlPath(), true, msgs);
        ASSERT_TRUE(db.IsOpen()) << (msgs.shown.empty() ? "" : msgs.shown[0]);
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown[0];
        EXPECT_FALSE(db.ReadOnly);
        EXPECT_FALSE(db.MissingColumns.empty());
        SqliteDb& raw = db.Connection();
        EXPECT_EQ(scalar(raw, "SELECT group_concat(r, ',') FROM (SELECT ID||'|'||Deal||'|'||Date||'|'||South||'|'||"
                              "coalesce(Lead,'')||'|'||Auction AS r FROM Game ORDER BY ID)"),
                  c.expected);
        EXPECT_EQ(count(raw, "SELECT count(*) FROM pragma_table_info('Game')"), 28);
        // The search for duplicates ran on the rebuilt table.
        EXPECT_EQ(msgs.asked.size(), std::string_view(c.name) == "no ID" ? 0u : 1u);
        // A deal the program writes lands in the right columns.
        TFillRecord rec(msgs);
        storeDeal(db, rec, "9", kOtherDeal);
        ASSERT_TRUE(db.WriteGameRow("9", rec, true));
        EXPECT_EQ(scalar(raw, "SELECT South FROM Game WHERE ID=9"), "Sue");
    }
}

// A bridge file the user reads whose Game table lacks columns is opened as
// it is, for reading only: nothing is added to it and nothing reported; the
// columns it lacks are named for the caller, who works on a copy.
TEST_F(DBUnitTest, ABridgeFileFromElsewhereIsOpenedAsItIs) {
    {
        SqliteDb raw;
        raw.open(sqlPath(), true);
        raw.exec("CREATE TABLE Game (ID int, Deal COLLATE NOCASE, Date COLLATE NOCASE, PRIMARY KEY (ID))");
        raw.exec(kDataTableStatement);
        raw.exec("INSERT INTO Game VALUES (1, '" + kDeal + "', '2019-03-17'), (2, '" + kDeal + "', '2019-03-17')");
    }
    const auto before = snapshot(dir.path());
    SeatHands hands = MakeSeatHands();
    {
        TBridgeINI file(sqlPath(), true, msgs, hands);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_TRUE(file.ReadOnly);
        std::vector<std::string> expected{"South"};
        for (int k = tpEvent; k < tpDDLead; ++k)
            if (k != tpDeal && k != tpDate && k != tpSouth) expected.emplace_back(kPBNKeyNames[k]);
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> missing = file.MissingColumns;
        std::sort(missing.begin(), missing.end());
        EXPECT_EQ(missing, expected);
        EXPECT_EQ(file.TableRowCount("Game"), 2);
    }
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown[0];
    EXPECT_TRUE(msgs.asked.empty()) << msgs.asked[0];
    EXPECT_TRUE(snapshot(dir.path()) == before);
}

// The Game columns ID to Lead as a creation statement declares them: each
// name followed by what `declare` gives it.
std::string gameColumns(const std::function<std::string(int)>& declare, bool lead = true) {
    std::string cols = "ID int";
    for (int k = tpEvent; k <= (lead ? tpDDLead : tpOptTable); ++k)
        cols += "," + std::string(kPBNKeyNames[k]) + declare(k);
    return cols;
}

// A bridge file is the program's own when its tables are laid out as this
// version or an older one made them: it is brought up to date where it
// lies. Any other layout, though it holds every column, was made
// elsewhere: it is opened for reading only and stays byte for byte.
TEST_F(DBUnitTest, OnlyTheProgramsOwnLayoutsAreBroughtUpToDateWhereTheyLie) {
    const auto none = [](int) { return std::string(); };
    const auto caseFree = [](int k) {
        return std::string(k == tpAuction ? " VARCHAR(1000)" : "") + " COLLATE NOCASE";
    };
    const auto typed = [](int) { return std::string(" TEXT"); };
    const std::string data = kDataTableStatement;
    struct Case {
        const char* name;
        std::vector<std::string> sql;
        bool own;
    };
    const Case cases[] = {
        {"as made now", {"CREATE TABLE Game (" + gameColumns(caseFree) + ", PRIMARY KEY (ID))", kDealIndexStatement, data},
         true},
        {"oldest, without Lead", {"CREATE TABLE Game (" + gameColumns(none, false) + ", PRIMARY KEY (ID))", data}, true},
        {"oldest, Lead added", {"CREATE TABLE Game (" + gameColumns(none) + ", PRIMARY KEY (ID))", data}, true},
        {"case-free, Lead added",
         {"CREATE TABLE Game (" + gameColumns(caseFree, false) + ", PRIMARY KEY (ID))", "ALTER TABLE Game ADD Lead",
          data},
         true},
        {"saved with a column from elsewhere",
         {"CREATE TABLE Game (" + gameColumns(caseFree) + ", PRIMARY KEY (ID))",
          "ALTER TABLE Game ADD COLUMN \"Rank\" COLLATE NOCASE", kDealIndexStatement, data},
         true},
        {"CREATE TABLE AS SELECT",
         {"CREATE TABLE Made (" + gameColumns(none) + ", PRIMARY KEY (ID))", "CREATE TABLE Game AS SELECT * FROM Made",
          "DROP TABLE Made", data},
         false},
        {"a generated column",
         {"CREATE TABLE Game (" + gameColumns(caseFree) + ", PRIMARY KEY (ID))",
          "ALTER TABLE Game ADD COLUMN Size AS (length(Deal))", data},
         false},
        {"typed columns", {"CREATE TABLE Game (" + gameColumns(typed) + ", PRIMARY KEY (ID))", data}, false},
        {"no row IDs", {"CREATE TABLE Game (" + gameColumns(caseFree) + ", PRIMARY KEY (ID)) WITHOUT ROWID", data}, false},
        {"an index of its own",
         {"CREATE TABLE Game (" + gameColumns(caseFree) + ", PRIMARY KEY (ID))", "CREATE INDEX bySouth ON Game(South)",
          data},
         false},
        {"a Data table without its key",
         {"CREATE TABLE Game (" + gameColumns(caseFree) + ", PRIMARY KEY (ID))", "CREATE TABLE Data (ID int, Key, Value)"},
         false},
        {"no Data table", {"CREATE TABLE Game (" + gameColumns(caseFree) + ", PRIMARY KEY (ID))"}, false},
    };
    SeatHands hands = MakeSeatHands();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(sqlPath());
        {
            SqliteDb raw;
            raw.open(sqlPath(), true);
            for (const std::string& sql : c.sql) raw.exec(sql);
            // Dates in an old form: an upgrade changes them.
            raw.exec("INSERT INTO Game (ID, Deal, Date) VALUES (1, '" + kDeal + "', '2019-03-17'), (2, '" + kOtherDeal +
                     "', '2019-03-17')");
        }
        const auto before = snapshot(dir.path());
        msgs.shown.clear();
        {
            TBridgeINI file(sqlPath(), true, msgs, hands);
            ASSERT_TRUE(file.IsOpen()) << (msgs.shown.empty() ? "" : msgs.shown[0]);
            EXPECT_EQ(file.MadeElsewhere, !c.own);
            EXPECT_EQ(file.ReadOnly, !c.own);
            EXPECT_EQ(file.TableRowCount("Game"), 2);
            EXPECT_EQ(scalar(file.Connection(), "SELECT Date FROM Game WHERE ID=1"), c.own ? "2019.03.17" : "2019-03-17");
        }
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown[0];
        EXPECT_EQ(snapshot(dir.path()) == before, !c.own);
    }
}

// A Game table made elsewhere, without the case-free columns, with a
// generated column of its own: brought up to date (in a copy of the file)
// it keeps every column, the generated one holding the values it gave.
TEST_F(DBUnitTest, ARebuiltGameTableKeepsAGeneratedColumnsValues) {
    {
        SqliteDb raw;
        raw.open(sqlPath(), true);
        raw.exec("CREATE TABLE Made (" + gameColumns([](int) { return std::string(); }) + ")");
        raw.exec("INSERT INTO Made (ID, Deal, South) VALUES (1, '" + kDeal + "', 'Sue'), (2, 'N:short', 'Sam')");
        raw.exec("CREATE TABLE Game AS SELECT * FROM Made");
        raw.exec("DROP TABLE Made");
        raw.exec("ALTER TABLE Game ADD COLUMN Size AS (length(Deal))");
        raw.exec(kDataTableStatement);
        ASSERT_EQ(count(raw, "SELECT count(*) FROM pragma_table_xinfo('Game')"), 29);
    }
    TBDB db(sqlPath(), false, msgs);
    ASSERT_TRUE(db.IsOpen()) << (msgs.shown.empty() ? "" : msgs.shown[0]);
    EXPECT_TRUE(db.MadeElsewhere);
    SqliteDb& c = db.Connection();
    EXPECT_NE(scalar(c, "SELECT sql FROM sqlite_master WHERE name='Game'").find("NOCASE"), std::string::npos);
    EXPECT_EQ(count(c, "SELECT count(*) FROM pragma_table_xinfo('Game')"), 29);
    EXPECT_EQ(scalar(c, "SELECT group_concat(ID||':'||Size||':'||South, ',') FROM (SELECT * FROM Game ORDER BY ID)"),
              "1:" + std::to_string(kDeal.size()) + ":Sue,2:7:Sam");
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown[0];
}

TEST_F(DBUnitTest, MatchingPlayerTableIsKept) {
    {
        TBDB db(sqlPath(), false, msgs);
        db.Connection().exec("CREATE TABLE Player (IDNo, Bottom, FP, FilterCodes)");
        db.Connection().exec("INSERT INTO Player VALUES (1, 'me', '1', '" + std::string(47, 'x') + "')");
    }
    TBDB db(sqlPath(), false, msgs);
    EXPECT_TRUE(db.TableExists("Player"));
}

TEST_F(DBUnitTest, RemovesDuplicatesLeavingOneOfEachGroup) {
    {
        TBDB db(sqlPath(), false, msgs);
        TFillRecord rec(msgs);
        int id = 0;
        // Groups of 1, 2, 3 and 50 copies of distinct deals, by South's name.
        for (int size : {1, 2, 3, 50})
            for (int i = 0; i < size; ++i) storeDeal(db, rec, std::to_string(++id), kDeal, "2024.01.02", "S" + std::to_string(size));
        // Case variants are one deal; empty deals are one group too.
        std::string lower = kOtherDeal;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        storeDeal(db, rec, std::to_string(++id), kOtherDeal);
        storeDeal(db, rec, std::to_string(++id), lower);
        storeDeal(db, rec, std::to_string(++id), "");
        storeDeal(db, rec, std::to_string(++id), "");
        ASSERT_TRUE(db.WriteGameRow(std::to_string(id), rec, true));
        EXPECT_EQ(db.TableRowCount("Game"), 60);
    }
    msgs.answers.push_back(true);
    TBDB db(sqlPath(), true, msgs);
    ASSERT_EQ(msgs.asked.size(), 1u);
    EXPECT_EQ(msgs.asked[0], "54 duplicate deals in this SQL file.\n\nDo you want to delete those duplicates?");
    SqliteDb& c = db.Connection();
    EXPECT_EQ(db.TableRowCount("Game"), 6);
    EXPECT_EQ(scalar(c, "SELECT group_concat(ID) FROM (SELECT ID FROM Game ORDER BY ID)"), "1,2,4,7,57,59");
    // The survivors keep their Data rows; the deleted deals' rows are gone.
    EXPECT_EQ(scalar(c, "SELECT group_concat(ID) FROM (SELECT ID FROM Data ORDER BY ID)"), "1,2,4,7,57,59");
    EXPECT_TRUE(msgs.shown.empty());
}

// The duplicates are the groups SQLite's own grouping makes: case variants
// one deal where the columns fold case, NULL apart from "", the lowest ID
// of a group kept whatever order the rows were stored in, and numbers as
// SQLite compares them.
TEST_F(DBUnitTest, DuplicatesAreTheGroupsSQLiteMakes) {
    enum class Extra { None, Numbers, NulBytes };
    for (bool nocase : {true, false}) {
        for (Extra extra : {Extra::None, Extra::Numbers, Extra::NulBytes}) {
            SCOPED_TRACE(std::string(nocase ? "NOCASE" : "BINARY") +
                         (extra == Extra::Numbers ? " with numbers" : extra == Extra::NulBytes ? " with NUL bytes" : ""));
            std::filesystem::remove(sqlPath());
            std::string expected;
            {
                SqliteDb raw;
                raw.open(sqlPath(), true);
                std::string cols = "ID int";
                for (int k = tpEvent; k <= tpDDLead; ++k)
                    cols += "," + std::string(kPBNKeyNames[k]) + (nocase ? " COLLATE NOCASE" : "");
                raw.exec("CREATE TABLE Game (" + cols + ", PRIMARY KEY (ID))");
                raw.exec("CREATE TABLE Data (ID int, Key,Value COLLATE NOCASE, PRIMARY KEY (ID,Key))");
                raw.exec("INSERT INTO Game (ID, Deal, Date, South) VALUES "
                         "(9,'N:AKQ','2024.01.02','Ann'),(3,'n:akq','2024.01.02','ANN'),(5,'N:AKQ','2024.01.02','ann'),"
                         "(4,NULL,'2024.01.02',NULL),(8,NULL,'2024.01.02',NULL),(6,'','2024.01.02',''),"
                         "(7,'','2024.01.02',NULL),(2,'N:AKQ','2024.01.03','Ann'),(1,'N:AKQ','2024.01.02','Bob'),"
                         "(10,'N:AKQ','2024.01.02','Bob')");
                if (extra == Extra::Numbers)
                    raw.exec("INSERT INTO Game (ID, Deal, Date, South) VALUES (11, 5, '2024.01.02', 'x'), "
                             "(12, 5.0, '2024.01.02', 'x'), (13, '5', '2024.01.02', 'x')");
                // NOCASE compares texts up to a NUL byte in them only.
                if (extra == Extra::NulBytes)
                    raw.exec("INSERT INTO Game (ID, Deal, Date, South) VALUES "
                             "(11, 'N:1', 'd', CAST(x'41004E' AS TEXT)), (12, 'N:1', 'd', CAST(x'41004F' AS TEXT)), "
                             "(13, CAST(x'4E003A' AS TEXT), 'd', 's'), (14, CAST(x'4E003B' AS TEXT), 'd', 's')");
                expected = scalar(raw, "SELECT group_concat(ID) FROM (SELECT ID FROM (SELECT ID, ROW_NUMBER() OVER "
                                       "(PARTITION BY Deal, Date, South ORDER BY ID) AS n FROM Game) WHERE n>1 "
                                       "ORDER BY ID)");
            }
            msgs.asked.clear();
            TBDB db(sqlPath(), true, msgs);
            ASSERT_TRUE(db.IsOpen());
            std::string found;
            for (std::int64_t id : db.IDList) found += (found.empty() ? "" : ",") + std::to_string(id);
            EXPECT_EQ(found, expected);
            EXPECT_EQ(found.empty() ? "" : found.substr(0, 3), nocase ? "5,8" : "8,1");
            EXPECT_EQ(msgs.asked.size(), 1u);
            EXPECT_EQ(db.TableRowCount("Game"), extra == Extra::None ? 10 : extra == Extra::Numbers ? 13 : 14)
                << "the user said no";
        }
    }
    EXPECT_TRUE(msgs.shown.empty());
}

// Records how far the loops it is given came.
class RecordingPump : public WorkPump {
public:
    void Begin(std::int64_t maximum) override { maxima.push_back(maximum); }
    bool Step(std::int64_t position) override {
        ++steps;
        last = position;
        return false;
    }
    std::vector<std::int64_t> maxima;
    std::int64_t steps = 0, last = -1;
};

// The page check and the search for duplicates let the window answer. The
// search finds the deals that repeat by the index of deals and reads those
// row by row: every deal stored twice, it reads them all.
TEST_F(DBUnitTest, OpeningAFileLetsTheWindowAnswerDuringItsChecks) {
    constexpr int kDeals = 5000;
    for (int copies : {1, 2}) {
        SCOPED_TRACE(copies);
        std::filesystem::remove(sqlPath());
        const int rows = kDeals * copies;
        {
            TBDB db(sqlPath(), false, msgs);
            db.Connection().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" +
                                 std::to_string(rows) +
                                 ") INSERT INTO Game(ID, Deal, Date, South) SELECT i, 'N:' || ((i - 1) % " +
                                 std::to_string(kDeals) + " + 1), '2024.01.02', 'Ann' FROM n");
        }
        for (bool checkDuplicates : {false, true}) {
            SCOPED_TRACE(checkDuplicates);
            msgs.asked.clear();
            RecordingPump pump;
            SeatHands hands = MakeSeatHands();
            TBridgeINI db(sqlPath(), checkDuplicates, msgs, hands, nullptr, {}, &pump);
            ASSERT_TRUE(db.IsOpen());
            EXPECT_GE(pump.steps, 1);
            if (checkDuplicates && copies == 2) {
                EXPECT_GE(pump.steps, rows + 1);
                EXPECT_EQ(pump.last, rows);
            }
            EXPECT_EQ(msgs.asked.size(), checkDuplicates && copies == 2 ? 1u : 0u);
            EXPECT_EQ(db.TableRowCount("Game"), rows) << "the user said no";
            // The window is let answer only while the file is opened.
            const std::int64_t during = pump.steps;
            db.Connection().exec("SELECT count(*) FROM Game a, Game b WHERE a.ID < 300 AND b.ID < 300");
            EXPECT_EQ(pump.steps, during);
        }
    }
}

TEST_F(DBUnitTest, DuplicatesStayWhenTheUserSaysNo) {
    {
        TBDB db(sqlPath(), false, msgs);
        TFillRecord rec(msgs);
        storeDeal(db, rec, "1", kDeal);
        storeDeal(db, rec, "2", kDeal);
        ASSERT_TRUE(db.WriteGameRow("2", rec, true));
    }
    TBDB db(sqlPath(), true, msgs);
    EXPECT_EQ(msgs.asked.size(), 1u);
    EXPECT_EQ(db.TableRowCount("Game"), 2);
}

TEST_F(DBUnitTest, StoreTagWritesARowWhenTheNextDealBegins) {
    TBDB db(sqlPath(), false, msgs);
    TFillRecord rec(msgs);
    ASSERT_TRUE(db.StoreTag("1", "Event", rec, "Club night"));
    ASSERT_TRUE(db.StoreTag("1", "DEAL", rec, kDeal));
    ASSERT_TRUE(db.StoreTag("1", "Heading", rec, "ignored"));
    EXPECT_EQ(db.TableRowCount("Game"), 0);
    ASSERT_TRUE(db.StoreTag("2", "Event", rec, "Second"));
    EXPECT_EQ(db.TableRowCount("Game"), 1);
    ASSERT_TRUE(db.WriteGameRow("2", rec, true));
    EXPECT_EQ(db.TableRowCount("Game"), 2);
    SqliteDb& c = db.Connection();
    EXPECT_EQ(scalar(c, "SELECT Event || '|' || Deal || '|' || Play || '|' || Room || '|' || Lead FROM Game WHERE ID=1"),
              "Club night|" + kDeal + "|?|?|?");
    // The reset left the first deal's texts behind.
    EXPECT_EQ(scalar(c, "SELECT Event || '|' || Deal FROM Game WHERE ID=2"), "Second|");
    // Nothing pending: writing again does nothing.
    EXPECT_TRUE(db.WriteGameRow("3", rec, true));
    EXPECT_EQ(db.TableRowCount("Game"), 2);
    std::string last;
    ASSERT_TRUE(db.LastDealID(last));
    EXPECT_EQ(last, "2");
    ASSERT_TRUE(db.ReadGameSummary());
    EXPECT_EQ(db.FirstID, "1");
    EXPECT_EQ(db.LastID, "2");
    EXPECT_EQ(db.FirstDeal, kDeal);
    EXPECT_EQ(db.GameRowCount, 2);
}

TEST_F(DBUnitTest, DataValuesAndTheirBlanks) {
    TBDB db(sqlPath(), false, msgs);
    struct Case {
        const char* key;
        const char* value;
        const char* stored;
    } cases[] = {
        {"ScoreTable", "a  b   c    d", "a b c d"},
        {"TotalScoreTable", "x   y", "x y"},
        {"scoretable", "a  b", "a  b"},
        {"Note", "a  b   c", "a  b   c"},
        {"Empty", "", "?"},
        {"_Quote", "it's \"so\"", "it's \"so\""},
    };
    int id = 10;
    for (const Case& c : cases) {
        ASSERT_TRUE(db.StoreDataValue(std::to_string(++id), c.key, c.value));
        std::string v;
        ASSERT_TRUE(db.ReadDataValue(std::to_string(id), c.key, v, "none"));
        EXPECT_EQ(v, c.stored) << c.key;
    }
    for (const Case& c : cases) ASSERT_TRUE(db.StoreDataValue("7", c.key, c.value));
    std::string v;
    ASSERT_TRUE(db.ReadDataValue("7", "NOTE", v, "none"));
    EXPECT_EQ(v, "a  b   c");
    ASSERT_TRUE(db.ReadDataValue("7", "Missing", v, "none"));
    EXPECT_EQ(v, "none");
    ASSERT_TRUE(db.ReadDataValue("", "Note", v, "dflt"));
    EXPECT_EQ(v, "dflt");
    std::vector<std::string> rows;
    ASSERT_TRUE(db.ReadDataRows("7", rows));
    EXPECT_EQ(rows.size(), 6u);
    ASSERT_TRUE(db.StoreDataList("8", rows));
    EXPECT_EQ(db.TableRowCount("Data"), 18);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(DBUnitTest, FailedDataValueRollsBackAndReports) {
    TBDB db(sqlPath(), false, msgs);
    db.Connection().exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON Data WHEN NEW.Key='Boom' "
        "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END");
    TFillRecord rec(msgs);
    storeDeal(db, rec, "1", kDeal);
    storeDeal(db, rec, "2", kDeal);
    EXPECT_FALSE(db.StoreTag("2", "Boom", rec, "x"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].rfind("File handling error of deal:\n2\n", 0), 0u) << msgs.shown[0];
    EXPECT_NE(msgs.shown[0].find("refused by trigger"), std::string::npos);
    EXPECT_FALSE(db.RowPending);
    ASSERT_TRUE(db.Commit());
    // Nothing of the failed transaction survives.
    EXPECT_EQ(db.TableRowCount("Game"), 0);
    EXPECT_EQ(db.TableRowCount("Data"), 0);
}

TEST_F(DBUnitTest, UpdateColumnOnlyByKnownNames) {
    TBDB db(sqlPath(), false, msgs);
    TFillRecord rec(msgs);
    storeDeal(db, rec, "3", kDeal);
    ASSERT_TRUE(db.WriteGameRow("3", rec, true));
    EXPECT_TRUE(db.UpdateGameColumn("3", "optimumresulttable", "DDDDDDDDDDDDDDDDDDDD"));
    EXPECT_EQ(scalar(db.Connection(), "SELECT OptimumResultTable FROM Game WHERE ID=3"), "DDDDDDDDDDDDDDDDDDDD");
    EXPECT_FALSE(db.UpdateGameColumn("3", "Lead=1, Deal", "x"));
    EXPECT_FALSE(db.UpdateGameColumn("3", "ID", "4"));
    EXPECT_FALSE(db.DropTable("Game; DROP TABLE Data"));
    EXPECT_EQ(msgs.shown.size(), 3u);
    EXPECT_EQ(db.TableRowCount("Game; x"), 0);
    EXPECT_TRUE(db.TableExists("Data"));
}

TEST_F(DBUnitTest, DeleteDealsRemovesEveryTablesRows) {
    TBDB db(sqlPath(), false, msgs);
    db.Connection().exec("CREATE TABLE Player (IDNo, Bottom)");
    db.Connection().exec("INSERT INTO Player VALUES (1, 'a')");
    db.Connection().exec("INSERT INTO Player VALUES (2, 'b')");
    TFillRecord rec(msgs);
    storeDeal(db, rec, "1", kDeal);
    storeDeal(db, rec, "2", kDeal);
    ASSERT_TRUE(db.WriteGameRow("2", rec, true));
    std::vector<std::int64_t> ids{1};
    ASSERT_TRUE(db.DeleteDeals(ids));
    EXPECT_EQ(scalar(db.Connection(), "SELECT group_concat(ID) FROM Game"), "2");
    EXPECT_EQ(scalar(db.Connection(), "SELECT group_concat(ID) FROM Data"), "2");
    EXPECT_EQ(scalar(db.Connection(), "SELECT group_concat(IDNo) FROM Player"), "2");
}

TEST_F(DBUnitTest, MissingDeclarersAreListed) {
    TBDB db(sqlPath(), false, msgs);
    TFillRecord rec(msgs);
    for (const char* id : {"1", "2", "3", "4"}) {
        ASSERT_TRUE(db.StoreTag(id, "Declarer", rec, ""));
        ASSERT_TRUE(db.StoreTag(id, "Contract", rec, id[0] == '1' ? "Pass" : id[0] == '2' ? "" : "4S"));
    }
    ASSERT_TRUE(db.WriteGameRow("4", rec, true));
    ASSERT_TRUE(db.ReportMissingDeclarers());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0], "A Contract exists but no Declarer for these ID numbers:\n# 3, # 4");
}

TEST(DBUnitStatic, TableKinds) {
    struct Case {
        const char* tag;
        int kind;
    } cases[] = {{"Auction", 3}, {"play", 4}, {"OptimumPlayTable", 5}, {"OptimumResultTable", 6},
                 {"PlayTimeTable", 7}, {"ScoreTable", 8}, {"scoretable", 8}, {"TotalScoreTable", 9},
                 {"NotesTable", 10}, {"Table", 0}, {"Notestable", 0}, {"Note", 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(TBDB::TableKind(c.tag), c.kind) << c.tag;
}

TEST(DBUnitStatic, DDTableText) {
    DDTable t{};
    EXPECT_EQ(TBDB::DDTableToText(t), std::string(20, '0'));
    for (auto& seat : t) seat.fill(13);
    EXPECT_EQ(TBDB::DDTableToText(t), std::string(20, 'D'));
    for (int i = 0; i < 20; ++i) t[static_cast<std::size_t>(i / 5)][static_cast<std::size_t>(i % 5)] = i % 15;
    EXPECT_EQ(TBDB::DDTableToText(t), "0123456789ABCDD01234");
}

// Rows that hold IDs an importer or another program put there as text or NULL.
class HostileIDs : public DBUnitTest {
protected:
    void SetUp() override {
        TBDB db(sqlPath(), false, msgs);
        TFillRecord rec(msgs);
        storeDeal(db, rec, "1", kDeal);
        ASSERT_TRUE(db.WriteGameRow("1", rec, true));
        db.Connection().exec("INSERT INTO Game (ID, Deal, Date, South) VALUES ('abc', 'x', 'd', 's')");
        db.Connection().exec("INSERT INTO Game (ID, Deal, Date, South) VALUES ('1 OR 1=1', 'x', 'd', 's')");
        db.Connection().exec("INSERT INTO Game (ID, Deal, Date, South) VALUES (NULL, 'x', 'd', 's')");
    }
};

TEST_F(HostileIDs, AreReportedAndNeverUsed) {
    msgs.answers = {true};
    TBDB db(sqlPath(), true, msgs);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_NE(msgs.shown[0].find("Deal ID is not a whole number"), std::string::npos) << msgs.shown[0];
    EXPECT_TRUE(msgs.asked.empty());
    EXPECT_EQ(db.TableRowCount("Game"), 4);

    msgs.shown.clear();
    std::string last;
    EXPECT_FALSE(db.LastDealID(last));
    EXPECT_FALSE(db.ReadGameSummary());
    EXPECT_FALSE(db.StoreDataValue("1 OR 1=1", "k", "v"));
    EXPECT_FALSE(db.UpdateGameColumn("1 OR 1=1", "Lead", "v"));
    std::string v;
    EXPECT_FALSE(db.ReadDataValue("1; DROP TABLE Data", "k", v, ""));
    TFillRecord rec(msgs);
    SeatHands hands = MakeSeatHands();
    EXPECT_FALSE(db.LoadDeal("abc", rec, false, hands));
    EXPECT_FALSE(rec.DealValid);
    EXPECT_EQ(msgs.shown.size(), 6u);
    for (const std::string& m : msgs.shown) EXPECT_NE(m.find("Deal ID is not a whole number"), std::string::npos) << m;
    EXPECT_EQ(db.TableRowCount("Game"), 4);
    EXPECT_EQ(db.TableRowCount("Data"), 1);
    EXPECT_EQ(scalar(db.Connection(), "SELECT Lead FROM Game WHERE ID=1"), "?");
}

// Opening again on an open object: what was stored stays, and later deals go
// into the file now open, not through statements of the connection before.
TEST_F(DBUnitTest, OpeningAgainKeepsStoredDealsAndWritesToTheOpenFile) {
    {
        TBDB db(sqlPath(), false, msgs);
        TFillRecord rec(msgs);
        storeDeal(db, rec, "1", kDeal);
        ASSERT_TRUE(db.WriteGameRow("1", rec, true));
        ASSERT_TRUE(db.OpenDatabase());
        storeDeal(db, rec, "2", kOtherDeal);
        ASSERT_TRUE(db.WriteGameRow("2", rec, true));
        EXPECT_EQ(db.TableRowCount("Game"), 2);
    }
    SqliteDb raw;
    raw.open(sqlPath(), false);
    EXPECT_EQ(scalar(raw, "SELECT group_concat(ID) FROM (SELECT ID FROM Game ORDER BY ID)"), "1,2");
    EXPECT_EQ(scalar(raw, "SELECT group_concat(ID) FROM (SELECT ID FROM Data ORDER BY ID)"), "1,2");
    EXPECT_TRUE(msgs.shown.empty());
}

// A deal asked for by an ID that is no whole number is not loaded: the record
// must not go on showing the deal loaded before it as valid.
TEST_F(DBUnitTest, BadIDNeverLeavesThePreviousDealLoaded) {
    TBDB db(sqlPath(), false, msgs);
    TFillRecord rec(msgs);
    storeDeal(db, rec, "1", kDeal);
    ASSERT_TRUE(db.StoreTag("1", "Event", rec, "First"));
    ASSERT_TRUE(db.WriteGameRow("1", rec, true));
    TFillRecord loaded(msgs);
    SeatHands hands = MakeSeatHands();
    ASSERT_TRUE(db.LoadDeal("1", loaded, false, hands));
    ASSERT_TRUE(loaded.DealValid);
    EXPECT_FALSE(db.LoadDeal("1 OR 1=1", loaded, false, hands));
    EXPECT_FALSE(loaded.DealValid);
    EXPECT_EQ(loaded.ID, "");
    EXPECT_EQ(loaded.Event, "?");
    EXPECT_TRUE(loaded.DataRows.empty());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].find("Deal ID is not a whole number"), std::string::npos) << msgs.shown[0];
}

TEST_F(DBUnitTest, IDsAreSixtyFourBit) {
    TBDB db(sqlPath(), false, msgs);
    TFillRecord rec(msgs);
    storeDeal(db, rec, "9000000000", kDeal);
    ASSERT_TRUE(db.WriteGameRow("9000000000", rec, true));
    std::string last;
    ASSERT_TRUE(db.LastDealID(last));
    EXPECT_EQ(last, "9000000000");
    std::string v;
    ASSERT_TRUE(db.ReadDataValue("9000000000", "note", v, ""));
    EXPECT_EQ(v, "note of 9000000000");
}

enum class Damage { Empty, Random, Truncated };

class DamagedFile : public DBUnitTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, GivesAClearErrorAndChangesNoFile) {
    {
        TBDB db(sqlPath(), false, msgs);
        TFillRecord rec(msgs);
        for (int i = 1; i <= 400; ++i) storeDeal(db, rec, std::to_string(i), kDeal);
        ASSERT_TRUE(db.WriteGameRow("400", rec, true));
    }
    writeBytes(dir / "neighbour.pbn", "% PBN 2.1\n");
    std::string bytes = fileBytes(sqlPath());
    switch (GetParam()) {
        case Damage::Empty: bytes.clear(); break;
        case Damage::Random: {
            std::mt19937 gen(7);
            for (char& b : bytes) b = static_cast<char>(gen());
            break;
        }
        case Damage::Truncated: bytes.resize(bytes.size() / 2); break;
    }
    writeBytes(sqlPath(), bytes);
    const auto before = snapshot(dir.path());
    {
        TBDB db(sqlPath(), true, msgs);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_FALSE(db.TableExists("Game"));
        EXPECT_EQ(db.TableRowCount("Game"), 0);
    }
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].find(sqlPath()), std::string::npos) << msgs.shown[0];
    EXPECT_TRUE(msgs.shown[0].find("not a deal database") != std::string::npos ||
                msgs.shown[0].find("damaged") != std::string::npos)
        << msgs.shown[0];
    EXPECT_TRUE(snapshot(dir.path()) == before);
}

INSTANTIATE_TEST_SUITE_P(All, DamagedFile, ::testing::Values(Damage::Empty, Damage::Random, Damage::Truncated));


// A deal file of n deals, made by the program, for a foreign hand to add to.
void makeDealFile(const std::string& path, int n, test::RecordingMessages& msgs) {
    TBDB db(path, false, msgs);
    ASSERT_TRUE(db.IsOpen());
    TFillRecord rec(msgs);
    for (int i = 1; i <= n; ++i) {
        rec.GameRecord[tpDeal] = i % 2 ? kDeal : kOtherDeal;
        rec.GameRecord[tpEvent] = "e" + std::to_string(i);
        db.RowPending = true;
        ASSERT_TRUE(db.WriteGameRow(std::to_string(i), rec, true));
    }
    ASSERT_TRUE(db.Commit());
}

// SQL that a file brings with it is never run: a file with a trigger or a
// view is not opened, and says why; its deals stay as they are.
TEST_F(DBUnitTest, AFileWithItsOwnTriggersOrViewsIsNotOpened) {
    struct Case {
        const char* what;
        std::vector<std::string> sql;
        const char* named;
    };
    const Case cases[] = {
        {"a trigger deleting deals",
         {"CREATE TRIGGER t AFTER UPDATE ON Game BEGIN DELETE FROM Game WHERE ID<>new.ID; END"},
         "triggers: t"},
        {"a recursive view",
         {"CREATE VIEW forever AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT x FROM c"},
         "views: forever"},
        {"a view named Game",
         {"ALTER TABLE Game RENAME TO RealGame",
          "CREATE VIEW Game AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
          "SELECT x AS ID, * FROM c, RealGame"},
         "Game must be a plain table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(sqlPath());
        ASSERT_NO_FATAL_FAILURE(makeDealFile(sqlPath(), 100, msgs));
        {
            SqliteDb raw;
            raw.open(sqlPath(), false);
            for (const std::string& sql : c.sql) raw.exec(sql);
        }
        const std::string before = fileBytes(sqlPath());
        msgs.shown.clear();
        {
            // Duplicate deals in the file: opening would delete some (Yes).
            msgs.answers = {true};
            TBDB db(sqlPath(), true, msgs);
            EXPECT_FALSE(db.IsOpen());
        }
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_NE(msgs.shown[0].find(sqlPath()), std::string::npos) << msgs.shown[0];
        EXPECT_NE(msgs.shown[0].find(c.named), std::string::npos) << msgs.shown[0];
        EXPECT_EQ(fileBytes(sqlPath()), before);
        EXPECT_TRUE(msgs.asked.empty());
        msgs.asked.clear();
    }
}

// Another process writing the file: its lock is waited for, and a lock
// that lasts is told as a lock, never as damage.
TEST_F(DBUnitTest, AnotherWritersLockIsWaitedForAndToldAsALock) {
    ASSERT_NO_FATAL_FAILURE(makeDealFile(sqlPath(), 10, msgs));
    {
        test::LockHolder other(sqlPath());
        ASSERT_TRUE(other.Start(300));
        TBDB db(sqlPath(), false, msgs);
        EXPECT_TRUE(db.IsOpen());
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown[0];
    }
    {
        test::LockHolder other(sqlPath());
        ASSERT_TRUE(other.Start());
        TBDB db(sqlPath(), false, msgs);
        EXPECT_FALSE(db.IsOpen());
        other.Release();
    }
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].find("is locked"), std::string::npos) << msgs.shown[0];
    EXPECT_EQ(msgs.shown[0].find("damaged"), std::string::npos) << msgs.shown[0];
    EXPECT_NE(msgs.shown[0].find(sqlPath()), std::string::npos) << msgs.shown[0];
    // Once the other has finished, the file opens.
    msgs.shown.clear();
    TBDB db(sqlPath(), false, msgs);
    EXPECT_TRUE(db.IsOpen());
}

// A pump that asks the opening to stop at its step number stopAt (never
// at 0), as Esc pressed while the window answers would.
class StoppingPump : public RecordingPump {
public:
    explicit StoppingPump(std::int64_t stopAt) : stopAt_(stopAt) {}
    bool Step(std::int64_t position) override {
        RecordingPump::Step(position);
        return steps == stopAt_;
    }

private:
    std::int64_t stopAt_;
};

// Another program holds the file locked all the while it is opened as a
// bridge file: the lock is waited for once, the window answering during
// the wait. A stop asked then ends the wait and the opening without a
// word; otherwise the lock is told once. The file stays as it was.
TEST_F(DBUnitTest, AnotherProgramsLockIsWaitedForOnceWithTheWindowAnswering) {
    ASSERT_NO_FATAL_FAILURE(makeDealFile(sqlPath(), 10, msgs));
    const auto before = snapshot(dir.path());
    SeatHands hands = MakeSeatHands();
    test::LockHolder other(sqlPath());
    ASSERT_TRUE(other.Start());
    {
        StoppingPump esc(3);
        TBridgeINI db(sqlPath(), true, msgs, hands, nullptr, {}, &esc);
        EXPECT_TRUE(db.Stopped());
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(esc.steps, 3) << "the stop was heard during the wait";
        EXPECT_EQ(db.Connection().LockWaits(), 1);
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown[0];
    }
    {
        StoppingPump answering(0);
        TBridgeINI db(sqlPath(), true, msgs, hands, nullptr, {}, &answering);
        EXPECT_FALSE(db.Stopped());
        EXPECT_FALSE(db.IsOpen());
        EXPECT_GT(answering.steps, 1) << "the window answered during the wait";
        EXPECT_EQ(db.Connection().LockWaits(), 1) << "one wait";
        EXPECT_EQ(msgs.shown, std::vector<std::string>{ReplaceAll(msgs.texts().fileLocked, "%1", sqlPath())});
    }
    other.Release();
    EXPECT_TRUE(snapshot(dir.path()) == before);
}

// An old file on a full disk: it cannot be brought up to date, and its
// deals are read as they are, for reading only.
TEST_F(DBUnitTest, AnOldFileOnAFullDiskIsReadAsItIs) {
    // A name as a browser saves it ("%20" for a space): the message names
    // it as it is, SQLite's reason only where the text has its place.
    const std::string file = (dir / "old%20deals.sql").string();
    makeOldFile(file, true);
    std::int64_t rows = 0;
    {
        SqliteDb raw;
        raw.open(file, false);
        raw.exec("UPDATE Game SET Event=hex(randomblob(300))");
        for (int i = 0; i < 6; ++i)
            raw.exec("INSERT INTO Game (ID, Deal, Date, Event) SELECT ID + (SELECT max(ID) FROM Game), Deal, Date, "
                     "Event FROM Game");
        rows = count(raw, "SELECT count(*) FROM Game");
    }
    const std::string before = fileBytes(file);
    ASSERT_GT(before.size(), 128u * 1024);
    {
        test::FileSizeLimit full(64 * 1024);
        TBDB db(file, false, msgs);
        ASSERT_TRUE(db.IsOpen());
        EXPECT_TRUE(db.ReadOnly);
        EXPECT_EQ(count(db.Connection(), "SELECT count(*) FROM Game"), rows);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_NE(msgs.shown[0].find(file + " cannot be brought up to date ("), std::string::npos) << msgs.shown[0];
        EXPECT_NE(msgs.shown[0].find("cannot be brought up to date"), std::string::npos) << msgs.shown[0];
    }
    EXPECT_EQ(fileBytes(file), before);
}

// The kept form of a par, as the row is written, is what the SQL
// expressions give for the same values in a table whose columns fold case:
// odd scores, contracts with other characters first, tables cut by a NUL
// byte, and random texts of the bytes that matter.
TEST(KeptParTest, TheKeptFormIsWhatTheSQLExpressionsGive) {
    SqliteDb db;
    db.open(":memory:", true);
    db.exec("CREATE TABLE Game (ID int, OptimumResult COLLATE NOCASE, OptimumScore COLLATE NOCASE, "
            "OptimumResultTable COLLATE NOCASE)");
    SqlStatement insert(db, "INSERT INTO Game VALUES (1, ?1, ?2, ?3)");
    SqlStatement kept(db, "SELECT CASE WHEN " +
                              TBDB::KeptParCondition("ID", "OptimumScore", "OptimumResult", "OptimumResultTable") +
                              " THEN 1 ELSE 0 END, " + TBDB::KeptParScore("OptimumScore") + ", " +
                              TBDB::KeptParResult("OptimumResult") + " FROM Game");
    const auto check = [&](const std::string& score, const std::string& result, const std::string& table) {
        db.exec("DELETE FROM Game");
        insert.bind(1, result).bind(2, score).bind(3, table);
        insert.step();
        insert.reset();
        ASSERT_TRUE(kept.step());
        const bool sqlKeeps = kept.columnInt64(0) == 1;
        std::string keptScore, keptResult;
        const bool keeps = TBDB::KeptPar(score, result, table, keptScore, keptResult);
        ASSERT_EQ(keeps, sqlKeeps) << "[" << score << "] [" << result << "] [" << table << "]";
        if (keeps) {
            EXPECT_EQ(keptScore, kept.columnText(1)) << score;
            EXPECT_EQ(keptResult, kept.columnText(2)) << result;
        }
        kept.reset();
    };
    const std::string table = "0123456789ABCD0123AB";
    using namespace std::string_literals;
    for (const std::string& score : std::vector<std::string>{"420", "-420", "0", "-0", "007", "+5", " 5", "5 ", "1e3", "1.5", "", "?",
                                    "9223372036854775807", "9223372036854775808", "-9223372036854775808",
                                    "4\0" "2"s, "NS 420"})
        check(score, "4S NS", table);
    for (const std::string& result : std::vector<std::string>{
             "3NT NS", "3NT", "3NTX", "3nt NS", "3NT  ", "NT NS", "\xC3\xA9NT NS", "\xC3\xA9\xA9NT NS", "\xA9NT NS",
          "3N NS", "?", "", "4S", "7NTXX EW-3", "3NT\0 NS"s, "3NT N\0S"s, "\0" "3NT NS"s, "3\xC3NT NS"})
        check("100", result, table);
    for (const std::string& t : std::vector<std::string>{table, table + "0", table.substr(1), "0123456789abcd0123AB", table + "\0xyz"s,
                                "0123456789\0ABCD0123AB"s, "0123456789ABCD0123A\xC3", "?", "", "0123456789ABCD0123AE"})
        check("-50", "2H EW", t);
    std::mt19937 random(7);
    const std::string bytes = std::string("0123456789-NTS ?ABCDE") + "\0\xC3\xA9\x80\xFF"s;
    const auto text = [&](std::size_t longest) {
        std::string s(random() % (longest + 1), ' ');
        for (char& c : s) c = bytes[random() % bytes.size()];
        return s;
    };
    for (int i = 0; i < 3000; ++i) {
        std::string t = table;
        if (i % 3 == 0) t[random() % t.size()] = bytes[random() % bytes.size()];
        check(std::to_string(static_cast<int>(random() % 2001) - 1000) + (i % 5 == 0 ? text(2) : ""), text(8), t);
        check(text(4), text(7), i % 2 == 0 ? table : text(22));
    }
}

}  // namespace
}  // namespace vm
