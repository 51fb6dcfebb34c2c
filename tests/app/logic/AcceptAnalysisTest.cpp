/*
 * Tests how the best threshold for North to accept an invitation is found, how the accept grid
 * page is built from the deals, and how deals are read from a work database. Each AcceptDeal holds
 * North's value, South's value and three scores: A, W when North declines and B when he accepts.
 * Every deal is scored against A. BestAcceptAtLeast and BestAcceptAtMost are checked against a
 * brute-force search over tenths. AcceptTable's sums are checked against adding deal by deal.
 * AcceptAnalysis is run with a counting window, which shows that the window gets to answer and
 * that Esc leaves the page unfilled.
 */
#include "app/logic/AcceptAnalysis.h"

#include <gtest/gtest.h>

#include <functional>

#include "AppTestSupport.h"
#include "app/logic/AppState.h"
#include "engine/Scoring.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

// Settings for a one-deal page. The kind picks strength or LTC, and the caption follows it. Tests
// that need a real count set dealCount themselves, since a count of 0 leaves the table unfilled.
AcceptSettings Settings(int kind, int data = adIMPs) {
    AcceptSettings s;
    s.kind = kind;
    s.data = data;
    s.dealCount = 1;
    s.bText = "4!S";
    s.caption = kind == gtLTC ? "LTC" : "Total Points";
    return s;
}

// The best threshold by brute force over every tenth in the range, measured
// as the grid measures it: B's IMPs against A when North accepts, W's when
// he declines.
double BruteForceBest(const std::vector<AcceptDeal>& deals, bool atMost) {
    // The search covers North's lowest to highest value in tenths. For GoodFromEleventHalf, 8.12
    // and 15.99 give tenths 81 to 160.
    double lo = 1e9, hi = -1e9;
    for (const AcceptDeal& d : deals) {
        lo = std::min(lo, d.pts);
        hi = std::max(hi, d.pts);
    }
    const int first = static_cast<int>(std::lround(lo * 10)), last = static_cast<int>(std::lround(hi * 10));
    double best = 0, bestAverage = -1e9;
    for (int i = first; i <= last; ++i) {
        const double t = i / 10.0;
        double sum = 0;
        for (const AcceptDeal& d : deals) {
            // atMost is the LTC case, where fewer losers means a stronger hand, so North accepts
            // at or below the threshold.
            const bool accepts = atMost ? d.pts <= t : d.pts >= t;
            sum += PointsToIMPs((accepts ? d.b : d.w) - d.a);
        }
        // Averages are rounded to two places before they are compared. Thresholds that differ only
        // beyond that count as equal, so the tie rule below decides between them.
        const double average = RoundHalfAway(sum / static_cast<double>(deals.size()), 2);
        // The smallest (at least) or the largest (at most) of equal thresholds.
        if (average > bestAverage || (atMost && average == bestAverage)) {
            bestAverage = average;
            best = t;
        }
    }
    return best;
}

// North gains by accepting with 11.5 or more and loses below.
std::vector<AcceptDeal> GoodFromEleventHalf() {
    // Fields are pts, South, A, W, B. At 11.5 the deals 11.5, 13.0 and 15.99 accept for B minus A
    // of 280, 250 and 280, and the declines give W minus A of 0. At 11.4 the 11.45 deal also
    // accepts at -240. At 11.6 the 11.5 deal gives up its 280.
    return {
        {8.12, 10, 140, 140, -50},   {11.45, 12, 140, 140, -100}, {11.5, 12, 140, 140, 420},
        {13.0, 9, 170, 170, 420},    {15.99, 14, 170, 170, 450},
    };
}

