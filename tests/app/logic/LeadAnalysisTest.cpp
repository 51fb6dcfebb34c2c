/*
 * Tests the opening-lead analysis: the choice of candidate leads, the sizing of batches, and whole
 * runs of LeadAnalysis against the loaded solver library and a database file in a temporary
 * directory. TestDeals feeds each run its deals, first from a fixed list and then as seeded random
 * deals around South's hand. It also records progress and finished batches, and can run each
 * batch's solver call on a thread of its own. A run test prepares an analysis from a setup, runs
 * it with the hooks, database and fill record, then checks the per-lead figures against the
 * library's own solve of each deal and against the rows in the Game table. Further tests stop a
 * run mid-way, feed bad deals, leave the solver unloaded, drop a table, and check that the
 * run-wide column values are bound as given.
 */
#include "app/logic/LeadAnalysis.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <cstring>
#include <map>
#include <random>

#include "engine/Scoring.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

// A deal from its PBN text (the test's own deals are all whole deals).
DealHoldings Holdings(const std::string& text) {
    DealHoldings h;
    // A failed parse fails the test, but whatever h holds is still returned and used.
    EXPECT_TRUE(ParseFullDeal(text, h)) << text;
    return h;
}

// Spades, hearts, diamonds, clubs as in a deal text ("AKQ.JT9.8765.432").
std::array<Holding, 4> Hand(const std::string& text) {
    std::array<Holding, 4> hand{};
    // The index starts at spade and drops by one at each dot, so a void (an empty group) only
    // moves on to the next suit; "..." gives four empty holdings.
    int suit = spade;
    for (char c : text) {
        if (c == '.') --suit;
        else hand[static_cast<std::size_t>(suit)] |= Holding{1} << RankValue(c);
    }
    return hand;
}

// Hands the deals of a list, then as many random deals around South's hand
// as asked for; stops (like Esc) after stopAfter deals.
class TestDeals : public LeadRunHooks {
public:
    std::vector<DealHoldings> fixed;
    std::array<Holding, 4> south{};
    // A fixed seed, so every fresh TestDeals deals the same random deals in the same order.
    std::mt19937 gen{12345};
    // given starts at 0 and only grows, so -1 never matches and the hooks never stop on their own.
    int stopAfter = -1;
    int given = 0;
    int batches = 0;
    std::vector<int> progress;

    bool NextDeal(LeadDeal& deal) override {
        if (given == stopAfter) return false;
        // Fixed deals come first, in list order; once they are used up, each further deal is
        // random.
        if (given < static_cast<int>(fixed.size())) deal.hands = fixed[static_cast<std::size_t>(given)];
        else deal.hands = Random();
        deal.patternNumbers = "1~1~1~1";
        ++given;
        return true;
    }
    // One entry per dealt deal, so a finished run of N deals leaves N entries.
    void DealDealt(int dealCount) override { progress.push_back(dealCount); }
    void BatchDone(const LeadAnalysis&) override { ++batches; }
    // As the window does it: each batch's solver call on a thread of its own.
    bool aside = false;
    int solves = 0;
    void SolveBatch(const std::function<void()>& solve) override {
        ++solves;
        // The thread is joined at once, so the run still waits for the batch's result either way;
        // only the thread the solver runs on changes.
        if (!aside) return solve();
        std::thread worker(solve);
        worker.join();
    }

