/*
 * Tests of TBridgeINI, which opens a .pbn, .lin or .sql file as a SQLite database of deals and can
 * save, append or copy those deals to other files. Small helpers build databases through TBDB,
 * read Game rows back as text and digest a folder's files, so a test can show that a failed or
 * refused step left every file as it was. Fakes stand in for the file readers, the save dialog,
 * the PBN writer and the progress pump, and record what they are handed so the names, dates and
 * order of calls can be checked. BridgeINITest gives each test a temporary folder, a message
 * recorder and seat hands. SaveAsTest adds an open two-deal database and a helper that drives
 * SaveBridgeFileAs through the fake dialog.
 */
#include "storage/BridgeINIunit.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>

#include "engine/TextFileLines.h"
#include "storage/PBNWriter.h"
#include "storage/ParResults.h"
#include "engine/TextUtils.h"
#include "storage/WorkPump.h"
#include "support/FileSizeLimit.h"
#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// A deal in PBN deal notation, hands listed from North. kOtherDeal swaps the first two hands, so
// it is a different deal; the index test relies on that to count only rows holding kDeal.
const std::string kDeal = "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432";
const std::string kOtherDeal = "N:T987.JT9.JT9.JT9 AKQJ.AKQ.AKQ.AKQ 654.8765.876.876 32.432.5432.5432";

// A missing file gives an empty string: the stream fails to open and the iterator starts at its
// end.
std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates or truncates the file. Tests use it to put import sources, garbage and leftover files in
// place.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Every file of a folder with a digest of its bytes.
std::map<std::string, std::size_t> folderFiles(const fs::path& dir) {
    // Keys are bare file names and values are std::hash of the bytes, so comparing two maps shows
    // that no file was added, removed or changed. A symbolic link to a file counts as that file,
    // since is_regular_file follows links.
    std::map<std::string, std::size_t> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files[e.path().filename().string()] = std::hash<std::string>{}(fileBytes(e.path()));
    return files;
}

// Game rows as "ID|Event|Deal|Lead" texts in ID order.
std::vector<std::string> gameRows(TBDB& db) {
    std::vector<std::string> rows;
    // Ordering by ID keeps the comparisons stable whatever order the rows were written in.
    SqlStatement st(db.Connection(), "SELECT ID, Event, Deal, Lead FROM Game ORDER BY ID");
    while (st.step())
        rows.push_back(st.columnText(0) + "|" + st.columnText(1) + "|" + st.columnText(2) + "|" + st.columnText(3));
    return rows;
}

std::vector<std::string> gameRows(const fs::path& file) {
    // Uses its own message recorder so that opening the file here adds nothing to the fixture's
    // messages. The database closes when the function returns.
    test::RecordingMessages m;
    TBDB db(file.string(), false, m);
    return gameRows(db);
}

void addDeal(TBDB& db, std::int64_t id, const std::string& event, const std::string& deal = kDeal) {
    // Writes one Game row with lead "SA" and one Data row keyed "Note"+event, then commits. An
    // ASSERT that fails here returns only from this helper, not from the calling test.
    TFillRecord record(db.Messages());
    record.GameRecord[tpEvent] = event;
    record.GameRecord[tpDeal] = deal;
    record.GameRecord[tpDDLead] = "SA";
    // RowPending is raised before every direct WriteGameRow call in these tests.
    db.RowPending = true;
    ASSERT_TRUE(db.WriteGameRow(std::to_string(id), record, true));
    ASSERT_TRUE(db.StoreDataValue(std::to_string(id), "Note" + event, "text of " + event));
    ASSERT_TRUE(db.Commit());
}

// A database file holding deals with the given IDs; event "e<ID>".
void makeDatabase(const fs::path& file, std::initializer_list<std::int64_t> ids) {
    test::RecordingMessages m;
    // Deals are added in list order. gameRows still shows them sorted by ID, so {3, 10, 7} reads
    // back as 3, 7, 10.
    TBDB db(file.string(), false, m);
    for (std::int64_t id : ids) addDeal(db, id, "e" + std::to_string(id));
}

// Stands in for the PBN and LIN readers. It counts readings, keeps the lines it was given, and
// keeps the date and name passed to a LIN import for LinFilesAreDatedByTheirNameOrTheirFile.
class FakeReaders : public BridgeFileReaders {
public:
    bool succeed = true;
    int calls = 0;
    std::string date, linName;
    std::vector<std::string> lines;

    bool ReadPBN(TextFileLines& file, TFillRecord& deal, TBridgeINI& target) override {
        std::vector<std::string> l;
        // The whole file is gathered first, so both entry points share one reading path.
        for (std::string line; file.next(line);) l.push_back(std::move(line));
        return read(l, deal, target);
    }
    bool ImportLinLines(std::vector<std::string>& l, TBridgeINI& target, const std::string& d, TFillRecord& deal,
                        const std::string& name) override {
        date = d;
        linName = name;
        return read(l, deal, target);
    }

private:
    // Stores one deal per line, the line as its event, then fails if told to.
    bool read(std::vector<std::string>& l, TFillRecord& deal, TBridgeINI& target) {
        // WriteGameRow is called only for the last ID, yet the import test finds a row for every
        // line. For "first\nsecond\n" that gives rows 1|first and 2|second, each with lead "?"
        // because no lead tag is stored.
        ++calls;
        lines = l;
        for (std::size_t i = 0; i < l.size(); ++i) {
            const std::string id = std::to_string(i + 1);
            target.StoreTag(id, "Event", deal, l[i]);
            target.StoreTag(id, "Deal", deal, kDeal);
        }
        // An empty line list writes nothing and still returns succeed.
        if (!l.empty()) target.WriteGameRow(std::to_string(l.size()), deal, true);
        // The value returned here decides whether TBridgeINI keeps the import or leaves the old
        // .sql in place.
        return succeed;
    }
};

class BridgeINITest : public ::testing::Test {
protected:
    fs::path file(const std::string& name) const { return dir / name; }

    // Each test gets a fresh folder. Members are destroyed in reverse order, so the folder goes
    // after the recorder.
    test::TempDir dir;
    test::RecordingMessages messages;
    SeatHands hands = MakeSeatHands();
};

