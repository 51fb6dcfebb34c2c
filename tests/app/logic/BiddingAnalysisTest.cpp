#include "app/logic/BiddingAnalysis.h"

#include <dds/dll.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <random>

#include "AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/logic/RunWindow.h"
#include "app/logic/TrickTables.h"
#include "engine/Scoring.h"
#include "support/RandomDeal.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

// The window's part in an analysis, without a window: records what was shown
// and runs the test's own "pending events".
class AnalysisWindow : public test::QuietRunWindow {
public:
    std::function<void()> onEvents;
    std::vector<std::string> labels;
    int progressShown = 0;
    int maximum = 0, position = 0;  // of the progress bar
    void processEvents() override {
        if (onEvents) onEvents();
    }
    std::string dealNumberText() override { return "10"; }
    void showProgress(int max) override {
        ++progressShown;
        maximum = max;
        position = 0;
    }
    void setProgress(int at) override { position = at; }
    void showLabel(RunLabel, const std::string& text, std::uint32_t) override { labels.push_back(text); }
};

using Table = std::array<std::array<int, 5>, 4>;  // [seat][strain], strains clubs..no trump

// Tables straight from the library, one call per deal.
Table DirectTable(const std::string& pbn) {
    ddTableDealPBN deal{};
    std::strncpy(deal.cards, pbn.c_str(), sizeof deal.cards - 1);
    ddTableResults result{};
    EXPECT_EQ(CalcDDtablePBN(deal, &result), RETURN_NO_FAULT);
    Table t{};
    for (int seat = 0; seat < 4; ++seat)
        for (int strain = 0; strain < 5; ++strain)
            t[static_cast<std::size_t>(seat)][static_cast<std::size_t>(strain)] =
                result.resTable[ToSolverStrain(strain)][seat];
    return t;
}

// Every hand a whole suit, North spades and the others rotating after him.
const std::vector<std::string> kDeals{
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
    "N:.AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432 AKQJT98765432...",
    "N:AK32.QJ4.T98.765 QJT9.AK3.765.432 8765.T98.AKQ.JT9 4.7652.J432.AKQ8",
    "N:T987.AKQJ.432.AK 6543.T98.AKQ.QJT AKQJ.765.JT9.987 2.432.8765.65432",
    "N:AKQ.AKQ.AKQ.AKQJ JT98.JT9.JT9.T98 765.876.876.7654 432.5432.5432.32",
};

class BiddingAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(state.Solver.LoadSolverLibrary(messages), 0);
        state.BridgeINI = std::make_unique<TBridgeINI>((dir / "deals.sql").string(), false, messages, state.Hands);
        ASSERT_TRUE(state.BridgeINI->IsOpen());
    }
    void addDeal(int id, const std::string& deal, const std::string& table = "?") {
        TBridgeINI& db = *state.BridgeINI;
        TFillRecord record(messages);
        record.GameRecord[tpDeal] = deal;
        record.GameRecord[tpDealer] = "N";
        record.GameRecord[tpVulnerable] = "None";
        record.GameRecord[tpOptTable] = table;
        db.RowPending = true;
        ASSERT_TRUE(db.WriteGameRow(std::to_string(id), record, true));
        ASSERT_TRUE(db.Commit());
        state.Run.DealCount = id;
        state.Run.NumDeals = id;
    }
    void addDeals() {
        for (std::size_t i = 0; i < kDeals.size(); ++i) addDeal(static_cast<int>(i) + 1, kDeals[i]);
    }
    std::string column(int id, const char* name) {
        SqlStatement st(state.BridgeINI->Connection(),
                        std::string("SELECT Cast(") + name + " as Blob) FROM Game WHERE ID=?1");
        st.bind(1, static_cast<std::int64_t>(id));
        return st.step() ? st.columnText(0) : "<none>";
    }
    std::string dataValue(int id, const char* key) {
        std::string v;
        state.BridgeINI->ReadDataValue(std::to_string(id), key, v, "<none>");
        return v;
    }

    test::TempDir dir;
    test::RecordingMessages messages;
    AppState state{messages};
    AnalysisWindow window;
    BiddingAnalysis analysis{state, window};
    // 3S and 4S by North.
    AnalysisContracts spades{{MakeContractCode(3, spade, 0), North}, {MakeContractCode(4, spade, 0), North}};
};