    DealHoldings Random() {
        std::array<int, 52> rest{};
        int n = 0;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 2; rank <= Ace; ++rank)
                if (!(south[static_cast<std::size_t>(suit)] & (Holding{1} << rank))) rest[static_cast<std::size_t>(n++)] = suit * 16 + rank;
        // Holds only when South has exactly 13 cards.
        EXPECT_EQ(n, 39);
        for (int i = n - 1; i > 0; --i) {
            // Fisher–Yates shuffle: gen() gives 32-bit values, so multiplying by i + 1 and
            // shifting right by 32 lands in 0..i; gen() = 2^31 with i = 9 gives k = 5.
            const auto k = static_cast<int>((static_cast<std::uint64_t>(gen()) * static_cast<std::uint64_t>(i + 1)) >> 32);
            std::swap(rest[static_cast<std::size_t>(i)], rest[static_cast<std::size_t>(k)]);
        }
        DealHoldings h{};
        h[South] = south;
        const std::array<int, 3> seats{North, East, West};
        for (int i = 0; i < n; ++i) {
            const int c = rest[static_cast<std::size_t>(i)];
            // i / 13 hands the first 13 shuffled cards to North, the next 13 to East and the last
            // 13 to West.
            h[static_cast<std::size_t>(seats[static_cast<std::size_t>(i / 13)])][static_cast<std::size_t>(c / 16)] |= Holding{1} << (c % 16);
        }
        return h;
    }
};

// Declared ahead because DirectSolve uses it before its definition.
std::map<std::string, int> CardTricks(const futureTricks& fut);

// The library's own answer for one deal: tricks per lead card ("KS" -> 5).
std::map<std::string, int> DirectSolve(const std::string& dealText, int strain) {
    dealPBN dl{};
    dl.trump = ToSolverStrain(strain);
    dl.first = South;
    // dl is value-initialised and at most size - 1 bytes are copied, so the text stays terminated.
    std::strncpy(dl.remainCards, dealText.c_str(), sizeof dl.remainCards - 1);
    futureTricks fut{};
    // Target -1 with solutions 3 asks the library for every card that can be led, each with its
    // trick count. The tests rely on its list having one entry per candidate lead.
    const int rc = SolveBoardPBN(dl, -1, 3, 1, &fut, 0);
    EXPECT_EQ(rc, RETURN_NO_FAULT);
    return CardTricks(fut);
}

std::map<std::string, int> CardTricks(const futureTricks& fut) {
    std::map<std::string, int> tricks;
    for (int i = 0; i < fut.cards; ++i) {
        // The key is the rank letter followed by the strain letter, for example "KS" for the king
        // of spades, matching CardKey.
        std::string card(1, kRankLetters[static_cast<std::size_t>(fut.rank[i])]);
        card += kStrainLetters[static_cast<std::size_t>(FromSolverStrain(fut.suit[i]))];
        tricks[card] = fut.score[i];
    }
    return tricks;
}

// The same for many deals, straight from the library in calls of up to 200.
std::vector<std::map<std::string, int>> DirectSolveMany(const std::vector<std::string>& deals, int strain) {
    std::vector<std::map<std::string, int>> out;
    // Both structures hold MAXNOOFBOARDS entries each and live on the heap.
    auto boards = std::make_unique<boardsPBN>();
    auto solved = std::make_unique<solvedBoards>();
    for (std::size_t first = 0; first < deals.size(); first += MAXNOOFBOARDS) {
        const int n = static_cast<int>(std::min<std::size_t>(MAXNOOFBOARDS, deals.size() - first));
        *boards = boardsPBN{};
        boards->noOfBoards = n;
        for (int b = 0; b < n; ++b) {
            dealPBN& dl = boards->deals[b];
            dl.trump = ToSolverStrain(strain);
            dl.first = South;
            std::strncpy(dl.remainCards, deals[first + static_cast<std::size_t>(b)].c_str(), sizeof dl.remainCards - 1);
            boards->target[b] = -1;
            boards->solutions[b] = 3;
            boards->mode[b] = 1;
        }
        EXPECT_EQ(SolveAllChunksPBN(boards.get(), solved.get(), 1), RETURN_NO_FAULT);
        // Appended chunk by chunk in deal order, so out[r] belongs to deals[r].
        for (int b = 0; b < n; ++b) out.push_back(CardTricks(solved->solvedBoard[b]));
    }
    return out;
}