TEST_F(BridgeINITest, BareNamesLieInTheDataFolder) {
    // XDG_DATA_HOME is pointed at the temporary folder, which makes the data folder dir/Vellomar.
    // The old value is saved so it can be put back at the end. Only EXPECTs follow, so the restore
    // below always runs.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    fs::create_directory(dir / "Vellomar");
    const std::string data = (dir / "Vellomar").string();
    EXPECT_EQ(TBridgeINI::DataFolder(), data);
    // A bare name goes into the data folder with its extension changed to .sql. A name already
    // ending in .sql keeps it.
    EXPECT_EQ(TBridgeINI::BridgeDatabasePath("deals.pbn"), data + "/deals.sql");
    EXPECT_EQ(TBridgeINI::BridgeDatabasePath("Vellomar-tempfile.sql"), data + "/Vellomar-tempfile.sql");
    // A name with a folder keeps that folder: /a/b/Club.LIN becomes /a/b/Club.sql, and an
    // upper-case .SQL is left as it is.
    EXPECT_EQ(TBridgeINI::BridgeDatabasePath("/a/b/Club.LIN"), "/a/b/Club.sql");
    EXPECT_EQ(TBridgeINI::BridgeDatabasePath("/a/b/Club.SQL"), "/a/b/Club.SQL");
    {
        // Opened in a scope so the database is closed before the file's existence is checked. Path
        // holds the full path, and FileName holds the bare name without folder or extension.
        TBridgeINI db("work.sql", false, messages, hands);
        EXPECT_TRUE(db.IsOpen());
        EXPECT_EQ(db.Path, data + "/work.sql");
        EXPECT_EQ(db.FileName, "work");
    }
    EXPECT_TRUE(fs::exists(dir / "Vellomar" / "work.sql"));
    // Puts XDG_DATA_HOME back as it was, or removes it if it was unset.
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(BridgeINITest, AnSQLFileIsOpenedWithItsDeals) {
    makeDatabase(file("club.sql"), {1, 2});
    // A .sql file is opened in place with no import. It has no Player table, so PlayerTable is
    // false while WritePlayerValues is true.
    TBridgeINI db(file("club.sql").string(), false, messages, hands);
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(gameRows(db).size(), 2u);
    EXPECT_FALSE(db.CurrentDeal.PlayerTable);
    EXPECT_TRUE(db.WritePlayerValues);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BridgeINITest, AFileThatCannotBeReadTouchesNothing) {
    makeDatabase(file("club.sql"), {1, 2});
    // A LIN line that the real reader finds no deal in. A .txt file is refused by its extension
    // alone.
    writeBytes(file("club.lin"), "md|3SKH4579QKAD69C58K|\n");
    writeBytes(file("club.txt"), "text\n");
    // Digested before the attempts. The three failures must leave club.sql and the source files
    // unchanged and no temporary file behind.
    const auto before = folderFiles(dir.path());
    struct Case {
        std::string name, message;
    };
    const Case cases[] = {
        {"club.lin", "The LIN file club.lin cannot be read: it holds no deal."},
        {"club.pbn", "File not found:  " + file("club.pbn").string()},
        {"club.txt", "Only .PBN, .LIN and .SQL files can be read."},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        TBridgeINI db(file(c.name).string(), false, messages, hands);
        EXPECT_FALSE(db.IsOpen()) << c.name;
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
        // Even a failed open sets Path to the .sql that the import would have produced, here
        // club.sql for every case, the .txt case included.
        EXPECT_EQ(db.Path, file("club.sql").string());
    }
    EXPECT_EQ(folderFiles(dir.path()), before);
}

TEST_F(BridgeINITest, AnImportReplacesTheOldDatabaseOnlyWhenItSucceeds) {
    // club.sql starts with deals 7, 8 and 9 so that both a kept and a replaced database can be
    // told apart from the import's result.
    makeDatabase(file("club.sql"), {7, 8, 9});
    writeBytes(file("club.pbn"), "first\nsecond\n");
    const std::string oldBytes = fileBytes(file("club.sql"));
    FakeReaders readers;

    // A failing reading must leave the old club.sql byte for byte. Only club.sql and club.pbn may
    // remain in the folder.
    readers.succeed = false;
    {
        TBridgeINI db(file("club.pbn").string(), false, messages, hands, &readers);
        EXPECT_FALSE(db.IsOpen());
    }
    EXPECT_EQ(readers.calls, 1);
    EXPECT_EQ(fileBytes(file("club.sql")), oldBytes);
    EXPECT_EQ(folderFiles(dir.path()).size(), 2u) << "no temporary file is left";

    readers.succeed = true;
    {
        // The same import with a succeeding reader replaces deals 7 to 9 with the two lines'
        // deals.
        TBridgeINI db(file("club.pbn").string(), false, messages, hands, &readers);
        ASSERT_TRUE(db.IsOpen());
        EXPECT_EQ(gameRows(db), (std::vector<std::string>{"1|first|" + kDeal + "|?", "2|second|" + kDeal + "|?"}));
    }
    EXPECT_EQ(gameRows(file("club.sql")).size(), 2u);
    EXPECT_EQ(folderFiles(dir.path()).size(), 2u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BridgeINITest, AnEmptyBridgeFileGivesAnEmptyDatabase) {
    makeDatabase(file("club.sql"), {1});
    // The .lin source is empty, while club.sql holds one deal.
    writeBytes(file("club.lin"), "");
    FakeReaders readers;
    TBridgeINI db(file("club.lin").string(), false, messages, hands, &readers);
    ASSERT_TRUE(db.IsOpen());
    // The reader is never called for an empty file, yet the result is an open, empty database that
    // replaces the old deal.
    EXPECT_EQ(readers.calls, 0);
    EXPECT_TRUE(gameRows(db).empty());
    EXPECT_TRUE(messages.shown.empty());
}

// Counts the steps of a reading; never stops it.
class CountingPump : public WorkPump {
public:
    void Begin(std::int64_t) override {}
    // Begin ignores the total, and Step returns false every time, so a reading with this pump runs
    // to its end.
    bool Step(std::int64_t) override {
        ++steps;
        return false;
    }
    int steps = 0;
};

// The deals of a file read are placed into the index of deals only when
// they are all in: whatever the reading, the database it leaves holds the
// index, whole, as one made anew does, and finds the deals through it.
TEST_F(BridgeINITest, EveryFileReadHoldsTheIndexOfDeals) {
    // Two deals with different Deal values, so an index lookup for kDeal finds exactly one of
    // them.
    const std::string pbn = "[Event \"a\"]\n[Deal \"" + kDeal + "\"]\n\n[Event \"b\"]\n[Deal \"" + kOtherDeal + "\"]\n";
    struct Case {
        const char* name;
        std::string bytes;
        bool fakeReaders;
        bool pump;
        int deals;
    };
    // The cases cover the real reader with and without a pump, an empty file, and the fake readers
    // on PBN and LIN files, so every import path is checked.
    const std::vector<Case> cases{
        {"read.pbn", pbn, false, false, 2},
        {"paced.pbn", pbn, false, true, 2},
        {"empty.pbn", "", false, true, 0},
        {"lines.pbn", "x\ny\nz\n", true, false, 3},
        {"club.lin", "x\n", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(c.name), c.bytes);
        FakeReaders readers;
        CountingPump pump;
        {
            // A null reader pointer selects the real readers, and a null pump means no pacing.
            TBridgeINI db(file(c.name).string(), false, messages, hands, c.fakeReaders ? &readers : nullptr, {},
                          c.pump ? &pump : nullptr);
            ASSERT_TRUE(db.IsOpen());
        }
        // The database lies beside its source, with the source's name and the .sql extension.
        const fs::path sql = fs::path(file(c.name)).replace_extension(".sql");
        test::RecordingMessages m;
        TBDB db(sql.string(), false, m);
        SqliteDb& conn = db.Connection();
        // The index must exist under this name with exactly this definition, like the one a newly
        // made database holds.
        SqlStatement index(conn, "SELECT sql FROM sqlite_master WHERE type='index' AND name='aDeal'");
        ASSERT_TRUE(index.step());
        EXPECT_EQ(index.columnText(0), "CREATE INDEX aDeal ON Game(Deal)");
        SqlStatement check(conn, "PRAGMA integrity_check");
        ASSERT_TRUE(check.step());
        EXPECT_EQ(check.columnText(0), "ok");
        // INDEXED BY makes SQLite fail to prepare the statement if aDeal is missing, so the count
        // also proves the index is used.
        SqlStatement found(conn, "SELECT count(*) FROM Game INDEXED BY aDeal WHERE Deal=?1");
        found.bind(1, kDeal);
        ASSERT_TRUE(found.step());
        // Expected count: 0 for the empty file; every fake-reader row holds kDeal, so 3 for
        // lines.pbn and 1 for club.lin; the real PBN file holds kDeal in only one of its two
        // deals, so 1.
        EXPECT_EQ(found.columnInt64(0), c.deals == 0 ? 0 : c.fakeReaders ? c.deals : 1);
        EXPECT_EQ(db.TableRowCount("Game"), c.deals);
        EXPECT_TRUE(m.shown.empty());
    }
    // gtest evaluates the streamed front() only when the expectation fails, so an empty vector is
    // never read.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// A deal of a PBN file with its par: a full double-dummy table unless
// tableLines says fewer lines.
std::string parDeal(int board, const std::string& score, const std::string& result, int tableLines = 20) {
    std::string text = "[Board \"" + std::to_string(board) + "\"]\n[Deal \"" + kDeal + "\"]\n";
    if (!result.empty()) text += "[OptimumResult \"" + result + "\"]\n";
    // The table header tag is written even when tableLines is 0.
    text += "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\n";
    static constexpr const char* kStrains[] = {"C", "D", "H", "S", "NT"};
    for (int i = 0; i < tableLines; ++i)
        text += std::string(1, "NESW"[i / 5]) + " " + kStrains[i % 5] + " " + std::to_string(i % 14) + "\n";
    if (!score.empty()) text += "[OptimumScore \"" + score + "\"]\n";
    return text + "\n";
}

// A file this program saved is read with its par kept as it is written,
// row by row: the rows end exactly as the reading and then one pass over
// the whole table used to leave them, whatever the par's form.
TEST_F(BridgeINITest, ThePBNParKeptOnReadingIsThatOfTheWholeTablePass) {
    // The {Adjustments 1/2} comment after the Event tag is what savedByProgram looks for in deal
    // 1's data.
    std::string text = "[Event \"Club\"]\n{Adjustments 1/2}\n" + parDeal(1, "NS 420", "4S NS");
    text += parDeal(2, "EW 100", "3NT EW") + parDeal(3, "NS 1,5", "2NT NS") + parDeal(4, "NS 420", "?");
    // Par forms vary: a result without a side, a pass-out, and a result beginning with a two-byte
    // UTF-8 letter.
    text += parDeal(5, "NS 420", "3NT") + parDeal(6, "NS 0", "Pass") + parDeal(7, "NS 660", "\xC3\xA9NT NS");
    // Board 8 has a partial table, board 9 has no score, and board 10 has no result.
    text += parDeal(8, "NS 100", "6NT NS", 12) + parDeal(9, "", "3NT NS") + parDeal(10, "NS 90", "");
    // A carried score is stored as the file gives it: "007" is no number
    // of the kept form; nor is a score beyond the whole numbers.
    text += "[Board \"11\"]\n[OptimumScore \"##007\"]\n\n" + parDeal(12, "", "5C NS");
    text += "[Board \"13\"]\n[OptimumScore \"##99999999999999999999\"]\n\n" + parDeal(14, "", "1NT NS");
    // A signed zero score, and a doubled contract with a loss of a trick.
    text += parDeal(15, "NS -0", "1NT NS") + parDeal(16, "EW -50", "4HX NS-1");
    writeBytes(file("par.pbn"), text);

    // typeof shows the stored type, and the Blob casts show the exact bytes, so a number 420 and a
    // text "420" give different rows.
    const auto rows = [](TBDB& db) {
        std::vector<std::string> out;
        SqlStatement st(db.Connection(), "SELECT ID, typeof(OptimumScore), Cast(OptimumScore AS Blob), "
                                         "Cast(OptimumResult AS Blob), OptimumResultTable FROM Game ORDER BY ID");
        while (st.step()) {
            std::string row;
            for (int c = 0; c < st.columnCount(); ++c) row += st.columnText(c) + "|";
            out.push_back(row);
        }
        return out;
    };
    // plain is the file read as it is, passed is plain after one SQL pass over the whole table,
    // and kept is a reading that keeps the par row by row.
    std::vector<std::string> passed, kept, plain;
    int asked = 0;
    {
        TBridgeINI db(file("par.pbn").string(), false, messages, hands);
        ASSERT_TRUE(db.IsOpen());
        EXPECT_FALSE(db.SavedParKept());
        plain = rows(db);
        // The pass is built from TBDB's kept-par fragments over the named columns. It rewrites
        // only the rows that KeptParCondition picks.
        db.Connection().exec("UPDATE Game SET OptimumScore=" + TBDB::KeptParScore("OptimumScore") +
                             ", OptimumResult=" + TBDB::KeptParResult("OptimumResult") + " WHERE " +
                             TBDB::KeptParCondition("ID", "OptimumScore", "OptimumResult", "OptimumResultTable"));
        passed = rows(db);
    }
    // Counts its calls. It reads deal 1's "_Event" Data value, defaulting to "xxx", and answers
    // true only when that value holds the {Adjustments comment.
    const auto savedByProgram = [&asked](TBDB& db) {
        ++asked;
        std::string value;
        db.ReadDataValue("1", "_Event", value, "xxx");
        return value.find("{Adjustments") != std::string::npos;
    };
    {
        TBridgeINI db(file("par.pbn").string(), false, messages, hands, nullptr, {}, nullptr, savedByProgram);
        ASSERT_TRUE(db.IsOpen());
        EXPECT_TRUE(db.SavedParKept());
        kept = rows(db);
    }
    // The callback is asked only once for the whole file, not once per deal.
    EXPECT_EQ(asked, 1) << "asked once, at the first deal";
    ASSERT_EQ(passed.size(), 16u);
    EXPECT_EQ(kept, passed);
    // Keeping the par changes what is stored, so kept differs from the plain reading.
    EXPECT_NE(kept, plain);
    // Row 1 keeps its score as the text "NS 420", and its result bytes begin "4S N".
    EXPECT_EQ(kept[0].substr(0, 18), "1|text|NS 420|4S N");
    // Row 7's result "éNT NS" comes out as "éN NS". NT is written N in the kept form, and the two
    // bytes of é pass through unchanged.
    EXPECT_EQ(kept[6].substr(0, 21), "7|text|NS 660|\xC3\xA9N NS|");

    // A file from elsewhere is read as it is.
    writeBytes(file("par.pbn"), "[Event \"Club\"]\n{Other}\n" + parDeal(1, "NS 420", "4S NS"));
    TBridgeINI db(file("par.pbn").string(), false, messages, hands, nullptr, {}, nullptr, savedByProgram);
    EXPECT_FALSE(db.SavedParKept());
    // Read as it is, "NS 420" is stored as 420 without its side.
    EXPECT_EQ(rows(db).front().substr(0, 14), "1|text|420|4S ");
}

TEST_F(BridgeINITest, LinFilesAreDatedByTheirNameOrTheirFile) {
    FakeReaders readers;
    // A name that begins with a date gives that date with dots, 2019.03.17. The LIN import also
    // receives the bare file name.
    writeBytes(file("2019-03-17 club.lin"), "a\n");
    { TBridgeINI db(file("2019-03-17 club.lin").string(), false, messages, hands, &readers); }
    EXPECT_EQ(readers.date, "2019.03.17");
    EXPECT_EQ(readers.linName, "2019-03-17 club.lin");

    writeBytes(file("club.lin"), "a\n");
    // Noon UTC on 5 June 2021, set as the file's modification time.
    const std::chrono::sys_seconds noon{std::chrono::sys_days{std::chrono::year{2021} / 6 / 5} +
                                        std::chrono::hours{12}};
    const auto when = std::chrono::file_clock::from_sys(noon);
    fs::last_write_time(file("club.lin"), when);
    // The date of the file's time as the file system reports it (a tool that
    // fakes the clock shifts it there), in the user's time zone: noon keeps
    // 5 June in every zone but the farthest.
    const std::time_t reported =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(fs::last_write_time(file("club.lin"))));
    std::tm local{};
    localtime_r(&reported, &local);
    char expected[16];
    std::strftime(expected, sizeof expected, "%Y.%m.%d", &local);
    { TBridgeINI db(file("club.lin").string(), false, messages, hands, &readers); }
    EXPECT_EQ(readers.date, expected);
}

TEST_F(BridgeINITest, CopyDealToCopiesTheGameRowEvenWithoutItsPlayerRow) {
    makeDatabase(file("source.sql"), {4, 5});
    {
        TBDB raw(file("source.sql").string(), false, messages);
        // A Player table holding a row only for deal 5. Deal 4 has no Player row and gets an empty
        // Data value.
        raw.Connection().exec("CREATE TABLE Player (IDNo int, Bottom, FilterCodes, FP)");
        raw.Connection().exec("INSERT INTO Player VALUES (5, 'x', '" + std::string(47, 'a') + "', '1')");
        ASSERT_TRUE(raw.StoreDataValue("4", "Empty", ""));
        ASSERT_TRUE(raw.Commit());
    }
    makeDatabase(file("target.sql"), {1, 9});
    TBridgeINI source(file("source.sql").string(), false, messages, hands);
    // The Player table written above makes PlayerTable true.
    ASSERT_TRUE(source.CurrentDeal.PlayerTable);
    TBDB target(file("target.sql").string(), false, messages);
    // Copies get IDs after the target's highest ID: the target holds 1 and 9, so deal 4 becomes 10
    // and deal 5 becomes 11, each keeping its event.
    ASSERT_TRUE(source.CopyDealTo("4", target));
    ASSERT_TRUE(source.CopyDealTo("5", target));
    ASSERT_TRUE(target.Commit());
    EXPECT_EQ(gameRows(target), (std::vector<std::string>{"1|e1|" + kDeal + "|SA", "9|e9|" + kDeal + "|SA",
                                                          "10|e4|" + kDeal + "|SA", "11|e5|" + kDeal + "|SA"}));
    std::vector<std::string> data;
    ASSERT_TRUE(target.ReadDataRows("10", data));
    std::sort(data.begin(), data.end());
    // Data rows come back as Key=Value; the empty value of "Empty" reads back as "?".
    EXPECT_EQ(data, (std::vector<std::string>{"Empty=?", "Notee4=text of e4"}));
    // After a copy, CurrentDeal is the last deal copied.
    EXPECT_EQ(source.CurrentDeal.ID, "5");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BridgeINITest, AppendingAddsDealsAfterTheHighestID) {
    makeDatabase(file("source.sql"), {2, 3});
    makeDatabase(file("target.sql"), {1, 5});
    TBridgeINI source(file("source.sql").string(), false, messages, hands);
    // The target's highest ID is 5, so source deals 2 and 3 become 6 and 7, in source ID order.
    ASSERT_TRUE(source.AppendToSQLFile(file("target.sql").string()));
    EXPECT_EQ(gameRows(file("target.sql")),
              (std::vector<std::string>{"1|e1|" + kDeal + "|SA", "5|e5|" + kDeal + "|SA", "6|e2|" + kDeal + "|SA",
                                        "7|e3|" + kDeal + "|SA"}));
    EXPECT_EQ(source.CurrentDeal.ID, "3");
    // Only the two database files remain, so no temporary file is left behind.
    EXPECT_EQ(folderFiles(dir.path()).size(), 2u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BridgeINITest, AppendingIsRefusedWithoutHarm) {
    makeDatabase(file("source.sql"), {1});
    makeDatabase(file("other.sql"), {1});
    writeBytes(file("garbage.sql"), "this is not a database at all, just text");
    writeBytes(file("deals.pbn"), "[Event \"x\"]\n");
    // A link to the open database, one of the names that must be refused.
    fs::create_symlink(file("source.sql"), file("link.sql"));
    TBridgeINI source(file("source.sql").string(), false, messages, hands);
    const auto before = folderFiles(dir.path());
    // The open database reached through "/./", then through a link; then a file that is not a
    // database, a PBN file and a missing file. Each must return false with a message.
    const std::string spelled = (dir.path() / "." / "source.sql").string();
    for (const std::string& name : {spelled, file("link.sql").string(), file("garbage.sql").string(),
                                    file("deals.pbn").string(), file("missing.sql").string()}) {
        messages.shown.clear();
        EXPECT_FALSE(source.AppendToSQLFile(name)) << name;
        EXPECT_FALSE(messages.shown.empty()) << name;
    }
    // None of the refused appends may create, change or remove a file.
    EXPECT_EQ(folderFiles(dir.path()), before);
}

TEST_F(BridgeINITest, SavingRenumbersTheDealsAndReplacesTheOldFile) {
    // IDs 3, 10 and 7 are saved in ID order as 1 (e3), 2 (e7) and 3 (e10), replacing the four
    // deals already in saved.sql.
    makeDatabase(file("source.sql"), {3, 10, 7});
    makeDatabase(file("saved.sql"), {1, 2, 3, 4});
    TBridgeINI source(file("source.sql").string(), false, messages, hands);
    std::vector<ProgressInfo> progress;
    source.Progress = [&](const ProgressInfo& p) { progress.push_back(p); };
    ASSERT_TRUE(source.SaveAsSQLFile(file("saved.sql").string()));
    EXPECT_EQ(gameRows(file("saved.sql")), (std::vector<std::string>{"1|e3|" + kDeal + "|SA", "2|e7|" + kDeal + "|SA",
                                                                     "3|e10|" + kDeal + "|SA"}));
    ASSERT_FALSE(progress.empty());
    // The second-to-last report is at position 3, one step per deal. The last report hides the
    // progress.
    EXPECT_EQ(progress[progress.size() - 2].position, 3);
    EXPECT_FALSE(progress.back().visible);
    // Only the source and the saved file remain, with no temporary file.
    EXPECT_EQ(folderFiles(dir.path()).size(), 2u);
}

TEST_F(BridgeINITest, AFailedSaveKeepsTheOldFile) {
    makeDatabase(file("source.sql"), {1, 2});
    makeDatabase(file("saved.sql"), {5});
    {
        // The source's Data table has lost its columns: the copy fails
        // after it has begun.
        TBDB raw(file("source.sql").string(), false, messages);
        ASSERT_TRUE(raw.DropTable("Data"));
        raw.Connection().exec("CREATE TABLE Data (ID int)");
    }
    TBridgeINI source(file("source.sql").string(), false, messages, hands);
    const auto before = folderFiles(dir.path());
    // The copy fails after it has begun, and saved.sql must keep its single deal.
    EXPECT_FALSE(source.SaveAsSQLFile(file("saved.sql").string()));
    EXPECT_FALSE(messages.shown.empty());
    // Over the open database itself, however spelled.
    messages.shown.clear();
    // The open database reached through "/./" is refused with exactly one message.
    EXPECT_FALSE(source.SaveAsSQLFile((dir.path() / "." / "source.sql").string()));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(folderFiles(dir.path()), before);
}

// Records what SaveBridgeFileAs offers the dialog and answers with a preset path. An empty answer
// is a cancel.
class FakeDialog : public SaveFileDialog {
public:
    std::string answer;
    std::string proposed, folder, ext, filter;
    bool Execute(const std::string& p, const std::string& f, const std::string& e, const std::string& fl,
                 std::string& chosen) override {
        proposed = p;
        folder = f;
        ext = e;
        filter = fl;
        chosen = answer;
        return !answer.empty();
    }
};

// Writes one fixed header line to whatever name it is given, even when it then reports failure. A
// failed save can therefore only leave the target unchanged if the writer was given a different
// name.
class FakeWriter : public PBNFileWriter {
public:
    bool succeed = true;
    std::string writtenTo;
    bool WritePBN(TBridgeINI&, const std::string& fileName) override {
        writtenTo = fileName;
        writeBytes(fileName, "% PBN 2.1\n");
        return succeed;
    }
};

class SaveAsTest : public BridgeINITest {
protected:
    // Every SaveAs test starts from open.sql holding deals 1 and 2. folder is the folder passed in
    // to SaveBridgeFileAs and read back afterwards.
    void SetUp() override {
        makeDatabase(file("open.sql"), {1, 2});
        source = std::make_unique<TBridgeINI>(file("open.sql").string(), false, messages, hands);
        folder = dir.path().string();
    }
    // Returns SaveBridgeFileAs's code. The tests expect 1 when a file is written or replaced, 2
    // when nothing is written, and 3 when deals are appended. An empty name makes the dialog
    // cancel. The last argument counts each call and answers confirmedAnswer.
    int save(const std::string& name, std::string_view ext = ".pbn", bool exporting = false) {
        dialog.answer = name.empty() ? std::string() : file(name).string();
        return source->SaveBridgeFileAs(dialog, "Vellomar", ext, folder, cancel, exporting,
                                        [this] { ++confirmations; return confirmedAnswer; });
    }

    std::unique_ptr<TBridgeINI> source;
    FakeDialog dialog;
    std::string folder;
    std::atomic<bool> cancel{false};
    int confirmations = 0;
    bool confirmedAnswer = true;
};

TEST_F(SaveAsTest, ANewSQLFileIsWrittenAndNamed) {
    EXPECT_EQ(save("new.sql"), 1);
    EXPECT_EQ(dialog.filter, "PBN Bridge File|*.pbn|SQL Bridge File|*.sql");
    // The proposed name starts with the program name passed to SaveBridgeFileAs, followed by a
    // space.
    EXPECT_EQ(dialog.proposed.rfind("Vellomar ", 0), 0u);
    EXPECT_EQ(gameRows(file("new.sql")).size(), 2u);
    // The message names the file without its folder, and SaveName is set to the same bare name.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"SQL file written: new.sql"});
    EXPECT_EQ(source->SaveName, "new.sql");
    EXPECT_EQ(folder, dir.path().string());
}

TEST_F(SaveAsTest, AnExistingSQLFileIsReplacedOrAppendedTo) {
    makeDatabase(file("old.sql"), {1, 2, 3});
    // Answers are taken in the order the questions are asked. true to "Replace" gives old.sql the
    // open database's two deals.
    messages.answers = {true};
    EXPECT_EQ(save("old.sql"), 1);
    EXPECT_EQ(messages.asked, std::vector<std::string>{"Replace this existing file: old.sql?"});
    EXPECT_EQ(gameRows(file("old.sql")).size(), 2u);

    messages.asked.clear();
    messages.shown.clear();
    messages.answers = {false, true};
    // false to "Replace", then true to "Append". The duplicates question comes third and deletes
    // nothing: old.sql ends with 2 + 2 rows, and its two kDeal rows counted as 1 duplicate.
    EXPECT_EQ(save("old.sql"), 3);
    // The file is offered for removing its duplicates before the deals are added.
    ASSERT_EQ(messages.asked.size(), 3u);
    EXPECT_EQ(messages.asked[1], "Append to the end of this file:  " + file("old.sql").string() + "?");
    EXPECT_EQ(messages.asked[2], "1 duplicate deals in this SQL file.\n\nDo you want to delete those duplicates?");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Deal(s) appended to file"});
    EXPECT_EQ(gameRows(file("old.sql")).size(), 4u);
}

TEST_F(SaveAsTest, RefusedChoicesWriteNothing) {
    writeBytes(file("old.pbn"), "old pbn");
    messages.answers = {false, true};
    // Refusing to replace a PBN file ends the save with no offer to append.
    EXPECT_EQ(save("old.pbn"), 2);
    EXPECT_EQ(messages.asked.size(), 1u) << "no offer to append to a PBN file";
    messages.asked.clear();

    // A .txt name, the open database, a cancelled dialog and a PBN save with no writer each end
    // with code 2.
    EXPECT_EQ(save("deals.txt"), 2);
    EXPECT_EQ(save("open.sql"), 2);
    EXPECT_EQ(save(""), 2);
    EXPECT_EQ(save("new.pbn"), 2);  // no PBN writer yet
    EXPECT_TRUE(messages.asked.empty());
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0], "Only .sql or .pbn file types are allowed");
    EXPECT_EQ(fileBytes(file("old.pbn")), "old pbn");
    EXPECT_FALSE(fs::exists(file("new.pbn")));
    // The confirmation callback runs only for a save that goes on to write.
    EXPECT_EQ(confirmations, 0) << "nothing is prepared for a save that does not happen";
}

TEST_F(SaveAsTest, TheConfirmedStepRunsOnceBeforeWritingAndMayStopIt) {
    EXPECT_EQ(save("new.sql"), 1);
    // The callback runs once for a new file and once for an append. Returning false stops a save
    // to a new name before any file exists.
    EXPECT_EQ(confirmations, 1);
    makeDatabase(file("old.sql"), {1, 2, 3});
    messages.answers = {false, true};  // appended
    EXPECT_EQ(save("old.sql"), 3);
    EXPECT_EQ(confirmations, 2);
    confirmedAnswer = false;
    EXPECT_EQ(save("other.sql"), 2);
    EXPECT_EQ(confirmations, 3);
    EXPECT_FALSE(fs::exists(file("other.sql")));
}

TEST_F(SaveAsTest, APBNFileIsWrittenBesideItsTargetAndRenamed) {
    FakeWriter writer;
    source->PBNWriter = &writer;
    writeBytes(file("old.pbn"), "old pbn");

    // The writer fails: old.pbn keeps its bytes, and the writer was given another name, built
    // beside the target.
    writer.succeed = false;
    messages.answers = {true};
    EXPECT_EQ(save("old.pbn"), 2);
    EXPECT_EQ(fileBytes(file("old.pbn")), "old pbn");
    EXPECT_NE(writer.writtenTo, file("old.pbn").string());

    writer.succeed = true;
    messages.answers = {true};
    // With exporting true, the save shows no message.
    EXPECT_EQ(save("old.pbn", ".pbn", true), 1);
    EXPECT_EQ(fileBytes(file("old.pbn")), "% PBN 2.1\n");
    EXPECT_TRUE(messages.shown.empty()) << "an export leaves the message to its caller";
    EXPECT_EQ(save("new.pbn"), 1);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"PBN file written: new.pbn"});
    // open.sql, old.pbn and new.pbn are all that remain; no file from the failed write is left.
    EXPECT_EQ(folderFiles(dir.path()).size(), 3u);
}

