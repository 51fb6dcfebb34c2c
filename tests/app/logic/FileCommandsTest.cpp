#include "app/logic/FileCommands.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <functional>
#include <limits>
#include <fstream>
#include <memory>

#include "AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/logic/RunWindow.h"
#include "engine/Bridge.h"
#include "engine/FileUtils.h"
#include "engine/Patterns.h"
#include "engine/TextUtils.h"
#include "support/FileSizeLimit.h"
#include "support/FixedClock.h"
#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/UTF16Copy.h"
#include "support/WritableAgain.h"
#include "storage/ParResults.h"
#include "support/TestData.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

using test::Pattern;

// The window's side of the commands, recording what they asked of it.
class FakeWindow : public FileCommandWindow, public test::QuietRunWindow, public OptionsControls {
public:
    RunWindow& runWindow() override { return *this; }
    OptionsControls& optionsControls() override { return *this; }
    void handSummary(int seat) override { summaries.push_back(seat); }
    void selectVul(int index) override { vul = index; }
    bool storeDD() override {
        ++storeDDCalls;
        return storeDDResult;
    }
    void showBiddingDecisions() override { ++biddingShown; }
    void languageChange() override {
        ++languageChanges;
        languageBeforeCreate = createCalls == 0;
    }
    void createDeals() override {
        ++createCalls;
        fromFileAtCreate = fromFile != nullptr && *fromFile;
    }
    void analyze() override { ++analyzeCalls; }
    void setCaption() override { ++captions; }
    void projectRead() override { ++projectReads; }
    void clearLeadFigures() override {}

    std::string dealNumberText() override { return dealNumber; }
    void processEvents() override {
        ++pumps;
        // Each stretch of events run while work ran aside counts once.
        const bool aside = run != nullptr && run->AsideRunning;
        if (aside && !inAside) ++asides;
        inAside = aside;
        if (onEvents) onEvents();
    }
    void showProgress(int maximum) override { progressMaximum = maximum; }
    void hideProgress() override {
        if (onHideProgress) onHideProgress();
    }
    void setProgress(int position) override { progressPositions.push_back(position); }
    void runStateChanged(bool inProgress) override { held.push_back(inProgress); }

    void showVul(int) override {}
    void showDealer(int) override {}
    void showDealNumber(const std::string& text) override { dealNumber = text; }
    void showGameTrySuit(int) override {}
    void showGameTry(int) override {}
    void showContract(ContractBoxIndex, const ContractChoice&) override {}
    void showTableData(int) override {}

    std::vector<int> summaries;
    int vul = -1, storeDDCalls = 0, biddingShown = 0, createCalls = 0, analyzeCalls = 0, captions = 0,
        projectReads = 0, languageChanges = 0;
    bool storeDDResult = true, fromFileAtCreate = false, languageBeforeCreate = false;
    const bool* fromFile = nullptr;
    const RunState* run = nullptr;
    std::string dealNumber;
    // Times pending events were let run, and what runs in them (a key press).
    int pumps = 0, asides = 0;
    bool inAside = false;
    std::function<void()> onEvents;
    // What runs as the progress bar goes (a key pressed as a save ends).
    std::function<void()> onHideProgress;
    int progressMaximum = -1;
    std::vector<int> progressPositions;
    std::vector<bool> held;  // the commands held back (true) and given back
};

// Dialogs answered with names given in advance; an empty queue cancels.
class NamedDialogs : public FileDialogs {
public:
    bool OpenFile(const std::string&, const std::string&, const std::string& filter, std::string& chosen) override {
        filters.push_back(filter);
        return next(chosen);
    }
    bool SaveFile(const std::string& proposed, const std::string&, const std::string&, const std::string& filter,
                  std::string& chosen) override {
        proposals.push_back(proposed);
        filters.push_back(filter);
        return next(chosen);
    }
    std::deque<std::string> names;
    std::vector<std::string> proposals, filters;

private:
    bool next(std::string& chosen) {
        if (names.empty()) return false;
        chosen = names.front();
        names.pop_front();
        return true;
    }
};

class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.SetDataFolder(data.path().string());
        window.fromFile = &state.Run.FromFile;
        window.run = &state.Run;
        state.Opts.LastFolder = files.path().string();
    }
    // A copy of a shared bridge file: reading writes its database beside it.
    std::string copyIn(const fs::path& dir, const std::string& relative) {
        const fs::path to = files / fs::path(relative).filename().string();
        fs::copy_file(dir / relative, to, fs::copy_options::overwrite_existing);
        return to.string();
    }
    std::string writeFile(const std::string& name, const std::string& text) {
        std::ofstream(files / name, std::ios::binary) << text;
        return (files / name).string();
    }
    std::int64_t openDeals() { return state.BridgeINI->TableRowCount("Game"); }
    // A deal database of 20000 deals, large enough for its checks to let
    // the window answer.
    static void MakeBigDatabase(const std::string& file, UserMessages& messages) {
        TBDB big(file, false, messages);
        ASSERT_TRUE(big.IsOpen());
        big.Connection().exec("BEGIN");
        big.Connection().exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
            "INSERT INTO Game(ID, Deal, Date, OptimumResultTable) "
            "SELECT i, 'N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 ' || i, '2024.01.01', "
            "'98768987689876898768' FROM n");
        ASSERT_TRUE(big.Commit());
    }
    void setNonDefaultHands() {
        state.Conditions[North].UsesPatterns = true;
        state.Conditions[North].PatternStrings = {Pattern({{2, "12-14"}}), Pattern({{0, "1"}, {3, "5+"}})};
        state.Hands[North].DefinitionName = "My Opener";
        state.Conditions[East].UsesPatterns = false;
        state.Conditions[East].PatternStrings = {Pattern({{2, "6-9"}})};
        state.Conditions[East].UseCardsText = {"AK", "", "Q2", ""};
        state.Conditions[South].UsesPatterns = true;
        state.Conditions[South].PatternStrings = {Pattern({{2, "0-7"}}, kPatternFieldCount - 1)};
        state.Hands[South].DefinitionName = "Old list";
        state.Conditions[West].UsesPatterns = true;
        state.Conditions[West].PatternStrings = {std::string(DefaultPattern)};
        state.Hands[West].DefinitionName = "Default";
        state.Opts.Adjustments[0] = 3;
        state.Opts.Adjustments[39] = -2;
    }

    test::TempDir data, files;
    test::RecordingMessages messages;
    AppState state{messages};
    FakeWindow window;
    NamedDialogs dialogs;
    FileCommands commands{state, window, dialogs};
};

// ---- reading real bridge files ----

struct RealFile {
    const char* path;
    std::int64_t deals;
    bool recomputed;  // a PBN file from elsewhere has its tables recomputed
};

class ReadRealFileTest : public FileCommandsTest, public ::testing::WithParamInterface<RealFile> {};

TEST_P(ReadRealFileTest, BecomesTheOpenDatabaseAndIsAnalysed) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    const RealFile& param = GetParam();
    const std::string file = copyIn(dir, param.path);
    WriteFileReplacing(state.WorkDatabaseFile, "last run");
    setNonDefaultHands();
    ASSERT_TRUE(commands.ReadBridgeFile(file)) << (messages.shown.empty() ? "" : messages.shown.front());

    ASSERT_TRUE(state.BridgeINI && state.BridgeINI->IsOpen());
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase((files / (fs::path(file).stem().string() + ".sql")).string()));
    EXPECT_EQ(openDeals(), param.deals);
    EXPECT_EQ(state.Run.DealCount, param.deals);
    EXPECT_EQ(window.dealNumber, std::to_string(param.deals));
    EXPECT_FALSE(state.BridgeINI->WritePlayerValues);
    EXPECT_EQ(window.storeDDCalls, param.recomputed ? 1 : 0);
    if (param.recomputed) {
        try {
            SqlStatement st(state.BridgeINI->Connection(), "SELECT COUNT(*) FROM Game WHERE OptimumResultTable<>'x'");
            ASSERT_TRUE(st.step());
            EXPECT_EQ(st.columnInt64(0), 0) << "every table is marked for the double-dummy pass";
        } catch (const SqlError& e) {
            FAIL() << e.what();
        }
    }
    // The file's deals are analysed as bidding decisions, then the file
    // mode ends.
    EXPECT_EQ(window.biddingShown, 1);
    // The option controls show the option values again before the run.
    EXPECT_EQ(window.languageChanges, 1);
    EXPECT_TRUE(window.languageBeforeCreate);
    EXPECT_EQ(window.createCalls, 1);
    EXPECT_TRUE(window.fromFileAtCreate);
    EXPECT_EQ(window.analyzeCalls, 1);
    EXPECT_FALSE(state.Run.FromFile);
    EXPECT_TRUE(state.Run.DealsReady);
    EXPECT_TRUE(state.Run.SkipInvTable);
    EXPECT_EQ(state.Opts.LastFolder, files.path().string());
    // A file without definition tags gives every hand the default pattern.
    for (const HandConditions& hand : state.Conditions)
        EXPECT_EQ(hand.PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
    EXPECT_EQ(window.summaries, (std::vector<int>{North, East, South, West}));
    EXPECT_FALSE(fs::exists(state.WorkDatabaseFile)) << "the last run's deals are out of use";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadRealFileTest,
                         ::testing::Values(RealFile{"endplay/example1.pbn", 40, true},
                                           RealFile{"rs-pbn/ruter71.pbn", 21, true},
                                           RealFile{"endplay/example1.lin", 8, false},
                                           RealFile{"bridge-bots/usbf_sf_14502.lin", 30, false}),
                         [](const auto& test) {
                             std::string name = fs::path(test.param.path).filename().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST_F(FileCommandsTest, AnSQLFileIsOpenedAsItIsAndNeverRecomputed) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example1.lin")));
    const std::string sql = (files / "example1.sql").string();
    state.BridgeINI.reset();
    const std::string kept = (files / "kept.sql").string();
    fs::copy_file(sql, kept);
    window = FakeWindow{};
    window.fromFile = &state.Run.FromFile;

    ASSERT_TRUE(commands.ReadBridgeFile(kept));
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(kept));
    EXPECT_EQ(openDeals(), 8);
    EXPECT_EQ(window.storeDDCalls, 0);
    EXPECT_EQ(window.analyzeCalls, 1);
}