// "KS_5,7H_4" -> {KS: 5, 7H: 4}
std::map<std::string, int> ParseLeadText(const std::string& text) {
    std::map<std::string, int> tricks;
    std::size_t p = 0;
    // Each comma-separated item is split at its first underscore; p steps past the last comma
    // beyond the end, which ends the loop, and empty text gives an empty map.
    while (p < text.size()) {
        std::size_t comma = text.find(',', p);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(p, comma - p);
        const std::size_t u = item.find('_');
        EXPECT_NE(u, std::string::npos) << item;
        tricks[item.substr(0, u)] = std::stoi(item.substr(u + 1));
        p = comma + 1;
    }
    return tricks;
}

std::string Fixed52(double v) {
    char buf[32];
    // Width 5 with two decimals: 0 gives " 0.00", 5 gives " 5.00" and 100 gives "100.00", the
    // forms the analysis's texts are compared with.
    std::snprintf(buf, sizeof buf, "%5.2f", v);
    return buf;
}

// The lead card's text in the Lead column: "K!S" -> "KS".
std::string CardKey(const std::string& item) { return {item[0], item[2]}; }

struct StoredRow {
    std::int64_t id;
    std::string deal, lead, result, score, event, north;
};

class LeadAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every run test needs the library; a load that does not return 0 ends the test here.
        ASSERT_EQ(solver.LoadSolverLibrary(messages), 0);
        db = std::make_unique<TBDB>((dir / "leads.sql").string(), false, messages);
        ASSERT_TRUE(db->IsOpen());
    }

    LeadRunSetup RunSetup(const std::string& south, int level, int strain, int deals) {
        LeadRunSetup s;
        s.level = level;
        s.strain = strain;
        s.numDeals = deals;
        s.south = Hand(south);
        s.site = "test-host";
        s.date = "01/02/2026";
        return s;
    }

    std::vector<StoredRow> Rows() {
        std::vector<StoredRow> rows;
        // Ordered by ID so that row r lines up with the r-th deal of the run.
        SqlStatement st(db->Connection(), "SELECT ID, Deal, Lead, Result, Score, Event, North FROM Game ORDER BY ID");
        while (st.step())
            rows.push_back({st.columnInt64(0), st.columnText(1), st.columnText(2), st.columnText(3), st.columnText(4),
                            st.columnText(5), st.columnText(6)});
        return rows;
    }

    std::int64_t Count(const std::string& sql) {
        SqlStatement st(db->Connection(), sql);
        // -1 when the query yields no row.
        return st.step() ? st.columnInt64(0) : -1;
    }

    test::RecordingMessages messages;
    test::TempDir dir;
    SolverLink solver;
    std::unique_ptr<TBDB> db;
    // Members are built in declaration order, so messages already exists when record is given it.
    TFillRecord record{messages};
};