TEST_F(SaveAsTest, AFailedWriteNamesTheChosenFileAndTheCause) {
    {
        // Enough deals that neither file fits.
        TBDB db(file("open.sql").string(), false, messages);
        TFillRecord record(messages);
        // 1498 more deals, each with a 100-byte note, so neither output fits within the 64 KiB
        // limit set below.
        for (int id = 3; id <= 1500; ++id) {
            record.GameRecord[tpEvent] = "event " + std::to_string(id);
            record.GameRecord[tpDeal] = kDeal;
            db.RowPending = true;
            ASSERT_TRUE(db.WriteGameRow(std::to_string(id), record, true));
            ASSERT_TRUE(db.StoreDataValue(std::to_string(id), "Note", std::string(100, 'n')));
        }
        ASSERT_TRUE(db.Commit());
    }
    std::atomic<bool> writerCancel{false};
    TPBNWriter writer(writerCancel);
    source->PBNWriter = &writer;
    const auto before = folderFiles(dir.path());
    for (const std::string name : {"out.pbn", "out.sql"}) {
        messages.shown.clear();
        {
            // The limit lasts for the scope of full, so later steps write freely.
            test::FileSizeLimit full(64 * 1024);
            EXPECT_EQ(save(name), 2) << name;
        }
        ASSERT_FALSE(messages.shown.empty()) << name;
        const std::string& m = messages.shown.back();
        // The message names the file the user chose, never the temporary name, and gives a cause
        // about size or disk.
        EXPECT_NE(m.find(file(name).string()), std::string::npos) << m;
        EXPECT_EQ(m.find(".part"), std::string::npos) << m;
        EXPECT_TRUE(m.find("File too large") != std::string::npos || m.find("disk") != std::string::npos) << m;
        // Each failed save leaves the folder exactly as it was.
        EXPECT_EQ(folderFiles(dir.path()), before) << name;
    }
}