TEST(AcceptAnalysis, BestThresholdsAgainstABruteForceSearch) {
    const std::vector<AcceptDeal> deals = GoodFromEleventHalf();
    // The range is given in tenths: 81 to 160 is 8.1 to 16.0.
    EXPECT_DOUBLE_EQ(BestAcceptAtLeast(deals, 81, 160), 11.5);
    EXPECT_DOUBLE_EQ(BruteForceBest(deals, false), 11.5);

    // A mixed set: the search must agree with the brute force.
    std::vector<AcceptDeal> mixed;
    for (int k = 0; k < 40; ++k) {
        // k*37%90 takes 40 distinct tenths from 7.0 to 15.9. The k%3 hundredths put some values
        // between tenths.
        const double pts = 7 + (k * 37 % 90) / 10.0 + (k % 3) * 0.01;
        const int a = 140, w = (k % 4 == 0) ? -50 : 140;
        // Every fifth deal also gains below 11, and other low deals lose 50 to 150. Every fourth W
        // is -50, so declining costs something too.
        const int b = (pts > 11 || k % 5 == 0) ? 420 : -50 * (1 + k % 3);
        mixed.push_back({pts, static_cast<double>(8 + k % 7), a, w, b});
    }
    double lo = 1e9, hi = -1e9;
    for (const AcceptDeal& d : mixed) {
        lo = std::min(lo, d.pts);
        hi = std::max(hi, d.pts);
    }
    // lround of the same extremes gives both searches the same tenths.
    EXPECT_DOUBLE_EQ(BestAcceptAtLeast(mixed, std::lround(lo * 10), std::lround(hi * 10)),
                     BruteForceBest(mixed, false));
    EXPECT_DOUBLE_EQ(BestAcceptAtMost(mixed, std::lround(lo * 10), std::lround(hi * 10)), BruteForceBest(mixed, true));
}

// Many deals on every tenth and between them, many with the same value: the
// search and the grid's sums agree with adding deal by deal under every
// threshold.
TEST(AcceptAnalysis, ManyDealsAgreeWithAddingDealByDeal) {
    std::vector<AcceptDeal> deals;
    std::uint32_t x = 12345;
    // A fixed linear congruential generator makes the same 3000 deals on each run. Each draw is 0
    // to 999.
    const auto next = [&x] { return x = x * 1103515245u + 12345u, (x >> 8) % 1000; };
    for (int k = 0; k < 3000; ++k) {
        // pts runs from 6.0 to 17.9 in tenths, and every fourth deal is moved 0.05 to lie between
        // tenths.
        const double pts = 6 + static_cast<double>(next() % 120) / 10.0 + (k % 4 == 0 ? 0.05 : 0.0);
        const int a = 140 - 10 * static_cast<int>(next() % 30);
        const int w = a + 50 * (static_cast<int>(next() % 9) - 4);
        // B ranges from -500 to 499, so it both gains and loses against A.
        const int b = static_cast<int>(next()) - 500;
        deals.push_back({pts, static_cast<double>(5 + next() % 14), a, w, b});
    }
    for (const bool ltc : {false, true}) {
        // ltc chooses both the table kind and the at-most direction of the brute force.
        AcceptSettings s = Settings(ltc ? gtLTC : gtStrength);
        s.dealCount = static_cast<std::int64_t>(deals.size());
        const AcceptGridData g = AcceptTable(deals, s, InviteTexts{});
        ASSERT_TRUE(g.filled);
        EXPECT_DOUBLE_EQ(g.acceptValue, RoundHalfAway(BruteForceBest(deals, ltc), 1)) << ltc;
        ASSERT_EQ(g.sums.size(), g.thresholds.size());
        for (std::size_t i = 0; i < g.thresholds.size(); ++i) {
            AcceptCellSums total;
            std::int64_t accepted = 0;
            for (const AcceptDeal& d : deals) {
                const bool accepts = ltc ? d.pts <= g.thresholds[i] : d.pts >= g.thresholds[i];
                const int score = accepts ? d.b : d.w;
                accepted += accepts ? 1 : 0;
                ++total.deals;
                total.made += score > 0 ? 1 : 0;
                total.imps += PointsToIMPs(score - d.a);
                total.scores += score;
            }
            // Each row's last cell is compared with the sums over every deal.
            const AcceptCellSums& cell = g.sums[i].back();
            EXPECT_EQ(cell.deals, total.deals);
            EXPECT_EQ(cell.made, total.made);
            EXPECT_EQ(cell.imps, total.imps) << "row " << i + 1;
            EXPECT_EQ(cell.scores, total.scores);
            // acceptCounts holds how many deals accept at that row's threshold.
            EXPECT_EQ(g.acceptCounts[i], accepted);
        }
    }
}