// Changes a deal file through a connection of its own, as another program
// would.
void Change(const std::string& file, std::initializer_list<std::string> statements) {
    SqliteDb raw;
    raw.open(file, false);
    for (const std::string& sql : statements) raw.exec(sql);
}

// Gives a deal file's Game table the form an older version of the program
// kept: the same columns, none of them case-free.
void MakeOlderVersion(const std::string& file) {
    std::string columns = "ID int";
    for (int k = tpEvent; k <= tpDDLead; ++k) columns += "," + std::string(kPBNKeyNames[k]);
    Change(file, {"CREATE TABLE Old (" + columns + ", PRIMARY KEY (ID))", "INSERT INTO Old SELECT * FROM Game",
                  "DROP TABLE Game", "ALTER TABLE Old RENAME TO Game"});
}

TEST_F(FileCommandsTest, AReadOnlySQLFileIsAnalysedInACopyAndSavedElsewhere) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example1.lin")));
    state.BridgeINI.reset();
    fs::create_directory(files / "media");
    const std::string kept = (files / "media" / "kept.sql").string();
    fs::copy_file(files / "example1.sql", kept);
    // Dates in the old form: the file would need an upgrade.
    Change(kept, {"UPDATE Game SET Date='2019-03-17'"});
    fs::permissions(files / "media", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const test::WritableAgain restore({files / "media"});
    const std::string keptBytes = ReadFileBytes(kept);
    window = FakeWindow{};
    window.fromFile = &state.Run.FromFile;
    messages.shown.clear();

    ASSERT_TRUE(commands.ReadBridgeFile(kept)) << (messages.shown.empty() ? "" : messages.shown.front());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("cannot be changed"), std::string::npos) << messages.shown[0];
    EXPECT_NE(messages.shown[0].find(kept), std::string::npos) << messages.shown[0];
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(state.WorkDatabaseFile));
    EXPECT_EQ(state.BridgeINI->FileName, "kept");
    EXPECT_EQ(openDeals(), 8);
    EXPECT_EQ(window.analyzeCalls, 1);
    // The analyses write into the copy.
    EXPECT_TRUE(state.BridgeINI->UpdateGameColumn(state.BridgeINI->FirstID, "Contract", "3N"));
    EXPECT_TRUE(state.BridgeINI->Commit());

    // The analysis (here a stand-in) enables the output menu.
    state.Run.OutputMenuEnabled = true;
    dialogs.names = {(files / "saved.sql").string()};
    commands.SaveBridgeFileClick();
    SqliteDb saved;
    saved.open((files / "saved.sql").string(), false);
    SqlStatement st(saved, "SELECT count(*), min(Date) FROM Game");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.columnInt64(0), 8);
    EXPECT_EQ(st.columnText(1), "2019.03.17");

    EXPECT_EQ(ReadFileBytes(kept), keptBytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(files / "media"), fs::directory_iterator()), 1);
}

// A deal file of n deals "e1" ... as the program writes them.
void MakeDealFile(const std::string& file, int n) {
    test::RecordingMessages m;
    TBDB db(file, false, m);
    ASSERT_TRUE(db.IsOpen());
    db.Connection().exec("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < " +
                         std::to_string(n) +
                         ") INSERT INTO Game (ID, Event, Deal, Dealer, Vulnerable) SELECT i, 'e'||i, "
                         "'N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432', 'N', 'None' FROM k");
    ASSERT_TRUE(db.Commit());
}

std::int64_t Count(const std::string& file, const std::string& sql) {
    SqliteDb db;
    db.open(file, false, true);
    SqlStatement st(db, sql);
    return st.step() ? st.columnInt64(0) : -1;
}

// A read-only file that a killed writer left with an unfinished change is
// read from a copy holding its last committed deals, made by SQLite; the
// file and its journal stay as they lie.
TEST_F(FileCommandsTest, AReadOnlyFileWithAnUnfinishedChangeIsReadAsLastCommitted) {
    fs::create_directory(files / "media");
    const std::string kept = (files / "media" / "kept.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(kept, 3000));
    ASSERT_TRUE(test::KillWriterDuring(kept, "UPDATE Game SET Event='changed'"));
    ASSERT_TRUE(fs::exists(kept + "-journal"));
    fs::permissions(files / "media", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const test::WritableAgain restore({files / "media"});
    const std::string bytes = ReadFileBytes(kept), journal = ReadFileBytes(kept + "-journal");

    ASSERT_TRUE(commands.ReadBridgeFile(kept)) << (messages.shown.empty() ? "" : messages.shown.front());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("cannot be changed"), std::string::npos) << messages.shown[0];
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(state.WorkDatabaseFile));
    EXPECT_EQ(Count(state.WorkDatabaseFile, "SELECT count(*) FROM Game"), 3000);
    EXPECT_EQ(Count(state.WorkDatabaseFile, "SELECT count(*) FROM Game WHERE Event='changed'"), 0);
    EXPECT_EQ(ReadFileBytes(kept), bytes);
    EXPECT_EQ(ReadFileBytes(kept + "-journal"), journal);
}

// A file marked read-only, read (in a copy) and then chosen to save the
// deals to: refused by name, neither replaced nor appended to.
TEST_F(FileCommandsTest, AReadOnlyFileReadIsNeitherReplacedNorAppendedTo) {
    const std::string kept = (files / "kept.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(kept, 100));
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(kept, readOnly);
    const std::string bytes = ReadFileBytes(kept);
    ASSERT_TRUE(commands.ReadBridgeFile(kept)) << (messages.shown.empty() ? "" : messages.shown.front());
    ASSERT_TRUE(state.BridgeINI->IsOpenDatabase(state.WorkDatabaseFile));
    state.Run.OutputMenuEnabled = true;
    for (const std::deque<bool>& answers : {std::deque<bool>{true}, std::deque<bool>{false, true}}) {
        messages.shown.clear();
        messages.asked.clear();
        messages.answers = answers;
        dialogs.names = {kept};
        commands.SaveBridgeFileClick();
        EXPECT_TRUE(messages.asked.empty()) << messages.asked[0];
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Cannot write file \"" + kept + "\": it is read-only."});
        EXPECT_EQ(ReadFileBytes(kept), bytes);
        EXPECT_EQ(fs::status(kept).permissions(), readOnly);
        EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(state.WorkDatabaseFile));
    }
}

// Appending 100 deals to a file whose highest deal ID leaves too few
// numbers after it (the largest ID there is, or 50 below it): numbered on,
// the deals would wrap round to the smallest ID and replace each other.
// The append is refused by name; the file stays byte for byte, its mode
// too, and the deals open stay open.
TEST_F(FileCommandsTest, AnAppendWithTooFewDealNumbersLeftIsRefusedAndChangesNothing) {
    const std::string open = (files / "club.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(open, 100));
    ASSERT_TRUE(commands.ReadBridgeFile(open)) << (messages.shown.empty() ? "" : messages.shown.front());
    state.Run.OutputMenuEnabled = true;
    const std::string target = (files / "season.sql").string();
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const std::int64_t highest : {std::numeric_limits<std::int64_t>::max(),
                                       std::numeric_limits<std::int64_t>::max() - 50}) {
        SCOPED_TRACE(highest);
        fs::remove(target);
        ASSERT_NO_FATAL_FAILURE(MakeDealFile(target, 3));
        Change(target, {"UPDATE Game SET ID=" + std::to_string(highest) + " WHERE ID=3"});
        fs::permissions(target, mode);
        const std::string bytes = ReadFileBytes(target);
        messages.shown.clear();
        messages.asked.clear();
        messages.answers = {false, true};  // not replaced, appended
        dialogs.names = {target};
        commands.SaveBridgeFileClick();
        ASSERT_GE(messages.asked.size(), 2u);
        EXPECT_EQ(messages.asked[1].rfind("Append to the end of this file: ", 0), 0u) << messages.asked[1];
        EXPECT_EQ(messages.shown, std::vector<std::string>{state.BridgeINI->Texts.sb_appendnoroom + "\n" + target});
        EXPECT_TRUE(ReadFileBytes(target) == bytes) << "the file changed";
        EXPECT_EQ(fs::status(target).permissions(), mode);
        EXPECT_EQ(Count(target, "SELECT count(*) FROM Game"), 3);
        EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(open));
        EXPECT_EQ(openDeals(), 100);
    }
}

