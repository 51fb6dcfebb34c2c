// Commands as the user gives them in the window: what stops them, what
// they time, what the window says after a file is read, and how the work
// goes on after the deals were saved.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string_view>
#include <thread>

#include "app/BiddingPages.h"
#include "app/InviteController.h"
#include "app/logic/AcceptAnalysis.h"
#include "app/logic/AppState.h"
#include "DataFolder.h"
#include "app/logic/CSVExport.h"
#include "app/logic/FileCommands.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "engine/FileUtils.h"
#include "engine/TextUtils.h"
#include "logic/AppTestSupport.h"
#include "logic/SaveAsDialogs.h"
#include "storage/SqliteDb.h"
#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::Pattern;

// Messages that stand open a while before the user closes them.
class SlowReader : public test::RecordingMessages {
public:
    std::chrono::milliseconds reading{0};
    void show(const std::string& text) override {
        std::this_thread::sleep_for(reading);
        RecordingMessages::show(text);
    }
    bool ask(const std::string& text) override {
        std::this_thread::sleep_for(reading);
        if (beforeAnswer) beforeAnswer();
        return RecordingMessages::ask(text);
    }
    // What happens while a question stands open, before the user answers.
    std::function<void()> beforeAnswer;
};

class GivenName : public CSVFileChooser {
public:
    std::optional<std::string> name;
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override { return name; }
};

// Watches the window while a command lets its events run, and acts once
// when the condition first holds (as a user reacting to what is shown).
class WhenShown {
public:
    WhenShown(std::function<bool()> condition, std::function<void()> action)
        : condition_(std::move(condition)), action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (done_ || !condition_()) return;
            done_ = true;
            action_();
        });
        timer_.start(0);
    }
    bool done() const { return done_; }

private:
    QTimer timer_;
    std::function<bool()> condition_;
    std::function<void()> action_;
    bool done_ = false;
};