TEST_F(BiddingAnalysisTest, WholeSuitDealsGiveTheTricksWorkedOutByHand) {
    addDeal(1, kDeals[0]);
    ASSERT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Done) << ::testing::PrintToString(messages.shown);
    const TrickHistogram& h = analysis.Histogram();
    // North with all the spades takes all thirteen in spades; in no trump
    // East leads his hearts and takes them all; South's diamonds make thirteen
    // tricks for North in diamonds (the heart lead is ruffed).
    EXPECT_EQ(h[North][spade][13], 1);
    EXPECT_EQ(h[North][NT][0], 1);
    EXPECT_EQ(h[North][diamond][13], 1);
    EXPECT_EQ(h[East][NT][0], 1);
    // 3S + 4 = 90 + 50 + 120; 4S + 3 = 120 + 300 + 90. North and East both
    // take nothing in no trump, yet the deal has a real table.
    EXPECT_EQ(dataValue(1, "_Result"),
              " \"A Contract | N | 3S | 13 | NS 260\" \"B Contract | N | 4S | 13 | NS 510\"");
    EXPECT_EQ(column(1, "Declarer"), "N");
    EXPECT_EQ(column(1, "Contract"), "4S");
    EXPECT_EQ(column(1, "Result"), "13");
    EXPECT_EQ(column(1, "Score"), "NS 510");
    EXPECT_TRUE(state.Run.ResultsStale) << "only the window's part clears it";
}

TEST_F(BiddingAnalysisTest, CountsScoresAndIMPsAgreeWithTheLibraryItself) {
    addDeals();
    state.CurrentVul = VulNS;
    // B is 4H by South doubled: its Game columns carry the doubling.
    AnalysisContracts c{{MakeContractCode(2, heart, 0), North}, {MakeContractCode(4, heart, 1), South}};
    ASSERT_EQ(analysis.Analyze(c), BiddingAnalysis::Outcome::Done) << ::testing::PrintToString(messages.shown);

    TrickHistogram expected{};
    for (std::size_t i = 0; i < kDeals.size(); ++i) {
        const Table t = DirectTable(kDeals[i]);
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 5; ++s) ++expected[d][s][t[d][s]];
        const int id = static_cast<int>(i) + 1;
        const int ta = t[North][heart], tb = t[South][heart];
        const int sa = ContractScore(MakeContractCode(2, heart, 0), North, ta, true);
        const int sb = ContractScore(MakeContractCode(4, heart, 1), South, tb, true);
        EXPECT_EQ(dataValue(id, "_Result"), " \"A Contract | N | 2H | " + std::to_string(ta) + " | NS " +
                                                std::to_string(sa) + "\" \"B Contract | S | 4HX | " +
                                                std::to_string(tb) + " | NS " + std::to_string(sb) + "\"");
        EXPECT_EQ(column(id, "Declarer"), "S");
        EXPECT_EQ(column(id, "Contract"), "4HX");
        EXPECT_EQ(column(id, "Result"), std::to_string(tb));
        EXPECT_EQ(column(id, "Score"), "NS " + std::to_string(sb));
    }
    EXPECT_EQ(analysis.Histogram(), expected);
    EXPECT_EQ(analysis.DealsRead(), 5);

    // The comparison page, worked out from the library's own tables and the
    // stored par scores.
    const CompareTable cmp = CompareBids(state, c, 5, XifContext{}, analysis.Texts);
    ASSERT_TRUE(cmp.filled);
    std::array<RowSums, 5> sums{};
    for (std::size_t i = 0; i < kDeals.size(); ++i) {
        const Table t = DirectTable(kDeals[i]);
        const int par = TFillRecord::RoundedScore(column(static_cast<int>(i) + 1, "OptimumScore"));
        const int ta = t[North][heart], tb = t[South][heart];
        const int sa = ContractScore(MakeContractCode(2, heart, 0), North, ta, true);
        const int sax = ContractScore(MakeContractCode(2, heart, 1), North, ta, true);
        const int sb = ContractScore(MakeContractCode(4, heart, 1), South, tb, true);
        const int rows[5] = {sa, sax, sb, sb, sb};  // B is doubled already: doubling it again changes nothing
        for (int r = 0; r < 5; ++r) {
            ++sums[r].deals;
            sums[r].made += (r < 2 ? sa : sb) > 0;
            sums[r].scores += rows[r];
            sums[r].impsA += PointsToIMPs(rows[r] - sa);
            sums[r].impsPar += PointsToIMPs(rows[r] - par);
        }
        // "Compare Bids" leaves A's result in the Game columns.
        EXPECT_EQ(column(static_cast<int>(i) + 1, "Contract"), "2H");
        EXPECT_EQ(column(static_cast<int>(i) + 1, "Score"), "NS " + std::to_string(sa));
    }
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(cmp.sums[r].made, sums[r].made) << r;
        EXPECT_EQ(cmp.sums[r].scores, sums[r].scores) << r;
        EXPECT_EQ(cmp.sums[r].impsA, sums[r].impsA) << r;
        EXPECT_EQ(cmp.sums[r].impsPar, sums[r].impsPar) << r;
        EXPECT_EQ(cmp.cells[r][0], FixedWidth(sums[r].made * 100.0 / 5, 6, 2) + "%");
        EXPECT_EQ(cmp.cells[r][1], FixedWidth(sums[r].scores / 5.0, 6, 0));
        EXPECT_EQ(cmp.cells[r][3], FixedWidth(sums[r].impsPar / 5.0, 6, 2));
    }
    EXPECT_EQ(cmp.cells[0][2], "  0.00");
    EXPECT_EQ(cmp.titles[4], "4!H X  if -2");
    EXPECT_EQ(cmp.impsTitle, "IMPs vs. 2!H");
}

