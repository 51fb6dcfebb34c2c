/*
 * Tests two things: trick tables built from a histogram of trick counts indexed by seat, strain
 * and tricks, and the slam-try table computed over deals stored in a temporary database. The exact
 * and at-least tables turn counts into percentage strings and mark the trick rows of the two
 * contracts given. SlamTryTest writes five deals and stores their double-dummy results. It then
 * checks SlamTry's sums against scores recomputed from each deal's stored table.
 */
#include "app/logic/TrickTables.h"

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/logic/RunWindow.h"
#include "engine/Scoring.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

const ContractCode k3S = MakeContractCode(3, spade, 0);
const ContractCode k4S = MakeContractCode(4, spade, 0);

TEST(TrickTables, PercentagesPadToSixBeforeThePercentSign) {
    TrickHistogram h{};
    h[South][spade][10] = 2513;
    h[South][spade][9] = 7487;
    // 2513 of 10000 deals gives 25.13, padded to six characters with a leading space. A cell that
    // no deal reaches holds a single space.
    const TrickTable exact = ExactTable(h, South, 10000, k3S, k4S);
    EXPECT_EQ(exact.cells[10][spade], " 25.13%");
    EXPECT_EQ(exact.cells[9][spade], " 74.87%");
    EXPECT_EQ(exact.cells[11][spade], " ");
    EXPECT_EQ(exact.cells[10][heart], " ");
    // At-least row 9 adds rows 9 and up, 7487 + 2513 = 10000, so it reads "100.00%", which fills
    // the width with no padding.
    const TrickTable atLeast = AtLeastTable(h, South, 10000, k3S, k4S);
    EXPECT_EQ(atLeast.cells[0][spade], "100.00%");
    EXPECT_EQ(atLeast.cells[9][spade], "100.00%");
    EXPECT_EQ(atLeast.cells[10][spade], " 25.13%");
    EXPECT_EQ(atLeast.cells[11][spade], " ");
}

TEST(TrickTables, TheTricksEachContractNeedsAreMarkedWhoeverDeclares) {
    const TrickHistogram h{};
    for (int declarer = North; declarer <= West; ++declarer) {
        // Each table must mark only two cells, nine and ten tricks in spades, whatever the
        // declarer seat.
        for (const TrickTable& t : {ExactTable(h, declarer, 10, k3S, MakeContractCode(4, spade, 1)),
                                    AtLeastTable(h, declarer, 10, k3S, k4S)}) {
            int marked = 0;
            for (int tricks = 0; tricks < 14; ++tricks)
                for (int s = 0; s < 5; ++s) marked += t.marked[tricks][s];
            EXPECT_EQ(marked, 2);
            EXPECT_TRUE(t.marked[9][spade]);
            EXPECT_TRUE(t.marked[10][spade]);
        }
    }
    // Rows below seven tricks are the code of a pass and never marked.
    const TrickTable low = ExactTable(h, North, 10, kPassCode, MakeContractCode(1, club, 0));
    // One club needs seven tricks, so row 7 is its mark.
    EXPECT_TRUE(low.marked[7][club]);
    for (int tricks = 0; tricks < 7; ++tricks)
        for (int s = 0; s < 5; ++s) EXPECT_FALSE(low.marked[tricks][s]);
}

TEST(TrickTables, NoDealsNoFigures) {
    TrickHistogram h{};
    h[North][NT][7] = 3;
    // A deal count of zero leaves the cell blank even though the histogram holds counts.
    EXPECT_EQ(ExactTable(h, North, 0, k3S, k4S).cells[7][NT], " ");
}

using NoWindow = test::QuietRunWindow;

class SlamTryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp must finish before tricks() runs, because StoreDD writes the OptimumResultTable
        // column that tricks() reads.
        ASSERT_EQ(state.Solver.LoadSolverLibrary(messages), 0);
        state.BridgeINI = std::make_unique<TBridgeINI>((dir / "slam.sql").string(), false, messages, state.Hands);
        const char* deals[] = {
            // North without the heart queen (all spades), then four with it.
            "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
            "N:.AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432 AKQJT98765432...",
            "N:T987.AKQJ.432.AK 6543.T98.AKQ.QJT AKQJ.765.JT9.987 2.432.8765.65432",
            "N:AKQ.AKQ.AKQ.AKQJ JT98.JT9.JT9.T98 765.876.876.7654 432.5432.5432.32",
            "N:AK32.QJ4.T98.765 QJT9.AK3.765.432 8765.T98.AKQ.JT9 4.7652.J432.AKQ8",
        };
        ASSERT_NO_FATAL_FAILURE(test::WriteDeals(*state.BridgeINI, messages, deals));
        ASSERT_TRUE(analysis.StoreDD());
    }
    // Reads the stored double-dummy table of deal id and takes the trick count for seat and strain
    // from it. A missing row fails the test.
    int tricks(int id, int seat, int strain) {
        TFillRecord deal(messages);
        SqlStatement st(state.BridgeINI->Connection(), "SELECT OptimumResultTable FROM Game WHERE ID=?1");
        st.bind(1, static_cast<std::int64_t>(id));
        EXPECT_TRUE(st.step());
        deal.OptimumResultTable = st.columnText(0);
        return deal.DDTableEntry(seat, strain);
    }

    test::TempDir dir;
    test::RecordingMessages messages;
    AppState state{messages};
    NoWindow window;
    BiddingAnalysis analysis{state, window};
};

TEST_F(SlamTryTest, WithNoKeysAskedForEveryDealReachesB) {
    const AnalysisContracts c{{MakeContractCode(4, heart, 0), North}, {MakeContractCode(6, heart, 0), North}};
    // With no keys asked, no deal stops in 5H, so that row shows only zeros and rows 3 and 5
    // repeat row 1.
    const SlamTable t = SlamTry(state, c, 5, {}, SlamChoice{0, false}, "4!H N", analysis.Texts);
    ASSERT_TRUE(t.filled);
    EXPECT_EQ(t.titles[1], "Blast to 6!H");
    EXPECT_EQ(t.titles[4], "     5!H");
    EXPECT_EQ(t.impsTitle, "IMPs vs. 4!H N");
    const std::array<std::string, 5> empty{"0", "0%", "0", "0.00", "0.00"};
    EXPECT_EQ(t.cells[4], empty);
    EXPECT_EQ(t.cells[3], t.cells[1]);
    EXPECT_EQ(t.cells[5], t.cells[1]);
    EXPECT_EQ(t.sums[0].impsA, 0);
    EXPECT_EQ(t.sums[1].deals, 5);
}

TEST_F(SlamTryTest, WithoutTheTrumpQueenNorthStopsOneLevelLower) {
    const AnalysisContracts c{{MakeContractCode(4, heart, 0), North}, {MakeContractCode(6, heart, 0), North}};
    // Deal 1 lacks the heart queen and stops in 5H; the other four go on to 6H.
    const SlamTable t = SlamTry(state, c, 5, {}, SlamChoice{0, true}, "4!H N", analysis.Texts);
    ASSERT_TRUE(t.filled);
    EXPECT_EQ(t.sums[4].deals, 1);
    EXPECT_EQ(t.sums[5].deals, 4);
    // The expected score is recomputed from deal 1's stored trick count.
    const int five = ContractScore(MakeContractCode(5, heart, 0), North, tricks(1, North, heart), false);
    EXPECT_EQ(t.sums[4].scores, five);
    std::int64_t six = 0;
    for (int id = 2; id <= 5; ++id)
        six += ContractScore(MakeContractCode(6, heart, 0), North, tricks(id, North, heart), false);
    EXPECT_EQ(t.sums[5].scores, six);
    // Row 3 holds the total of the 5H deal and the four 6H deals.
    EXPECT_EQ(t.sums[3].scores, five + six);
    EXPECT_EQ(t.cells[4][0], "1");
    EXPECT_EQ(t.cells[4][2], std::to_string(five)) << "one deal divides by one";
}

}  // namespace
}  // namespace vm
