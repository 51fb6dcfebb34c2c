// The passes over every deal give the same figures, write the same rows and
// leave the same current deal whether the deals are streamed or loaded one
// by one: the same database is built twice and each is read one way.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/logic/AppState.h"
#include "support/FixedClock.h"
#include "app/logic/BiddingAnalysis.h"
#include "app/logic/InviteAnalysis.h"
#include "app/logic/TrickTables.h"
#include "engine/Patterns.h"
#include "storage/DealReader.h"
#include "support/reference/PerDealReader.h"
#include "support/reference/PerDealReference.h"
#include "storage/SqliteDb.h"
#include "tests/app/logic/AppTestSupport.h"
#include "tests/support/RandomDeal.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TestData.h"

namespace vm {
namespace {

constexpr int kDeals = 60;
const ContractCode k3S = MakeContractCode(3, spade, 0);
const ContractCode k4S = MakeContractCode(4, spade, 0);

// Deals of every kind a pass meets: most with a table, par and pattern
// numbers; some without a table, without par or pattern numbers, with a
// pattern number that is no number, with Data keys in other cases, one
// that is no whole deal and one whose ID is no number.
void BuildDatabase(TBridgeINI& db, UserMessages& messages) {
    std::mt19937 rng(20240611);
    const char* tricks = "0123456789ABCD";
    for (int id = 1; id <= kDeals; ++id) {
        TFillRecord record(messages);
        const DealHoldings h = test::RandomDeal(rng);
        std::array<std::array<Holding, 4>, 4> holdings{};
        for (std::size_t s = 0; s < 4; ++s) holdings[s] = h[s];
        record.GameRecord[tpDeal] = id == 17 ? "N:AKQ.J.T.9 rest" : DealTextFromArray(North, holdings);
        record.GameRecord[tpDealer] = std::string(1, "NESW"[id % 4]);
        record.GameRecord[tpVulnerable] = "None";
        record.GameRecord[tpContract] = id % 3 == 0 ? "4S" : "";
        if (id % 11 != 5) {
            std::string table;
            for (int i = 0; i < 20; ++i) table += tricks[rng() % 14];
            record.GameRecord[tpOptTable] = table;
        }
        if (id % 13 != 7) {
            record.GameRecord[tpOptResult] = id % 2 ? "4S N" : "3NX-2 E";
            record.GameRecord[tpOptScore] = id % 2 ? "NS 420" : "NS 300";
        }
        db.RowPending = true;
        ASSERT_TRUE(db.WriteGameRow(std::to_string(id), record, true));
        const std::string patNo = std::to_string(1 + rng() % 3) + "~1~" + std::to_string(1 + rng() % 2) + "~1";
        if (id % 9 == 4) continue;
        if (id % 10 == 3) ASSERT_TRUE(db.StoreDataValue(std::to_string(id), "PATNO", "x~1~1~1"));
        else if (id % 10 == 6) ASSERT_TRUE(db.StoreDataValue(std::to_string(id), "patno", patNo));
        else ASSERT_TRUE(db.StoreDataValue(std::to_string(id), "PatNo", patNo));
    }
    db.Connection().exec("INSERT INTO Game (ID, Deal) VALUES ('x7', 'N:AKQJ')");
    ASSERT_TRUE(db.Commit());
}

void UsePatterns(AppState& state) {
    for (int seat : {North, South}) {
        HandConditions& c = state.Conditions[seat];
        c.UsesPatterns = true;
        c.PatternStrings = {test::Pattern({{pf::DistTrump, "3"}}), test::Pattern({{pf::DistTrump, "0"}}),
                            test::Pattern({{pf::DistTrump, "2"}})};
        Diagnostics diagnostics;
        ASSERT_TRUE(LoadHandPatterns(c, state.Hands[static_cast<std::size_t>(seat)], diagnostics));
    }
}

struct Side {
    // The reference side loads each deal whole and writes every row.
    explicit Side(const std::filesystem::path& file, bool reference, int lanes = 1) : lanes(lanes) {
        // Few deals read on lanes too, and only this side's.
        state.Lanes = {lanes, 0};
        // Both sides stamp their analyses alike, however far apart they run.
        state.Clock = test::FixedMoment;
        state.BridgeINI = std::make_unique<TBridgeINI>(file.string(), false, messages, state.Hands);
        if (reference) state.Reference = &test::kPerDealReference;
        state.Run.DealCount = kDeals;
        state.Run.NumDeals = kDeals;
    }
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> out;
        SqlStatement st(state.BridgeINI->Connection(), sql);
        while (st.step()) {
            std::string line;
            for (int c = 0; c < st.columnCount(); ++c) line += st.columnText(c) + "|";
            out.push_back(line);
        }
        return out;
    }
    // The side's invite pass: read in one, or on lanes even for few deals.
    InviteTable invite(const InviteSettings& settings) {
        InviteAnalysis analysis(state, window);
        InviteTable table = analysis.ShowInvite(settings);
        lanesRun = analysis.LanesRun;
        return table;
    }
    test::RecordingMessages messages;
    AppState state{messages};
    test::QuietRunWindow window;
    int lanes = 1;
    int lanesRun = 0;
};

class StreamedPassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"perdeal.sql", "streamed.sql", "lanes.sql"}) {
            test::RecordingMessages m;
            SeatHands hands = MakeSeatHands();
            TBridgeINI db((dir / name).string(), false, m, hands);
            ASSERT_NO_FATAL_FAILURE(BuildDatabase(db, m));
        }
        perDeal = std::make_unique<Side>(dir / "perdeal.sql", true);
        streamed = std::make_unique<Side>(dir / "streamed.sql", false);
        // Three lanes over 59 rows begin at the deals 1, 21 and 40.
        lanes = std::make_unique<Side>(dir / "lanes.sql", false, 3);
        for (Side* s : allSides()) ASSERT_NO_FATAL_FAILURE(UsePatterns(s->state));
    }
    std::array<Side*, 2> sides() { return {perDeal.get(), streamed.get()}; }
    std::array<Side*, 3> allSides() { return {perDeal.get(), streamed.get(), lanes.get()}; }

    // What a pass leaves behind: the current deal and the evaluated hands.
    static void ExpectSameEnd(Side& a, Side& b) {
        const TFillRecord& x = a.state.BridgeINI->CurrentDeal;
        const TFillRecord& y = b.state.BridgeINI->CurrentDeal;
        EXPECT_EQ(x.ID, y.ID);
        EXPECT_EQ(x.Deal, y.Deal);
        EXPECT_EQ(x.Contract, y.Contract);
        EXPECT_EQ(x.OptimumResultTable, y.OptimumResultTable);
        EXPECT_EQ(x.ParScore, y.ParScore);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            const THands& p = a.state.Hands[seat];
            const THands& q = b.state.Hands[seat];
            EXPECT_EQ(p.EvalTrump, q.EvalTrump) << seat;
            EXPECT_EQ(p.HCP, q.HCP) << seat;
            EXPECT_EQ(p.TopHonourCount, q.TopHonourCount) << seat;
            EXPECT_EQ(p.TotalPts, q.TotalPts) << seat;
            EXPECT_EQ(p.MatchedIndex, q.MatchedIndex) << seat;
            EXPECT_EQ(p.InvitePoints, q.InvitePoints) << seat;
        }
    }

    test::TempDir dir;
    std::unique_ptr<Side> perDeal, streamed, lanes;
};