TEST_F(BiddingAnalysisTest, ContractsThatCannotBeComparedAreRefused) {
    addDeal(1, kDeals[0]);
    struct Case {
        ContractCode a, b;
        const char* message;
    };
    const Case cases[] = {
        {MakeContractCode(4, heart, 0), MakeContractCode(4, heart, 1), "B Contract must be higher than A Contract"},
        {MakeContractCode(4, spade, 0), MakeContractCode(4, heart, 0), "B Contract must be higher than A Contract"},
        {MakeContractCode(1, club, 0), MakeContractCode(1, NT, 0), "B Contract level must be higher than 1"},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        EXPECT_EQ(analysis.Analyze({{c.a, North}, {c.b, North}}), BiddingAnalysis::Outcome::Refused);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], c.message);
    }
    EXPECT_EQ(column(1, "OptimumResultTable"), "?") << "nothing was solved";
    EXPECT_EQ(analysis.Analyze({{MakeContractCode(3, heart, 0), North}, {MakeContractCode(4, heart, 0), North}}),
              BiddingAnalysis::Outcome::Done);
}

TEST_F(BiddingAnalysisTest, CurrentInviteFiguresSkipTheWholePass) {
    addDeal(1, kDeals[0]);
    ASSERT_TRUE(state.BridgeINI->StoreDataValue("0", "Created", "2026 12 01 10:00"));
    state.Run.AnalysedStamp = "2026 12 01 10:00";
    EXPECT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Skipped);
    EXPECT_EQ(analysis.CreatedStamp, "2026 12 01 10:00");
    EXPECT_EQ(column(1, "OptimumResultTable"), "?");
    state.Run.AnalysedStamp.clear();
    EXPECT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Done);
    EXPECT_NE(column(1, "OptimumResultTable"), "?");
}