TEST(AcceptAnalysis, AStopWhileTheDealsAreSummedFillsNoPage) {
    // 10000 identical deals make the summing long enough for the stop callback to be asked more
    // than once.
    std::vector<AcceptDeal> deals(10000, AcceptDeal{10, 12, 140, 140, 420});
    AcceptSettings s = Settings(gtStrength);
    s.dealCount = static_cast<std::int64_t>(deals.size());
    int asked = 0;
    // The callback asks to stop only after 100 asks, so the table fills. This run counts how often
    // it is asked.
    EXPECT_TRUE(AcceptTable(deals, s, InviteTexts{}, [&asked] { return ++asked > 100; }).filled);
    EXPECT_GE(asked, 3) << "asked before, between and after the sums";
    // A stop on the first, second or third ask leaves the table unfilled each time.
    for (const int stopAt : {1, 2, 3}) {
        asked = 0;
        EXPECT_FALSE(AcceptTable(deals, s, InviteTexts{}, [&] { return ++asked >= stopAt; }).filled) << stopAt;
    }
}

TEST(AcceptAnalysis, DecliningIsMeasuredAgainstANotAgainstPar) {
    // W is A's contract doubled here and loses against A: accepting early is best.
    const std::vector<AcceptDeal> deals{{10, 10, 140, -300, 140}, {12, 12, 140, -300, 140}};
    // At 10.0 both deals accept, and B minus A is 0. At 12 the 10 deal declines for -300 minus
    // 140, which is -440, so the lowest threshold is best.
    EXPECT_DOUBLE_EQ(BestAcceptAtLeast(deals, 100, 120), 10.0);
}

TEST(AcceptAnalysis, AnOptimumBetweenWholeValuesGetsARowOfItsOwn) {
    const AcceptGridData g = AcceptTable(GoodFromEleventHalf(), Settings(gtStrength), InviteTexts{});
    ASSERT_TRUE(g.filled);
    EXPECT_DOUBLE_EQ(g.acceptValue, 11.5);
    EXPECT_EQ(g.optText, "North's Optimum Accept Value = 11.5");
    // Rows for 8 to 15 with 11.5 inserted in order make nine. optimumRow and markedRow count from
    // 1, so 5 is "11.5 +" at index 4.
    ASSERT_EQ(g.rows.size(), 9u);
    const char* labels[] = {"8 +", "9 +", "10 +", "11 +", "11.5 +", "12 +", "13 +", "14 +", "15 +"};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(g.rows[i][0], labels[i]);
    EXPECT_EQ(g.optimumRow, 5);
    EXPECT_EQ(g.markedRow, 5);
    // South from 9 to 14: columns 0, "#", 9..14, "Totals".
    ASSERT_EQ(g.columnTitles.size(), 9u);
    EXPECT_EQ(g.columnTitles[0], "Accept 4!S \u2193");
    EXPECT_EQ(g.columnTitles[1], "#");
    // South's values 10, 12, 12, 9 and 14 give columns 9 to 14. The 11 column has no deal and
    // still gets a column.
    EXPECT_EQ(g.columnTitles[2], "9");
    EXPECT_EQ(g.columnTitles[7], "14");
    EXPECT_EQ(g.columnTitles[8], "Totals");
    EXPECT_EQ(g.titleLeft, "North's Total Points");
    EXPECT_EQ(g.titleRight, "South's Exact Total Points");
    EXPECT_EQ(g.resultText, "North's Total Points range from 8.1 to 16.0");
    // Row 11.5 +: three deals accept, B against A 280, 250, 280 (7, 6, 7
    // IMPs); the two declines give 0: 20 / 5.
    EXPECT_EQ(g.rows[4][1], "3");
    EXPECT_EQ(g.rows[4][8], "4.00");
    // Column of South's 10 has one deal (8.12); its cell in row 8 + : accepts (-50 vs 140).
    EXPECT_EQ(g.rows[0][3], std::to_string(PointsToIMPs(-190)) + ".00");
    // South's 11 has no deal.
    for (const auto& row : g.rows) EXPECT_EQ(row[4], "--");
}