// Every Game row (each column with its type) and every Data row of a file,
// in ID order.
std::vector<std::string> fileContents(const fs::path& file) {
    SqliteDb db;
    // Opened straight through SqliteDb, without TBDB or TBridgeINI.
    db.open(file.string(), false, true);
    std::vector<std::string> rows;
    std::string cols;
    // For each column from tpEvent through tpDDLead, adds "|type:quoted value", so integer 3 and
    // text '3' give different rows.
    for (int k = tpEvent; k <= tpDDLead; ++k)
        cols += std::string("||'|'||typeof(") + std::string(kPBNKeyNames[k]) + ")||':'||quote(" +
                std::string(kPBNKeyNames[k]) + ")";
    SqlStatement game(db, "SELECT typeof(ID)||ID" + cols + " FROM Game ORDER BY ID");
    while (game.step()) rows.push_back("G " + game.columnText(0));
    // Data rows are ordered by ID and Key. The result reads like "D
    // integer3|text'ScoreTable'|text'a b c d'".
    SqlStatement data(db, "SELECT typeof(ID)||ID||'|'||typeof(Key)||quote(Key)||'|'||typeof(Value)||quote(Value) "
                          "FROM Data ORDER BY ID, Key");
    while (data.step()) rows.push_back("D " + data.columnText(0));
    // The last line lists every table and index name in sorted order, leaving out SQLite's own.
    SqlStatement tables(db, "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite%' "
                          "ORDER BY name)");
    if (tables.step()) rows.push_back("T " + tables.columnText(0));
    return rows;
}