TEST(CandidateLeads, TouchingCardsAreOneLead) {
    struct Case {
        const char* hand;  // spades.hearts.diamonds.clubs
        std::vector<std::string> leads;
    };
    // Suits clubs to spades, each from its highest card down.
    const std::vector<Case> cases{
        {"KQJ74.AK2.Q3.J43", {"J!C", "4!C", "Q!D", "3!D", "A!H", "2!H", "K!S", "7!S", "4!S"}},
        {"AKQ.JT9.8765.432", {"4!C", "8!D", "J!H", "A!S"}},
        {"AKQ..8765432.432", {"4!C", "8!D", "A!S"}},  // hearts void: no heart lead
        {"AKQJT98765432...", {"A!S"}},
        {"A.Q.T.8", {"8!C", "T!D", "Q!H", "A!S"}},
        {"...", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> items;
        for (const LeadCard& lead : CandidateLeads(Hand(c.hand))) items.push_back(LeadItem(lead));
        EXPECT_EQ(items, c.leads) << c.hand;
    }
}

TEST(LeadBatches, TenthOfTheRunWithinBounds) {
    struct Case {
        int deals, size, batches;
    };
    // The cases fit a size of a tenth of the deals held between 20 and 200, and a count that
    // rounds up: 2050 gives 205, held to 200, and 11 batches; 210 gives 21 and 10 batches.
    for (const Case& c : std::vector<Case>{{1, 20, 1}, {10, 20, 1}, {20, 20, 1}, {210, 21, 10}, {1000, 100, 10},
                                           {2050, 200, 11}, {5000, 200, 25}, {5001, 200, 26}}) {
        EXPECT_EQ(LeadBatchSize(c.deals), c.size) << c.deals;
        EXPECT_EQ(LeadBatchCount(c.deals, c.size), c.batches) << c.deals;
    }
}

// Every deal the same: each lead sets on all deals or on none, and its
// average is the library's own figure for the deal.
TEST_F(LeadAnalysisTest, FixedDealMatchesDirectSolve) {
    // In "N:" order the third hand is South, the same as the setup's hand.
    const std::string deal = "N:T9.KQ8.AKJ97.T98 KJ76.J97.6432.AJ AQ85.T632.T5.K74 432.A54.Q8.Q6532";
    // 45 deals make batches of 20, 20 and 5, since a tenth is below the floor of 20.
    const int level = 3, strain = NT, deals = 45;
    LeadAnalysis analysis(solver, messages);
    analysis.Prepare(RunSetup("AQ85.T632.T5.K74", level, strain, deals));
    TestDeals hooks;
    hooks.fixed.assign(deals, Holdings(deal));

    ASSERT_EQ(analysis.Run(hooks, *db, record), LeadRunEnd::Completed) << testing::PrintToString(messages.shown);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(hooks.batches, 3);  // 20, 20 and 5
    EXPECT_EQ(analysis.SolvedDeals(), deals);

    const auto direct = DirectSolve(deal, strain);
    ASSERT_EQ(static_cast<int>(direct.size()), analysis.LeadCount());
    for (int i = 0; i < analysis.LeadCount(); ++i) {
        const std::string& item = analysis.LeadList()[static_cast<std::size_t>(i)];
        const int tricks = direct.at(CardKey(item));
        // A contract at level L needs 6 + L tricks, so the defence sets it with 8 - L; at level 3
        // that is 5. Since every deal is the same, each lead sets all deals or none.
        EXPECT_EQ(analysis.SetCount(i), tricks >= 8 - level ? deals : 0) << item;
        EXPECT_EQ(analysis.SetPercentText(i), tricks >= 8 - level ? "100.00" : " 0.00") << item;
        EXPECT_EQ(analysis.AverageTricksText(i), Fixed52(tricks)) << item;
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Game"), deals);
}

// Random deals: the stored rows agree with an independent solve of each deal,
// and the shown figures are what the stored rows add up to.
TEST_F(LeadAnalysisTest, RandomDealsReSolveAndReAggregate) {
    // 300 deals give a batch size of 30 and so the 10 batches checked below.
    const int deals = 300, level = 4, strain = spade;
    LeadAnalysis analysis(solver, messages);
    LeadRunSetup setup = RunSetup("K83.QJT92.A74.65", level, strain, deals);
    setup.vul = VulEW;
    analysis.Prepare(setup);
    TestDeals hooks;
    hooks.south = setup.south;

    ASSERT_EQ(analysis.Run(hooks, *db, record), LeadRunEnd::Completed) << testing::PrintToString(messages.shown);
    EXPECT_EQ(hooks.batches, 10);
    ASSERT_EQ(analysis.SolvedDeals(), deals);
    EXPECT_EQ(hooks.progress.size(), static_cast<std::size_t>(deals));

    const auto rows = Rows();
    ASSERT_EQ(static_cast<int>(rows.size()), deals);
    std::vector<std::string> dealTexts;
    for (const StoredRow& row : rows) dealTexts.push_back(row.deal);
    const auto solvedAgain = DirectSolveMany(dealTexts, strain);
    std::map<std::string, int> setCount, trickSum;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const StoredRow& row = rows[r];
        // IDs run 1..N with no gaps, so row r is the r-th solved deal.
        EXPECT_EQ(row.id, static_cast<std::int64_t>(r + 1));
        EXPECT_EQ(row.deal.size(), 80u);
        EXPECT_EQ(row.event, "Vellomar");  // the run-wide columns were set
        EXPECT_EQ(row.north, "North ");
        const auto stored = ParseLeadText(row.lead);
        ASSERT_EQ(stored, solvedAgain[r]) << "deal " << row.id << " " << row.deal;
        int best = 0;
        for (const auto& [card, tricks] : stored) {
            best = std::max(best, tricks);
            setCount[card] += tricks >= 8 - level ? 1 : 0;
            trickSum[card] += tricks;
        }
        // Declarer takes whatever the defence does not on its best lead.
        EXPECT_EQ(row.result, std::to_string(13 - best));
        // The expected score has East as declarer and is vulnerable, matching VulEW.
        EXPECT_EQ(row.score, "NS " + std::to_string(ContractScore(MakeContractCode(level, strain, 0), East, 13 - best, true)));
    }
    for (int i = 0; i < analysis.LeadCount(); ++i) {
        const std::string key = CardKey(analysis.LeadList()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(analysis.SetCount(i), setCount[key]) << key;
        EXPECT_EQ(analysis.TrickSum(i), trickSum[key]) << key;
        EXPECT_EQ(analysis.SetPercentText(i), Fixed52(setCount[key] * 100.0 / deals)) << key;
        EXPECT_EQ(analysis.AverageTricksText(i), Fixed52(static_cast<double>(trickSum[key]) / deals)) << key;
    }
    // The in-memory rows are the stored ones.
    ASSERT_EQ(analysis.StoredRows().size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(analysis.StoredRows()[r].lead, rows[r].lead);
        EXPECT_EQ(analysis.StoredRows()[r].deal, rows[r].deal);
    }
}

// Esc during the third batch: exactly the two solved batches count and stay stored.
TEST_F(LeadAnalysisTest, EscInThirdBatchKeepsTwoBatches) {
    LeadAnalysis analysis(solver, messages);
    LeadRunSetup setup = RunSetup("AKQ.JT9.8765.432", 3, NT, 100);
    analysis.Prepare(setup);
    TestDeals hooks;
    hooks.south = setup.south;
    // With 100 deals the batch size is 20, so the third batch has dealt 7 deals when NextDeal
    // refuses the 48th.
    hooks.stopAfter = 47;

    ASSERT_EQ(analysis.Run(hooks, *db, record), LeadRunEnd::Stopped);
    EXPECT_EQ(analysis.DealtDeals(), 47);
    EXPECT_EQ(analysis.SolvedDeals(), 40);
    EXPECT_EQ(hooks.batches, 2);
    EXPECT_TRUE(messages.shown.empty());

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 40u);  // the last one written too, not left pending
    EXPECT_FALSE(db->RowPending);
    int sum0 = 0;
    for (const StoredRow& row : rows) {
        // The stopped run leaves the event as written per row, with no run-wide columns.
        EXPECT_EQ(row.event, "Vellomar - Opening Leads");  // no run-wide columns
        sum0 += ParseLeadText(row.lead).at(CardKey(analysis.LeadList()[0]));
    }
    EXPECT_EQ(analysis.TrickSum(0), sum0);
    EXPECT_EQ(analysis.AverageTricksText(0), Fixed52(sum0 / 40.0));
}

// A deal whose South is not the South of the candidate leads: the solver
// lists cards that are no lead; the batch is reported and neither counted nor stored.
TEST_F(LeadAnalysisTest, ListedCardThatIsNoLeadIsAnInternalError) {
    LeadAnalysis analysis(solver, messages);
    LeadRunSetup setup = RunSetup("AKQ.JT9.8765.432", 3, NT, 40);
    analysis.Prepare(setup);
    TestDeals hooks;
    hooks.south = setup.south;
    // The 20 good deals fill the first batch, so the bad deal opens the second.
    for (int i = 0; i < 20; ++i) hooks.fixed.push_back(hooks.Random());
    DealHoldings wrong = hooks.Random();
    // South's cards go to North, so the leader holds cards that are not among the candidate leads.
    std::swap(wrong[South], wrong[North]);
    hooks.fixed.push_back(wrong);

    ASSERT_EQ(analysis.Run(hooks, *db, record), LeadRunEnd::InternalError);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("Internal error"), std::string::npos) << messages.shown[0];
    EXPECT_NE(messages.shown[0].find("not one of South's leads"), std::string::npos) << messages.shown[0];
    EXPECT_EQ(analysis.SolvedDeals(), 20);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Game"), 20);
    int sum = 0;
    // The sum of the first lead's tricks over the kept rows must equal the analysis's total, so
    // nothing from the failed batch leaks in.
    for (const LeadRow& row : analysis.StoredRows()) sum += row.tricks[0];
    EXPECT_EQ(analysis.TrickSum(0), sum);
}