TEST(AcceptAnalysis, AWholeOptimumMarksItsRow) {
    std::vector<AcceptDeal> deals{{8.12, 10, 140, 140, -50}, {10.9, 10, 140, 140, -50}, {11.0, 12, 140, 140, 420},
                                  {15.99, 12, 170, 170, 450}};
    const AcceptGridData g = AcceptTable(deals, Settings(gtStrength), InviteTexts{});
    EXPECT_DOUBLE_EQ(g.acceptValue, 11.0);
    ASSERT_EQ(g.rows.size(), 8u);
    // A whole optimum adds no row, so optimumRow is -1. markedRow 4 marks the existing "11 +" at
    // index 3.
    EXPECT_EQ(g.optimumRow, -1);
    EXPECT_EQ(g.markedRow, 4);
    EXPECT_EQ(g.rows[3][0], "11 +");
}

TEST(AcceptAnalysis, LTCRowsDescendAndTheLargestEqualThresholdWins) {
    const std::vector<AcceptDeal> deals{{5.51, 10, 140, 140, 420}, {9.0, 10, 140, 140, -50}};
    const AcceptGridData g = AcceptTable(deals, Settings(gtLTC), InviteTexts{});
    // At 8.9 the 5.51 deal accepts (+280) and the 9.0 deal declines (0). At 9.0 the second deal
    // accepts at -190. Every threshold from 5.5 to 8.9 ties, and the at-most rule keeps the
    // largest.
    EXPECT_DOUBLE_EQ(g.acceptValue, 8.9);
    // "6 or <" holds the deal of 5.51 losers.
    ASSERT_EQ(g.rows.size(), 5u);
    const char* labels[] = {"9 or <", "8.9 or <", "8 or <", "7 or <", "6 or <"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(g.rows[i][0], labels[i]);
    EXPECT_EQ(g.rows[4][1], "1");
    EXPECT_EQ(g.resultText, "North's LTC range from 9.0 to 5.5");
    EXPECT_EQ(g.rows[0][1], "2");
    // "9 or <" takes both deals, while "8.9 or <" takes only the 5.51 one.
    EXPECT_EQ(g.rows[1][1], "1");
}

TEST(AcceptAnalysis, EveryThresholdThatHoldsDealsHasItsRow) {
    // North's values 14.6 to 19.3: the rows run from 14 + to 19 +.
    const std::vector<AcceptDeal> deals{{14.6, 10, 140, 140, -50}, {16.2, 10, 140, 140, 420},
                                        {18.4, 11, 140, 140, 420}, {19.3, 12, 140, 140, 420}};
    // adDeals shows accepting counts. The optimum, 14.7, lies between whole values and gets a row
    // of its own, which the loop skips.
    const AcceptGridData g = AcceptTable(deals, Settings(gtStrength, adDeals), InviteTexts{});
    ASSERT_TRUE(g.filled);
    std::vector<std::string> labels;
    std::vector<std::string> accepting;
    for (std::size_t i = 0; i < g.rows.size(); ++i)
        if (static_cast<int>(i) + 1 != g.optimumRow) {
            labels.push_back(g.rows[i][0]);
            accepting.push_back(g.rows[i][1]);
        }
    EXPECT_EQ(labels, (std::vector<std::string>{"14 +", "15 +", "16 +", "17 +", "18 +", "19 +"}));
    EXPECT_EQ(accepting, (std::vector<std::string>{"4", "3", "3", "2", "2", "1"}));
}

TEST(AcceptAnalysis, NarrowRangesNeverGetAnOptimumRow) {
    const std::vector<AcceptDeal> deals{{10.2, 10, 140, 140, -50}, {10.5, 10, 140, 140, 420}, {12.1, 10, 140, 140, 420}};
    const AcceptGridData g = AcceptTable(deals, Settings(gtStrength), InviteTexts{});
    // At 10.3 the 10.2 deal declines and the other two accept. Although 10.3 is not whole, only
    // the three whole rows 10, 11 and 12 appear, with no optimum or marked row.
    EXPECT_DOUBLE_EQ(g.acceptValue, 10.3);
    // "12 +" holds the deal of 12.1.
    ASSERT_EQ(g.rows.size(), 3u);
    EXPECT_EQ(g.rows[2][0], "12 +");
    EXPECT_EQ(g.rows[2][1], "1");
    EXPECT_EQ(g.optimumRow, -1);
    EXPECT_EQ(g.markedRow, -1);
}

TEST(AcceptAnalysis, EveryDataChoice) {
    const std::vector<AcceptDeal> deals{{10, 10, 140, 140, 420}, {12, 10, 140, 140, -50}, {13, 11, 140, 140, 420}};
    // want is indexed by the data constant itself. South 10 at 10 + holds two accepting deals, B
    // 420 and -50 against 140: IMPs (7 + -5) / 2 gives 1.00, scores average 185, one of two made
    // gives 50%, and the count is 2.
    const char* want[] = {"1.00", "185", "50.00%", "2"};  // South 10, threshold 10 + : both accept
    for (int data = adIMPs; data <= adDeals; ++data) {
        const AcceptGridData g = AcceptTable(deals, Settings(gtStrength, data), InviteTexts{});
        ASSERT_FALSE(g.rows.empty());
        EXPECT_EQ(g.rows[0][0], "10 +");
        EXPECT_EQ(g.rows[0][2], want[data]) << data;
    }
}

TEST(AcceptAnalysis, NoDealsNothingComputed) {
    AcceptSettings s = Settings(gtStrength);
    s.dealCount = 0;
    // A count of 0 leaves the table unfilled even when a deal is given.
    EXPECT_FALSE(AcceptTable({{10, 10, 1, 1, 1}}, s, InviteTexts{}).filled);
    test::RecordingMessages messages;
    AppState state{messages};
    AcceptAnalysis accept{state};
    // ShowAccept fills nothing without a database, nor with an empty one lacking InvTable, and it
    // shows no message in either case.
    EXPECT_FALSE(accept.ShowAccept(Settings(gtStrength)).filled);  // no database
    test::TempDir dir;
    state.BridgeINI = std::make_unique<TBridgeINI>((dir / "empty.sql").string(), false, messages, state.Hands);
    EXPECT_FALSE(accept.ShowAccept(Settings(gtStrength)).filled);  // no InvTable
    EXPECT_TRUE(messages.shown.empty());
}

// A work database of many deals, each with a whole double-dummy table and
// an InvTable row whose values after its ID are SQL expressions of i, the
// deal's number.
void MakeInviteDeals(AppState& state, const test::TempDir& dir, UserMessages& messages, int deals,
                     const std::string& invRow) {
    // The recursive CTE numbers the deals from 1 to deals. InvTable's columns after IDNo are PTs,
    // TPS, AScore, WScore and BScore, in the order invRow supplies them. The inserts sit in one
    // transaction.
    state.BridgeINI = std::make_unique<TBridgeINI>((dir / "deals.sql").string(), false, messages, state.Hands);
    SqliteDb& db = state.BridgeINI->Connection();
    const std::string numbers =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" + std::to_string(deals) + ") ";
    db.exec("BEGIN");
    db.exec(numbers + "INSERT INTO Game(ID, OptimumResultTable) SELECT i, '98768987689876898768' FROM n");
    db.exec("CREATE TABLE InvTable (IDNo int NOT NULL, PTs Real, TPS Real, AScore Real, WScore Real, BScore Real, "
            "PRIMARY KEY (IDNo))");
    db.exec(numbers + "INSERT INTO InvTable SELECT i, " + invRow + " FROM n");
    db.exec("COMMIT");
    state.Run.DealCount = deals;
}

