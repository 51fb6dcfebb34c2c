/*
 * Runs the opening-lead analysis end to end through a RunController and a window without widgets.
 * CreateDealsBtnClick deals in batches, and the window's getBestLeads passes the controller to
 * LeadRun::GetBestLeads. The tests then check how the run ended, the leads and progress reported
 * through the run's hooks, the labels left showing, and the rows written to the work database. The
 * fixture fixes the random seed, South's cards and the lead contract, so these results repeat from
 * run to run. The second test presses escape part way through a run, to show that only fully
 * solved batches are kept.
 */
#include "app/logic/LeadRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/logic/RunController.h"
#include "app/logic/RunWindow.h"
#include "engine/PatternMatch.h"
#include "storage/BridgeINIunit.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

using test::GameRow;
using test::Rows;

// A window without widgets whose lead page is the lead run: the run
// controller reaches the analysis through getBestLeads as in the program.
class LeadWindow : public test::QuietRunWindow {
public:
    // Holds references only, so the state and the lead run must outlive the window; the fixture
    // declares both before it, so they are built first and destroyed last.
    LeadWindow(AppState& state, LeadRun& leads) : state_(state), leads_(leads) {}

    std::string dealNumber = "30";
    std::map<RunLabel, std::string> labels;
    std::function<void(int)> onProgress;
    int closeResultsCount = 0;
    LeadRunEnd end{};

    std::string dealNumberText() override { return dealNumber; }
    void setProgress(int position) override {
        // Positions of zero or below never reach the hook, so a test acts only on real progress.
        if (onProgress && position > 0) onProgress(position);
    }
    // The map mirrors which labels are visible: showing inserts or overwrites, hiding erases, and
    // the colour argument is ignored, so count() tells whether a label is up.
    void showLabel(RunLabel label, const std::string& text, std::uint32_t) override { labels[label] = text; }
    void hideLabel(RunLabel label) override { labels.erase(label); }
    void getBestLeads(RunController& run) override { end = leads_.GetBestLeads(run, *this); }
    void closeResults() override {
        ++closeResultsCount;
        CloseResults(*state_.BridgeINI, RunWideColumnsFrom(state_));
    }

private:
    AppState& state_;
    LeadRun& leads_;
};

class LeadRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The solver library must load (0 is asserted as success) before any run, and the data
        // folder is a temporary one. The seed 777 makes the dealt deals, and so the expected leads
        // and progress, repeatable.
        ASSERT_EQ(solver.LoadSolverLibrary(messages), 0);
        ASSERT_TRUE(state.SetDataFolder(dir.path().string()));
        state.Random.seed(777);
        state.Opts.PgmType = 0;
        state.Opts.Contracts[LeadContractBox] = {4, spade, East, 0};
        state.Opts.Vul = VulEW;
        // South: spades 432, hearts 8765, diamonds JT9, clubs AKQ.
        state.Conditions[South].UsesPatterns = false;
        state.Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
        Diagnostics diagnostics;
        for (int seat = North; seat <= West; ++seat)
            ASSERT_TRUE(LoadHandPatterns(state.Conditions[seat], state.Hands[seat], diagnostics));
        leads.ShowLeads = [this](const std::vector<std::string>& list) { shownLeads = list; };
        leads.ShowProgress = [this](const LeadAnalysis& a) { progress.push_back(a.SolvedDeals()); };
    }

    test::TempDir dir;
    test::RecordingMessages messages;
    // Members are declared in the order they depend on each other: state uses messages, leads uses
    // state and solver, and the window uses state and leads.
    AppState state{messages};
    SolverLink solver;
    LeadRun leads{state, solver};
    LeadWindow window{state, leads};
    std::vector<std::string> shownLeads;
    std::vector<int> progress;
};

TEST_F(LeadRunTest, CreateDealsRunsTheLeadsEndToEnd) {
    RunController controller(state, window);
    controller.CreateDealsBtnClick();
    EXPECT_TRUE(messages.shown.empty()) << testing::PrintToString(messages.shown);
    EXPECT_EQ(window.end, LeadRunEnd::Completed);
    EXPECT_EQ(shownLeads, (std::vector<std::string>{"A!C", "J!D", "8!H", "4!S"}));
    // 30 deals in batches of 20 report once after 20 and again after the remaining 10.
    EXPECT_EQ(progress, (std::vector<int>{20, 30}));
    EXPECT_EQ(state.Run.DealCount, 30);
    EXPECT_EQ(state.Run.LeadDealID, 30);
    EXPECT_TRUE(window.labels.count(RunLabel::PlayTime));  // a complete run's rate

    const auto rows = Rows(state.WorkDatabaseFile);
    ASSERT_EQ(rows.size(), 30u);
    for (const GameRow& row : rows) {
        EXPECT_EQ(row.event, "Vellomar");
        EXPECT_EQ(row.north, "North ");
        EXPECT_EQ(row.patNo, "1~1~0~1");  // South holds cards, no pattern
        // South holds the fixed cards in every deal.
        DealHoldings h;
        ASSERT_TRUE(ParseFullDeal(row.deal, h));
        EXPECT_EQ(h[South], (std::array<Holding, 4>{0x7000u, 0xE00u, 0x1E0u, 0x1Cu}));
    }
    EXPECT_EQ(leads.Analysis().StoredRows().size(), 30u);
}

TEST_F(LeadRunTest, EscInTheThirdBatchKeepsTheTwoSolvedBatches) {
    RunController controller(state, window);
    window.dealNumber = "100";  // batches of 20
    // The 47th deal falls inside the third batch (deals 41 to 60). At that point the hook passes
    // 27 to LoopEscape, which stops the run.
    window.onProgress = [&](int dealt) {
        if (dealt == 47) controller.LoopEscape(27);
    };
    controller.CreateDealsBtnClick();
    EXPECT_EQ(window.end, LeadRunEnd::Stopped);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Processing terminated"});
    // Only the two batches finished before the stop report progress; the 7 deals already dealt in
    // the third batch are dropped.
    EXPECT_EQ(progress, (std::vector<int>{20, 40}));
    EXPECT_EQ(state.Run.DealCount, 40);  // the deals solved, not the 47 dealt
    EXPECT_EQ(state.Run.LeadDealID, 40);
    EXPECT_EQ(leads.Analysis().SolvedDeals(), 40);
    const auto rows = Rows(state.WorkDatabaseFile);
    ASSERT_EQ(rows.size(), 40u);
    for (const GameRow& row : rows) EXPECT_EQ(row.event, "Vellomar - Opening Leads");
    EXPECT_FALSE(window.labels.count(RunLabel::PlayTime));
}

}  // namespace
}  // namespace vm