// A deal the solver binding refuses (a card twice): the batch is reported,
// not counted and not stored; the batch before it stays.
TEST_F(LeadAnalysisTest, RefusedBatchIsNeitherCountedNorStored) {
    LeadAnalysis analysis(solver, messages);
    LeadRunSetup setup = RunSetup("AKQ.JT9.8765.432", 3, NT, 60);
    analysis.Prepare(setup);
    TestDeals hooks;
    hooks.south = setup.south;
    for (int i = 0; i < 25; ++i) hooks.fixed.push_back(hooks.Random());
    // North's holding becomes a copy of East's, so a card is held twice; this is deal 23, in the
    // second batch of 20.
    hooks.fixed[22][North] = hooks.fixed[22][East];

    EXPECT_NE(analysis.Run(hooks, *db, record), LeadRunEnd::Completed);
    EXPECT_FALSE(messages.shown.empty());
    EXPECT_EQ(analysis.SolvedDeals(), 20);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Game"), 20);
    EXPECT_EQ(hooks.batches, 1);
}

// Messages that remember which thread told them.
class ThreadMessages : public UserMessages {
public:
    std::vector<std::string> shown;
    bool offThread = false;
    void show(const std::string& text) override {
        // Latches: once any message comes from a thread other than the one that built this object,
        // offThread stays true.
        offThread = offThread || std::this_thread::get_id() != main_;
        shown.push_back(text);
    }
    bool ask(const std::string& text) override {
        show(text);
        // Shows the question and always answers no.
        return false;
    }

private:
    std::thread::id main_ = std::this_thread::get_id();
};

