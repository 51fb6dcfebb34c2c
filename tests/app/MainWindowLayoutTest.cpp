// The main window at its default size, laid out as the user sees it after a
// run: every result readable without scrolling, nothing covering anything.
#include <QApplication>
#include <QButtonGroup>
#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "logic/AppTestSupport.h"
#include "LayoutCheck.h"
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

class MainWindowLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
    }
    TVMMainUnit& open(int programType, int deals) {
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI")
            << "[Options]\nPgmType=" << programType << "\nDeals=" << deals << "\nVul=3\n";
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }
    // What the user would find wrong, each reported where it was seen.
    void expectWholeLayout(const std::string& where) {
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
    HandConditions& south = state.Conditions[South];
    south.UsesPatterns = false;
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
    ASSERT_TRUE(state->Run.DealsReady);
    expectWholeLayout("after Create Deals");
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_FALSE(state->Run.ResultsStale);
    const std::array<const char*, 5> pages{"Made exactly", "Made at least", "Compare Bids", "Invite", "Accept"};
    for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
        w.biddingPages()->tab()->setCurrentIndex(page);
        ASSERT_EQ(w.biddingPages()->tab()->currentIndex(), page);
        expectWholeLayout(std::string("page ") + pages[static_cast<std::size_t>(page)]);
    }
    // Each game try's choices, whichever is chosen.
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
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

}  // namespace
}  // namespace vm