// A main window on a data folder of its own, built as the program's start
// builds it; the user's files are never touched.
class MainWindowCommandsTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (window) window->close();
        window.reset();
    }
    TVMMainUnit& open(const std::string& options) {
        data.writeOptions(options);
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->setCSVFileChooser(&chooser);
        window->show();
        messages.shown.clear();
        return *window;
    }
    // North opens 1NT, South invites.
    void biddingHands() {
        state->Conditions[North].UsesPatterns = true;
        state->Conditions[North].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}})};
        state->Conditions[South].UsesPatterns = true;
        state->Conditions[South].PatternStrings = {Pattern({{2, "8-9"}})};
        window->ShowHandSummaries();
        messages.shown.clear();
    }
    void createDeals() {
        QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    }
    // The window as the program starts it on Bidding Decisions, and a run of
    // `deals` deals of North's 1NT and South's invite.
    void dealForBidding(int deals) {
        open("[Options]\nPgmType=1\nDeals=" + std::to_string(deals) + "\n");
        biddingHands();
        createDeals();
    }
    void analyze() { QTest::mouseClick(window->runOptions()->analyzeButton(), Qt::LeftButton); }
    QAction* menuItem(const QString& text) {
        for (QAction* a : window->menuBar()->actions())
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->text() == text) return item;
        return nullptr;
    }
    QLabel* actionLabel() const { return window->runOptions()->actionLabel(); }
    // What the action line shows, blank when it is hidden.
    std::string actionShown() const {
        return actionLabel()->isVisible() ? actionLabel()->text().toStdString() : std::string();
    }
    bool actionShows(const std::string& text) const {
        return actionLabel()->isVisible() && actionLabel()->text() == QString::fromStdString(text);
    }
    // The double-dummy pass has counted its deals and begun solving them.
    bool solvingShown() const {
        return actionShows("Calculating DD Results") && window->runOptions()->progressBar()->maximum() > 1;
    }
    // ... and a batch of them is with the solver, off the window's thread.
    bool batchWithTheSolver() const { return solvingShown() && state->Run.AsideRunning; }
    // Deals whose double-dummy table is stored.
    std::int64_t solvedDeals() const { return SolvedDeals(state->BridgeINI->Connection()); }
    static std::int64_t SolvedDeals(SqliteDb& db) {
        SqlStatement st(db, "SELECT count(*) FROM Game WHERE length(OptimumResultTable)=20");
        return st.step() ? st.columnInt64(0) : -1;
    }
    // The first figure of a bidding page, blank where the page has none.
    QString firstFigure(BiddingPages::Page page) const {
        return window->biddingPages()->grid(page)->Cells(1, 1).trimmed();
    }
    // The command ended without a word with every deal solved and analysed,
    // and the Invite page shows figures.
    void expectAllAnalysed(int deals) {
        for (const auto& m : messages.shown) ADD_FAILURE() << m;
        EXPECT_FALSE(state->Run.ResultsStale);
        EXPECT_EQ(solvedDeals(), deals);
        EXPECT_EQ(dataRows("_Result"), deals);
        EXPECT_NE(firstFigure(BiddingPages::Invite), QString());
    }
    // The commands on the deals open wait for the user.
    void expectOutputCommandsEnabled() {
        for (const char* item : {"Save deals to CSV", "Save output to CSV file", "Save deals to bridge file"})
            EXPECT_TRUE(menuItem(item)->isEnabled()) << item;
    }
    void screenshot(const QString& name) {
        const QByteArray folder = qgetenv("VELLOMAR_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(folder) + "/" + name));
    }
    int dataRows(const std::string& key) {
        SqlStatement st(state->BridgeINI->Connection(), "SELECT COUNT(*) FROM Data WHERE Key=?1");
        st.bind(1, key);
        return st.step() ? static_cast<int>(st.columnInt64(0)) : -1;
    }

    test::DataFolder data;
    test::TempDir files;
    SlowReader messages;
    GivenName chooser;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

// Shift and Ctrl held while the analysis works (to look at a tooltip, to
// reach a shortcut) stop nothing: the analysis runs to its end.
TEST_F(MainWindowCommandsTest, ModifierKeysDuringAnalyzeStopNothing) {
    dealForBidding(40);
    ASSERT_TRUE(state->Run.DealsReady);
    messages.shown.clear();
    WhenShown keys([&] { return solvingShown(); },
                   [&] {
                       QTest::keyPress(window.get(), Qt::Key_Shift);
                       QTest::keyRelease(window.get(), Qt::Key_Shift);
                       QTest::keyPress(window.get(), Qt::Key_Control);
                       QTest::keyRelease(window.get(), Qt::Key_Control);
                       QTest::keyClick(window.get(), Qt::Key_A);
                   });
    analyze();
    ASSERT_TRUE(keys.done()) << "the keys came while the analysis worked";
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_FALSE(state->Run.ResultsStale) << "the analysis ran to its end";
    EXPECT_EQ(dataRows("_Result"), 40);
}

// Esc during the double-dummy pass stops the analysis with one message
// that says so once.
TEST_F(MainWindowCommandsTest, EscDuringTheDoubleDummyPassIsToldOnce) {
    dealForBidding(40);
    messages.shown.clear();
    WhenShown esc([&] { return solvingShown(); }, [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    analyze();
    ASSERT_TRUE(esc.done());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"DD calculations terminated"});
    EXPECT_TRUE(state->Run.ResultsStale);
    EXPECT_FALSE(state->Run.EscPressed) << "the request ended with the command";
}

// Closing the window once the double-dummy pass has counted its deals
// stops it before the solver gets any, without a word; the window closes
// when the analysis has ended.
TEST_F(MainWindowCommandsTest, ClosingTheWindowDuringTheDoubleDummyPassStopsItAndClosesAfterwards) {
    dealForBidding(40);
    ASSERT_TRUE(state->Run.DealsReady);
    messages.shown.clear();
    const std::string file = state->BridgeINI->Path;
    bool openWhileSolving = false;
    WhenShown close([&] { return solvingShown(); },
                    [&] {
                        window->close();
                        openWhileSolving = window->isVisible();
                    });
    analyze();
    ASSERT_TRUE(close.done());
    EXPECT_TRUE(openWhileSolving) << "the window waited for the pass";
    for (int i = 0; i < 100 && window->isVisible(); ++i) QTest::qWait(20);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    SqliteDb db;
    db.open(file, false, true);
    EXPECT_EQ(SolvedDeals(db), 0) << "no deal went to the solver after the close";
}

// A stop while the solver works on a batch waits for that batch: the window
// says so at once, for Esc and for a close alike, and keeps answering while
// the batch's tables are committed.
TEST_F(MainWindowCommandsTest, AStopDuringTheSolvingIsToldAtOnce) {
    dealForBidding(70);
    ASSERT_TRUE(state->Run.DealsReady);
    messages.shown.clear();
    const auto solving = [&] { return batchWithTheSolver(); };
    // The thread of each commit once the key is pressed.
    std::vector<std::thread::id> committedOn;
    sqlite3* connection = state->BridgeINI->Connection().handle();
    const auto hook = [&] {
        sqlite3_commit_hook(
            connection,
            [](void* threads) {
                static_cast<std::vector<std::thread::id>*>(threads)->push_back(std::this_thread::get_id());
                return 0;
            },
            &committedOn);
    };
    std::string afterEsc;
    WhenShown esc(solving, [&] {
        hook();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        afterEsc = actionShown();
    });
    analyze();
    sqlite3_commit_hook(connection, nullptr, nullptr);
    ASSERT_TRUE(esc.done());
    EXPECT_EQ(afterEsc, "Stopping: the deals being solved are finished first");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"DD calculations terminated"});
    // The batch being solved was finished and committed off the window's thread.
    ASSERT_FALSE(committedOn.empty());
    for (const std::thread::id& id : committedOn) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_GT(solvedDeals(), 0);
    EXPECT_LT(solvedDeals(), 70);

    messages.shown.clear();
    std::string afterClose;
    bool openAfterClose = false;
    WhenShown close(solving, [&] {
        window->close();
        openAfterClose = window->isVisible();
        afterClose = actionShown();
        screenshot(QStringLiteral("closing-while-solving.png"));
    });
    analyze();
    ASSERT_TRUE(close.done());
    EXPECT_TRUE(openAfterClose) << "the window waits for the batch";
    EXPECT_EQ(afterClose, "Closing: the deals being solved are finished first");
    for (int i = 0; i < 100 && window->isVisible(); ++i) QTest::qWait(20);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// Reading a file is one command of several passes: an Esc pressed when the