// A window that counts the times it is let answer; a key can be pressed
// in one of them.
class CountingWindow : public test::QuietRunWindow {
public:
    // Each pump is counted, then the test's hook runs, which is where Esc gets pressed.
    void processEvents() override {
        ++pumps;
        if (onEvents) onEvents();
    }
    // progressMaximum stays -1 while no progress bar shows. The summing test uses this to tell
    // reading from summing.
    void showProgress(int maximum) override { progressMaximum = maximum; }
    void hideProgress() override { progressMaximum = -1; }
    int pumps = 0, progressMaximum = -1;
    std::function<void()> onEvents;
};

TEST(AcceptAnalysis, TheWindowAnswersWhileTheDealsAreReadAndEscStopsIt) {
    test::RecordingMessages messages;
    AppState state{messages};
    test::TempDir dir;
    constexpr int kDeals = 60000;
    // North's values cycle through 10 to 14, and each deal accepts for B 420 against A 140.
    MakeInviteDeals(state, dir, messages, kDeals, "10 + i % 5, 12, 140, 140, 420");

    CountingWindow window;
    AcceptAnalysis accept{state, &window};
    std::vector<AcceptDeal> deals;
    ASSERT_TRUE(accept.ReadDeals(deals));
    EXPECT_EQ(deals.size(), static_cast<std::size_t>(kDeals));
    // Reading 60000 deals lets the window answer at least twice.
    EXPECT_GE(window.pumps, 2);
    EXPECT_EQ(window.progressMaximum, -1) << "the progress bar is hidden again";
    EXPECT_EQ(state.Run.PassDepth, 0);
    // The same deals as read without a window.
    std::vector<AcceptDeal> plain;
    AcceptAnalysis windowless{state};
    ASSERT_TRUE(windowless.ReadDeals(plain));
    ASSERT_EQ(plain.size(), deals.size());
    EXPECT_EQ(plain.back().pts, deals.back().pts);

    window.pumps = 0;
    // Esc on the first pump stops reading after exactly that pump, empties the deals and clears
    // EscPressed.
    window.onEvents = [&] { state.Run.EscPressed = true; };
    EXPECT_FALSE(accept.ReadDeals(deals));
    EXPECT_EQ(window.pumps, 1);
    EXPECT_TRUE(deals.empty());
    EXPECT_FALSE(state.Run.EscPressed);
    EXPECT_FALSE(accept.ShowAccept(Settings(gtStrength)).filled) << "a stopped reading fills no page";
    EXPECT_TRUE(messages.shown.empty());
}