// A PBN save replaces the PBN file and the SQL file of its name beside it:
// both keep their permissions, and an SQL file marked read-only there
// refuses the save before anything is written.
TEST_F(FileCommandsTest, APBNSaveKeepsThePermissionsOfBothFilesItReplaces) {
    const std::string deals = (files / "deals.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(deals, 10));
    ASSERT_TRUE(commands.ReadBridgeFile(deals));
    state.Run.OutputMenuEnabled = true;
    const std::string pbn = (files / "club.pbn").string(), sql = (files / "club.sql").string();
    WriteFileReplacing(pbn, "old pbn");
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(sql, 3));
    const fs::perms own = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(pbn, own);
    fs::permissions(sql, own | fs::perms::group_read);
    messages.answers = {true};
    dialogs.names = {pbn};
    commands.SaveBridgeFileClick();
    ASSERT_TRUE(state.BridgeINI->IsOpenDatabase(sql));
    EXPECT_EQ(openDeals(), 10);
    EXPECT_NE(ReadFileBytes(pbn), "old pbn");
    EXPECT_EQ(fs::status(pbn).permissions(), own);
    EXPECT_EQ(fs::status(sql).permissions(), own | fs::perms::group_read);

    ASSERT_TRUE(commands.ReadBridgeFile(deals));
    state.Run.OutputMenuEnabled = true;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(sql, readOnly);
    const std::string pbnBytes = ReadFileBytes(pbn), sqlBytes = ReadFileBytes(sql);
    std::string dealOne;
    state.BridgeINI->ReadDataValue("1", "_North", dealOne, "none");
    messages.shown.clear();
    messages.answers = {true};
    dialogs.names = {pbn};
    commands.SaveBridgeFileClick();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Cannot write file \"" + sql + "\": it is read-only."});
    EXPECT_EQ(ReadFileBytes(pbn), pbnBytes);
    EXPECT_EQ(ReadFileBytes(sql), sqlBytes);
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(deals));
    std::string after;
    state.BridgeINI->ReadDataValue("1", "_North", after, "none");
    EXPECT_EQ(after, dealOne) << "the definitions go into the open file only with a save";
}

// Reading a PBN file replaces the SQL file of its name beside it: one
// marked read-only stays as it is, and the deals are read into the work
// database.
TEST_F(FileCommandsTest, APBNFileWhoseSQLFileIsReadOnlyIsReadIntoTheWorkDatabase) {
    const std::string pbn = writeFile("club.pbn", "[Board \"1\"]\n[Dealer \"N\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ "
                                                 "T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432\"]\n\n");
    const std::string sql = (files / "club.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(sql, 3));
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(sql, readOnly);
    const std::string bytes = ReadFileBytes(sql);
    ASSERT_TRUE(commands.ReadBridgeFile(pbn)) << (messages.shown.empty() ? "" : messages.shown.front());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0], commands.Texts.readonlydatabase + "\n" + sql);
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(state.WorkDatabaseFile));
    EXPECT_EQ(openDeals(), 1);
    EXPECT_EQ(ReadFileBytes(sql), bytes);
    EXPECT_EQ(fs::status(sql).permissions(), readOnly);
}

// An SQL file from elsewhere whose Game table, declared case-free, lacks
// most of the program's columns and has one of its own: it is read as it
// is and its deals analysed in a copy, the columns it lacks named and read
// as "?". The double-dummy pass and the saves work on the copy; saved as
// SQL, the deals keep the column of its own.
TEST_F(FileCommandsTest, AFileFromElsewhereIsWorkedOnInACopyAndStaysAsItIs) {
    const std::string foreign = (files / "club.sql").string();
    {
        SqliteDb raw;
        raw.open(foreign, true);
        raw.exec("CREATE TABLE Game (ID int, Event COLLATE NOCASE, Deal COLLATE NOCASE, Dealer COLLATE NOCASE, "
                 "Vulnerable COLLATE NOCASE, Rank COLLATE NOCASE, PRIMARY KEY (ID))");
        raw.exec(kDataTableStatement);
        raw.exec("INSERT INTO Game VALUES "
                 "(1, 'Cup', 'N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432', 'N', 'None', 7), "
                 "(2, 'Cup', 'N:T987.JT9.JT9.JT9 AKQJ.AKQ.AKQ.AKQ 654.8765.876.876 32.432.5432.5432', 'E', 'All', 'second'), "
                 "(3, 'Cup', 'N:654.8765.876.876 T987.JT9.JT9.JT9 AKQJ.AKQ.AKQ.AKQ 32.432.5432.5432', 'S', 'NS', NULL)");
    }
    const std::string bytes = ReadFileBytes(foreign);
    ASSERT_TRUE(commands.ReadBridgeFile(foreign)) << (messages.shown.empty() ? "" : messages.shown.front());
    EXPECT_EQ(ReadFileBytes(foreign), bytes);
    EXPECT_FALSE(fs::exists(foreign + "-journal"));
    std::string missing;
    for (int k = tpEvent; k < tpDDLead; ++k)
        if (k != tpEvent && k != tpDeal && k != tpDealer && k != tpVulnerable)
            missing += (missing.empty() ? "" : ", ") + std::string(kPBNKeyNames[k]);
    EXPECT_EQ(messages.shown, std::vector<std::string>{ReplaceAll(commands.Texts.foreigntable, "%1", missing) + "\n" +
                                                       foreign});
    EXPECT_TRUE(messages.asked.empty()) << messages.asked[0];
    ASSERT_TRUE(state.BridgeINI->IsOpenDatabase(state.WorkDatabaseFile));
    EXPECT_EQ(state.BridgeINI->FileName, "club");
    EXPECT_EQ(openDeals(), 3);
    EXPECT_EQ(window.analyzeCalls, 1);
    ASSERT_TRUE(state.BridgeINI->LoadDeal("2", state.BridgeINI->CurrentDeal, false, state.Hands));
    EXPECT_EQ(state.BridgeINI->CurrentDeal.GameRecord[tpSouth], "?");
    EXPECT_EQ(state.BridgeINI->CurrentDeal.GameRecord[tpDealer], "E");

    SolverLink solver;
    ASSERT_EQ(solver.LoadSolverLibrary(messages), 0);
    std::atomic<bool> cancel{false};
    {
        ParResults pass(*state.BridgeINI, solver, cancel);
        ASSERT_TRUE(pass.FillOptimumResults());
        EXPECT_EQ(pass.CountMissingTables(), 0);
        EXPECT_EQ(pass.CountMissingPar(), 0);
    }
    messages.shown.clear();
    state.Run.OutputMenuEnabled = true;
    const std::string pbn = (files / "saved.pbn").string();
    dialogs.names = {pbn};
    commands.SaveBridgeFileClick();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Both these file created:\n     saved.pbn\n     saved.sql"});
    const std::string text = ReadFileBytes(pbn);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') > 30, true);
    for (const char* tag : {"[Deal \"N:T987.JT9.JT9.JT9", "[OptimumResultTable "})
        EXPECT_NE(text.find(tag), std::string::npos) << tag;

    const std::string sql = (files / "kept.sql").string();
    dialogs.names = {sql};
    commands.SaveBridgeFileClick();
    ASSERT_TRUE(state.BridgeINI->IsOpenDatabase(sql));
    SqliteDb saved;
    saved.open(sql, false, true);
    SqlStatement st(saved, "SELECT group_concat(coalesce(quote(Rank),'-'), ',') FROM (SELECT Rank FROM Game ORDER BY ID)");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.columnText(0), "7,'second',NULL");
    EXPECT_EQ(ReadFileBytes(foreign), bytes);
}