// Saving as SQL copies with SQLite's own statements what the deal-by-deal
// copy wrote: the same rows, renumbered, with the same values and types,
// whether the deals are numbered with gaps or already 1, 2, 3, ... and
// whatever the file's Data table is like: the program's own, one whose IDs
// have no type, or one without a key. Rows whose keys become one in the
// copy ("" and NULL, 5 and "5") leave the one read last, in the order of
// the table's key where it has one. (Where the IDs have no type, the two
// copies read such rows in different orders: left out there.)
TEST_F(SaveAsTest, TheSQLCopyHoldsWhatTheDealByDealCopyHeld) {
    enum class Data { Own, UntypedIDs, NoKey };
    struct Case {
        const char* name;
        int third, fourth;
        Data data;
    };
    // IDs with gaps (7, 40) or already in order (3, 4), each with the program's own Data table,
    // one with untyped IDs, and one without a key.
    for (const Case& c : {Case{"gaps", 7, 40, Data::Own}, Case{"in order", 3, 4, Data::Own},
                          Case{"gaps, untyped IDs", 7, 40, Data::UntypedIDs},
                          Case{"in order, untyped IDs", 3, 4, Data::UntypedIDs}, Case{"gaps, no key", 7, 40, Data::NoKey},
                          Case{"in order, no key", 3, 4, Data::NoKey}}) {
        SCOPED_TRACE(c.name);
        // Closes open.sql before it and the other outputs are removed.
        source.reset();
        for (const char* name : {"open.sql", "new.sql", "old.sql"}) fs::remove(file(name));
        makeDatabase(file("open.sql"), {1, 2});
        const std::string third = std::to_string(c.third), fourth = std::to_string(c.fourth);
        {
            // Deals as files from elsewhere bring them: values that are
            // numbers or NULL, empty Data values, score tables with runs of
            // blanks, Data rows of no deal or of the whole database, keys
            // that become one, and tables of their own.
            TBDB db(file("open.sql").string(), false, messages);
            SqliteDb& raw = db.Connection();
            // Rebuilds Data in the case's layout and moves the rows already there into it.
            if (c.data != Data::Own)
                for (const char* step : {"ALTER TABLE Data RENAME TO OldData",
                                         c.data == Data::NoKey
                                             ? "CREATE TABLE Data (ID int, Key, Value COLLATE NOCASE)"
                                             : "CREATE TABLE Data (ID, Key, Value COLLATE NOCASE, PRIMARY KEY (ID,Key))",
                                         "INSERT INTO Data SELECT * FROM OldData", "DROP TABLE OldData"})
                    raw.exec(step);
            // Deal three has an integer Board, a real Result and a NULL Site. Deal four has Board
            // as the text '12'.
            raw.exec("INSERT INTO Game (ID, Event, Deal, Board, Result, Site) VALUES (" + third + ", 'seven', '" +
                     kOtherDeal + "', 3, 9.5, NULL)");
            raw.exec("INSERT INTO Game (ID, Event, Deal, Board) VALUES (" + fourth + ", 'forty', '" + kDeal + "', '12')");
            raw.exec("INSERT INTO Data VALUES (" + third + ", 'ScoreTable', 'a  b   c    d'), (" + third +
                     ", 'Empty', ''), (" + third + ", 'Null', NULL), (" + fourth + ", 'TotalScoreTable', 'x  y'), (" +
                     fourth + ", 'Other', 'x  y'), (" + fourth +
                     ", 'Number', 5), (0, 'Created', 'now'), (99, 'Orphan', 'o'), (5, 'Beyond', 'b'), "
                     "(2.5, 'Half', 'h'), (-1, 'Below', 'l')");
            // Keys that become one in the copy: '' with NULL, and '5' with 5.
            if (c.data != Data::UntypedIDs)
                raw.exec("INSERT INTO Data VALUES (" + third + ", '', 'empty key'), (" + third + ", NULL, 'no key'), (" +
                         fourth + ", '5', 'text key'), (" + fourth + ", 5, 'number key')");
            // A second (fourth, 'Other') row, which only a table with no key accepts.
            if (c.data == Data::NoKey) raw.exec("INSERT INTO Data VALUES (" + fourth + ", 'Other', 'again')");
            // The file's own extra table, which neither copy carries over.
            raw.exec("CREATE TABLE InvTable (ID, Value)");
            raw.exec("INSERT INTO InvTable VALUES (1, 2)");
            ASSERT_TRUE(db.Commit());
        }
        source = std::make_unique<TBridgeINI>(file("open.sql").string(), false, messages, hands);
        ASSERT_TRUE(source->IsOpen());
        ASSERT_TRUE(source->SaveAsSQLFile(file("new.sql").string()));
        EXPECT_TRUE(messages.shown.empty()) << messages.shown[0];
        {
            // The deal-by-deal copy: every deal appended to an empty file.
            TBDB old(file("old.sql").string(), false, messages);
            for (const std::string& id : {std::string("1"), std::string("2"), third, fourth})
                ASSERT_TRUE(source->CopyDealTo(id, old));
            ASSERT_TRUE(old.Commit());
        }
        const auto copied = fileContents(file("new.sql"));
        EXPECT_EQ(copied, fileContents(file("old.sql")));
        ASSERT_GE(copied.size(), 5u);
        // Only Data, Game and the aDeal index are in the copy, with no InvTable.
        EXPECT_EQ(copied.back(), "T Data,Game,aDeal");
        // The runs of blanks in the score table are cut to single blanks.
        EXPECT_NE(std::find(copied.begin(), copied.end(), "D integer3|text'ScoreTable'|text'a b c d'"), copied.end());
        // Deal four, renumbered 4, has its number 5 stored as the text '5'.
        EXPECT_NE(std::find(copied.begin(), copied.end(), "D integer4|text'Number'|text'5'"), copied.end());
    }
}