// reading is done and the solving begins stops the command, and nothing
// is analysed.
TEST_F(MainWindowCommandsTest, AnEscBetweenTwoPassesStopsTheWholeCommand) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    open("[Options]\nPgmType=1\n");
    const fs::path file = files / "example1.pbn";
    fs::copy_file(dir / "endplay/example1.pbn", file);
    WhenShown esc([&] { return actionShows("Calculating DD Results"); },
                  [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    window->fileCommands().ReadBridgeFile(file.string());
    ASSERT_TRUE(esc.done());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"DD calculations terminated"});
    EXPECT_TRUE(state->Run.ResultsStale) << "no analysis ran after the Esc";
    EXPECT_EQ(dataRows("_Result"), 0);
    // The next command is not stopped by it.
    messages.shown.clear();
    window->fileCommands().ReadBridgeFile(file.string());
    EXPECT_FALSE(state->Run.ResultsStale);
    EXPECT_EQ(dataRows("_Result"), 40);
}

// Esc while the deals of a file are solved stops the solving, not the use of
// the deals: they stay open and counted, Analyze and the CSV commands wait
// for the user, and Analyze solves the rest and analyses them all.
TEST_F(MainWindowCommandsTest, DealsOfAFileWhoseSolvingWasStoppedStayOpenForAnalyze) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    open("[Options]\nPgmType=1\n");
    const fs::path file = files / "example1.pbn";
    fs::copy_file(dir / "endplay/example1.pbn", file);
    test::OpenAs dialogs(file.string());
    window->fileCommands().SetDialogs(dialogs);
    WhenShown esc([&] { return solvingShown(); }, [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    menuItem("Read deals from bridge file")->trigger();
    ASSERT_TRUE(esc.done());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"DD calculations terminated"});
    EXPECT_EQ(window->runOptions()->filterLabel()->text().toStdString(), "40 deals read from example1.pbn");
    EXPECT_EQ(window->runOptions()->dealNumberText().toStdString(), "40");
    EXPECT_EQ(state->Run.DealCount, 40);
    EXPECT_TRUE(state->Run.ResultsStale);
    EXPECT_TRUE(window->runOptions()->analyzeButton()->isEnabled());
    expectOutputCommandsEnabled();
    const std::string sql = (files / "example1.sql").string();
    ASSERT_TRUE(state->BridgeINI->IsOpenDatabase(sql));
    EXPECT_EQ(state->BridgeINI->TableRowCount("Game"), 40);
    EXPECT_EQ(dataRows("_Result"), 0);

    messages.shown.clear();
    analyze();
    expectAllAnalysed(40);
}

// A PBN file this program saved brings back the tables and the par it was
// saved with, as the reading keeps them: an Esc as soon as the analysis of
// the file's deals begins finds nothing left half done. The deals stay open
// and counted, Analyze and the output commands wait for the user, and
// Analyze then computes nothing again and shows the figures shown before
// the save.
TEST_F(MainWindowCommandsTest, APBNFileTheProgramSavedKeepsItsParWhenItsAnalysisIsStopped) {
    dealForBidding(40);
    analyze();
    ASSERT_FALSE(state->Run.ResultsStale);
    const auto parColumns = [&] {
        std::vector<std::string> out;
        SqlStatement st(state->BridgeINI->Connection(),
                        "SELECT ID, OptimumResultTable, OptimumResult, OptimumScore FROM Game ORDER BY ID");
        while (st.step())
            out.push_back(st.columnText(0) + "|" + st.columnText(1) + "|" + st.columnText(2) + "|" + st.columnText(3));
        return out;
    };
    const auto figures = [&] {
        std::vector<QString> out;
        for (const auto page : {BiddingPages::MadeExactly, BiddingPages::Invite}) {
            const TBridgeGrid* grid = window->biddingPages()->grid(page);
            for (int r = 0; r < grid->RowCount(); ++r)
                for (int c = 0; c < grid->ColCount(); ++c) out.push_back(grid->Cells(c, r));
        }
        return out;
    };
    const std::vector<std::string> par = parColumns();
    ASSERT_EQ(par.size(), 40u);
    const std::vector<QString> shown = figures();
    ASSERT_NE(firstFigure(BiddingPages::Invite), QString());
    const fs::path saved = files / "club.pbn";
    test::SaveAs save(saved.string());
    window->fileCommands().SetDialogs(save);
    menuItem("Save deals to bridge file")->trigger();
    ASSERT_TRUE(fs::exists(saved));

    test::OpenAs read(saved.string());
    window->fileCommands().SetDialogs(read);
    messages.shown.clear();
    WhenShown esc([&] { return actionShows("Calculating DD Results"); },
                  [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    menuItem("Read deals from bridge file")->trigger();
    ASSERT_TRUE(esc.done());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"DD calculations terminated"});
    ASSERT_TRUE(state->BridgeINI->IsOpenDatabase((files / "club.sql").string()));
    EXPECT_EQ(parColumns(), par) << "the par as it was saved, in the program's form";
    EXPECT_EQ(state->Run.DealCount, 40);
    EXPECT_EQ(window->runOptions()->dealNumberText().toStdString(), "40");
    EXPECT_TRUE(state->Run.ResultsStale);
    EXPECT_TRUE(window->runOptions()->analyzeButton()->isEnabled());
    expectOutputCommandsEnabled();

    messages.shown.clear();
    analyze();
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    EXPECT_FALSE(state->Run.ResultsStale);
    EXPECT_EQ(parColumns(), par);
    EXPECT_EQ(figures(), shown);
}