// The count of the deals the figures are over reads every deal: the
// window answers while it counts.
TEST_F(BiddingAnalysisTest, CountingTheDealsCoveredLetsTheWindowAnswer) {
    SqliteDb& db = state.BridgeINI->Connection();
    db.exec("BEGIN");
    db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
            "INSERT INTO Game(ID, Deal, Date, OptimumResultTable) "
            "SELECT i, 'N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765', '2024.01.01', "
            "CASE WHEN i % 4 = 0 THEN '?' ELSE '98768987689876898768' END FROM n");
    ASSERT_TRUE(state.BridgeINI->Commit());
    analysis.PumpInterval = std::chrono::milliseconds(0);
    int pumps = 0;
    window.onEvents = [&] { ++pumps; };
    BiddingAnalysis::DealsCovered covered;
    ASSERT_TRUE(analysis.CountDealsCovered(covered));
    EXPECT_EQ(covered.deals, 20000);
    EXPECT_EQ(covered.withTable, 15000);
    EXPECT_GE(pumps, 1);
    EXPECT_EQ(state.Run.PassDepth, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BiddingAnalysisTest, DealsWithoutTablesCountNowhere) {
    addDeal(1, kDeals[0]);
    addDeal(2, "N:AKQ... .AKQ.. ..AKQ. ...AKQ");  // not a whole deal: the solver never gets it
    ASSERT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Done);
    std::int64_t counted = 0;
    for (const auto& bySeat : analysis.Histogram()[North])
        for (int n : bySeat) counted += n;
    EXPECT_EQ(counted, 5) << "one deal, five strains";
    EXPECT_EQ(analysis.DealsRead(), 2);
    EXPECT_EQ(analysis.DealsWithoutTable(), 1);
    EXPECT_EQ(dataValue(2, "_Result"), " \"A Contract | N | 3S | ? | NS ?\" \"B Contract | N | 4S | ? | NS ?\"");
    EXPECT_EQ(column(2, "Result"), "?");
    EXPECT_EQ(column(2, "Score"), "?") << "no score beside an unknown result";
    // The deal without a table takes no part in the divisor either.
    const TrickTable exact =
        ExactTable(analysis.Histogram(), North, analysis.DealsWithTable(), spades.a.code, spades.b.code);
    EXPECT_EQ(exact.cells[13][spade], "100.00%");
    const CompareTable compare = CompareBids(state, spades, 2, XifContext{}, analysis.Texts);
    EXPECT_EQ(compare.deals, 1);
    EXPECT_EQ(compare.leftOut, 1);
    EXPECT_EQ(compare.cells[0][0], "100.00%");
}