// A key pressed while the deals are copied stops the copy; the file chosen
// stays as it was.
TEST_F(SaveAsTest, AStoppedSQLCopyLeavesTheFileAsItWas) {
    {
        TBDB db(file("open.sql").string(), false, messages);
        // Adds deals 3 to 20000 so the copy reports its progress many times.
        db.Connection().exec("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i+1 FROM n WHERE i < 20000) "
                             "INSERT INTO Game (ID, Event, Deal) SELECT i, 'e'||i, 'deal '||i FROM n");
        ASSERT_TRUE(db.Commit());
    }
    makeDatabase(file("kept.sql"), {1, 2, 3});
    const std::string kept = fileBytes(file("kept.sql"));
    int calls = 0;
    source->Progress = [&](const ProgressInfo& info) {
        // Sets the cancel flag passed to SaveBridgeFileAs on the third visible report.
        if (info.visible && ++calls == 3) cancel = true;
    };
    // true replaces kept.sql, and the stopped copy must still leave it byte for byte.
    messages.answers = {true};
    EXPECT_EQ(save("kept.sql"), 2);
    EXPECT_GE(calls, 3) << "the copy let the window answer while it ran";
    EXPECT_EQ(fileBytes(file("kept.sql")), kept);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0];
    // Only open.sql and kept.sql remain in the folder.
    EXPECT_EQ(folderFiles(dir.path()).size(), 2u);
}

