// The Accept page answers one question on the same deals: its table is the
// same whichever page, command or option change led to it.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/BiddingPages.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/logic/AcceptAnalysis.h"
#include "app/logic/AppState.h"
#include "app/logic/FileCommands.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// The open dialog answered with the names given.
class NamedDialogs : public FileDialogs {
public:
    bool OpenFile(const std::string&, const std::string&, const std::string&, std::string& chosen) override {
        // Both dialogs answer from one queue: the front name is taken and true returned, or false
        // once the queue is empty.
        return next(chosen);
    }
    bool SaveFile(const std::string&, const std::string&, const std::string&, const std::string&,
                  std::string& chosen) override {
        return next(chosen);
    }
    std::deque<std::string> names;

private:
    bool next(std::string& chosen) {
        if (names.empty()) return false;
        chosen = names.front();
        names.pop_front();
        return true;
    }
};

// Places of the Language menu's items.
constexpr int kEnglish = 2, kGerman = 3;

using Cells = std::vector<std::vector<std::string>>;

// Copies the grid as cells[row][column]; TBridgeGrid::Cells takes the column first.
Cells GridCells(const TBridgeGrid& grid) {
    Cells cells(static_cast<std::size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) cells[static_cast<std::size_t>(r)].push_back(grid.Cells(c, r).toStdString());
    return cells;
}

// Every cell of the four views alike; the first differing cells are named.
void ExpectSameViews(const std::vector<Cells>& views, const std::vector<Cells>& expected, const std::string& way) {
    // Shapes must match, and an ASSERT ends the comparison at the first mismatch; differing cells
    // are only counted, the first one reported with its row's title from column 0.
    ASSERT_EQ(views.size(), expected.size()) << way;
    for (std::size_t v = 0; v < views.size(); ++v) {
        ASSERT_EQ(views[v].size(), expected[v].size()) << way << ", view " << v << ": rows";
        int differing = 0;
        std::string first;
        for (std::size_t r = 0; r < views[v].size(); ++r) {
            ASSERT_EQ(views[v][r].size(), expected[v][r].size()) << way << ", view " << v << ": columns of row " << r;
            for (std::size_t c = 0; c < views[v][r].size(); ++c)
                if (views[v][r][c] != expected[v][r][c] && differing++ == 0)
                    first = "row " + std::to_string(r) + " (" + expected[v][r][0] + "), column " + std::to_string(c) +
                            ": " + views[v][r][c] + " instead of " + expected[v][r][c];
        }
        EXPECT_EQ(differing, 0) << way << ", view " << v << ": " << differing << " cells differ, first " << first;
    }
}

// Radio buttons in findChildren order; an index past the end gives nullptr, which click turns into
// a failed assertion.
QRadioButton* Item(QGroupBox* group, int index) {
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    return index < items.size() ? items[index] : nullptr;
}

class AcceptFiguresTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's data folder is pointed at a temporary directory and the options file
        // written there before the window is built, so each test starts from these options,
        // XIFDown2=1 among them.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        fs::create_directories(data.path() / "Vellomar");
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI")
            << "[Options]\nPgmType=1\nDeals=12\nVul=0\nDealer=0\nXIFDown2=1\n[Contracts]\nABox=2NN\nBBox=3NN\n";
        window = std::make_unique<TVMMainUnit>(state);
        window->fileCommands().SetDialogs(dialogs);
        window->show();
        // Messages from the window's start are dropped, so noMessages reports only those of the
        // test's own steps.
        messages.shown.clear();
    }
    void TearDown() override {
        window->close();
        window.reset();
    }
    BiddingPages& pages() { return *window->biddingPages(); }
    // Searches only items one menu deep, by exact text; nullptr when none has it.
    QAction* menuItem(const QString& text) {
        for (QAction* a : window->menuBar()->actions())
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->text() == text) return item;
        return nullptr;
    }
    // Each recorded message fails the test, then the record is cleared so a message is reported
    // once.
    void noMessages() {
        for (const std::string& m : messages.shown) ADD_FAILURE() << m;
        messages.shown.clear();
    }
    void click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void showPage(int page) { pages().tab()->setCurrentIndex(page); }
    // The Accept grid in each of the four "Table data" views, back on the
    // first view afterwards.
    std::vector<Cells> acceptViews() {
        std::vector<Cells> views;
        // The caller must already be showing the Accept page.
        EXPECT_EQ(pages().tab()->currentIndex(), BiddingPages::Accept);
        // Visited as 1, 2, 3, 0, so views[0] holds view 1 and views[3] view 0, and the last click
        // leaves view 0 shown.
        for (int view : {1, 2, 3, 0}) {
            click(pages().dataChoice()->button(view));
            views.push_back(GridCells(*pages().grid(BiddingPages::Accept)));
        }
        noMessages();
        return views;
    }

    // state takes messages by reference, so messages is declared before it.
    test::TempDir data, files;
    test::RecordingMessages messages;
    AppState state{messages};
    NamedDialogs dialogs;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(AcceptFiguresTest, TheAcceptTableIsTheSameWhicheverWayLeadsToIt) {
    // The macro supplies dir; the file is copied into a temporary folder and that path queued as
    // the open dialog's answer.
    VM_REQUIRE_BRIDGE_FILES(dir);
    const fs::path file = files / "usbf_sf_14502.lin";
    fs::copy_file(dir / "bridge-bots" / "usbf_sf_14502.lin", file);
    dialogs.names.push_back(file.string());
    showPage(BiddingPages::Invite);
    menuItem("Read deals from bridge file")->trigger();
    noMessages();
    // The deals were read, their results are current and the option was taken up, else `expected`
    // would not be the table every way must reproduce.
    ASSERT_GT(state.Run.DealCount, 0);
    ASSERT_FALSE(state.Run.ResultsStale);
    ASSERT_TRUE(state.Opts.XIFDown2);

    // From the Invite page, whose pass counts B doubled when it goes two down.
    showPage(BiddingPages::Accept);
    const std::vector<Cells> expected = acceptViews();
    // A title row and threshold row 1 with more than three columns; expected[3] is view 0, whose
    // row 1 column 2 must hold a figure.
    ASSERT_GT(expected[0].size(), 2u);
    ASSERT_GT(expected[0][1].size(), 3u);
    EXPECT_NE(expected[3][1][2], "") << "the table holds figures";

    struct Way {
        const char* name;
        std::function<void()> go;
    };
    RunOptionsPanel& run = *window->runOptions();
    // Each way changes one thing and sets it back, so the table must return to `expected`.
    const std::vector<Way> ways{
        {"Analyze while Accept shows", [&] { QTest::mouseClick(run.analyzeButton(), Qt::LeftButton); }},
        {"vulnerability N-S and back", [&] {
             click(Item(run.vulGroup(), 1));
             click(Item(run.vulGroup(), 0));
         }},
        {"dealer East and back", [&] {
             click(Item(run.dealerGroup(), 1));
             click(Item(run.dealerGroup(), 0));
         }},
        {"X if -2 off and on again", [&] {
             click(pages().xifNo());
             click(pages().xifYes());
         }},
        {"contract B changed and back", [&] {
             // An ASSERT here ends only this lambda, not the test.
             window->showContract(BContractBox, ContractChoice{4, NT, North, 0});
             ASSERT_EQ(pages().bBox()->Lev(), 4);
             // The other contract's table is that contract's, as the Invite page gives it.
             const std::vector<Cells> other = acceptViews();
             showPage(BiddingPages::Invite);
             showPage(BiddingPages::Accept);
             ExpectSameViews(acceptViews(), other, "4NT from the Invite page");
             window->showContract(BContractBox, ContractChoice{3, NT, North, 0});
         }},
        {"language German and back", [&] {
             window->languageItem(kGerman)->trigger();
             // The figures in German are those in English.
             std::vector<Cells> german = acceptViews();
             // Column 0 of each row and the whole first row are titles in words; dropping the
             // first and copying the English titles over the second leaves only figures to
             // compare.
             std::vector<Cells> english = expected;
             for (std::vector<Cells>* views : {&german, &english})
                 for (Cells& view : *views)
                     for (std::vector<std::string>& row : view) row.erase(row.begin());
             for (std::size_t v = 0; v < german.size(); ++v)
                 if (!german[v].empty() && !english[v].empty())
                     german[v].front() = english[v].front();  // the column titles are words
             ExpectSameViews(german, english, "in German");
             // English again, so the following ways compare English text with `expected`.
             window->languageItem(kEnglish)->trigger();
         }},
        {"Invite page and back", [&] {
             showPage(BiddingPages::Invite);
             showPage(BiddingPages::Accept);
         }},
    };
    // Ways run one after another on the same window, each starting where the previous left it; one
    // that leaves another page shown is brought back to Accept before comparing.
    for (const Way& way : ways) {
        way.go();
        noMessages();
        if (pages().tab()->currentIndex() != BiddingPages::Accept) showPage(BiddingPages::Accept);
        ExpectSameViews(acceptViews(), expected, way.name);
    }
}

