// The main window at its default size, laid out as the user sees it after a
// run: every result readable without scrolling, nothing covering anything.
#include <QApplication>
#include <QButtonGroup>
#include <QAbstractButton>
#include <QScrollArea>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "logic/AppTestSupport.h"
#include "LayoutCheck.h"
#include "TestScreens.h"
#include "app/logic/LanguageTable.h"
#include "app/LanguageTexts.h"
#include "app/logic/AppState.h"
#include "app/BiddingPages.h"
#include "app/HandPanel.h"
#include "app/LeadGrid.h"
#include "app/LeadsPage.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

using test::Pattern;

// The window's size with the options of a fresh data folder.
const QSize kDefaultSize(805, 754);
// What a 1366 x 768 screen leaves under a title bar and a panel.
const QSize kLaptopSize(1366, 710);

// Each test writes an options file into a temporary data folder, then builds the state and window
// on it.
class MainWindowLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the XDG data folder at the temporary one, so the options file that open writes is
        // the one read at start-up.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
    }
    // Writes PgmType, Deals and Vul before building AppState and the window, so both start from
    // these options; 0 is the opening-leads program and 1 the bidding-decisions one, as the tests
    // use them.
    TVMMainUnit& open(int programType, int deals) {
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI")
            << "[Options]\nPgmType=" << programType << "\nDeals=" << deals << "\nVul=3\n";
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        // The window must be exposed before its geometry means anything to the layout checks.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }
    // What the user would find wrong, each reported where it was seen.
    void expectWholeLayout(const std::string& where) {
        // Pending layout and paint events are handled first, so the check sees the laid-out
        // window.
        QApplication::processEvents();
        for (const std::string& problem : test::LayoutProblems(window.get())) ADD_FAILURE() << where << ": " << problem;
    }

    test::TempDir data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

// Thirteen cards of which no two touch: thirteen leads, the most a hand has.
void ThirteenLeads(AppState& state) {
    // South's patterns are turned off so the fixed cards are used.
    HandConditions& south = state.Conditions[South];
    south.UsesPatterns = false;
    // No spades or hearts, six diamonds and seven clubs: 13 cards, none next to another, so 13
    // leads and, with the title row, 14 grid rows.
    south.UseCardsText = {"", "", "AQT864", "AQT8642"};
}

TEST_F(MainWindowLayoutTest, OpeningLeadsShowEveryLeadAtTheDefaultSize) {
    TVMMainUnit& w = open(0, 20);
    EXPECT_EQ(w.size(), kDefaultSize);
    ThirteenLeads(*state);
    w.ShowHandSummaries();
    expectWholeLayout("before the run");
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    // 13 leads plus the title row.
    ASSERT_EQ(w.leadsPage()->leadGrid()->RowCount(), 14);
    EXPECT_TRUE(w.leadsPage()->resultLabel()->isVisible());
    EXPECT_TRUE(w.runOptions()->playTimeLabel()->isVisible());
    EXPECT_TRUE(w.handPanel(South)->grid()->isVisible());
    expectWholeLayout("after the run");
}

TEST_F(MainWindowLayoutTest, BiddingDecisionsShowEveryPageAtTheDefaultSize) {
    TVMMainUnit& w = open(1, 20);
    EXPECT_EQ(w.size(), kDefaultSize);
    state->Conditions[North].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}, {16, "5+"}})};
    state->Conditions[South].PatternStrings = {Pattern({{2, "8-9"}})};
    w.ShowHandSummaries();
    expectWholeLayout("before the run");
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    // Analyze needs the deals to be ready first.
    ASSERT_TRUE(state->Run.DealsReady);
    expectWholeLayout("after Create Deals");
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    // False once Analyze has brought the results up to date.
    ASSERT_FALSE(state->Run.ResultsStale);
    const std::array<const char*, 5> pages{"Made exactly", "Made at least", "Compare Bids", "Invite", "Accept"};
    // The page names are indexed by the page value, so the five names line up with MadeExactly
    // through Accept.
    for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
        w.biddingPages()->tab()->setCurrentIndex(page);
        ASSERT_EQ(w.biddingPages()->tab()->currentIndex(), page);
        expectWholeLayout(std::string("page ") + pages[static_cast<std::size_t>(page)]);
    }
    // Each game try's choices, whichever is chosen.
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    // Choosing another game try changes the Invite page's contents, so it is checked on its own.
    w.biddingPages()->gameTry()->button(1)->click();
    expectWholeLayout("short-suit game try");

    // On a laptop screen every page still shows whole.
    w.resize(kLaptopSize);
    for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
        w.biddingPages()->tab()->setCurrentIndex(page);
        expectWholeLayout(std::string("laptop, page ") + pages[static_cast<std::size_t>(page)]);
    }
}