// Appending to a file that a killed writer left with an unfinished change:
// the change is undone, the file's deals stay as they were committed, and
// the new deals follow them.
TEST_F(SaveAsTest, AppendingToAFileWithAnUnfinishedChangeKeepsItsCommittedDeals) {
    {
        TBDB db(file("target.sql").string(), false, messages);
        // 3000 committed deals, IDs 1 to 3000, each with a different random Deal.
        db.Connection().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 3000) "
                             "INSERT INTO Game (ID, Event, Deal, Date) SELECT i, 'e'||i, hex(randomblob(40)), 'd' FROM n");
        ASSERT_TRUE(db.Commit());
    }
    ASSERT_TRUE(test::KillWriterDuring(file("target.sql").string(), "UPDATE Game SET Event='changed'"));
    // The journal left behind shows that the killed change was never finished.
    ASSERT_TRUE(fs::exists(file("target.sql").string() + "-journal"));
    ASSERT_TRUE(source->AppendToSQLFile(file("target.sql").string()));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0];
    SqliteDb db;
    db.open(file("target.sql").string(), false, true);
    SqlStatement st(db, "SELECT count(*), sum(Event='changed'), max(ID) FROM Game");
    ASSERT_TRUE(st.step());
    // The 3000 committed rows plus the two appended as 3001 and 3002, with no 'changed' Event
    // left.
    EXPECT_EQ(st.columnInt64(0), 3002);
    EXPECT_EQ(st.columnInt64(1), 0);
    EXPECT_EQ(st.columnInt64(2), 3002);
    SqlStatement check(db, "PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.columnText(0), "ok");
}

TEST_F(SaveAsTest, SavingThroughASymbolicLinkReplacesTheFileItPointsTo) {
    fs::create_directory(file("real"));
    makeDatabase(file("real") / "kept.sql", {7});
    writeBytes(file("real") / "kept.pbn", "old pbn");
    // A relative link target, resolved from the link's own folder.
    fs::create_symlink("real/kept.sql", file("link.sql"));
    fs::create_symlink(file("real") / "kept.pbn", file("link.pbn"));
    FakeWriter writer;
    source->PBNWriter = &writer;

    // One true answer to the "Replace" question for each of the two saves.
    messages.answers = {true, true};
    EXPECT_EQ(save("link.sql"), 1);
    EXPECT_EQ(save("link.pbn"), 1);
    // The links stay links, and the files they point to are replaced.
    EXPECT_TRUE(fs::is_symlink(file("link.sql")));
    EXPECT_TRUE(fs::is_symlink(file("link.pbn")));
    EXPECT_EQ(gameRows(file("real") / "kept.sql").size(), 2u);
    EXPECT_EQ(fileBytes(file("real") / "kept.pbn"), "% PBN 2.1\n");
    // The writer was given a name in "real", and only the two real files remain there afterwards.
    EXPECT_EQ(fs::path(writer.writtenTo).parent_path(), file("real")) << "built beside the file it replaces";
    EXPECT_EQ(folderFiles(file("real")).size(), 2u);
}

// Saving as PBN, as SQL and appending keep the permissions of the file
// they replace.
TEST_F(SaveAsTest, ASavedFileKeepsThePermissionsOfTheFileItReplaces) {
    FakeWriter writer;
    source->PBNWriter = &writer;
    struct Case {
        const char* name;
        bool append;
    };
    using fs::perms;
    for (const Case& c : {Case{"old.pbn", false}, Case{"old.sql", false}, Case{"old.sql", true}}) {
        // Owner read and write (0600, shown as 384 in the trace), then the same with group read
        // and write (0660, 432).
        for (const perms mode : {perms::owner_read | perms::owner_write,
                                 perms::owner_read | perms::owner_write | perms::group_read | perms::group_write}) {
            SCOPED_TRACE(std::string(c.name) + (c.append ? " appended" : " replaced") + " " +
                         std::to_string(static_cast<int>(mode)));
            fs::remove(file(c.name));
            if (c.append || std::string_view(c.name).ends_with(".sql"))
                makeDatabase(file(c.name), {1, 2, 3});
            else
                writeBytes(file(c.name), "old pbn");
            fs::permissions(file(c.name), mode);
            // Appending answers false to "Replace" and true to "Append", giving code 3.
            messages.answers = c.append ? std::deque<bool>{false, true} : std::deque<bool>{true};
            EXPECT_EQ(save(c.name), c.append ? 3 : 1);
            EXPECT_EQ(fs::status(file(c.name)).permissions(), mode);
        }
    }
    // The last case appended the open database's 2 deals to a fresh 3-deal file, leaving 5 rows.
    EXPECT_EQ(gameRows(file("old.sql")).size(), 5u);
}