// A deal file made elsewhere from one of the program's: its Game table has
// every column but was made by CREATE TABLE ... AS SELECT (no key, no
// case-free columns), and it has a generated column of its own (29 in
// all). Read, it stays byte for byte as it was, its mode too, and is
// worked on in a copy that keeps all 29 columns, the generated one
// holding its values; saved as SQL, the deals keep them. A file of an
// older version of the program is still brought up to date where it lies.
TEST_F(FileCommandsTest, AFileMadeElsewhereWithEveryColumnStaysAsItWas) {
    const std::string foreign = (files / "club.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(foreign, 20));
    Change(foreign, {"UPDATE Game SET Deal=lower(Deal) WHERE ID % 2 = 0", "CREATE TABLE Made AS SELECT * FROM Game",
                     "DROP TABLE Game", "ALTER TABLE Made RENAME TO Game",
                     "ALTER TABLE Game ADD COLUMN Size AS (length(Event))"});
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(foreign, mode);
    ASSERT_EQ(Count(foreign, "SELECT count(*) FROM pragma_table_xinfo('Game')"), 29);
    const std::string bytes = ReadFileBytes(foreign);

    ASSERT_TRUE(commands.ReadBridgeFile(foreign)) << (messages.shown.empty() ? "" : messages.shown.front());
    EXPECT_TRUE(ReadFileBytes(foreign) == bytes) << "the file changed";
    EXPECT_EQ(fs::status(foreign).permissions(), mode);
    EXPECT_FALSE(fs::exists(foreign + "-journal"));
    EXPECT_EQ(messages.shown, std::vector<std::string>{commands.Texts.foreignlayout + "\n" + foreign});
    ASSERT_TRUE(state.BridgeINI->IsOpenDatabase(state.WorkDatabaseFile));
    EXPECT_EQ(openDeals(), 20);
    EXPECT_EQ(window.analyzeCalls, 1);
    const auto sizes = [](const std::string& file) {
        SqliteDb db;
        db.open(file, false, true);
        SqlStatement st(db, "SELECT group_concat(Size, ',') FROM (SELECT Size FROM Game ORDER BY ID)");
        return st.step() ? st.columnText(0) : std::string("<none>");
    };
    const std::string expected = sizes(foreign);
    EXPECT_EQ(Count(state.WorkDatabaseFile, "SELECT count(*) FROM pragma_table_xinfo('Game')"), 29);
    EXPECT_EQ(sizes(state.WorkDatabaseFile), expected);

    state.Run.OutputMenuEnabled = true;
    const std::string saved = (files / "saved.sql").string();
    dialogs.names = {saved};
    messages.shown.clear();
    commands.SaveBridgeFileClick();
    ASSERT_TRUE(state.BridgeINI->IsOpenDatabase(saved)) << (messages.shown.empty() ? "" : messages.shown.front());
    EXPECT_EQ(sizes(saved), expected);
    EXPECT_TRUE(ReadFileBytes(foreign) == bytes) << "the file changed";

    // The same deals in a file of an older version (no case-free columns,
    // dates in an old form): brought up to date where it lies.
    const std::string old = (files / "old.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(old, 20));
    MakeOlderVersion(old);
    Change(old, {"UPDATE Game SET Date='2019-03-17'"});
    messages.shown.clear();
    ASSERT_TRUE(commands.ReadBridgeFile(old)) << (messages.shown.empty() ? "" : messages.shown.front());
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(old));
    EXPECT_EQ(Count(old, "SELECT count(*) FROM Game WHERE Date='2019.03.17'"), 20);
    EXPECT_EQ(Count(old, "SELECT count(*) FROM sqlite_master WHERE name='Game' AND sql LIKE '%NOCASE%'"), 1);
}

// A sound deal file stored in UTF-16 (made so elsewhere) is read as the
// same file stored in UTF-8, in a copy in UTF-8 that the analyses write
// into, the file staying as it is; so too when it is read-only. The same
// deals are shown, solved, and saved as PBN and as SQL with the same text,
// and appended to a file in UTF-16.
TEST_F(FileCommandsTest, ADealFileStoredInUTF16ReadsAsInUTF8) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    state.Clock = test::FixedMoment;
    ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example1.pbn")));
    state.BridgeINI.reset();
    fs::rename(files / "example1.sql", files / "eight.sql");
    ASSERT_NO_FATAL_FAILURE(test::CopyInUTF16((files / "eight.sql").string(), (files / "sixteen.sql").string()));
    fs::copy_file(files / "sixteen.sql", files / "kept.sql");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(files / "kept.sql", readOnly);
    const std::string keptBytes = ReadFileBytes(files / "kept.sql"), sixteenBytes = ReadFileBytes(files / "sixteen.sql");

    SolverLink solver;
    ASSERT_EQ(solver.LoadSolverLibrary(messages), 0);
    struct Outcome {
        std::vector<std::string> deals;
        std::string pbn, sql;
    };
    std::vector<Outcome> outcomes;
    for (const char* name : {"eight", "sixteen", "kept"}) {
        SCOPED_TRACE(name);
        const std::string file = (files / (std::string(name) + ".sql")).string();
        const bool copied = std::string_view(name) != "eight";
        window = FakeWindow{};
        window.fromFile = &state.Run.FromFile;
        messages.shown.clear();
        ASSERT_TRUE(commands.ReadBridgeFile(file)) << (messages.shown.empty() ? "" : messages.shown.front());
        if (std::string_view(name) == "kept") {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_NE(messages.shown[0].find("cannot be changed"), std::string::npos) << messages.shown[0];
        } else if (copied) {
            EXPECT_EQ(messages.shown, std::vector<std::string>{commands.Texts.foreignencoding + "\n" + file});
        } else {
            EXPECT_TRUE(messages.shown.empty()) << messages.shown[0];
        }
        EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(copied ? state.WorkDatabaseFile : file));
        EXPECT_EQ(state.BridgeINI->FileName, name);
        EXPECT_EQ(window.analyzeCalls, 1);
        Outcome outcome;
        for (std::int64_t id = 1; id <= openDeals(); ++id) {
            ASSERT_TRUE(state.BridgeINI->LoadDeal(std::to_string(id), state.BridgeINI->CurrentDeal, false, state.Hands));
            std::string record;
            for (int k = tpEvent; k <= tpDDLead; ++k) record += state.BridgeINI->CurrentDeal.GameRecord[k] + "|";
            outcome.deals.push_back(record);
        }
        EXPECT_EQ(outcome.deals.size(), 40u);
        std::atomic<bool> cancel{false};
        {
            ParResults pass(*state.BridgeINI, solver, cancel);
            ASSERT_TRUE(pass.FillOptimumResults());
            EXPECT_EQ(pass.CountMissingTables(), 0);
        }
        state.Run.OutputMenuEnabled = true;
        messages.shown.clear();
        const fs::path pbn = files / (std::string(name) + "-saved.pbn");
        dialogs.names = {pbn.string()};
        commands.SaveBridgeFileClick();
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Both these file created:\n     " +
                                                           pbn.filename().string() + "\n     " +
                                                           fs::path(pbn).replace_extension(".sql").filename().string()});
        outcome.pbn = ReadFileBytes(pbn);
        // Saved as SQL from the file the PBN save opened.
        messages.shown.clear();
        const fs::path sql = files / (std::string(name) + "-kept.sql");
        dialogs.names = {sql.string()};
        commands.SaveBridgeFileClick();
        EXPECT_EQ(messages.shown.size(), 1u) << messages.shown[0];
        ASSERT_TRUE(state.BridgeINI->IsOpenDatabase(sql.string())) << (messages.shown.empty() ? "" : messages.shown[0]);
        SqlStatement st(state.BridgeINI->Connection(),
                        "SELECT group_concat(r, '/') FROM (SELECT ID||Deal||OptimumResultTable||OptimumScore AS r "
                        "FROM Game ORDER BY ID)");
        ASSERT_TRUE(st.step());
        outcome.sql = st.columnText(0);
        outcomes.push_back(outcome);
    }
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(ReadFileBytes(files / "sixteen.sql"), sixteenBytes);
    // Appended to a file in UTF-16: its deals and the open ones, read back
    // as text.
    messages.shown.clear();
    messages.answers = {false, true};
    dialogs.names = {(files / "sixteen.sql").string()};
    commands.SaveBridgeFileClick();
    EXPECT_TRUE(messages.answers.empty());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Deal(s) appended to file"});
    EXPECT_EQ(Count((files / "sixteen.sql").string(), "SELECT count(*) FROM Game"), 80);
    EXPECT_EQ(Count((files / "sixteen.sql").string(),
                    "SELECT count(*) FROM Game a JOIN Game b ON b.ID=a.ID+40 AND b.Deal=a.Deal AND b.Dealer=a.Dealer "
                    "AND length(a.Deal)=69"),
              40);
    EXPECT_NE(outcomes[0].pbn.find("[OptimumResultTable "), std::string::npos);
    for (std::size_t i = 1; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].deals, outcomes[0].deals) << i;
        EXPECT_EQ(outcomes[i].pbn, outcomes[0].pbn) << i;
        EXPECT_EQ(outcomes[i].sql, outcomes[0].sql) << i;
    }
    EXPECT_EQ(ReadFileBytes(files / "kept.sql"), keptBytes);
}

// F3 on a file with a trigger of its own: the file is refused with the
// reason, the trigger never fires and the deals open before stay open.
TEST_F(FileCommandsTest, AFileWithATriggerIsRefusedAndKeepsItsDeals) {
    const std::string foreign = (files / "foreign.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(foreign, 100));
    Change(foreign, {"CREATE TRIGGER t AFTER UPDATE ON Game BEGIN DELETE FROM Game WHERE ID<>new.ID; END"});
    EXPECT_FALSE(commands.ReadBridgeFile(foreign));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("triggers: t"), std::string::npos) << messages.shown[0];
    EXPECT_EQ(Count(foreign, "SELECT count(*) FROM Game"), 100);
    EXPECT_EQ(window.analyzeCalls, 0);
}

// An old file on a full disk is shown as it is: its deals can be viewed,
// and nothing that would store results runs.
TEST_F(FileCommandsTest, AnOldFileOnAFullDiskIsShownAsItIs) {
    const std::string old = (files / "old.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeDealFile(old, 1500));
    Change(old, {"UPDATE Game SET Site=hex(randomblob(100))"});
    // A file of an old version: its Game table compares with case.
    MakeOlderVersion(old);
    const std::string bytes = ReadFileBytes(old);
    {
        test::FileSizeLimit full(64 * 1024);
        ASSERT_TRUE(commands.ReadBridgeFile(old)) << (messages.shown.empty() ? "" : messages.shown.front());
    }
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_NE(messages.shown[0].find(old), std::string::npos) << messages.shown[0];
    EXPECT_NE(messages.shown[0].find("for reading only"), std::string::npos) << messages.shown[0];
    EXPECT_EQ(openDeals(), 1500);
    EXPECT_EQ(window.analyzeCalls, 0);
    EXPECT_FALSE(state.Run.DealsReady);
    EXPECT_TRUE(state.Run.OutputMenuEnabled);
    EXPECT_EQ(ReadFileBytes(old), bytes);
}

TEST_F(FileCommandsTest, ABridgeFileOnReadOnlyMediaIsReadIntoTheWorkDatabase) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    fs::create_directory(files / "media");
    const fs::path pbn = files / "media" / "example4.pbn";
    fs::copy_file(dir / "endplay" / "example4.pbn", pbn);
    fs::permissions(files / "media", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const test::WritableAgain restore({files / "media"});
    WriteFileReplacing(state.WorkDatabaseFile, "last run");

    ASSERT_TRUE(commands.ReadBridgeFile(pbn.string())) << (messages.shown.empty() ? "" : messages.shown.front());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_NE(messages.shown[0].find("cannot be written"), std::string::npos) << messages.shown[0];
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(state.WorkDatabaseFile));
    EXPECT_EQ(state.BridgeINI->FileName, "example4");
    EXPECT_GT(openDeals(), 0);
    EXPECT_EQ(window.analyzeCalls, 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(files / "media"), fs::directory_iterator()), 1);
}