// Another program takes the file's database while the deals of a file being
// read are solved: the tables solved are kept and the user is asked once the
// other program has let go. "Yes" stores them and the reading goes on to the
// analysis; "No" gives them up, says so once, and leaves the deals read open
// and counted, Analyze solving them all when the user asks for it.
TEST_F(MainWindowCommandsTest, DealsOfAFileWhoseTablesWereGivenUpStayOpenForAnalyze) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    open("[Options]\nPgmType=1\nVul=3\n");
    const fs::path file = files / "example1.pbn";
    fs::copy_file(dir / "endplay/example1.pbn", file);
    const std::string sql = (files / "example1.sql").string();
    test::OpenAs dialogs(file.string());
    window->fileCommands().SetDialogs(dialogs);
    const auto told = [&](std::string text) { return ReplaceAll(ReplaceAll(text, "%2", "40"), "%1", sql); };
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        messages.shown.clear();
        messages.asked.clear();
        messages.answers = {yes};
        test::LockHolder other(sql);
        messages.beforeAnswer = [&] { other.Release(); };
        WhenShown locking([&] { return batchWithTheSolver(); }, [&] { ASSERT_TRUE(other.Start()); });
        menuItem("Read deals from bridge file")->trigger();
        messages.beforeAnswer = nullptr;
        ASSERT_TRUE(locking.done());
        other.Release();
        EXPECT_EQ(messages.asked, std::vector<std::string>{told(state->ParMessages.sb_lockedkeep)});
        ASSERT_TRUE(state->BridgeINI->IsOpenDatabase(sql));
        EXPECT_EQ(window->runOptions()->filterLabel()->text().toStdString(), "40 deals read from example1.pbn");
        EXPECT_EQ(window->runOptions()->dealNumberText().toStdString(), "40");
        EXPECT_EQ(state->Run.DealCount, 40);
        EXPECT_EQ(window->runOptions()->vul(), 0) << "the vulnerability of the file's first deal";
        EXPECT_TRUE(window->runOptions()->analyzeButton()->isEnabled());
        expectOutputCommandsEnabled();
        if (yes) {
            expectAllAnalysed(40);
            continue;
        }
        EXPECT_EQ(messages.shown, std::vector<std::string>{told(state->ParMessages.sb_lockedlost)});
        EXPECT_TRUE(state->Run.ResultsStale);
        EXPECT_EQ(solvedDeals(), 0);
        EXPECT_EQ(dataRows("_Result"), 0);
        for (const auto page : {BiddingPages::MadeExactly, BiddingPages::Invite})
            EXPECT_EQ(firstFigure(page), QString()) << page;

        // As the message says, the next pass solves them.
        messages.shown.clear();
        analyze();
        expectAllAnalysed(40);
    }
}

// "Total time" is the time of the work: the seconds the stop message stood
// open before the user closed it are not in it.
TEST_F(MainWindowCommandsTest, TotalTimeLeavesOutTheTimeAMessageStoodOpen) {
    open("[Options]\nPgmType=1\nDeals=2000\n");
    biddingHands();
    messages.reading = std::chrono::milliseconds(1500);
    WhenShown esc([&] { return state->Run.RunInProgress && state->Run.DealCount >= 3; },
                  [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    const auto started = std::chrono::steady_clock::now();
    createDeals();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(esc.done());
    ASSERT_EQ(messages.shown, std::vector<std::string>{"Processing terminated"});
    QLabel* time = window->runOptions()->timeLabel();
    ASSERT_TRUE(time->isVisible());
    std::smatch m;
    const std::string text = time->text().toStdString();
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Total time: ([0-9.,]+) seconds)"))) << text;
    // Against the command's own span, however slow the machine: the 1.5 s
    // the message stood open lie inside it and not in the time shown.
    EXPECT_LT(std::stod(m[1].str()), wall - 1.4)
        << text << " of " << wall << " s: the 1.5 s the message stood open were counted";
}

// The same for the question asked after a million attempts: the time the
// user took to answer it is not the work's.
TEST_F(MainWindowCommandsTest, TotalTimeLeavesOutTheTimeTheQuestionStoodOpen) {
    open("[Options]\nPgmType=1\nDeals=1\nBruteForce=1\n");
    // North with 37 points: not one deal in a million attempts.
    state->Conditions[North].UsesPatterns = true;
    state->Conditions[North].PatternStrings = {Pattern({{2, "37"}})};
    window->ShowHandSummaries();
    messages.shown.clear();
    messages.reading = std::chrono::milliseconds(1500);
    messages.answers = {false};  // "No": the run ends
    const auto started = std::chrono::steady_clock::now();
    createDeals();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(messages.asked.size(), 1u);
    QLabel* time = window->runOptions()->timeLabel();
    ASSERT_TRUE(time->isVisible());
    std::smatch m;
    const std::string text = time->text().toStdString();
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Total time: ([0-9.,]+) seconds)"))) << text;
    EXPECT_LT(std::stod(m[1].str()), wall - 1.4) << text << " of " << wall << " s: the answer's 1.5 s were counted";
}

