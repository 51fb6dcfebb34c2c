/*
 * Tests how the bidding controller fills the bidding pages' result grids from two deals written to
 * a temporary deal store. A fixture wires the state, a stub run window, a run controller and the
 * pages into one controller. SetUp loads the solver, writes the deals, marks them ready and sets
 * both contract boxes to spade contracts. The tests then check four things: stale results fill
 * nothing, Analyze fills only the page shown, Esc during the double-dummy pass keeps results
 * stale, and a trump mismatch puts an alert in the result text.
 */
#include "app/BiddingController.h"

#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "logic/AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/BiddingPages.h"
#include "app/logic/RunController.h"
#include "app/logic/RunWindow.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"

namespace vm {
namespace {

// Stands in for the run window. processEvents runs a hook the test may set, so a test can act in
// the middle of a run. Only the Result label's text is kept for checks.
class PagesWindow : public test::QuietRunWindow {
public:
    std::function<void()> onEvents;
    std::string resultText;
    void processEvents() override {
        if (onEvents) onEvents();
    }
    void showLabel(RunLabel label, const std::string& text, std::uint32_t) override {
        if (label == RunLabel::Result) resultText = text;
    }
};

class BiddingControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test analyzes, so the solver must load; a return of 0 is what the fixture requires
        // to go on.
        ASSERT_EQ(state.Solver.LoadSolverLibrary(messages), 0);
        // The deal store sits in the fixture's temporary folder, so each test sees only the two
        // deals written below.
        state.BridgeINI = std::make_unique<TBridgeINI>((dir / "pages.sql").string(), false, messages, state.Hands);
        const char* deals[] = {
            "N:AK32.QJ4.T98.765 QJT9.AK3.765.432 8765.T98.AKQ.JT9 4.7652.J432.AKQ8",
            "N:T987.AKQJ.432.AK 6543.T98.AKQ.QJT AKQJ.765.JT9.987 2.432.8765.65432",
        };
        ASSERT_NO_FATAL_FAILURE(test::WriteDeals(*state.BridgeINI, messages, deals));
        // Marks both deals as made and ready, as a deal run would, so Analyze has deals to work
        // on.
        state.Run.DealCount = state.Run.NumDeals = 2;
        state.Run.DealsReady = true;
        // Box A holds 3 spades and box B 4 spades; the compare page later titles its rows and
        // columns with 3!S from these.
        pages.aBox()->SetLev(3);
        pages.aBox()->SetTrp(spade);
        pages.bBox()->SetLev(4);
        pages.bBox()->SetTrp(spade);
        pages.resize(900, 500);
        pages.setAcceptEnabled(false);  // as the window starts
    }
    // True if any data cell has non-blank text. Row 0 and column 0 are headings and are skipped,
    // so a grid with only its titles counts as empty.
    bool filled(BiddingPages::Page page) {
        TBridgeGrid* grid = pages.grid(page);
        for (int r = 1; r < grid->RowCount(); ++r)
            for (int c = 1; c < grid->ColCount(); ++c)
                if (!grid->Cells(c, r).trimmed().isEmpty()) return true;
        return false;
    }

    test::TempDir dir;
    test::RecordingMessages messages;
    AppState state{messages};
    // Members are built in declaration order: state before the window, the run controller over
    // both, and the controller last over all four.
    PagesWindow window;
    RunController run{state, window};
    BiddingPages pages;
    BiddingController controller{state, window, run, pages};
};