// Summing every deal under every threshold after the reading lets the
// window answer too, and an Esc then leaves the page as it was.
TEST(AcceptAnalysis, TheWindowAnswersWhileTheDealsAreSummedAndEscStopsIt) {
    test::RecordingMessages messages;
    AppState state{messages};
    test::TempDir dir;
    constexpr int kDeals = 20000;
    // North 8 to 16 and South 10 to 16. W cycles 140, -50, -240 and B alternates 420 and -50, so
    // the thresholds differ.
    MakeInviteDeals(state, dir, messages, kDeals,
                    "8 + i % 9, 10 + i % 7, 140, 140 - 190 * (i % 3), 420 - 470 * (i % 2)");

    CountingWindow window;
    AcceptAnalysis accept{state, &window};
    // A zero interval means the summing pumps at every check, so the test sees pumps however fast
    // it runs.
    accept.PumpInterval = std::chrono::milliseconds(0);
    AcceptSettings s = Settings(gtStrength);
    s.dealCount = kDeals;
    const AcceptGridData whole = accept.ShowAccept(s);
    ASSERT_TRUE(whole.filled);
    // The same page as worked out from the deals without a window.
    std::vector<AcceptDeal> deals;
    AcceptAnalysis windowless{state};
    ASSERT_TRUE(windowless.ReadDeals(deals));
    const AcceptGridData plain = AcceptTable(deals, s, InviteTexts{});
    // Pumping the window does not change the page.
    EXPECT_EQ(whole.rows, plain.rows);
    EXPECT_EQ(whole.acceptValue, plain.acceptValue);

    // Esc once every deal is read: the summing hears it.
    int pumpsWhileSumming = 0;
    window.onEvents = [&] {
        // A hidden progress bar means the reading is over, so only pumps made while summing are
        // counted.
        if (window.progressMaximum != -1) return;  // still reading
        if (++pumpsWhileSumming == 2) state.Run.EscPressed = true;
    };
    // Esc on the second pump while summing leaves ShowAccept unfilled, clears EscPressed and
    // brings PassDepth back to 0.
    EXPECT_FALSE(accept.ShowAccept(s).filled) << "the page is left as it was";
    EXPECT_EQ(pumpsWhileSumming, 2);
    EXPECT_FALSE(state.Run.EscPressed);
    EXPECT_EQ(state.Run.PassDepth, 0);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vm