// ---- a file that cannot be read ----

TEST_F(FileCommandsTest, AFileThatCannotBeReadLeavesTheOpenDatabaseAsItWas) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example1.lin")));
    const TBridgeINI* before = state.BridgeINI.get();
    const std::string beforeBytes = ReadFileBytes(before->Path);
    const std::string damaged = writeFile("damaged.sql", std::string(3000, 'x'));
    const std::string other = writeFile("deals.txt", "[Deal \"N:AKQJ.T98.765.432 - - -\"]\n");
    const std::string missing = (files / "missing.pbn").string();
    WriteFileReplacing(state.WorkDatabaseFile, "last run");
    window = FakeWindow{};

    for (const std::string& name : {damaged, other, missing}) {
        messages.shown.clear();
        EXPECT_FALSE(commands.ReadBridgeFile(name)) << name;
        EXPECT_FALSE(messages.shown.empty()) << "a reason is given for " << name;
        EXPECT_EQ(state.BridgeINI.get(), before);
        EXPECT_TRUE(state.BridgeINI->IsOpen());
        EXPECT_EQ(openDeals(), 8);
    }
    EXPECT_EQ(ReadFileBytes(damaged), std::string(3000, 'x'));
    EXPECT_FALSE(fs::exists(files / "missing.sql"));
    EXPECT_FALSE(fs::exists(files / "deals.sql"));
    EXPECT_EQ(window.createCalls, 0);
    EXPECT_FALSE(state.Run.FromFile);
    EXPECT_EQ(ReadFileBytes(before->Path), beforeBytes);
    EXPECT_EQ(ReadFileBytes(state.WorkDatabaseFile), "last run");
}

// A PBN file of many deals: long enough to read that the window is let
// answer several times.
std::string manyDealsPBN(int deals) {
    std::string text = "% PBN 2.1\n";
    for (int i = 1; i <= deals; ++i)
        text += "[Event \"Club\"]\n[Board \"" + std::to_string(i) +
                "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
                "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n\n";
    return text;
}

TEST_F(FileCommandsTest, TheWindowAnswersWhileAPBNFileIsRead) {
    const std::string file = writeFile("many.pbn", manyDealsPBN(5000));
    // Every step pumps: a fast machine reads the file within one interval.
    commands.PumpInterval = std::chrono::milliseconds(0);
    ASSERT_TRUE(commands.ReadBridgeFile(file)) << (messages.shown.empty() ? "" : messages.shown.front());
    EXPECT_EQ(openDeals(), 5000);
    EXPECT_GE(window.pumps, 2);
    EXPECT_EQ(window.asides, 1) << "the deals read are written out while the window answers";
    EXPECT_EQ(window.progressMaximum, static_cast<int>(fs::file_size(file)));
    ASSERT_FALSE(window.progressPositions.empty());
    EXPECT_TRUE(std::is_sorted(window.progressPositions.begin(), window.progressPositions.end()));
    EXPECT_LE(window.progressPositions.back(), window.progressMaximum);
    // The commands were held back while the file was read, and given back.
    ASSERT_GE(window.held.size(), 2u);
    EXPECT_TRUE(window.held.front());
    EXPECT_FALSE(window.held.back());
    EXPECT_EQ(state.Run.PassDepth, 0);
}

TEST_F(FileCommandsTest, EscWhileAPBNFileIsReadKeepsNothingOfItAndSaysSo) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example1.lin")));
    const TBridgeINI* before = state.BridgeINI.get();
    const std::string beforeBytes = ReadFileBytes(before->Path);
    const std::string file = writeFile("many.pbn", manyDealsPBN(5000));
    window = FakeWindow{};
    window.onEvents = [this] { state.Run.EscPressed = true; };
    messages.shown.clear();

    EXPECT_FALSE(commands.ReadBridgeFile(file));
    EXPECT_EQ(window.pumps, 1) << "the reading stops at the first key press";
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Reading stopped: nothing of this file was read, the deals "
                                                       "open before stay open:\n" + file});
    EXPECT_EQ(state.BridgeINI.get(), before);
    EXPECT_EQ(openDeals(), 8);
    EXPECT_EQ(ReadFileBytes(before->Path), beforeBytes);
    EXPECT_FALSE(fs::exists(files / "many.sql"));
    for (const auto& e : fs::directory_iterator(files.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".")) << "a temporary file stays: " << e.path();
    EXPECT_EQ(window.createCalls, 0);
    EXPECT_FALSE(state.Run.EscPressed);
    EXPECT_EQ(state.Run.PassDepth, 0);
}

// Opening a large SQL file checks every page of it first: Esc then stops
// the opening, and the file and the deals open before stay as they were.
TEST_F(FileCommandsTest, EscWhileAnSQLFileIsOpenedKeepsItAsItWasAndSaysSo) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example1.lin")));
    const TBridgeINI* before = state.BridgeINI.get();
    const std::string file = (files / "big.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeBigDatabase(file, messages));
    const std::string bytes = ReadFileBytes(file);
    commands.PumpInterval = std::chrono::milliseconds(0);
    window = FakeWindow{};
    window.onEvents = [this] { state.Run.EscPressed = true; };
    messages.shown.clear();

    EXPECT_FALSE(commands.ReadBridgeFile(file));
    EXPECT_EQ(window.pumps, 1) << "the opening stops at the first key press";
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Reading stopped: nothing of this file was read, the deals "
                                                       "open before stay open:\n" + file});
    EXPECT_EQ(state.BridgeINI.get(), before);
    EXPECT_EQ(openDeals(), 8);
    EXPECT_EQ(ReadFileBytes(file), bytes);
    EXPECT_EQ(window.createCalls, 0);
    EXPECT_FALSE(state.Run.EscPressed);
    EXPECT_EQ(state.Run.PassDepth, 0);

    // Opened again without a key pressed, it is the open database.
    window = FakeWindow{};
    window.fromFile = &state.Run.FromFile;
    ASSERT_TRUE(commands.ReadBridgeFile(file));
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(file));
    EXPECT_EQ(openDeals(), 20000);
}

TEST_F(FileCommandsTest, CancellingTheOpenDialogChangesNothing) {
    EXPECT_FALSE(commands.ReadBridgeFileClick());
    EXPECT_EQ(dialogs.filters, std::vector<std::string>{"Bridge File|*.PBN;*.LIN;*.SQL"});
    EXPECT_FALSE(state.BridgeINI);
    EXPECT_FALSE(state.Run.FromFile);
}

// ---- definition tags ----

TEST_F(FileCommandsTest, DefinitionTagsHaveTheirStoredForm) {
    HandConditions hand;
    hand.UsesPatterns = true;
    hand.PatternStrings = {"0,1,2", "1,x-y"};
    EXPECT_EQ(FileCommands::DefinitionTag(hand, "My Opener"), "{Pattern:My_Opener 0/1/2 1/x-y}");
    // What would split the tag or end its comment is written %XX.
    EXPECT_EQ(FileCommands::DefinitionTag(hand, "a,b_c{d}%"), "{Pattern:a%2Cb%5Fc%7Bd%7D%25 0/1/2 1/x-y}");
    hand.UsesPatterns = false;
    EXPECT_EQ(FileCommands::DefinitionTag(hand, "ignored"), "{Fixed: 0/1/2 1/x-y}");
    AdjustmentValues values = kDefaultAdjustments;
    const std::string tag = FileCommands::AdjustmentsTag(values);
    EXPECT_EQ(tag.rfind("{Adjustments ", 0), 0u);
    EXPECT_EQ(tag.back(), '}');
    EXPECT_EQ(std::count(tag.begin(), tag.end(), '/'), 39);
}