// Analyze with Compare Bids shown leaves the deals' Game columns and the
// page's figures as Analyze on another page and a step to Compare Bids do,
// also when the Invite page wrote its own figures into the columns before.
TEST_F(MainWindowCommandsTest, AnalyzeLeavesTheSameGameColumnsWhicheverPageIsShown) {
    dealForBidding(20);
    const auto columns = [this] {
        std::vector<std::string> rows;
        SqlStatement st(state->BridgeINI->Connection(),
                        "SELECT ID, Declarer, Contract, Result, Score FROM Game ORDER BY ID");
        while (st.step())
            rows.push_back(st.columnText(0) + "|" + st.columnText(1) + "|" + st.columnText(2) + "|" +
                           st.columnText(3) + "|" + st.columnText(4));
        return rows;
    };
    const auto figures = [this] {
        std::vector<QString> cells;
        TBridgeGrid* grid = window->biddingPages()->grid(BiddingPages::CompareBids);
        for (int row = 0; row < grid->RowCount(); ++row)
            for (int col = 0; col < grid->ColCount(); ++col) cells.push_back(grid->Cells(col, row));
        return cells;
    };
    QTabWidget* tab = window->biddingPages()->tab();
    tab->setCurrentIndex(BiddingPages::MadeExactly);
    analyze();
    tab->setCurrentIndex(BiddingPages::CompareBids);
    const std::vector<std::string> bySwitch = columns();
    const std::vector<QString> shownBySwitch = figures();
    ASSERT_EQ(bySwitch.size(), 20u);
    ASSERT_NE(shownBySwitch[6].trimmed(), QString());

    tab->setCurrentIndex(BiddingPages::Invite);
    ASSERT_NE(columns(), bySwitch) << "the Invite page writes figures of its own";
    tab->setCurrentIndex(BiddingPages::CompareBids);
    analyze();
    EXPECT_EQ(columns(), bySwitch);
    EXPECT_EQ(figures(), shownBySwitch);
    EXPECT_FALSE(state->OwedGameRows);
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
}

// Saving the deals as an SQL file: the file is named once, and the deal
// CSV and Analyze work afterwards as before, although the saved file came
// without North's figures.
TEST_F(MainWindowCommandsTest, WorkGoesOnAfterTheDealsWereSavedAsSQL) {
    dealForBidding(20);
    window->biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    analyze();
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();

    const fs::path saved = files / "deals.sql";
    test::SaveAs dialogs(saved.string());
    window->fileCommands().SetDialogs(dialogs);
    menuItem("Save deals to bridge file")->trigger();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"SQL file written: deals.sql"});
    ASSERT_TRUE(fs::exists(saved));
    ASSERT_TRUE(state->BridgeINI);
    EXPECT_TRUE(state->BridgeINI->IsOpenDatabase(saved.string())) << "the saved file is the open database";

    messages.shown.clear();
    chooser.name = (files / "deals.csv").string();
    menuItem("Save deals to CSV")->trigger();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"CSV file written: " + *chooser.name});
    // One row per deal, each beginning with the deal's ID.
    const std::string csv = ReadFileBytes(*chooser.name);
    // (The separator is "," or ";".)
    const std::regex row("(^|\n)[0-9]+" + state->CSVSeparator);
    EXPECT_EQ(std::distance(std::sregex_iterator(csv.begin(), csv.end(), row), std::sregex_iterator()), 20) << csv;

    messages.shown.clear();
    analyze();
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_FALSE(state->Run.ResultsStale);
    EXPECT_EQ(state->BridgeINI->TableRowCount("InvTable"), 20);
    EXPECT_NE(firstFigure(BiddingPages::Invite), QString());
}

// A deal file that another program holds locked, read through the menu:
// the window answers while the lock is waited for, and Esc pressed then
// stops the reading at once with the one message of a stopped reading.
// Without Esc the lock is told once. Either way the file stays as it was
// and the deals open before stay open.
TEST_F(MainWindowCommandsTest, EscIsHeardWhileALockedFileIsWaitedFor) {
    dealForBidding(8);
    ASSERT_TRUE(state->BridgeINI);
    const std::string work = state->BridgeINI->Path;
    const fs::path locked = files / "club.sql";
    {
        test::RecordingMessages sink;
        TBDB made(locked.string(), false, sink);
        ASSERT_TRUE(made.IsOpen());
    }
    const std::string bytes = ReadFileBytes(locked);
    test::OpenAs read(locked.string());
    window->fileCommands().SetDialogs(read);
    test::LockHolder other(locked.string());
    ASSERT_TRUE(other.Start());
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "no Esc");
        messages.shown.clear();
        bool answeredWhileReading = false;
        WhenShown user([&] { return state->Run.PassDepth > 0; },
                       [&] {
                           answeredWhileReading = true;
                           if (esc) QTest::keyClick(window.get(), Qt::Key_Escape);
                       });
        menuItem("Read deals from bridge file")->trigger();
        EXPECT_TRUE(answeredWhileReading);
        const std::string told = esc ? window->fileCommands().Texts.readstopped + "\n" + locked.string()
                                     : ReplaceAll(messages.texts().fileLocked, "%1", locked.string());
        EXPECT_EQ(messages.shown, std::vector<std::string>{told});
        EXPECT_FALSE(state->Run.EscPressed) << "the request ended with the command";
        ASSERT_TRUE(state->BridgeINI);
        EXPECT_TRUE(state->BridgeINI->IsOpenDatabase(work));
        EXPECT_TRUE(ReadFileBytes(locked) == bytes) << "the file changed";
    }
}