TEST_F(LeadAnalysisTest, BatchesSolvedAsideCountTheSameAndSpeakOnTheRunsThread) {
    std::array<std::vector<std::string>, 2> figures;
    for (bool aside : {false, true}) {
        // Each pass uses its own file, and each fresh TestDeals deals the same seeded deals, so
        // both passes must show the same figures.
        db = std::make_unique<TBDB>((dir / (aside ? "aside.sql" : "inline.sql")).string(), false, messages);
        LeadAnalysis analysis(solver, messages);
        LeadRunSetup setup = RunSetup("AKQ.JT9.8765.432", 3, NT, 50);
        analysis.Prepare(setup);
        TestDeals hooks;
        hooks.south = setup.south;
        hooks.aside = aside;
        ASSERT_EQ(analysis.Run(hooks, *db, record), LeadRunEnd::Completed);
        // 50 deals give a batch size of 20.
        EXPECT_EQ(hooks.solves, 3);  // 20, 20 and 10 deals
        for (int lead = 0; lead < analysis.LeadCount(); ++lead)
            figures[aside].push_back(analysis.SetPercentText(lead) + " " + analysis.AverageTricksText(lead));
    }
    EXPECT_EQ(figures[0], figures[1]);

    // The solver's complaint about a batch reaches the user from the run's
    // own thread, where a message box may be shown.
    ThreadMessages told;
    db = std::make_unique<TBDB>((dir / "refused.sql").string(), false, messages);
    LeadAnalysis analysis(solver, told);
    LeadRunSetup setup = RunSetup("AKQ.JT9.8765.432", 3, NT, 20);
    analysis.Prepare(setup);
    TestDeals hooks;
    hooks.south = setup.south;
    hooks.aside = true;
    for (int i = 0; i < 20; ++i) hooks.fixed.push_back(hooks.Random());
    // Deal 6 of the run's single batch of 20 gets a card twice.
    hooks.fixed[5][North] = hooks.fixed[5][East];
    EXPECT_NE(analysis.Run(hooks, *db, record), LeadRunEnd::Completed);
    EXPECT_FALSE(told.shown.empty());
    EXPECT_FALSE(told.offThread);
}