TEST_F(FileCommandsTest, DefinitionsAndAdjustmentsComeBackFromTheirTags) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example1.lin")));
    setNonDefaultHands();
    const SeatConditions saved = state.Conditions;
    const AdjustmentValues savedAdjustments = state.Opts.Adjustments;
    ASSERT_TRUE(commands.StoreDefinitionTags());

    for (HandConditions& hand : state.Conditions) {
        hand.PatternStrings = {std::string(DefaultPattern)};
        hand.UsesPatterns = true;
    }
    for (THands& hand : state.Hands) hand.DefinitionName = "changed";
    state.Opts.Adjustments = kDefaultAdjustments;
    commands.RestoreDefinitions();
    EXPECT_EQ(commands.RestoreAdjustments(), 40);

    EXPECT_EQ(state.Conditions[North].PatternStrings, saved[North].PatternStrings);
    EXPECT_TRUE(state.Conditions[North].UsesPatterns);
    EXPECT_EQ(state.Hands[North].DefinitionName, "My Opener");
    // Fixed cards come back as fixed cards with the default pattern: the
    // cards East holds in the file's first deal, not those he held before.
    EXPECT_FALSE(state.Conditions[East].UsesPatterns);
    EXPECT_EQ(state.Conditions[East].PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
    EXPECT_EQ(state.Conditions[East].UseCardsText, (std::array<std::string, 4>{"JT2", "73", "J62", "JT832"}));
    // A 47-field list is brought up to 48 fields.
    ASSERT_EQ(state.Conditions[South].PatternStrings.size(), 1u);
    EXPECT_EQ(state.Conditions[South].PatternStrings[0], Pattern({{2, "0-7"}}));
    EXPECT_EQ(state.Hands[South].DefinitionName, "Old list");
    EXPECT_EQ(state.Opts.Adjustments, savedAdjustments);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileCommandsTest, ABrokenDefinitionTagMakesThatHandTotallyRandom) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example1.lin")));
    TBridgeINI& db = *state.BridgeINI;
    ASSERT_TRUE(db.StoreDataValue("1", "_West", "{Pattern:Short 0/1/2/3}"));
    ASSERT_TRUE(db.StoreDataValue("1", "_North", "{Pattern: " + ReplaceAll(Pattern({{2, "15-17"}}), ",", "/") + "}"));
    ASSERT_TRUE(db.StoreDataValue("1", "_Event", "{Adjustments 1/2/3}"));
    state.Hands[West].DefinitionName = "Before";
    state.Opts.Adjustments[5] = 9;
    commands.RestoreDefinitions();

    EXPECT_EQ(state.Conditions[West].PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
    EXPECT_EQ(state.Hands[West].DefinitionName, "Totally Random");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"West pattern set to totally random"});
    // No name after "Pattern:": the default pattern.
    EXPECT_EQ(state.Conditions[North].PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
    // Not 40 values: the default adjustments.
    EXPECT_EQ(commands.RestoreAdjustments(), 3);
    EXPECT_EQ(state.Opts.Adjustments, kDefaultAdjustments);
}

TEST_F(FileCommandsTest, APBNFileSavedWithItsTagsKeepsItsTables) {
    std::string tag = FileCommands::AdjustmentsTag(kDefaultAdjustments);
    const std::string file = writeFile("ours.pbn", "% PBN 2.1\n[Event \"x\"]\n[Board \"1\"]\n[Dealer \"N\"]\n"
                                                   "[Vulnerable \"NS\"]\n"
                                                   "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ "
                                                   "765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n[_Event \"" +
                                                       tag + "\"]\n\n");
    ASSERT_TRUE(commands.ReadBridgeFile(file)) << (messages.shown.empty() ? "" : messages.shown.front());
    EXPECT_EQ(openDeals(), 1);
    EXPECT_EQ(window.storeDDCalls, 0);
    EXPECT_EQ(window.vul, VulNS);
}

TEST_F(FileCommandsTest, AStoppedDoubleDummyPassEndsTheCommandInFileMode) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    window.storeDDResult = false;
    ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example4.pbn")));
    EXPECT_EQ(window.storeDDCalls, 1);
    EXPECT_EQ(window.createCalls, 0);
    EXPECT_EQ(window.analyzeCalls, 0);
    // The next "Create Deals" works on the file's deals.
    EXPECT_TRUE(state.Run.FromFile);
}

// ---- saving to a bridge file ----

class SaveBridgeFileTest : public FileCommandsTest {
protected:
    void SetUp() override {
        FileCommandsTest::SetUp();
        const fs::path dir = test::bridgeFilesDir();
        if (dir.empty()) GTEST_SKIP() << "shared/testdata/bridge-files is not beside the checkout";
        ASSERT_TRUE(commands.ReadBridgeFile(copyIn(dir, "endplay/example1.lin")));
        opened = state.BridgeINI->Path;
        openedBytes = ReadFileBytes(opened);
        state.Run.DealCount = 8;
        state.Run.OutputMenuEnabled = true;
        messages.shown.clear();
        // The events the reading let run are not the save's.
        window.pumps = 0;
    }
    std::string opened, openedBytes;
};

TEST_F(SaveBridgeFileTest, SavingAsSQLMakesTheNewFileTheOpenDatabase) {
    setNonDefaultHands();
    const std::string target = (files / "saved.sql").string();
    dialogs.names = {target};
    commands.SaveBridgeFileClick();

    ASSERT_EQ(dialogs.proposals.size(), 1u);
    EXPECT_EQ(dialogs.proposals[0].rfind("Vellomar ", 0), 0u);
    EXPECT_EQ(dialogs.filters.back(), "PBN Bridge File|*.pbn|SQL Bridge File|*.sql");
    // The one file written is named once.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"SQL file written: saved.sql"});
    ASSERT_TRUE(state.BridgeINI && state.BridgeINI->IsOpen());
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(target));
    EXPECT_EQ(openDeals(), 8);
    // The tags went with the deals, and the database that was open keeps
    // its deals.
    std::string north;
    state.BridgeINI->ReadDataValue("1", "_North", north, "xxx");
    EXPECT_EQ(north, FileCommands::DefinitionTag(state.Conditions[North], "My Opener"));
    TBDB former(opened, false, messages);
    EXPECT_EQ(former.TableRowCount("Game"), 8);

    // A second save copies the first copy.
    const std::string second = (files / "second.sql").string();
    dialogs.names = {second};
    commands.SaveBridgeFileClick();
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(second));
    EXPECT_EQ(openDeals(), 8);
}

// A PBN file the program saved comes back with the tables and the par it
// was saved with, just as the double-dummy pass would compute them again,
// and that pass finds nothing left to compute.
TEST_F(SaveBridgeFileTest, APBNFileSavedByTheProgramKeepsItsParAsComputed) {
    SolverLink solver;
    ASSERT_EQ(solver.LoadSolverLibrary(messages), 0);
    std::atomic<bool> cancel{false};
    const auto parColumns = [this] {
        std::vector<std::string> out;
        SqlStatement st(state.BridgeINI->Connection(),
                        "SELECT ID, OptimumResultTable, OptimumResult, OptimumScore FROM Game ORDER BY ID");
        while (st.step())
            out.push_back(st.columnText(0) + "|" + st.columnText(1) + "|" + st.columnText(2) + "|" + st.columnText(3));
        return out;
    };
    // Two of the deals declared by East-West have their par for that side.
    state.BridgeINI->Connection().exec("UPDATE Game SET Dealer='E', Vulnerable='All' WHERE ID IN (2, 5)");
    {
        ParResults pass(*state.BridgeINI, solver, cancel);
        ASSERT_TRUE(pass.FillOptimumResults());
    }
    const std::vector<std::string> computed = parColumns();
    ASSERT_EQ(computed.size(), 8u);

    const std::string target = (files / "club.pbn").string();
    dialogs.names = {target};
    commands.SaveBridgeFileClick();
    ASSERT_TRUE(fs::exists(target));
    window = FakeWindow{};
    messages.shown.clear();
    ASSERT_TRUE(commands.ReadBridgeFile(target));
    EXPECT_EQ(window.storeDDCalls, 0);
    EXPECT_TRUE(state.BridgeINI->SavedParKept()) << "the par is kept as the file is read";
    ParResults again(*state.BridgeINI, solver, cancel);
    EXPECT_EQ(again.CountMissingTables(), 0);
    EXPECT_EQ(again.CountMissingPar(), 0) << "the par of the file is computed again";
    EXPECT_EQ(parColumns(), computed);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SaveBridgeFileTest, APBNSaveWritesBothFilesAndReadsBackWithItsDefinitions) {
    setNonDefaultHands();
    const SeatConditions saved = state.Conditions;
    const AdjustmentValues savedAdjustments = state.Opts.Adjustments;
    // A folder whose name holds "pbn" keeps its name for the SQL file.
    fs::create_directories(files / "pbn files");
    const std::string target = (files / "pbn files" / "club.pbn").string();
    dialogs.names = {target};
    commands.SaveBridgeFileClick();

    EXPECT_EQ(messages.shown, std::vector<std::string>{"Both these file created:\n     club.pbn\n     club.sql"});
    ASSERT_TRUE(fs::exists(target));
    const std::string sql = (files / "pbn files" / "club.sql").string();
    ASSERT_TRUE(state.BridgeINI && state.BridgeINI->IsOpenDatabase(sql));
    EXPECT_EQ(openDeals(), 8);
    EXPECT_EQ(TBDB(opened, false, messages).TableRowCount("Game"), 8) << "the database open before keeps its deals";

    // Read back: the definitions and adjustments return and the tables are
    // not recomputed.
    for (HandConditions& hand : state.Conditions) hand.PatternStrings = {std::string(DefaultPattern)};
    state.Opts.Adjustments = kDefaultAdjustments;
    window = FakeWindow{};
    messages.shown.clear();
    ASSERT_TRUE(commands.ReadBridgeFile(target));
    EXPECT_EQ(openDeals(), 8);
    EXPECT_EQ(window.storeDDCalls, 0);
    EXPECT_EQ(state.Conditions[North].PatternStrings, saved[North].PatternStrings);
    EXPECT_FALSE(state.Conditions[East].UsesPatterns);
    EXPECT_EQ(state.Hands[North].DefinitionName, "My Opener");
    EXPECT_EQ(state.Opts.Adjustments, savedAdjustments);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SaveBridgeFileTest, APBNSaveSaysWhatItCouldNotWriteAsStored) {
    // A name in another encoding, as a foreign database may hold one.
    ASSERT_TRUE(state.BridgeINI->UpdateGameColumn("3", "West", "M\xfcller"));
    ASSERT_TRUE(state.BridgeINI->Commit());
    const std::string target = (files / "club.pbn").string();
    dialogs.names = {target};
    commands.SaveBridgeFileClick();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Both these file created:\n     club.pbn\n     club.sql\n\n"
                                 "Text that was not UTF-8 was written as Windows-1252 characters, deals 3.");
    EXPECT_TRUE(IsValidUTF8(ReadFileBytes(target)));
}