// Another program holds the open deal file (another copy of the program at
// work on it): Analyze waits for it once, says so once and stops, whether
// the lock was there when Analyze was pressed or came as the double-dummy
// pass began. No figure is shown of deals it could not read; once the lock
// is gone, Analyze works as ever.
TEST_F(MainWindowCommandsTest, AnalyzeOnALockedFileTellsTheLockOnceAndStops) {
    dealForBidding(40);
    ASSERT_TRUE(state->Run.DealsReady);
    const std::string file = state->BridgeINI->Path;
    const std::string told = ReplaceAll(messages.texts().fileLocked, "%1", file);
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "locked before Analyze" : "locked as the double-dummy pass begins");
        messages.shown.clear();
        test::LockHolder other(file);
        std::optional<WhenShown> locking;
        if (before)
            ASSERT_TRUE(other.Start());
        else
            locking.emplace([&] { return actionShows("Calculating DD Results"); },
                            [&] { ASSERT_TRUE(other.Start()); });
        const std::int64_t waits = state->BridgeINI->Connection().LockWaits();
        analyze();
        if (locking) {
            ASSERT_TRUE(locking->done());
        }
        EXPECT_EQ(state->BridgeINI->Connection().LockWaits() - waits, 1) << "the lock is waited for once";
        EXPECT_EQ(messages.shown, std::vector<std::string>{told});
        EXPECT_TRUE(state->Run.ResultsStale);
        EXPECT_FALSE(actionLabel()->isVisible());
        EXPECT_TRUE(window->runOptions()->analyzeButton()->isEnabled());
        for (const auto page : {BiddingPages::MadeExactly, BiddingPages::Invite})
            EXPECT_EQ(firstFigure(page), QString()) << page;
        other.Release();
        EXPECT_EQ(dataRows("_Result"), 0);
    }
    messages.shown.clear();
    analyze();
    expectAllAnalysed(40);
}

// Another program takes the file while the first deals are solved: their
// tables are kept and the user is asked. "Yes", once the other program has
// let go, stores them and the analysis goes on to its figures; "No" gives
// them up, says so once, and the analysis stops with no figure shown and no
// table of the batch stored half.
TEST_F(MainWindowCommandsTest, TablesSolvedWhileAnotherProgramTakesTheFileAreStoredOrGivenUpAsTheUserSays) {
    dealForBidding(40);
    ASSERT_TRUE(state->Run.DealsReady);
    const std::string file = state->BridgeINI->Path;
    const auto told = [&](std::string text) {
        return ReplaceAll(ReplaceAll(text, "%2", "32"), "%1", file);
    };
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        messages.shown.clear();
        messages.asked.clear();
        messages.answers = {yes};
        test::LockHolder other(file);
        messages.beforeAnswer = [&] {
            if (yes) other.Release();
        };
        WhenShown locking([&] { return batchWithTheSolver(); }, [&] { ASSERT_TRUE(other.Start()); });
        analyze();
        messages.beforeAnswer = nullptr;
        ASSERT_TRUE(locking.done());
        other.Release();
        EXPECT_EQ(messages.asked, std::vector<std::string>{told(state->ParMessages.sb_lockedkeep)});
        if (yes) {
            expectAllAnalysed(40);
        } else {
            EXPECT_EQ(messages.shown, std::vector<std::string>{told(state->ParMessages.sb_lockedlost)});
            EXPECT_TRUE(state->Run.ResultsStale);
            EXPECT_EQ(solvedDeals(), 0);
            EXPECT_EQ(dataRows("_Result"), 0);
            for (const auto page : {BiddingPages::MadeExactly, BiddingPages::Invite})
                EXPECT_EQ(firstFigure(page), QString()) << page;
            EXPECT_TRUE(window->runOptions()->analyzeButton()->isEnabled());
        }
    }
}

// A deal file read through the menu, which another program then changes
// under the window (its Data table gone): Analyze says so naming the file
// whole, as every message about a file does, never by its base name alone.
TEST_F(MainWindowCommandsTest, ADatabaseErrorAtAnalyzeNamesTheFileWhole) {
    dealForBidding(8);
    analyze();
    const fs::path big = files / "big100k.sql";
    test::SaveAs save(big.string());
    window->fileCommands().SetDialogs(save);
    menuItem("Save deals to bridge file")->trigger();
    test::OpenAs read(big.string());
    window->fileCommands().SetDialogs(read);
    menuItem("Read deals from bridge file")->trigger();
    ASSERT_TRUE(state->BridgeINI && state->BridgeINI->IsOpenDatabase(big.string()));
    {
        SqliteDb other;
        other.open(big.string(), false);
        other.exec("DROP TABLE Data");
    }
    messages.shown.clear();
    analyze();
    ASSERT_FALSE(messages.shown.empty());
    const std::string& text = messages.shown.front();
    EXPECT_EQ(text.rfind(ReplaceAll(messages.texts().databaseError, "%1", big.string()), 0), 0u) << text;
    EXPECT_NE(text.find("no such table: Data"), std::string::npos) << text;
    EXPECT_EQ(text.find("in big100k"), std::string::npos) << text;
}

// A switch of the program type leaves no deals counted: "Save deals to
// bridge file", which would then save nothing and say nothing, is greyed
// until a run counts deals again.
TEST_F(MainWindowCommandsTest, SavingDealsWaitsForDealsAfterASwitchOfTheProgramType) {
    dealForBidding(12);
    QAction* save = menuItem("Save deals to bridge file");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    QTabBar* types = window->tabControl();
    QTest::mouseClick(types, Qt::LeftButton, {}, types->tabRect(TVMMainUnit::OpeningLeads).center());
    ASSERT_EQ(window->tabControl()->currentIndex(), TVMMainUnit::OpeningLeads);
    EXPECT_FALSE(save->isEnabled());
    QTest::mouseClick(types, Qt::LeftButton, {}, types->tabRect(TVMMainUnit::BiddingDecisions).center());
    ASSERT_EQ(window->tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(state->Run.DealCount, 0);
    // The items that work on the open deals as they are stay as they were.
    EXPECT_TRUE(menuItem("View/Print Deals")->isEnabled());
    // F5 asks for no file.
    const fs::path saved = files / "nothing.sql";
    test::SaveAs dialogs(saved.string());
    window->fileCommands().SetDialogs(dialogs);
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_FALSE(fs::exists(saved));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();

    createDeals();
    EXPECT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"SQL file written: nothing.sql"});
}