TEST_F(StreamedPassesTest, ReaderGivesEveryDealAsAWholeLoadDoes) {
    TBridgeINI& a = *perDeal->state.BridgeINI;
    TBridgeINI& b = *streamed->state.BridgeINI;
    test::PerDealReader ra(a, a.CurrentDeal, perDeal->state.Hands);
    DealReader rb(b, b.CurrentDeal, streamed->state.Hands);
    int n = 0;
    while (ra.Next()) {
        ASSERT_TRUE(rb.Next());
        ++n;
        const TFillRecord& x = a.CurrentDeal;
        const TFillRecord& y = b.CurrentDeal;
        EXPECT_EQ(ra.ID(), rb.ID());
        EXPECT_EQ(ra.PatternNumbers(), rb.PatternNumbers()) << ra.ID();
        EXPECT_EQ(x.DealValid, y.DealValid) << ra.ID();
        EXPECT_EQ(x.ID, y.ID);
        if (!x.DealValid) continue;
        EXPECT_EQ(x.Deal, y.Deal);
        EXPECT_EQ(x.Holdings, y.Holdings);
        EXPECT_EQ(x.DealerSeat, y.DealerSeat);
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 5; ++s) EXPECT_EQ(x.DDTableEntry(d, s), y.DDTableEntry(d, s));
        EXPECT_EQ(x.ParScore, y.ParScore) << ra.ID();
        EXPECT_EQ(x.ParContractCode, y.ParContractCode);
        for (std::size_t seat = 0; seat < 4; ++seat)
            for (std::size_t suit = 0; suit < 4; ++suit)
                EXPECT_EQ(perDeal->state.Hands[seat].Suits[suit].Holding,
                          streamed->state.Hands[seat].Suits[suit].Holding);
    }
    EXPECT_FALSE(rb.Next());
    EXPECT_EQ(n, kDeals);
    ra.Finish(0);
    rb.Finish(0);
    ExpectSameEnd(*perDeal, *streamed);
    EXPECT_TRUE(perDeal->messages.shown.empty());
    EXPECT_TRUE(streamed->messages.shown.empty());
}