TEST_F(SaveBridgeFileTest, AnAppendKeepsTheDealsOfTheFileAppendedTo) {
    const std::string target = (files / "season.sql").string();
    dialogs.names = {target};
    commands.SaveBridgeFileClick();
    ASSERT_TRUE(state.BridgeINI->IsOpenDatabase(target));
    // From the first file's database again, appended to the saved file.
    ASSERT_TRUE(commands.ReadBridgeFile((files / "example1.sql").string()));
    state.Run.DealCount = 8;
    state.Run.OutputMenuEnabled = true;
    dialogs.names = {target};
    messages.answers = {false, true};  // not replaced, appended
    messages.shown.clear();
    commands.SaveBridgeFileClick();

    // Replace? No. Append? Yes. (Opening the file then offers to remove the
    // duplicates it now holds; the default answer keeps them.)
    ASSERT_GE(messages.asked.size(), 2u);
    EXPECT_EQ(messages.asked[0], "Replace this existing file: season.sql?");
    EXPECT_EQ(messages.asked[1].rfind("Append to the end of this file: ", 0), 0u);
    EXPECT_EQ(messages.shown.front(), "Deal(s) appended to file");
    ASSERT_TRUE(state.BridgeINI->IsOpenDatabase(target));
    EXPECT_EQ(openDeals(), 16);
    // The figures shown were of 8 deals: they wait for an analysis of all 16.
    EXPECT_EQ(state.Run.DealCount, 16);
    EXPECT_TRUE(state.Run.ResultsStale);
}

TEST_F(SaveBridgeFileTest, EscWhileAPBNFileIsWrittenLeavesTheFileAsItWas) {
    const std::string target = (files / "club.pbn").string();
    WriteFileReplacing(target, "old pbn");
    dialogs.names = {target};
    messages.answers = {true};  // replace it
    window.onEvents = [this] { state.Run.CancelRequested = true; };
    commands.SaveBridgeFileClick();

    EXPECT_EQ(window.pumps, 1) << "the window answers before the first deal is written";
    EXPECT_EQ(ReadFileBytes(target), "old pbn");
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Processing terminated\nThe file was not written and stays as it was:\n" + target});
    for (const auto& e : fs::directory_iterator(files.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".")) << "a temporary file stays: " << e.path();
    EXPECT_FALSE(fs::exists(files / "club.sql"));
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(opened)) << "the open database stays open";
    EXPECT_FALSE(state.Run.CancelRequested);
    EXPECT_FALSE(state.Run.RunInProgress);
}

TEST_F(SaveBridgeFileTest, EscWhileAnSQLFileIsWrittenLeavesTheFileAsItWas) {
    const std::string target = (files / "kept.sql").string();
    {
        TBDB kept(target, false, messages);
        ASSERT_TRUE(kept.IsOpen());
    }
    const std::string before = ReadFileBytes(target);
    dialogs.names = {target};
    messages.answers = {true};  // replace it
    window.onEvents = [this] { state.Run.CancelRequested = true; };
    commands.SaveBridgeFileClick();

    EXPECT_EQ(window.pumps, 1);
    EXPECT_EQ(ReadFileBytes(target), before);
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Processing terminated\nThe file was not written and stays as it was:\n" + target});
    for (const auto& e : fs::directory_iterator(files.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".")) << "a temporary file stays: " << e.path();
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(opened));
    EXPECT_FALSE(state.Run.RunInProgress);

    // Without a key press the window still answers, and the file is written.
    window.onEvents = nullptr;
    window.pumps = 0;
    messages.shown.clear();
    dialogs.names = {target};
    messages.answers = {true};
    commands.PumpInterval = std::chrono::milliseconds(0);
    commands.SaveBridgeFileClick();
    EXPECT_GE(window.pumps, 1);
    EXPECT_EQ(TBDB(target, false, messages).TableRowCount("Game"), 8);
}

// An SQL file is written, or appended to, whole or not at all: Esc that
// comes once it is complete (as the progress bar goes) finds it whole, and
// the message says so.
TEST_F(SaveBridgeFileTest, EscTooLateToStopAnSQLSaveSaysTheFileIsWhole) {
    const std::string target = (files / "late.sql").string();
    dialogs.names = {target};
    window.onHideProgress = [this] { state.Run.CancelRequested = true; };
    commands.SaveBridgeFileClick();
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  "Processing terminated\nThe file was written in full before the stop:\n" + target});
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(opened)) << "the command stopped before opening the file";
    EXPECT_FALSE(state.Run.CancelRequested);

    messages.shown.clear();
    dialogs.names = {target};
    messages.answers = {false, true};  // not replaced, appended
    commands.SaveBridgeFileClick();
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Deal(s) appended to file",
                                                        "Processing terminated\nThe file was written in full before "
                                                        "the stop:\n" + target}));
    window.onHideProgress = nullptr;
    messages.shown.clear();
    EXPECT_EQ(TBDB(target, false, messages).TableRowCount("Game"), 16);
}

// A PBN file whose every deal is written before Esc comes is whole: the
// message says so, whether the file is new or replaces one.
TEST_F(SaveBridgeFileTest, EscTooLateToStopAPBNSaveSaysTheFileIsWhole) {
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "over a file" : "a new file");
        const std::string target = (files / (existed ? "over.pbn" : "new.pbn")).string();
        if (existed) WriteFileReplacing(target, "old pbn");
        dialogs.names = {target};
        messages.answers = {true};  // replace it
        messages.shown.clear();
        window.onHideProgress = [this] { state.Run.CancelRequested = true; };
        commands.SaveBridgeFileClick();
        window.onHideProgress = nullptr;
        EXPECT_EQ(messages.shown, std::vector<std::string>{
                                      "Processing terminated\nThe file was written in full before the stop:\n" + target});
        const std::string written = ReadFileBytes(target);
        std::size_t deals = 0;
        for (std::size_t at = written.find("[Deal \""); at != std::string::npos; at = written.find("[Deal \"", at + 1))
            ++deals;
        EXPECT_EQ(deals, 8u);
        EXPECT_FALSE(state.Run.CancelRequested);
    }
}

// The saved file becomes the open database once its pages are checked and
// its deals counted, the window answering; Esc meanwhile keeps the file
// saved and the deals open before open.
TEST_F(SaveBridgeFileTest, EscWhileTheSavedFileIsOpenedKeepsItAndTheDealsOpenBefore) {
    const std::string big = (files / "big.sql").string();
    ASSERT_NO_FATAL_FAILURE(MakeBigDatabase(big, messages));
    ASSERT_TRUE(commands.ReadBridgeFile(big));
    const TBridgeINI* before = state.BridgeINI.get();
    state.Run.DealCount = 20000;
    state.Run.OutputMenuEnabled = true;
    const std::string target = (files / "saved.sql").string();
    dialogs.names = {target};
    commands.PumpInterval = std::chrono::milliseconds(0);
    window = FakeWindow{};
    messages.shown.clear();
    // The key is pressed once the file is written and said so.
    window.onEvents = [this] {
        if (!messages.shown.empty()) state.Run.EscPressed = true;
    };
    commands.SaveBridgeFileClick();

    EXPECT_EQ(messages.shown, (std::vector<std::string>{"SQL file written: saved.sql",
                                                        "Reading stopped: nothing of this file was read, the deals "
                                                        "open before stay open:\n" + target}));
    EXPECT_EQ(state.BridgeINI.get(), before);
    EXPECT_EQ(TBDB(target, false, messages).TableRowCount("Game"), 20000);
    EXPECT_FALSE(state.Run.EscPressed);
    EXPECT_EQ(state.Run.PassDepth, 0);
    EXPECT_FALSE(state.Run.RunInProgress);

    // Without a key press it becomes the open database.
    window = FakeWindow{};
    const std::string second = (files / "second.sql").string();
    dialogs.names = {second};
    messages.shown.clear();
    commands.SaveBridgeFileClick();
    EXPECT_GE(window.pumps, 1);
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(second));
    EXPECT_EQ(openDeals(), 20000);
}

TEST_F(SaveBridgeFileTest, SavingOverTheOpenDatabaseIsRefused) {
    const TBridgeINI* before = state.BridgeINI.get();
    dialogs.names = {opened};
    commands.SaveBridgeFileClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("cannot be saved over the database that is open"), std::string::npos);
    EXPECT_EQ(state.BridgeINI.get(), before);
    EXPECT_EQ(openDeals(), 8);
}