// The Accept table after one way through the window, in the four views.
struct AcceptWay {
    const char* name;
    std::function<void()> go;
};

// Going over the pages and options in any order, and running the invite
// pass again and again, gives the Accept table of the first showing; that
// table counts contract B doubled where "X if -2" doubles it, as the
// Compare Bids page does on its row of B doubled when two down.
class AcceptFiguresAfterEveryWay : public AcceptFiguresTest {
protected:
    std::vector<AcceptWay> ways() {
        RunOptionsPanel& run = *window->runOptions();
        // The page list is copied into the returned lambda, since visit's parameter ends when it
        // returns.
        const auto visit = [this](std::vector<int> pagesInTurn) {
            return [this, pagesInTurn] {
                for (int page : pagesInTurn) showPage(page);
            };
        };
        // everyWay shows Accept after each way, so ways that end elsewhere, like the one ending on
        // Invite, are compared after that switch.
        return {
            {"Invite, Accept, Invite, Accept", visit({BiddingPages::Invite, BiddingPages::Accept, BiddingPages::Invite,
                                                      BiddingPages::Accept})},
            {"Invite and Accept three times over",
             visit({BiddingPages::Invite, BiddingPages::Accept, BiddingPages::Invite, BiddingPages::Accept,
                    BiddingPages::Invite})},
            {"Made exactly, Made at least, Compare Bids",
             visit({BiddingPages::MadeExactly, BiddingPages::MadeAtLeast, BiddingPages::CompareBids})},
            {"Compare Bids, then Invite", visit({BiddingPages::CompareBids, BiddingPages::Invite})},
            {"X if -2 off and on again on the Accept page", [this] {
                 showPage(BiddingPages::Accept);
                 click(pages().xifNo());
                 click(pages().xifYes());
             }},
            {"X if -2 off and on again on the Invite page", [this] {
                 showPage(BiddingPages::Invite);
                 click(pages().xifNo());
                 click(pages().xifYes());
             }},
            {"language German and back on the Accept page", [this] {
                 showPage(BiddingPages::Accept);
                 window->languageItem(kGerman)->trigger();
                 window->languageItem(kEnglish)->trigger();
             }},
            {"vulnerability N-S and back", [this, &run] {
                 click(Item(run.vulGroup(), 1));
                 click(Item(run.vulGroup(), 0));
             }},
            {"Analyze on the Invite page", [this, &run] {
                 showPage(BiddingPages::Invite);
                 QTest::mouseClick(run.analyzeButton(), Qt::LeftButton);
             }},
            {"Analyze on the Accept page, twice", [this, &run] {
                 showPage(BiddingPages::Accept);
                 QTest::mouseClick(run.analyzeButton(), Qt::LeftButton);
                 QTest::mouseClick(run.analyzeButton(), Qt::LeftButton);
             }},
        };
    }

    // Row 1 of the Accept grid is the lowest threshold, at which North
    // accepts on every deal: its totals are contract B's, scored as the
    // Invite page scores it.
    void expectTotalsOfBDoubledWhenTwoDown(const std::vector<Cells>& views) {
        // Leaves Compare Bids shown; everyWay's first way starts from that page.
        showPage(BiddingPages::CompareBids);
        const TBridgeGrid& compare = *pages().grid(BiddingPages::CompareBids);
        // Cells (2, 5) and (3, 5) are columns 2 and 3 of row 5, the row the messages below name;
        // views[0] is view 1 and views[3] view 0, in acceptViews' order.
        const QString score = compare.Cells(2, 5).trimmed(), imps = compare.Cells(3, 5).trimmed();
        ASSERT_FALSE(score.isEmpty());
        EXPECT_EQ(views[0][1].back(), score.toStdString()) << "average score of B doubled when two down";
        EXPECT_EQ(views[3][1].back(), imps.toStdString()) << "IMPs of B doubled when two down against A";
        EXPECT_EQ(views[2][1][1], views[2][1].back()) << "every deal counted accepts at the lowest threshold";
    }