// Compare Bids writes A's result into the Game columns of the deals it
// counts; a row holding exactly those texts is left as it is, any other
// form (a number for a text, another case, nothing) is written again, and
// the deals past the count keep their columns.
TEST_F(BiddingAnalysisTest, CompareBidsLeavesAsResultInTheGameColumnsOfTheDealsItCounts) {
    addDeals();
    ASSERT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Done) << ::testing::PrintToString(messages.shown);
    ASSERT_TRUE(CompareBids(state, spades, 4, XifContext{}, analysis.Texts).filled);
    std::array<std::string, 5> want;
    for (int id = 1; id <= 4; ++id) want[static_cast<std::size_t>(id)] = column(id, "Result");
    SqliteDb& db = state.BridgeINI->Connection();
    db.exec("UPDATE Game SET Result = CAST(Result AS INTEGER) WHERE ID = 1");
    db.exec("UPDATE Game SET Contract = '3s' WHERE ID = 2");
    db.exec("UPDATE Game SET Declarer = NULL WHERE ID = 3");
    db.exec("UPDATE Game SET Declarer = 'E', Contract = '1C' WHERE ID = 5");
    ASSERT_TRUE(CompareBids(state, spades, 4, XifContext{}, analysis.Texts).filled);
    SqlStatement st(db, "SELECT ID, typeof(Declarer), Declarer, typeof(Contract), Contract, typeof(Result), Result, "
                        "typeof(Score), Score FROM Game ORDER BY ID");
    while (st.step()) {
        const std::int64_t id = st.columnInt64(0);
        SCOPED_TRACE(id);
        if (id == 5) {
            EXPECT_EQ(st.columnText(2), "E");
            EXPECT_EQ(st.columnText(4), "1C");
            continue;
        }
        for (int c = 1; c < 9; c += 2) EXPECT_EQ(st.columnText(c), "text");
        EXPECT_EQ(st.columnText(2), "N");
        EXPECT_EQ(st.columnText(4), "3S");
        EXPECT_EQ(st.columnText(6), want[static_cast<std::size_t>(id)]);
        EXPECT_EQ(st.columnText(8).rfind("NS ", 0), 0u);
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(BiddingAnalysisTest, EmptyDatabase) {
    state.Run.DealCount = 0;
    EXPECT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Done);
    EXPECT_EQ(analysis.Histogram(), TrickHistogram{});
    EXPECT_EQ(analysis.DealsRead(), 0);
    const CompareTable cmp = CompareBids(state, spades, 0, XifContext{}, analysis.Texts);
    EXPECT_FALSE(cmp.filled);
    EXPECT_EQ(cmp.titles[0], "3!S");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(BiddingAnalysisTest, AKeyDuringTheDoubleDummyPassStopsTheAnalysis) {
    addDeals();
    window.onEvents = [this] {
        state.Run.EscPressed = true;
        state.Run.CancelRequested = true;
    };
    EXPECT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Stopped);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back(), "DD calculations terminated");
    EXPECT_FALSE(state.Run.CancelRequested);
    EXPECT_EQ(dataValue(1, "_Result"), "<none>") << "the per-deal pass did not run";
    // The next press goes on where this one stopped.
    window.onEvents = nullptr;
    EXPECT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Done);
    EXPECT_NE(dataValue(1, "_Result"), "<none>");
}

// The solver takes the deals in batches that run to their end once begun.
// An Esc pressed once the pass shows how many deals it solves, or once it
// shows the first batch solved, is heard before the next batch: no deal
// goes to the solver after the key. The next Analyze solves the rest.
TEST_F(BiddingAnalysisTest, AnEscKeepsTheNextBatchFromTheSolver) {
    std::mt19937 rng(20261213);
    constexpr int kCount = 40;  // a batch of 32 and one of 8
    for (int id = 1; id <= kCount; ++id) {
        const DealHoldings h = test::RandomDeal(rng);
        std::array<std::array<Holding, 4>, 4> holdings{};
        for (std::size_t s = 0; s < 4; ++s) holdings[s] = h[s];
        addDeal(id, DealTextFromArray(North, holdings));
    }
    const auto solved = [this] {
        SqlStatement st(state.BridgeINI->Connection(),
                        "SELECT count(*) FROM Game WHERE length(OptimumResultTable)=20");
        return st.step() ? st.columnInt64(0) : -1;
    };
    struct Case {
        const char* when;
        int shownSolved;  // the bar's position at which the key comes
        std::int64_t solved;
    };
    for (const Case& c : {Case{"once the deals are counted", 0, 0}, Case{"after the first batch", 32, 32}}) {
        SCOPED_TRACE(c.when);
        messages.shown.clear();
        bool pressed = false;
        window.onEvents = [&] {
            if (pressed || window.maximum != kCount || window.position != c.shownSolved) return;
            pressed = true;
            state.Run.EscPressed = true;
            state.Run.CancelRequested = true;
        };
        EXPECT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Stopped);
        EXPECT_TRUE(pressed);
        EXPECT_EQ(messages.shown, std::vector<std::string>{"DD calculations terminated"});
        EXPECT_EQ(solved(), c.solved);
    }
    window.onEvents = nullptr;
    messages.shown.clear();
    EXPECT_EQ(analysis.Analyze(spades), BiddingAnalysis::Outcome::Done);
    EXPECT_EQ(solved(), kCount);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

}  // namespace
}  // namespace vm