// A file marked read-only is refused by name as soon as it is chosen:
// neither replaced nor appended to, and nothing asked.
TEST_F(SaveAsTest, AReadOnlyFileIsRefusedByName) {
    FakeWriter writer;
    source->PBNWriter = &writer;
    makeDatabase(file("kept.sql"), {1, 2, 3});
    writeBytes(file("kept.pbn"), "old pbn");
    // Read permission for everyone and write permission for no one.
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const char* name : {"kept.sql", "kept.pbn"}) fs::permissions(file(name), readOnly);
    const auto before = folderFiles(dir.path());
    // Each name is refused with either answer queue: nothing is asked, and exactly one message
    // names the full path.
    for (const std::deque<bool>& answers : {std::deque<bool>{true}, std::deque<bool>{false, true}}) {
        for (const char* name : {"kept.sql", "kept.pbn"}) {
            SCOPED_TRACE(name);
            messages.shown.clear();
            messages.asked.clear();
            messages.answers = answers;
            EXPECT_EQ(save(name), 2);
            EXPECT_TRUE(messages.asked.empty()) << messages.asked[0];
            EXPECT_EQ(messages.shown,
                      std::vector<std::string>{"Cannot write file \"" + file(name).string() + "\": it is read-only."});
        }
    }
    EXPECT_EQ(confirmations, 0) << "nothing is prepared for a save that does not happen";
    // Called directly too.
    messages.shown.clear();
    // Each direct call is refused too, with one message each, two in all.
    EXPECT_FALSE(source->AppendToSQLFile(file("kept.sql").string()));
    EXPECT_FALSE(source->SaveAsSQLFile(file("kept.sql").string()));
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(folderFiles(dir.path()), before);
    // Neither file's permissions may change.
    for (const char* name : {"kept.sql", "kept.pbn"}) EXPECT_EQ(fs::status(file(name)).permissions(), readOnly);
}

// Another program holds the open file locked: whatever reads it then says
// so naming the file whole, as the file's other messages do ("big100k"
// alone could be any file of that name, in any folder).
TEST_F(BridgeINITest, ALockOnTheOpenFileIsToldWithTheFilesWholeName) {
    const fs::path big = file("big100k.sql");
    makeDatabase(big, {1, 2, 3});
    makeDatabase(file("other.sql"), {1});
    TBridgeINI db(big.string(), false, messages, hands);
    ASSERT_TRUE(db.IsOpen());
    // FileName is only "big100k", while the expected message carries the full path.
    ASSERT_EQ(db.FileName, "big100k");
    TBDB other(file("other.sql").string(), false, messages);
    std::atomic<bool> cancel{false};
    TPBNWriter writer(cancel);
    SolverLink solver;
    // The double-dummy pass run over the locked database.
    ParResults pass(db, solver, cancel);
    // The lock is told at once, without the wait for it to end.
    sqlite3_busy_timeout(db.Connection().handle(), 0);
    // Another process takes the lock on big100k.sql and holds it until holder is destroyed.
    test::LockHolder holder(big.string());
    ASSERT_TRUE(holder.Start());
    std::vector<std::string> rows;
    std::string id;
    // Each says why it failed; the double-dummy pass's counts each go as
    // far as they can.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"summary", [&] { EXPECT_FALSE(db.ReadGameSummary()); }},
        {"last ID", [&] { EXPECT_FALSE(db.LastDealID(id)); }},
        {"Data rows", [&] { EXPECT_FALSE(db.ReadDataRows("1", rows)); }},
        {"table", [&] { EXPECT_FALSE(db.TableExists("Player")); }},
        {"save as SQL", [&] { EXPECT_FALSE(db.SaveAsSQLFile(file("saved.sql").string())); }},
        {"one deal copied", [&] { EXPECT_FALSE(db.CopyDealTo("2", other)); }},
        {"PBN", [&] { EXPECT_FALSE(writer.WritePBN(db, file("saved.pbn").string())); }},
        {"tables and par", [&] { pass.FillOptimumResults(); }},
    };
    // The lock text with %1 replaced by the full path of the open file.
    const std::string told = ReplaceAll(messages.texts().fileLocked, "%1", big.string());
    for (const auto& [name, work] : cases) {
        SCOPED_TRACE(name);
        messages.shown.clear();
        work();
        ASSERT_FALSE(messages.shown.empty());
        // Each operation must show a message, and its first message must be the lock text.
        EXPECT_EQ(messages.shown.front(), told);
    }
}

TEST_F(BridgeINITest, LeftoversOfAKilledImportGoWithTheNextImport) {
    // What a copy killed while reading deals.pbn left behind.
    writeBytes(file(".deals.vellomar-1414503225.part.sql"), std::string(5000, 'x'));
    writeBytes(file(".deals.vellomar-1414503225.part.sql-journal"), std::string(5000, 'j'));
    writeBytes(file(".deals.vellomar-77.part.pbn"), "half");
    writeBytes(file("deals.pbn"), "one\ntwo\n");
    FakeReaders readers;
    TBridgeINI db(file("deals.pbn").string(), false, messages, hands, &readers);
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(gameRows(db).size(), 2u);
    const auto files = folderFiles(dir.path());
    // After the import only the source and its database remain, and every leftover is gone.
    EXPECT_EQ(files.size(), 2u);
    EXPECT_TRUE(files.count("deals.pbn") && files.count("deals.sql"));
}

TEST_F(BridgeINITest, DDResultsAreStoredUnderEveryEqualDeal) {
    makeDatabase(file("club.sql"), {1, 2, 3});
    TBridgeINI db(file("club.sql").string(), false, messages, hands);
    struct Case {
        std::string given, stored;
    };
    // The first hyphen becomes a blank, so "4SX-EW-1" gives "4SX EW-1". "pass" and "Pass" are kept
    // as they are, case included.
    const Case cases[] = {{"3N-S", "3N S"}, {"4SX-EW", "4SX EW"}, {"4SX-EW-1", "4SX EW-1"},
                          {"pass", "pass"}, {"Pass", "Pass"}};
    for (const Case& c : cases) {
        // The 20 table values are i%14. They are stored one character each, with 10 to 13 written
        // A to D: i=10 gives 'A', and i=14 gives '0' again.
        for (int i = 0; i < 20; ++i) db.CurrentDeal.Values[static_cast<std::size_t>(i)] = i % 14;
        db.CurrentDeal.OptimumResult = c.given;
        db.CurrentDeal.OptimumScore = "NS 600";
        // Results go to deals 1 and 3. Deal 2, which is not listed, keeps "?" in all three
        // columns.
        db.CurrentDeal.EqualDealIDs = {"1", "3"};
        ASSERT_TRUE(db.StoreDDResults());
        ASSERT_TRUE(db.Commit());
        SqlStatement st(db.Connection(), "SELECT ID, OptimumResult, OptimumScore, OptimumResultTable FROM Game ORDER BY ID");
        std::vector<std::string> rows;
        while (st.step())
            rows.push_back(st.columnText(0) + "|" + st.columnText(1) + "|" + st.columnText(2) + "|" + st.columnText(3));
        const std::string table = "0123456789ABCD012345";
        EXPECT_EQ(rows, (std::vector<std::string>{"1|" + c.stored + "|NS 600|" + table, "2|?|?|?",
                                                  "3|" + c.stored + "|NS 600|" + table}));
    }
}

}  // namespace
}  // namespace vm