// Deals appended to an SQL file are told once, as appended: no message
// says the file was written besides.
TEST_F(MainWindowCommandsTest, AnAppendIsToldOnceAsAnAppend) {
    dealForBidding(12);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    const fs::path saved = files / "season.sql";
    test::SaveAs dialogs(saved.string());
    window->fileCommands().SetDialogs(dialogs);
    menuItem("Save deals to bridge file")->trigger();
    ASSERT_EQ(messages.shown, std::vector<std::string>{"SQL file written: season.sql"});

    // A new run's deals, appended to the file: Replace? No. Append? Yes.
    createDeals();
    messages.shown.clear();
    messages.asked.clear();
    messages.answers = {false, true};
    menuItem("Save deals to bridge file")->trigger();
    ASSERT_GE(messages.asked.size(), 2u);
    EXPECT_EQ(messages.asked[1].rfind("Append to the end of this file: ", 0), 0u);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Deal(s) appended to file"});
    EXPECT_TRUE(state->BridgeINI->IsOpenDatabase(saved.string()));
    EXPECT_EQ(state->BridgeINI->TableRowCount("Game"), 24);
}

// After a file was read the window says whose deals it shows and how many
// were read; the figures of the deals shown before are gone as soon as the
// new file's deals replace them, not only after their solving.
TEST_F(MainWindowCommandsTest, TheWindowSaysWhichFileItShowsAndDropsTheOldFigures) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    dealForBidding(20);
    window->biddingPages()->tab()->setCurrentIndex(BiddingPages::CompareBids);
    analyze();
    TBridgeGrid* compare = window->biddingPages()->grid(BiddingPages::CompareBids);
    ASSERT_NE(compare->Cells(1, 1).trimmed(), QString()) << "the run's figures are shown";
    messages.shown.clear();

    const fs::path file = files / "example1.pbn";
    fs::copy_file(dir / "endplay/example1.pbn", file);
    QLabel* fileLine = window->runOptions()->filterLabel();
    std::optional<QString> cellDuringSolve, lineDuringSolve;
    WhenShown look([&] { return actionShows("Calculating DD Results"); },
                   [&] {
                       cellDuringSolve = compare->Cells(1, 1).trimmed();
                       lineDuringSolve = fileLine->isVisible() ? fileLine->text() : QString();
                   });
    window->fileCommands().ReadBridgeFile(file.string());
    ASSERT_TRUE(look.done());
    EXPECT_EQ(*cellDuringSolve, QString()) << "the former deals' figures stood during the solving";
    EXPECT_EQ(lineDuringSolve->toStdString(), "40 deals read from example1.pbn");
    EXPECT_TRUE(fileLine->isVisible());
    EXPECT_EQ(fileLine->text().toStdString(), "40 deals read from example1.pbn");
    EXPECT_FALSE(state->Run.ResultsStale);
    EXPECT_NE(compare->Cells(1, 1).trimmed(), QString()) << "the file's own figures";
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    screenshot(QStringLiteral("file-read.png"));

    // A new run's deals are not the file's.
    createDeals();
    EXPECT_NE(fileLine->isVisible() ? fileLine->text().toStdString() : std::string(),
              "40 deals read from example1.pbn");
}

// A file with several problems is told in one message that names the file
// once, at its head, and names every deal of the file the same way.
TEST_F(MainWindowCommandsTest, TheReadErrorsNameTheFileOnceAndTheDealsOneWay) {
    open("[Options]\nPgmType=1\n");
    const fs::path file = files / "club night.pbn";
    {
        std::ofstream out(file);
        const char* deal = "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";
        for (int board = 1; board <= 4; ++board) {
            out << "[Event \"x\"]\n[Board \"" << board << "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \""
                << (board == 3 ? "N:AKQJ.T98.765.43 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765" : deal)
                << "\"]\n";
            // Boards 1 and 2 each hold a line the reader cannot take; board 4
            // names a contract without its declarer.
            if (board <= 2) out << "[Score \"NS many\"]\n";
            if (board == 4) out << "[Contract \"4S\"]\n[Declarer \"\"]\n";
            out << "\n";
        }
    }
    window->fileCommands().ReadBridgeFile(file.string());
    ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
    const std::string& text = messages.shown.front();
    std::size_t named = 0;
    for (std::size_t at = text.find(file.string()); at != std::string::npos; at = text.find(file.string(), at + 1))
        ++named;
    EXPECT_EQ(named, 1u) << text;
    EXPECT_EQ(text.rfind(file.string(), 0), 0u) << "the file heads the message: " << text;
    // Deal 3's bad cards are named once, by the reader, with its board;
    // the double-dummy pass does not name it again. Deal 4's missing
    // declarer names the deal as "# n".
    EXPECT_TRUE(std::regex_search(text, std::regex("Board 3\r?\nBad deal"))) << text;
    EXPECT_EQ(text.find("# 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ID numbers:\n# 4"), std::string::npos) << text;
}