TEST_F(LeadAnalysisTest, SolverNotLoadedStopsBeforeStoring) {
    // Never loaded, unlike the fixture's solver.
    SolverLink unloaded;
    LeadAnalysis analysis(unloaded, messages);
    analysis.Prepare(RunSetup("AKQ.JT9.8765.432", 3, NT, 20));
    TestDeals hooks;
    hooks.south = Hand("AKQ.JT9.8765.432");
    EXPECT_EQ(analysis.Run(hooks, *db, record), LeadRunEnd::SolverFailed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(analysis.SolvedDeals(), 0);
    // With nothing solved, the percent text is empty.
    EXPECT_EQ(analysis.SetPercentText(0), "");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Game"), 0);
}

TEST_F(LeadAnalysisTest, StoreFailureLeavesBatchUncounted) {
    // Only the Data table is dropped; the Game table stays, so the count below still works.
    db->Connection().exec("DROP TABLE Data");
    LeadAnalysis analysis(solver, messages);
    analysis.Prepare(RunSetup("AKQ.JT9.8765.432", 3, NT, 20));
    TestDeals hooks;
    hooks.south = Hand("AKQ.JT9.8765.432");
    EXPECT_EQ(analysis.Run(hooks, *db, record), LeadRunEnd::StoreFailed);
    EXPECT_FALSE(messages.shown.empty());
    EXPECT_EQ(analysis.SolvedDeals(), 0);
    EXPECT_EQ(analysis.TrickSum(0), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Game"), 0);
}

// Quotes and SQL in the bound values land in the rows as they are.
TEST_F(LeadAnalysisTest, CloseResultsBindsItsValues) {
    // Two rows already exist; the values are expected on each of them.
    db->Connection().exec("INSERT INTO Game (ID, Event) VALUES (1, 'x'), (2, 'y')");
    RunWideColumns values;
    values.site = "host\"'; DROP TABLE Game; --";
    values.date = "2026.12.12";
    values.seatNames = {"Nord\"", "O'st", "Süd", "West"};
    values.dealer = South;
    values.vul = VulBoth;
    ASSERT_TRUE(CloseResults(*db, values)) << testing::PrintToString(messages.shown);
    SqlStatement st(db->Connection(),
                    "SELECT Event, Site, Date, Scoring, Room, North, East, South, West, Dealer, Vulnerable, Declarer "
                    "FROM Game ORDER BY ID");
    int n = 0;
    while (st.step()) {
        ++n;
        // Seat names come back with a trailing space, dealer South reads "S", VulBoth reads "All",
        // and the declarer reads "E".
        const std::vector<std::string> expected{"Vellomar", values.site, "2026.12.12", "IMP", "Open", "Nord\" ",
                                                "O'st ", "Süd ", "West ", "S", "All", "E"};
        for (int c = 0; c < 12; ++c) EXPECT_EQ(st.columnText(c), expected[static_cast<std::size_t>(c)]) << c;
    }
    EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace vm