TEST_F(BiddingControllerTest, StaleResultsFillNothingAndAnalyzeFillsOnlyTheActivePage) {
    pages.tab()->setCurrentIndex(BiddingPages::MadeExactly);
    controller.TabChange();
    EXPECT_FALSE(filled(BiddingPages::MadeExactly));

    controller.AnalyzeBtnClick();
    // No message may be shown; if one was, front() puts the first into the failure text.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_FALSE(state.Run.ResultsStale);
    EXPECT_TRUE(filled(BiddingPages::MadeExactly));
    EXPECT_FALSE(filled(BiddingPages::MadeAtLeast));
    EXPECT_FALSE(filled(BiddingPages::CompareBids));
    // Column 0 of row 11 reads 10, so on this page a row's heading is one less than its row index.
    EXPECT_EQ(pages.grid(BiddingPages::MadeExactly)->Cells(0, 11), "10");
    // Colour rows are indexed as 1 plus the strain. With both boxes in spades, the spade cells at
    // 10 and 11 are marked, while the heart cell at 10 keeps the info background.
    EXPECT_EQ(state.CellColours[1 + spade][10], BiddingController::kMarkedCell);
    EXPECT_EQ(state.CellColours[1 + spade][11], BiddingController::kMarkedCell);
    EXPECT_EQ(state.CellColours[1 + heart][10], BiddingController::kInfoBackground);
    EXPECT_TRUE(pages.banner(BiddingPages::MadeExactly)->text().contains(QStringLiteral("Trump")));

    pages.tab()->setCurrentIndex(BiddingPages::CompareBids);
    controller.TabChange();
    TBridgeGrid* sac = pages.grid(BiddingPages::CompareBids);
    // Row 1 holds box A's 3!S, and column 3 compares IMPs against that same contract, so their
    // crossing reads 0.00.
    EXPECT_EQ(sac->Cells(0, 1), "3!S");
    EXPECT_EQ(sac->Cells(3, 0), "IMPs vs. 3!S");
    EXPECT_EQ(sac->Cells(3, 1), "  0.00");
    EXPECT_TRUE(sac->Cells(1, 3).endsWith('%'));

    // A new run makes the results stale again: switching pages fills nothing.
    state.Run.ResultsStale = true;
    controller.ClearAllGrids();
    pages.tab()->setCurrentIndex(BiddingPages::MadeAtLeast);
    controller.TabChange();
    EXPECT_FALSE(filled(BiddingPages::MadeAtLeast));
    EXPECT_FALSE(filled(BiddingPages::CompareBids));
}

TEST_F(BiddingControllerTest, DeclarerChoiceSelectsTheRowsOfThatSeat) {
    pages.tab()->setCurrentIndex(BiddingPages::MadeAtLeast);
    controller.AnalyzeBtnClick();
    TBridgeGrid* grid = pages.grid(BiddingPages::MadeAtLeast);
    EXPECT_EQ(grid->Cells(1 + NT, 1), "100.00%");
    const QString north = grid->Cells(1 + spade, 10);
    // Choosing East and refreshing the page changes the spade cell at row 10, since the rows then
    // come from East as declarer.
    pages.setDeclarer(BiddingPages::MadeAtLeast, East);
    controller.TabChange();
    EXPECT_NE(grid->Cells(1 + spade, 10), north);
}

TEST_F(BiddingControllerTest, EscDuringTheDoubleDummyPassKeepsTheResultsStale) {
    pages.tab()->setCurrentIndex(BiddingPages::MadeExactly);
    // 27 is passed as the key code for Esc. The hook fires as soon as the run processes events, so
    // the pass is cut short before any result is kept.
    window.onEvents = [this] { run.LoopEscape(27); };
    controller.AnalyzeBtnClick();
    EXPECT_TRUE(state.Run.ResultsStale);
    EXPECT_FALSE(filled(BiddingPages::MadeExactly));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back(), "DD calculations terminated");
    EXPECT_FALSE(state.Run.RunInProgress);
}

TEST_F(BiddingControllerTest, WithoutAnInviteFillerTheAcceptPageStaysDisabled) {
    pages.tab()->setCurrentIndex(BiddingPages::Invite);
    // Analysis on the invite page clears ResultsStale, yet it leaves Accept disabled and the
    // exactly page empty.
    controller.AnalyzeBtnClick();
    EXPECT_FALSE(state.Run.ResultsStale);
    EXPECT_FALSE(pages.tab()->isTabEnabled(BiddingPages::Accept));
    EXPECT_FALSE(filled(BiddingPages::MadeExactly));
}

TEST_F(BiddingControllerTest, TrumpMismatchAlert) {
    // North evaluates in hearts while both contracts are in spades, and NorthHasContracts is
    // cleared. The result text must then start with the alert; with North back on spades it stays
    // empty.
    state.Hands[North].EvalTrump = heart;
    state.NorthHasContracts = false;
    controller.AnalyzeBtnClick();
    EXPECT_EQ(window.resultText.rfind("Alert: North's total points based on ", 0), 0u) << window.resultText;
    window.resultText.clear();
    state.Hands[North].EvalTrump = spade;
    controller.AnalyzeBtnClick();
    EXPECT_TRUE(window.resultText.empty());
}

}  // namespace
}  // namespace vm