TEST_F(SaveBridgeFileTest, NoDealsNoDialog) {
    state.Run.DealCount = 0;
    commands.SaveBridgeFileClick();
    EXPECT_TRUE(dialogs.proposals.empty());
}

TEST_F(SaveBridgeFileTest, CancellingTheDialogWritesNothing) {
    const TBridgeINI* before = state.BridgeINI.get();
    commands.SaveBridgeFileClick();
    EXPECT_EQ(dialogs.proposals.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state.BridgeINI.get(), before);
}

TEST_F(SaveBridgeFileTest, NothingChangesUntilTheUserConfirms) {
    setNonDefaultHands();
    commands.SaveBridgeFileClick();  // the dialog is cancelled
    const std::string existing = writeFile("kept.pbn", "old");
    dialogs.names = {existing};
    messages.answers = {false};  // not replaced
    commands.SaveBridgeFileClick();
    EXPECT_EQ(messages.asked, std::vector<std::string>{"Replace this existing file: kept.pbn?"});
    EXPECT_EQ(ReadFileBytes(existing), "old");
    std::string north;
    state.BridgeINI->ReadDataValue("1", "_North", north, "xxx");
    EXPECT_EQ(north, "xxx");
    state.BridgeINI.reset();
    EXPECT_EQ(ReadFileBytes(opened), openedBytes) << "the open file is as it was";
}

TEST_F(SaveBridgeFileTest, DefinitionNamesOfAnyCharactersComeBack) {
    setNonDefaultHands();
    const std::string name = "Weak, 2_suits {50%} \"x\"";
    state.Hands[North].DefinitionName = name;
    const std::string target = (files / "names.pbn").string();
    dialogs.names = {target};
    commands.SaveBridgeFileClick();
    ASSERT_TRUE(fs::exists(target));
    state.Hands[North].DefinitionName = "changed";
    messages.shown.clear();
    ASSERT_TRUE(commands.ReadBridgeFile(target));
    EXPECT_EQ(state.Hands[North].DefinitionName, name);
    EXPECT_EQ(state.Hands[South].DefinitionName, "Old list");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// ---- project files ----

TEST_F(FileCommandsTest, AProjectFileSavedIsReadBackWhole) {
    setNonDefaultHands();
    state.Opts.Vul = VulBoth;
    state.Opts.Contracts[BContractBox] = ContractChoice{4, spade, South, 1};
    const std::string project = (files / "club night.ini").string();
    dialogs.names = {project};
    ASSERT_TRUE(commands.Save4Click());
    ASSERT_EQ(dialogs.proposals.size(), 1u);
    const std::string proposed = fs::path(dialogs.proposals[0]).filename().string();
    EXPECT_EQ(proposed.rfind("VM ", 0), 0u);
    EXPECT_EQ(fs::path(proposed).extension(), ".ini");
    EXPECT_EQ(state.Opts.Project, "club night");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"INI file written: club night.ini"});
    Options saved = state.Opts;
    SeatConditions conditions = state.Conditions;
    // South's 47-field list comes back with 48 fields.
    ConvertPatternList(saved.Hands[South].PatternStrings);
    ConvertPatternList(conditions[South].PatternStrings);

    state.Opts = Options{};
    state.ApplyHandDefinitions();
    dialogs.names = {project};
    ASSERT_TRUE(commands.Read4Click());
    EXPECT_EQ(state.Opts.Project, "club night");
    EXPECT_EQ(state.Opts.LastFolder, files.path().string());
    EXPECT_EQ(state.Opts.Vul, VulBoth);
    EXPECT_EQ(state.Opts.Contracts, saved.Contracts);
    EXPECT_EQ(state.Opts.Adjustments, saved.Adjustments);
    EXPECT_EQ(state.Opts.Hands, saved.Hands);
    for (int seat = North; seat <= West; ++seat)
        EXPECT_EQ(state.Conditions[static_cast<std::size_t>(seat)].PatternStrings,
                  conditions[static_cast<std::size_t>(seat)].PatternStrings);
    EXPECT_EQ(window.projectReads, 1);
    EXPECT_TRUE(state.Run.SkipInvTable);
}

TEST_F(FileCommandsTest, AnExistingProjectFileIsReplacedOnlyWhenTheUserSaysSo) {
    const std::string project = writeFile("keep.ini", "[Options]\nProject=old\n");
    dialogs.names = {project};
    messages.answers = {false};
    EXPECT_FALSE(commands.Save4Click());
    EXPECT_EQ(messages.asked, std::vector<std::string>{"Replace this existing file: keep.ini?"});
    EXPECT_EQ(ReadFileBytes(project), "[Options]\nProject=old\n");

    dialogs.names = {project};
    messages.answers = {true};
    EXPECT_TRUE(commands.Save4Click());
    EXPECT_NE(ReadFileBytes(project).find("Project=keep"), std::string::npos);
}

// A project file the user may not replace is refused before anything is
// asked, as the bridge-file saves refuse it, and stays as it was: one
// marked read-only, one in a folder marked read-only, a pipe under the
// name, and (as another user) someone else's file in a folder marked
// sticky, as the system's temporary folder is.
TEST_F(FileCommandsTest, AProjectFileThatCannotBeReplacedIsRefusedBeforeAnythingIsAsked) {
    using fs::perms;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    const std::string old = "[Options]\nProject=old\n";
    const std::string marked = writeFile("marked.ini", old);
    fs::permissions(marked, readOnly);
    fs::create_directory(files / "locked");
    const std::string inLocked = (files / "locked" / "p.ini").string();
    WriteFileReplacing(inLocked, old);
    fs::permissions(files / "locked", perms::owner_write | perms::group_write | perms::others_write,
                    fs::perm_options::remove);
    const test::WritableAgain restore({files / "locked"});
    const std::string pipe = (files / "pipe.ini").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    struct Case {
        std::string file, why;
    };
    // Each in a process of its own that is ended after a while: a save that
    // read the pipe first would wait on it for ever.
    for (const Case& c : {Case{marked, "it is read-only"}, Case{inLocked, "its folder is read-only"},
                          Case{pipe, "it is not a regular file"}}) {
        EXPECT_EQ(test::AskChild([&] {
                      state.Opts.Project = "current";
                      dialogs.names = {c.file};
                      messages.answers = {true};
                      std::string wrong;
                      if (commands.Save4Click()) wrong += "saved\n";
                      if (!messages.asked.empty()) wrong += "asked: " + messages.asked.front() + "\n";
                      const std::vector<std::string> told{"Cannot write file \"" + c.file + "\": " + c.why + "."};
                      if (messages.shown != told) wrong += "told: " + ::testing::PrintToString(messages.shown) + "\n";
                      if (state.Opts.Project != "current") wrong += "the project's name changed\n";
                      return wrong;
                  }),
                  "")
            << c.file;
    }
    EXPECT_EQ(ReadFileBytes(marked), old);
    EXPECT_EQ(fs::status(marked).permissions(), readOnly);
    EXPECT_EQ(ReadFileBytes(inLocked), old);
    EXPECT_TRUE(fs::is_fifo(pipe));

    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can make files of another user";
    fs::permissions(files.path(), perms::all);
    fs::permissions(data.path(), perms::all);
    fs::create_directory(files / "shared");
    fs::permissions(files / "shared", perms::all | perms::sticky_bit);
    const std::string others = (files / "shared" / "theirs.ini").string();
    WriteFileReplacing(others, old);
    fs::permissions(others, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write |
                                perms::others_read | perms::others_write);
    EXPECT_EQ(test::AskChild([&] {
                  if (!test::BecomeOtherUser()) return std::string("no other user");
                  messages.shown.clear();
                  messages.answers = {true};
                  dialogs.names = {others};
                  std::string wrong;
                  if (commands.Save4Click()) wrong += "saved\n";
                  if (!messages.asked.empty()) wrong += "asked: " + messages.asked.front() + "\n";
                  const std::vector<std::string> told{"Cannot write file \"" + others +
                                                      "\": it belongs to another user, and in its folder only a "
                                                      "file's owner may replace it."};
                  if (messages.shown != told) wrong += "told: " + ::testing::PrintToString(messages.shown) + "\n";
                  return wrong;
              }),
              "");
    EXPECT_EQ(ReadFileBytes(others), old);
}

// A project file that is missing, or no regular file (a folder, a pipe,
// which is not waited on), changes nothing, and the message says which.
TEST_F(FileCommandsTest, AProjectFileThatCannotBeReadChangesNothing) {
    const std::string missing = (files / "none.ini").string();
    const std::string folder = (files / "folder.ini").string();
    fs::create_directory(folder);
    const std::string pipe = (files / "pipe.ini").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    struct Case {
        std::string file, told;
    };
    for (const Case& c : {Case{missing, "File not found:  " + missing},
                          Case{folder, "Cannot open file \"" + folder + "\": it is not a regular file."},
                          Case{pipe, "Cannot open file \"" + pipe + "\": it is not a regular file."}}) {
        SCOPED_TRACE(c.file);
        messages.shown.clear();
        state.Opts.Project = "current";
        dialogs.names = {c.file};
        EXPECT_FALSE(commands.Read4Click());
        EXPECT_EQ(state.Opts.Project, "current");
        EXPECT_EQ(window.projectReads, 0);
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.told});
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
}

}  // namespace
}  // namespace vm