// North's patterns name the contracts he bids: one Invite row each.
TEST_F(MainWindowLayoutTest, InviteRowsOfNorthsOwnContractsAtTheDefaultSize) {
    TVMMainUnit& w = open(1, 20);
    const std::array<std::pair<const char*, const char*>, 6> ranges{
        {{"0-9", "1CN"}, {"10-11", "2CN"}, {"12-13", "2DN"}, {"14-15", "3CN"}, {"16-17", "3NN"}, {"18-37", "5CN"}}};
    state->Conditions[North].PatternStrings.clear();
    for (const auto& [hcp, contract] : ranges)
        state->Conditions[North].PatternStrings.push_back(Pattern({{2, hcp}, {35, contract}}));
    w.ShowHandSummaries();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    ASSERT_FALSE(state->Run.ResultsStale);
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    // The Invite grid grows with North's contracts: six of them here, plus five rows besides.
    EXPECT_EQ(w.biddingPages()->grid(BiddingPages::Invite)->RowCount(), 6 + 5);
    expectWholeLayout("invite with North's contracts");
}

TEST_F(MainWindowLayoutTest, BiddingDecisionsOnALaptopScreen) {
    TVMMainUnit& w = open(1, 20);
    w.resize(kLaptopSize);
    state->Conditions[North].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}})};
    w.ShowHandSummaries();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    ASSERT_FALSE(state->Run.ResultsStale);
    for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
        w.biddingPages()->tab()->setCurrentIndex(page);
        expectWholeLayout("page " + std::to_string(page));
    }
}

// Extra height goes to the results: the lead grid grows while South's hand panel keeps its height.
TEST_F(MainWindowLayoutTest, AGrownWindowGivesTheRoomToTheResults) {
    TVMMainUnit& w = open(0, 20);
    ThirteenLeads(*state);
    w.ShowHandSummaries();
    const int before = w.leadsPage()->leadGrid()->height();
    const int southBefore = w.handPanel(South)->height();
    w.resize(1300, 950);
    QApplication::processEvents();
    EXPECT_GT(w.leadsPage()->leadGrid()->height(), before);
    EXPECT_EQ(w.handPanel(South)->height(), southBefore);
    expectWholeLayout("grown");
}

// The smallest window fits a laptop's screen under its panel and a title
// bar; in it the controls stay whole and the results scroll.
TEST_F(MainWindowLayoutTest, AtTheMinimumSizeTheResultsScrollAndTheControlsStayWhole) {
    TVMMainUnit& w = open(1, 20);
    // The 20 pixels leave room for a title bar on the laptop screen.
    EXPECT_LE(w.minimumWidth(), test::kLaptopScreen.width());
    EXPECT_LE(w.minimumHeight() + 20, test::kLaptopScreen.height());
    w.resize(w.minimumSize());
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::MadeExactly);
    QApplication::processEvents();
    // At the minimum size the results scroll up and down but never sideways.
    EXPECT_TRUE(w.resultArea()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(w.resultArea()->horizontalScrollBar()->isVisible());
    QWidget* results = w.resultArea()->widget();
    // Controls inside the results area may scroll out of sight, so only those outside it must be
    // whole and inside the window.
    for (QWidget* c : test::VisibleControls(&w)) {
        if (results->isAncestorOf(c)) continue;
        for (const std::string& p : test::CaptionProblems(c)) ADD_FAILURE() << p;
        if (!w.rect().contains(test::RectIn(c, &w))) ADD_FAILURE() << test::WidgetName(c) << ": cut off";
    }
    // What scrolls is laid out whole.
    for (const std::string& p : test::LayoutProblems(results)) ADD_FAILURE() << p;
}