// The Accept page of a large database: its reading sorts out thousands of
// deals without a double-dummy table before the first it counts, a long
// stretch of one statement during which the window answers. The user acts
// (a key, a close) the first time the window answers inside it; the test
// counts the times the window answers after that while the pass still runs.
class LongStatementTest : public MainWindowCommandsTest {
protected:
    static constexpr int kTablelessDeals = 20000;

    void SetUp() override {
        MainWindowCommandsTest::SetUp();
        open("[Options]\nPgmType=1\nDeals=12\nVul=0\n");
        biddingHands();
        createDeals();
        analyze();
        for (const std::string& m : messages.shown) ADD_FAILURE() << m;
        messages.shown.clear();
        pages().tab()->setCurrentIndex(BiddingPages::Invite);
        ASSERT_TRUE(messages.shown.empty());
        ASSERT_GT(figures(BiddingPages::Invite), 0);
        // Deals without a table, with North's figures, before the analysed ones.
        SqliteDb& db = state->BridgeINI->Connection();
        const std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" +
                              std::to_string(kTablelessDeals) + ") ";
        ASSERT_TRUE(state->BridgeINI->Commit());
        db.exec("BEGIN");
        db.exec(n + "INSERT INTO Game(ID) SELECT -i FROM n");
        db.exec(n + "INSERT INTO InvTable(IDNo, PTs, TPS, AScore, WScore, BScore) SELECT -i, 10, 10, 0, 0, 0 FROM n");
        db.exec("COMMIT");
        file = state->BridgeINI->Path;
        before = contents();
        window->inviteController().Accept().PumpInterval = std::chrono::milliseconds(0);
    }

    BiddingPages& pages() { return *window->biddingPages(); }
    int figures(int page) {
        const TBridgeGrid& grid = *pages().grid(static_cast<BiddingPages::Page>(page));
        int filled = 0;
        for (int r = 1; r < grid.RowCount(); ++r)
            for (int c = 1; c < grid.ColCount(); ++c) filled += !grid.Cells(c, r).trimmed().isEmpty();
        return filled;
    }
    // Every row of the deal tables, read through a connection of its own.
    std::string contents() const {
        SqliteDb db;
        db.open(file, false, true);
        std::string all;
        for (const char* table : {"Game", "Data", "InvTable"}) {
            SqlStatement st(db, std::string("SELECT * FROM ") + table + " ORDER BY 1");
            while (st.step())
                for (int c = 0; c < st.columnCount(); ++c) all += st.columnText(c) + "|";
            all += "\n";
        }
        return all;
    }
    // Shows the Accept page; act runs the first time the window answers
    // while the reading's statement works.
    void showAccept(const std::function<void()>& act) {
        SqliteDb& db = state->BridgeINI->Connection();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (acted) {
                if (state->Run.PassDepth > 0) ++answersAfter;
                return;
            }
            if (state->Run.PassDepth == 0 || !readingWorks(db)) return;
            acted = true;
            act();
        });
        watch.start(0);
        pages().tab()->setCurrentIndex(BiddingPages::Accept);
        watch.stop();
    }
    static bool readingWorks(SqliteDb& db) {
        for (sqlite3_stmt* st = sqlite3_next_stmt(db.handle(), nullptr); st != nullptr;
             st = sqlite3_next_stmt(db.handle(), st))
            if (sqlite3_stmt_busy(st) && std::string_view(sqlite3_sql(st)).find("FROM InvTable INNER JOIN Game") !=
                                             std::string_view::npos)
                return true;
        return false;
    }

    std::string file, before;
    bool acted = false;
    int answersAfter = 0;
};

// Esc inside the long statement ends it there: the pass runs no further,
// the page says its figures were stopped, and the database is as it was.
TEST_F(LongStatementTest, EscEndsTheStatementAtOnce) {
    showAccept([&] { QTest::keyClick(window->runOptions()->dealNumber(), Qt::Key_Escape); });
    ASSERT_TRUE(acted) << "the window answered while the statement worked";
    EXPECT_EQ(answersAfter, 0) << "the statement went on after the Esc";
    EXPECT_EQ(figures(BiddingPages::Accept), 0);
    EXPECT_FALSE(pages().note(BiddingPages::Accept)->isHidden());
    EXPECT_EQ(pages().note(BiddingPages::Accept)->text(),
              QStringLiteral("No figures: Esc stopped their calculation before the last deal."));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_FALSE(state->Run.EscPressed) << "the request ended with the command";
    EXPECT_EQ(contents(), before);
    // The next showing of the page goes to its end.
    pages().tab()->setCurrentIndex(BiddingPages::Invite);
    pages().tab()->setCurrentIndex(BiddingPages::Accept);
    EXPECT_GT(figures(BiddingPages::Accept), 0);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// Closing the window inside the long statement ends it there too; the
// window closes once the pass has returned, without a message, and the
// database is as it was.
TEST_F(LongStatementTest, ClosingTheWindowEndsTheStatementAtOnce) {
    showAccept([&] { window->close(); });
    ASSERT_TRUE(acted) << "the window answered while the statement worked";
    EXPECT_EQ(answersAfter, 0) << "the statement went on after the close";
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_EQ(contents(), before);
}

}  // namespace
}  // namespace vm