TEST_F(StreamedPassesTest, SeekingSkipsDealsAndStopsAtMissingOnes) {
    TBridgeINI& b = *streamed->state.BridgeINI;
    DealReader reader(b, b.CurrentDeal, streamed->state.Hands);
    ASSERT_TRUE(reader.SeekTo(3));
    EXPECT_EQ(b.CurrentDeal.ID, "3");
    EXPECT_TRUE(reader.SeekTo(7));
    EXPECT_EQ(b.CurrentDeal.ID, "7");
    EXPECT_FALSE(reader.SeekTo(8'000));
    EXPECT_EQ(b.CurrentDeal.ID, "7");
}

TEST_F(StreamedPassesTest, InvTableIsTheSame) {
    for (Side* s : sides()) {
        InviteAnalysis invite(s->state, s->window);
        ASSERT_TRUE(invite.BuildInvTable());
    }
    const std::string sql = "SELECT * FROM InvTable ORDER BY IDNo";
    EXPECT_EQ(perDeal->rows(sql), streamed->rows(sql));
    EXPECT_EQ(streamed->rows(sql).size(), static_cast<std::size_t>(kDeals - 1));
    ExpectSameEnd(*perDeal, *streamed);
}

TEST_F(StreamedPassesTest, InvitePassAndItsRowsAreTheSame) {
    std::map<Side*, std::vector<std::string>> csv;
    std::map<Side*, InviteTable> tables;
    for (Side* s : sides()) {
        InviteAnalysis invite(s->state, s->window);
        ASSERT_TRUE(invite.BuildInvTable());
        InviteSettings settings;
        settings.contracts = {{k3S, North}, {k4S, North}};
        settings.xif = {true, true, k4S};
        settings.kind = gtLongSuit;
        settings.trySuit = heart;
        settings.acceptValue = 12;
        settings.dealCount = kDeals;
        settings.aText = "3!S N";
        invite.StoreCSV = [&, s](const InviteDeal& d, const std::string& patternNumbers) {
            csv[s].push_back(d.id + "|" + std::to_string(d.reached) + "|" + std::to_string(d.current.score) + "|" +
                             std::to_string(d.b.tricks) + "|" + patternNumbers + "|" +
                             std::to_string(s->state.Hands[North].InvitePoints));
        };
        tables[s] = invite.ShowInvite(settings);
        ASSERT_TRUE(tables[s].filled);
    }
    EXPECT_EQ(tables[perDeal.get()].cells, tables[streamed.get()].cells);
    EXPECT_EQ(csv[perDeal.get()], csv[streamed.get()]);
    const std::string inv = "SELECT * FROM InvTable ORDER BY IDNo";
    EXPECT_EQ(perDeal->rows(inv), streamed->rows(inv));
    const std::string game = "SELECT ID, Declarer, Contract, Result, Score FROM Game ORDER BY ID";
    EXPECT_EQ(perDeal->rows(game), streamed->rows(game));
    ExpectSameEnd(*perDeal, *streamed);
}

TEST_F(StreamedPassesTest, SlamAndCompareBidsAreTheSame) {
    const AnalysisContracts contracts{{k4S, North}, {MakeContractCode(6, spade, 0), North}};
    const XifContext xif{false, true, contracts.b.code};
    BiddingTexts texts;
    std::map<Side*, SlamTable> slams;
    std::map<Side*, CompareTable> compares;
    for (Side* s : sides()) {
        slams[s] = SlamTry(s->state, contracts, kDeals, xif, SlamChoice{3, true}, "4!S N", texts, &s->window);
        compares[s] = CompareBids(s->state, contracts, kDeals, xif, texts, &s->window);
    }
    EXPECT_EQ(slams[perDeal.get()].cells, slams[streamed.get()].cells);
    EXPECT_EQ(compares[perDeal.get()].cells, compares[streamed.get()].cells);
    ExpectSameEnd(*perDeal, *streamed);
}

TEST_F(StreamedPassesTest, AnalyzeStoresTheSameResults) {
    for (Side* s : sides()) {
        BiddingAnalysis analysis(s->state, s->window);
        ASSERT_TRUE(analysis.StoreResults({{k3S, North}, {k4S, North}}));
    }
    const std::string sql = "SELECT ID, Key, Value FROM Data WHERE Key = '_Result' ORDER BY ID";
    EXPECT_EQ(perDeal->rows(sql), streamed->rows(sql));
}

// Streamed, the passes leave alone a row that already holds what they would
// write; the per-deal way writes every row. After each pass of a sequence
// that writes the same, partly the same and other figures, both databases
// hold the same rows, to the type and the last bit of each value.
TEST_F(StreamedPassesTest, PassesRunAgainLeaveTheSameRows) {
    std::string invColumns = "IDNo";
    for (const char* name : kInvFieldNames)
        invColumns += std::string(", typeof(") + name + "), printf('%!.20e', " + name + "), " + name;
    const std::vector<std::string> queries{
        "SELECT " + invColumns + " FROM InvTable ORDER BY IDNo",
        "SELECT ID, typeof(Declarer), Declarer, typeof(Contract), Contract, typeof(Result), Result, typeof(Score), "
        "Score FROM Game ORDER BY ID",
        "SELECT ID, Key, typeof(Value), Value FROM Data ORDER BY ID, Key"};
    auto settingsFor = [](int kind, double acceptValue, bool northHasContracts) {
        InviteSettings settings;
        settings.contracts = {{k3S, North}, {k4S, North}};
        settings.xif = {true, true, k4S};
        settings.kind = kind;
        settings.trySuit = heart;
        settings.acceptValue = acceptValue;
        settings.northHasContracts = northHasContracts;
        settings.dealCount = kDeals;
        settings.aText = "3!S N";
        return settings;
    };
    struct Step {
        const char* what;
        std::function<bool(Side&)> run;
        // The current deal and hands are compared too.
        bool sameEnd = true;
    };
    std::map<Side*, InviteTable> shown;
    auto invite = [&](Side& s, const InviteSettings& settings) {
        shown[&s] = s.invite(settings);
        return shown[&s].filled;
    };
    // Analyze's results, and the figures they leave.
    std::map<Side*, std::vector<std::int64_t>> counted;
    auto results = [&](Side& s, const AnalysisContracts& contracts) {
        BiddingAnalysis analysis(s.state, s.window);
        const bool stored = analysis.StoreResults(contracts);
        s.lanesRun = analysis.LanesRun;
        std::vector<std::int64_t>& c = counted[&s];
        c = {analysis.DealsRead(), analysis.DealsWithoutTable()};
        for (const auto& seat : analysis.Histogram())
            for (const auto& strain : seat) c.insert(c.end(), strain.begin(), strain.end());
        return stored;
    };
    std::map<Side*, CompareTable> compared;
    auto compare = [&](Side& s, const AnalysisContracts& contracts, std::int64_t deals) {
        const XifContext xif{false, true, contracts.b.code};
        compared[&s] = CompareBids(s.state, contracts, deals, xif, BiddingTexts{}, &s.window);
        s.lanesRun = compared[&s].lanes;
        return compared[&s].filled;
    };
    // Analyze as the window runs it with Compare Bids shown; false when
    // Compare Bids did not fill its page. The invite pass hands its Game
    // rows over where it stages them (read streamed).
    auto analyzeThenCompare = [&](Side& s, const AnalysisContracts& contracts, std::int64_t deals) {
        BiddingAnalysis analysis(s.state, s.window);
        analysis.GameColumnsFollow = true;
        if (!analysis.StoreResults(contracts)) return false;
        s.state.Run.CompareFollowsInvite = true;
        const bool invited = invite(s, settingsFor(gtLTC, 7.5, false));
        s.state.Run.CompareFollowsInvite = false;
        const bool handedOver = s.state.OwedGameRows != nullptr;
        EXPECT_EQ(handedOver, s.state.Reference == nullptr);
        if (!invited || !analysis.SettleOwedGameColumns()) return false;
        const bool filled = compare(s, contracts, deals);
        EXPECT_TRUE(analysis.SettleOwedGameRows());
        EXPECT_FALSE(s.state.OwedGameRows);
        return filled;
    };
    auto exec = [](Side& s, const char* sql) {
        s.state.BridgeINI->Connection().exec(sql);
        return true;
    };
    const std::vector<Step> steps{
        {"InvTable", [](Side& s) { return InviteAnalysis(s.state, s.window).BuildInvTable(); }},
        // Cells of other types than the passes write, and another doubling of B.
        {"odd cells",
         [](Side& s) {
             s.state.BridgeINI->Connection().exec("UPDATE Game SET Result = 10, Score = 'ns 420' WHERE ID IN (2, 3)");
             s.state.BridgeINI->Connection().exec(
                 "UPDATE InvTable SET PTs = 'x', NTrump = 1, AScore = NULL WHERE IDNo IN (4, 5)");
             return true;
         }},
        {"results", [](Side& s) { return BiddingAnalysis(s.state, s.window).StoreResults({{k3S, North}, {k4S, North}}); }},
        {"invite", [&](Side& s) { return invite(s, settingsFor(gtStrength, 12, false)); }},
        {"invite again", [&](Side& s) { return invite(s, settingsFor(gtStrength, 12, false)); }},
        // Peers in the ranks, partitions of one deal, and deals without any table.
        {"ties", [&](Side& s) { return exec(s, "UPDATE InvTable SET KR = 10 WHERE IDNo % 4 = 0"); }},
        {"one deal", [&](Side& s) { return exec(s, "UPDATE InvTable SET TPN = 40 + IDNo WHERE IDNo % 7 = 1"); }},
        {"no table", [&](Side& s) { return exec(s, "UPDATE Game SET OptimumResultTable = NULL WHERE ID % 8 = 2"); }},
        {"invite, ties", [&](Side& s) { return invite(s, settingsFor(gtStrength, 12, false)); }},
        {"results again", [](Side& s) { return BiddingAnalysis(s.state, s.window).StoreResults({{k3S, North}, {k4S, North}}); }},
        {"results, B doubled",
         [](Side& s) {
             return BiddingAnalysis(s.state, s.window).StoreResults({{k3S, North}, {k4S + 36, North}});
         }},
        {"invite, other value", [&](Side& s) { return invite(s, settingsFor(gtLTC, 7.5, false)); }},
        {"invite, North's contracts", [&](Side& s) { return invite(s, settingsFor(gtLongSuit, 12, true)); }},
        {"invite, vulnerable",
         [&](Side& s) {
             InviteSettings settings = settingsFor(gtLongSuit, 12, true);
             settings.vul = 3;
             return invite(s, settings);
         }},
        // Values that are no reals: the database ranks them.
        {"no real", [&](Side& s) { return exec(s, "UPDATE InvTable SET KR = 'x' WHERE IDNo = 9"); }},
        {"invite, no real", [&](Side& s) { return invite(s, settingsFor(gtStrength, 12, false)); }},
        {"no value", [&](Side& s) { return exec(s, "UPDATE InvTable SET KR = 3, TPN = NULL WHERE IDNo = 9"); }},
        {"invite, no value", [&](Side& s) { return invite(s, settingsFor(gtStrength, 12, false)); }},
        // Analyze as the window runs it: the results, then the invite pass,
        // which writes the Game columns the results only owe it; when that
        // pass does not end, the owed columns are written after it.
        {"analyze, then the invite",
         [&](Side& s) {
             BiddingAnalysis analysis(s.state, s.window);
             analysis.GameColumnsFollow = true;
             return analysis.StoreResults({{k3S, North}, {k4S, North}}) &&
                    invite(s, settingsFor(gtLTC, 7.5, false)) && analysis.SettleOwedGameColumns();
         },
         // The last deal is loaded as the invite pass finds its row: with
         // B's columns owed, its contract is the one the row held before.
         false},
        {"analyze, the invite refused",
         [&](Side& s) {
             BiddingAnalysis analysis(s.state, s.window);
             analysis.GameColumnsFollow = true;
             InviteSettings none = settingsFor(gtStrength, 12, false);
             none.dealCount = 0;
             return analysis.StoreResults({{k3S, North}, {k4S + 36, North}}) && !invite(s, none) &&
                    analysis.SettleOwedGameColumns();
         }},
        {"invite once more", [&](Side& s) { return invite(s, settingsFor(gtStrength, 12, false)); }},
        // A file's own InvTable whose score and point columns have no type,
        // or another type: its cells may keep a text and a number apart.
        {"untyped scores",
         [&](Side& s) {
             exec(s, "CREATE TABLE Copy AS SELECT * FROM InvTable");
             exec(s, "DROP TABLE InvTable");
             std::string create = "CREATE TABLE InvTable (IDNo int, NTrump";
             for (std::size_t i = 1; i < kInvFieldNames.size(); ++i)
                 create += std::string(", ") + kInvFieldNames[i] +
                           (i == 17 ? " Text" : i == 14 || i == 21 ? "" : i == 16 ? " Integer" : " Real");
             exec(s, (create + ")").c_str());
             exec(s, "INSERT INTO InvTable SELECT * FROM Copy");
             return exec(s, "DROP TABLE Copy");
         }},
        {"invite, untyped scores", [&](Side& s) { return invite(s, settingsFor(gtLTC, 7.5, false)); }},
        {"invite, untyped scores again", [&](Side& s) { return invite(s, settingsFor(gtStrength, 12, false)); }},
        {"analyze, the invite stopped",
         [&](Side& s) {
             BiddingAnalysis analysis(s.state, s.window);
             analysis.GameColumnsFollow = true;
             if (!analysis.StoreResults({{k3S, North}, {k4S, North}})) return false;
             s.state.Run.EscPressed = true;
             const InviteTable stopped = s.invite(settingsFor(gtLTC, 7.5, false));
             s.state.Run.EscPressed = false;
             return stopped.stopped && analysis.SettleOwedGameColumns();
         },
         // A stopped pass leaves the current deal as far as it came.
         false},
        // A row that is no whole deal is worked on with what the deal
        // before it left: where a lane would begin with one, the lane
        // before takes it; the first or last deal so reads all in one.
        {"mid-lane", [&](Side& s) { return exec(s, "UPDATE Game SET Deal = 'N:AKQ.J.T.9 rest' WHERE ID = 30"); }},
        {"lanes: no whole deal mid-lane", [&](Side& s) { return invite(s, settingsFor(gtLTC, 7.5, false)); }},
        {"where a lane begins",
         [&](Side& s) { return exec(s, "UPDATE Game SET Deal = 'N:AKQ.J.T.9 rest' WHERE ID = 40"); }},
        {"lanes: none where one begins", [&](Side& s) { return invite(s, settingsFor(gtLTC, 7.5, false)); }},
        {"first", [&](Side& s) { return exec(s, "UPDATE Game SET Deal = 'N:AKQ.J.T.9 rest' WHERE ID = 1"); }},
        {"lanes: the first no whole deal", [&](Side& s) { return invite(s, settingsFor(gtLTC, 8, false)); }},
        {"last",
         [&](Side& s) {
             return exec(s, "UPDATE Game SET Deal = (SELECT Deal FROM Game WHERE ID = 2) WHERE ID = 1") &&
                    exec(s, "UPDATE Game SET Deal = 'N:AKQ.J.T.9 rest' WHERE ID = 60");
         }},
        // The hands a last row that is no whole deal leaves are the
        // streamed reading's own, the lanes' as well.
        {"lanes: the last no whole deal", [&](Side& s) { return invite(s, settingsFor(gtLTC, 7.5, false)); },
         false},
        {"last whole",
         [&](Side& s) { return exec(s, "UPDATE Game SET Deal = (SELECT Deal FROM Game WHERE ID = 2) WHERE ID = 60"); },
         false},
        {"lanes: the last whole again", [&](Side& s) { return invite(s, settingsFor(gtLTC, 7.5, false)); }},
        // Every ID a whole number: the results are read on lanes too.
        {"whole IDs", [&](Side& s) { return exec(s, "DELETE FROM Game WHERE ID = 'x7'"); }},
        {"lanes: results", [&](Side& s) { return results(s, {{k3S, North}, {k4S + 36, North}}); }},
        {"lanes: results again", [&](Side& s) { return results(s, {{k3S, North}, {k4S + 36, North}}); }},
        {"lanes: results, B not doubled", [&](Side& s) { return results(s, {{k3S, North}, {k4S, North}}); }},
        // North's ranks read on lanes as well.
        {"lanes: invite, ranks", [&](Side& s) { return invite(s, settingsFor(gtLTC, 7.5, false)); }},
        {"lanes: invite, ranks, ties", [&](Side& s) { return invite(s, settingsFor(gtLongSuit, 12, false)); }},
        {"lanes: compare", [&](Side& s) { return compare(s, {{k3S, North}, {k4S, North}}, kDeals); }},
        {"lanes: compare again", [&](Side& s) { return compare(s, {{k3S, North}, {k4S, North}}, kDeals); }},
        {"lanes: compare, fewer deals", [&](Side& s) { return compare(s, {{k4S, North}, {k3S, East}}, 40); }},
        {"lanes: analyze, then the invite",
         [&](Side& s) {
             BiddingAnalysis analysis(s.state, s.window);
             analysis.GameColumnsFollow = true;
             const bool done = analysis.StoreResults({{k4S, North}, {k3S, North}}) &&
                               invite(s, settingsFor(gtStrength, 14, false)) && analysis.SettleOwedGameColumns();
             // The results' lanes: the invite pass reads in one here (a TPN is no real).
             s.lanesRun = analysis.LanesRun;
             return done;
         },
         false},
        {"a real TPN again", [&](Side& s) { return exec(s, "UPDATE InvTable SET TPN = 12 WHERE IDNo = 9"); }},
        // Analyze with Compare Bids shown: the invite pass hands its Game
        // rows over, Compare Bids writes them with its own, the columns end
        // as when each pass wrote its own; rows Compare Bids does not reach
        // keep the invite pass's. Without Compare Bids they are written alone.
        // (The last deal is loaded as the invite pass finds its row: with
        // its Game rows handed over, its contract is the one the row held
        // before, as with B's columns owed above.)
        {"lanes: analyze, Compare Bids shown",
         [&](Side& s) { return analyzeThenCompare(s, {{k3S, North}, {k4S, North}}, kDeals); }, false},
        {"lanes: analyze, Compare Bids on fewer deals",
         [&](Side& s) { return analyzeThenCompare(s, {{k4S, North}, {k3S, East}}, 40); }, false},
        {"lanes: analyze, no Compare Bids",
         [&](Side& s) { return !analyzeThenCompare(s, {{k3S, North}, {k4S, North}}, 0); }, false},
    };
    std::set<std::string> onLanes;
    for (const Step& step : steps) {
        for (Side* s : allSides()) ASSERT_TRUE(step.run(*s)) << step.what;
        for (Side* other : {streamed.get(), lanes.get()}) {
            for (const std::string& sql : queries) EXPECT_EQ(perDeal->rows(sql), other->rows(sql)) << step.what;
            EXPECT_EQ(shown[perDeal.get()].cells, shown[other].cells) << step.what;
            EXPECT_EQ(shown[perDeal.get()].leftOut, shown[other].leftOut) << step.what;
            EXPECT_EQ(counted[perDeal.get()], counted[other]) << step.what;
            EXPECT_EQ(compared[perDeal.get()].cells, compared[other].cells) << step.what;
            EXPECT_EQ(compared[perDeal.get()].leftOut, compared[other].leftOut) << step.what;
            SCOPED_TRACE(step.what);
            if (step.sameEnd) ExpectSameEnd(*perDeal, *other);
        }
        ExpectSameEnd(*streamed, *lanes);
        if (lanes->lanesRun > 1) onLanes.insert(step.what);
        lanes->lanesRun = 0;
    }
    // The lanes were taken where they can be, and only there: not where a
    // value is no real (one deal's TPN has none from "no value" on).
    EXPECT_EQ(onLanes, (std::set<std::string>{"invite", "invite again", "invite, ties", "invite, other value",
                                              "invite, North's contracts", "invite, vulnerable",
                                              "analyze, then the invite", "invite, untyped scores",
                                              "lanes: no whole deal mid-lane", "lanes: none where one begins",
                                              "lanes: the last whole again", "lanes: results", "lanes: results again",
                                              "lanes: results, B not doubled", "lanes: invite, ranks",
                                              "lanes: invite, ranks, ties", "lanes: compare",
                                              "lanes: compare again", "lanes: compare, fewer deals",
                                              "lanes: analyze, then the invite", "lanes: analyze, Compare Bids shown",
                                              "lanes: analyze, Compare Bids on fewer deals"}));
    for (Side* s : allSides()) EXPECT_TRUE(s->messages.shown.empty());
}

// A write the pass's own connection has not committed yet is in its
// figures: lanes, which read what is committed, are not taken then.
TEST_F(StreamedPassesTest, AWriteNotYetCommittedIsInTheFigures) {
    const auto histogramAfter = [](Side& s, bool commit) {
        SqliteDb& db = s.state.BridgeINI->Connection();
        db.exec("DELETE FROM Game WHERE ID = 'x7'");
        db.exec("BEGIN");
        db.exec("UPDATE Game SET OptimumResultTable = 'DDDDDDDDDDDDDDDDDDDD' WHERE ID % 2 = 0");
        if (commit) db.exec("COMMIT");
        BiddingAnalysis analysis(s.state, s.window);
        EXPECT_TRUE(analysis.StoreResults({{k3S, North}, {k4S, North}}));
        s.lanesRun = analysis.LanesRun;
        return analysis.Histogram();
    };
    EXPECT_EQ(histogramAfter(*lanes, false), histogramAfter(*streamed, false));
    EXPECT_EQ(lanes->lanesRun, 1);
    // Committed, the same deals are read on lanes.
    EXPECT_EQ(histogramAfter(*lanes, true), histogramAfter(*streamed, true));
    EXPECT_GT(lanes->lanesRun, 1);
}

// Esc pressed while the pass reads: on lanes as in one, the pass stops with
// nothing written.
TEST_F(StreamedPassesTest, EscWhileTheDealsAreReadWritesNothing) {
    class EscWindow : public test::QuietRunWindow {
    public:
        explicit EscWindow(RunState& run) : run_(run) {}
        void processEvents() override { run_.EscPressed = true; }

    private:
        RunState& run_;
    };
    for (Side* s : {streamed.get(), lanes.get()}) {
        ASSERT_TRUE(InviteAnalysis(s->state, s->window).BuildInvTable());
        const std::string sql = "SELECT * FROM InvTable, Game WHERE ID = IDNo ORDER BY ID";
        const std::vector<std::string> before = s->rows(sql);
        EscWindow window(s->state.Run);
        InviteAnalysis analysis(s->state, window);
        analysis.PumpInterval = std::chrono::milliseconds(0);
        InviteSettings settings;
        settings.contracts = {{k3S, North}, {k4S, North}};
        settings.kind = gtLTC;
        settings.acceptValue = 7.5;
        settings.dealCount = kDeals;
        const InviteTable table = analysis.ShowInvite(settings);
        EXPECT_TRUE(table.stopped);
        EXPECT_FALSE(table.filled);
        EXPECT_EQ(s->rows(sql), before);
        s->state.Run.EscPressed = false;
    }
}

}  // namespace
}  // namespace vm