// With every hand random (a first start's hands) the Accept grid has a
// column for each of South's twenty-odd point counts, more than its box
// shows: it scrolls them under its title row. At every size from the
// smallest up and in every language, that title row and the grid's scroll
// bar are in sight at once, or every column fits.
TEST_F(MainWindowLayoutTest, TheAcceptGridsTitleRowAndScrollBarAreInSightAtOnce) {
    // With 40 deals and every hand random, South has enough point counts for the Accept grid to
    // need many columns.
    TVMMainUnit& w = open(1, 40);
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_FALSE(state->Run.ResultsStale);
    BiddingPages& pages = *w.biddingPages();
    pages.tab()->setCurrentIndex(BiddingPages::Accept);
    TBridgeGrid* grid = pages.grid(BiddingPages::Accept);
    // With fewer columns nothing would scroll and the checks below would prove nothing.
    ASSERT_GE(grid->ColCount(), 15) << "too few of South's point counts to need scrolling";
    // Sizes run from 800 x 600 up to a laptop screen's width, with the default size among them.
    const std::array<QSize, 6> sizes{QSize(800, 600), QSize(800, 640), QSize(805, 704), kDefaultSize,
                                     QSize(1000, 700), QSize(1366, 728)};
    for (std::size_t item = 0; item < kMenuLanguages.size(); ++item) {
        // Each language item is triggered in turn; the Accept page must stay current across the
        // change.
        w.languageItem(static_cast<int>(item))->trigger();
        ASSERT_EQ(pages.tab()->currentIndex(), BiddingPages::Accept);
        for (const QSize& size : sizes) {
            w.resize(size);
            QApplication::processEvents();
            const std::string at = std::string(kMenuLanguages[item].code) + " at " + std::to_string(size.width()) +
                                   " x " + std::to_string(size.height());
            QWidget* view = w.resultArea()->viewport();
            // The results scrolled as far as the title row needs.
            w.resultArea()->ensureWidgetVisible(grid->horizontalHeader(), 0, 0);
            QApplication::processEvents();
            // The title row's rectangle, in the result area's viewport coordinates.
            const QRect title(grid->horizontalHeader()->mapTo(view, QPoint(0, 0)), grid->horizontalHeader()->size());
            EXPECT_TRUE(view->rect().contains(title)) << at << ": the title row is out of sight";
            QScrollBar* bar = grid->horizontalScrollBar();
            if (bar->isVisible()) {
                const QRect shown(bar->mapTo(view, QPoint(0, 0)), bar->size());
                EXPECT_TRUE(view->rect().contains(shown)) << at << ": the scroll bar is out of sight with the title row";
            } else {
                // Without a scroll bar, the last column's right edge must lie within the grid's
                // viewport.
                const int last = grid->ColCount() - 1;
                EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width())
                    << at << ": a column is cut and there is no scroll bar";
            }
            // At 800 x 600 the columns cannot all fit, so the grid's own scroll bar must show.
            if (size == sizes.front()) {
                EXPECT_TRUE(bar->isVisible()) << at;
            }
            // The grid scrolls its columns itself; the whole result area never scrolls sideways.
            EXPECT_FALSE(w.resultArea()->horizontalScrollBar()->isVisible()) << at;
        }
    }
}

// The screens a user opens the window on: the window's first size where
// there is room for it, the whole available area of a laptop's screen where
// there is not; and the window made as small as it goes.
struct ScreenCase {
    // Used in failure messages and in the test names.
    const char* name;
    // The screen's available area; MainScreen in the options file is placed inside it.
    QRect area;
    // When set, the window is shrunk to its minimum size once shown.
    bool minimum = false;
};
// The minimum case opens on the desk screen and then shrinks the window.
const std::array<ScreenCase, 3> kScreens{{{"desk", test::kDeskScreen, false},
                                          {"laptop", test::kLaptopScreen, false},
                                          {"minimum", test::kDeskScreen, true}}};