    void everyWay() {
        showPage(BiddingPages::Accept);
        // The first showing is the baseline every later way must reproduce, checked first against
        // Compare Bids.
        const std::vector<Cells> first = acceptViews();
        ASSERT_GT(first[0].size(), 2u);
        expectTotalsOfBDoubledWhenTwoDown(first);
        for (const AcceptWay& way : ways()) {
            way.go();
            noMessages();
            showPage(BiddingPages::Accept);
            ExpectSameViews(acceptViews(), first, way.name);
        }
    }
};

TEST_F(AcceptFiguresAfterEveryWay, OnDealsTheProgramDealt) {
    // A fixed seed makes the dealt deals, and so the tables, the same on every run.
    state.Random.seed(4711);
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    noMessages();
    ASSERT_GT(state.Run.DealCount, 0);
    QTest::mouseClick(window->runOptions()->analyzeButton(), Qt::LeftButton);
    noMessages();
    everyWay();
}

TEST_F(AcceptFiguresAfterEveryWay, OnDealsReadFromABridgeFile) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    const fs::path file = files / "usbf_sf_14502.lin";
    fs::copy_file(dir / "bridge-bots" / "usbf_sf_14502.lin", file);
    dialogs.names.push_back(file.string());
    // Read while Made exactly shows, a page other than Invite and Accept.
    showPage(BiddingPages::MadeExactly);
    menuItem("Read deals from bridge file")->trigger();
    noMessages();
    ASSERT_GT(state.Run.DealCount, 0);
    everyWay();
}

// The data cells of a grid (rows and columns after the titles) that hold text.
int FilledCells(const TBridgeGrid& grid) {
    int filled = 0;
    // Row 0 and column 0 hold titles and are skipped; cells of only whitespace count as empty.
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 1; c < grid.ColCount(); ++c) filled += !grid.Cells(c, r).trimmed().isEmpty();
    return filled;
}

TEST_F(AcceptFiguresTest, PagesWhoseFiguresAreGoneShowNoneOfAnotherViewOrRun) {
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    noMessages();
    ASSERT_GT(state.Run.DealCount, 0);
    QTest::mouseClick(window->runOptions()->analyzeButton(), Qt::LeftButton);
    noMessages();
    showPage(BiddingPages::MadeExactly);
    EXPECT_GT(FilledCells(*pages().grid(BiddingPages::MadeExactly)), 0);
    showPage(BiddingPages::Accept);
    // The deal-count view must hold figures before the run is dropped, or the emptiness checked
    // below would prove nothing.
    click(pages().dataChoice()->button(adDeals));
    TBridgeGrid& accept = *pages().grid(BiddingPages::Accept);
    ASSERT_GT(FilledCells(accept), 0) << "the deal counts";

    // Opening Leads and back: the run is no longer there.
    window->tabControl()->setCurrentIndex(TVMMainUnit::OpeningLeads);
    window->tabControl()->setCurrentIndex(TVMMainUnit::BiddingDecisions);
    ASSERT_EQ(state.Run.DealCount, 0);
    // A view not shown before the run was dropped must come up empty, not with figures of the old
    // run.
    click(pages().dataChoice()->button(adIMPs));
    noMessages();
    EXPECT_EQ(FilledCells(accept), 0) << "no deal counts under \"Average IMPs\"";
    EXPECT_TRUE(pages().optVal()->text().isEmpty());
    showPage(BiddingPages::MadeExactly);
    // Made exactly, filled before, must be empty once the run is gone.
    EXPECT_EQ(FilledCells(*pages().grid(BiddingPages::MadeExactly)), 0);
}

}  // namespace
}  // namespace vm