// Parameters are a language index, 0 to 5, into kMenuLanguages and a screen index, 0 to 2, into
// kScreens.
class WindowInEveryLanguage : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
    }
    const MenuLanguage& language() const { return kMenuLanguages[static_cast<std::size_t>(std::get<0>(GetParam()))]; }
    const ScreenCase& screen() const { return kScreens[static_cast<std::size_t>(std::get<1>(GetParam()))]; }

    // The window opened as at a first start on the screen (the options' first
    // rectangle, where that screen holds it), to compare the classic
    // invitation, 2NT, with game, 3NT.
    TVMMainUnit& open() {
        // MainScreen is offset from the screen's top-left corner so the window opens on that
        // screen; 1362 - 557 gives the default width of 805.
        const QRect& a = screen().area;
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI")
            << "[Options]\nLanguage=" << language().index << "\nPgmType=0\nDeals=20\nVul=3\nMainScreen="
            << a.x() + 557 << "," << a.y() + 58 << "," << a.x() + 1362 << "," << a.y() + 696
            << "\n[Contracts]\nABox=2NN\nBBox=3NN\n";
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Shrinking happens after show, so the window first opens at its first size.
        if (screen().minimum) window->resize(window->minimumSize());
        QApplication::processEvents();
        return *window;
    }
    void expectWholeLayout(const std::string& where) {
        QApplication::processEvents();
        const std::string at = std::string(language().code) + ", " + screen().name + ", " + where;
        for (const std::string& problem : test::ScreenProblems(window.get())) ADD_FAILURE() << at << ": " << problem;
        // Scrolling sideways fails at every size, the minimum one included.
        if (window->resultArea()->horizontalScrollBar()->isVisible()) ADD_FAILURE() << at << ": the results scroll sideways";
        // Above the minimum size the whole window must lay out correctly and the results must not
        // scroll at all.
        if (!screen().minimum) {
            for (const std::string& problem : test::LayoutProblems(window.get())) ADD_FAILURE() << at << ": " << problem;
            if (window->resultArea()->verticalScrollBar()->isVisible()) ADD_FAILURE() << at << ": the results scroll";
            return;
        }
        // The smallest window: the controls above the results stay whole,
        // the results scroll up and down and are laid out whole.
        QWidget* results = window->resultArea()->widget();
        for (QWidget* c : test::VisibleControls(window.get())) {
            if (results->isAncestorOf(c)) continue;
            for (const std::string& p : test::CaptionProblems(c)) ADD_FAILURE() << at << ": " << p;
            if (!window->rect().contains(test::RectIn(c, window.get())))
                ADD_FAILURE() << at << ": " << test::WidgetName(c) << ": cut off";
        }
        for (const std::string& problem : test::LayoutProblems(results)) ADD_FAILURE() << at << ": " << problem;
    }
    // Where the controls above the results stand.
    std::vector<QRect> topControls() const {
        std::vector<QRect> places;
        QWidget* w = window.get();
        places.push_back(test::RectIn(window->tabControl(), w));
        // Seats North to West are taken as consecutive values.
        for (int seat = North; seat <= West; ++seat) places.push_back(test::RectIn(window->handPanel(seat), w));
        for (QWidget* block : {window->runOptions()->choicesBlock(), window->runOptions()->startBlock(),
                               window->runOptions()->reportBlock(), window->runOptions()->progressBlock()})
            places.push_back(test::RectIn(block, w));
        return places;
    }
    // Esc during a run: its notice shows whole, and nothing above the results moves.
    void expectEscNoticeInPlace() {
        // Set inside the queued lambda; false afterwards means it never ran or the notice was not
        // shown.
        bool seen = false;
        // A zero-delay timer queues the checks, so they run from the events handled after the
        // click below has started the run.
        QTimer::singleShot(0, window.get(), [&] {
            QApplication::processEvents();
            const std::vector<QRect> before = topControls();
            // Esc is sent to the deal-number field while the run is going.
            QTest::keyClick(window->runOptions()->dealNumber(), Qt::Key_Escape);
            QApplication::processEvents();
            // The notice counts as seen only when the action label shows the run's stopping text.
            seen = window->runOptions()->actionLabel()->isVisible() &&
                   window->runOptions()->actionLabel()->text().toStdString() == state->RunMessages.stopping;
            // The notice must not move anything above the results.
            EXPECT_EQ(topControls(), before) << language().code << ", " << screen().name << ": the controls moved";
            expectWholeLayout("the Esc notice");
        });
        QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
        EXPECT_TRUE(seen) << "no Esc notice";
        // The stopped run leaves one message, cleared so that later checks for no messages hold.
        EXPECT_EQ(messages.shown.size(), 1u);
        messages.shown.clear();
    }

    test::TempDir data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_P(WindowInEveryLanguage, EveryPageShowsWholeBeforeAndAfterARun) {
    // Cases whose screen the platform does not offer are skipped, not failed.
    if (!test::ScreenWithArea(screen().area)) GTEST_SKIP() << "the platform has no such screen (tests/app/main.cpp)";
    TVMMainUnit& w = open();
    // Minimum: the minimum size; desk: the default size; laptop: the window frame fills the
    // screen's height.
    if (screen().minimum) EXPECT_EQ(w.size(), w.minimumSize());
    else if (screen().area == test::kDeskScreen) EXPECT_EQ(w.size(), kDefaultSize);
    else EXPECT_EQ(w.frameGeometry().height(), screen().area.height());

    // Thirteen leads fill the lead grid to its most rows.
    ThirteenLeads(*state);
    w.ShowHandSummaries();
    expectWholeLayout("opening leads before the run");
    // Esc is checked on the leads page before the full run.
    expectEscNoticeInPlace();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    // 13 leads plus the title row.
    ASSERT_EQ(w.leadsPage()->leadGrid()->RowCount(), 14);
    expectWholeLayout("opening leads after the run");

    w.tabControl()->setCurrentIndex(TVMMainUnit::BiddingDecisions);
    state->Conditions[North].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}, {16, "5+"}})};
    // ThirteenLeads turned South's patterns off; they are turned back on for the bidding run.
    state->Conditions[South].UsesPatterns = true;
    state->Conditions[South].PatternStrings = {Pattern({{2, "8-9"}})};
    w.ShowHandSummaries();
    const std::array<const char*, 5> pages{"Made exactly", "Made at least", "Compare Bids", "Invite", "Accept"};
    auto everyPage = [&](const std::string& when) {
        for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
            w.biddingPages()->tab()->setCurrentIndex(page);
            // A page the tab does not switch to is skipped rather than checked.
            if (w.biddingPages()->tab()->currentIndex() == page)
                expectWholeLayout(when + ", page " + pages[static_cast<std::size_t>(page)]);
        }
    };
    everyPage("bidding decisions before the run");
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_TRUE(state->Run.DealsReady);
    everyPage("after Create Deals");
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_FALSE(state->Run.ResultsStale);
    everyPage("after Analyze");
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    w.biddingPages()->gameTry()->button(1)->click();
    expectWholeLayout("short-suit game try");
    // Only the laptop case is also checked with less height.
    if (screen().area == test::kLaptopScreen) {
        // The same screen under a window manager's title bar of 20 pixels.
        w.resize(w.width(), screen().area.height() - 20);
        everyPage("under a title bar");
    }
}

// Six languages times three screens gives 18 cases, each named by the language code, an underscore
// and the screen name.
INSTANTIATE_TEST_SUITE_P(SixLanguagesThreeSizes, WindowInEveryLanguage,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Range(0, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
                             return std::string(kMenuLanguages[static_cast<std::size_t>(std::get<0>(param.param))].code) +
                                    "_" + kScreens[static_cast<std::size_t>(std::get<1>(param.param))].name;
                         });

}  // namespace
}  // namespace vm
