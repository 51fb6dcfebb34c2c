/*
 * Tests the invite analysis on two levels. The first is the free helpers that name InvTable
 * columns, pick the declining bid, turn a rank into a fraction and describe a point range. The
 * second is InviteAnalysis run against a real database file. The fixture opens a TBridgeINI in a
 * temporary directory and writes four deals whose tables give North a chosen number of spade
 * tricks. BuildInvTable then fills InvTable, and ShowInvite scores each deal at 3S or 4S depending
 * on whether North's points reach the accept value. The expectations are worked out again here
 * from the deals and compared with the grid sums, the stored scores and the rewritten Game rows.
 */
#include "app/logic/InviteAnalysis.h"

#include <gtest/gtest.h>

#include <map>

#include "AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/logic/RunWindow.h"
#include "engine/Scoring.h"
#include "engine/TextUtils.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

using QuietWindow = test::QuietRunWindow;

// The two contracts compared throughout: 3S as the declining bid A and 4S as the game B, both
// declared by North in settings().
const ContractCode k3S = MakeContractCode(3, spade, 0);
const ContractCode k4S = MakeContractCode(4, spade, 0);

// A double-dummy table text where North takes `spades` tricks in spades
// and every other entry is 7.
std::string TableWithNorthSpades(int spades) {
    // All twenty characters start as '7'. Only the character at index spade is set, and counts of
    // 10 or more are written as letters from 'A', so 11 becomes 'B'.
    std::string t(20, '7');
    t[spade] = spades >= 10 ? static_cast<char>('A' + spades - 10) : static_cast<char>('0' + spades);
    return t;
}

// A column name is the game-try kind plus a suit letter. Kinds that take no suit ignore the suit,
// and an unknown kind falls back to LTC, just as caption index 7 falls back to Total Points.
// IsInvField accepts a column name in any letter case but rejects a name followed by further SQL
// text.
TEST(InviteRules, ColumnOfEachGameTryKind) {
    EXPECT_EQ(GetInvFld(gtStrength, heart), "TPN");
    EXPECT_EQ(GetInvFld(gtShortSuit, heart), "SSH");
    EXPECT_EQ(GetInvFld(gtLongSuit, diamond), "LSD");
    EXPECT_EQ(GetInvFld(gtLongSuit, -1), "LSC");  // no suit counts as clubs
    EXPECT_EQ(GetInvFld(gtCoverCards, spade), "CC");
    EXPECT_EQ(GetInvFld(gtLTC, spade), "LTC");
    EXPECT_EQ(GetInvFld(9, spade), "LTC");
    const InviteTexts texts;
    EXPECT_EQ(AcceptCaption(0, texts), "Total Points");
    EXPECT_EQ(AcceptCaption(1, texts), "Adjusted Total Points");
    EXPECT_EQ(AcceptCaption(3, texts), "Cover Cards");
    EXPECT_EQ(AcceptCaption(4, texts), "LTC");
    EXPECT_EQ(AcceptCaption(7, texts), "Total Points");
    EXPECT_TRUE(IsInvField("pts"));
    EXPECT_FALSE(IsInvField("PTs; DROP TABLE Game"));
}

// In each case here GetWimpBid returns A unchanged, in spades and in hearts alike.
TEST(InviteRules, DecliningBidsOneLevelBelowBDoubledWhenAIs) {
    EXPECT_EQ(GetWimpBid(k3S, k4S), k3S);
    EXPECT_EQ(GetWimpBid(k3S + 36, k4S), k3S + 36);
    EXPECT_EQ(GetWimpBid(MakeContractCode(3, heart, 0), MakeContractCode(4, heart, 0)), MakeContractCode(3, heart, 0));
}

// For strength the rank is capped at 0.99. For LTC the result is negative and about half as large:
// 1.0 gives -0.49 and 0.5 gives -0.25.
TEST(InviteRules, KaplanRubensFraction) {
    EXPECT_DOUBLE_EQ(InviteFraction(gtStrength, 0.37), 0.37);
    EXPECT_DOUBLE_EQ(InviteFraction(gtStrength, 1.0), 0.99);
    EXPECT_DOUBLE_EQ(InviteFraction(gtLTC, 1.0), -0.49);
    EXPECT_DOUBLE_EQ(InviteFraction(gtLTC, 0.5), -0.25);
    // LTC 7 with the best rank: 6.51 accepts at 7.
    EXPECT_DOUBLE_EQ(RoundHalfAway(7 + InviteFraction(gtLTC, 1.0), 2), 6.51);
    // Strength adds the fraction to the whole value, so 12 with rank 0.37 must reach at least
    // 12.37 after two-decimal rounding.
    EXPECT_TRUE(RoundHalfAway(12 + InviteFraction(gtStrength, 0.37), 2) >= 12.37);
}

// The default accept value lies inside the range: 8 to 13 gives 10.0, and 1 to 6 gives 3.0. LTC
// ranges are printed with the larger value first and in whole numbers, so 5.5 to 8 reads "8 to 6",
// and its accept value is 7.0.
TEST(InviteRules, RangeTextAndDefaultAcceptValue) {
    const InviteTexts texts;
    TPValue v = TPValueText(gtStrength, {8, 13}, "Total Points", texts);
    EXPECT_EQ(v.rangeText, "North's Total Points range from 8.0 to 13.0");
    EXPECT_EQ(v.acceptText, "10.0");
    v = TPValueText(gtLTC, {5.5, 8}, "LTC", texts);
    EXPECT_EQ(v.acceptText, "7.0");
    EXPECT_EQ(v.rangeText, "North's LTC range from 8 to 6");  // larger first, whole numbers
    v = TPValueText(gtCoverCards, {1, 6}, "Cover Cards", texts);
    EXPECT_EQ(v.rangeText, "North's Cover Cards range from 1 to 6");
    EXPECT_EQ(v.acceptText, "3.0");
}

TEST(InviteRules, NorthsLengthAndShortnessValues) {
    SeatHands hands = MakeSeatHands();
    THands& north = hands[North];
    // S AKJ32  H 54  D 7  C 98632
    north.Suits[spade].Holding = (1u << Ace) | (1u << King) | (1u << Jack) | (1u << 3) | (1u << 2);
    north.Suits[heart].Holding = (1u << 5) | (1u << 4);
    north.Suits[diamond].Holding = 1u << 7;
    north.Suits[club].Holding = (1u << 9) | (1u << 8) | (1u << 6) | (1u << 3) | (1u << 2);
    north.EvalTrump = spade;
    north.EvaluateHand();
    // The 10 and the 12.5 come back as TPN and TPS. The length and shortness columns are worked
    // out from the hand, with spades as EvalTrump.
    const InvRow row = InvRowValues(north, 10, 12.5);
    EXPECT_EQ(row.trump, "S");
    // values starts at dbTPN, so each field is read at its offset from that first column.
    auto at = [&row](TInvFlds f) { return row.values[static_cast<std::size_t>(f - dbTPN)]; };
    EXPECT_EQ(at(dbTPN), 10);
    EXPECT_EQ(at(dbLSC), 11);  // five cards
    EXPECT_EQ(at(dbLSD), 11);  // singleton: one loser
    EXPECT_EQ(at(dbLSH), 10);  // doubleton: two losers
    EXPECT_EQ(at(dbLSS), 11);
    EXPECT_EQ(at(dbSSS), 9);   // 1 - three honours + the ace
    EXPECT_EQ(at(dbSSH), 11);
    EXPECT_EQ(at(dbSSC), 11);
    EXPECT_EQ(at(dbCC), 2);    // ace and king, no trump queen
    EXPECT_EQ(at(dbTPS), 12.5);
    EXPECT_EQ(at(dbA), 0);
    EXPECT_EQ(at(dbPTs), 0);
}

// One deal for the fixture: the deal text in "N:" form, the spade tricks North's table gives, and
// the par text stored as the optimum score.
struct DealSpec {
    const char* deal;
    int northSpades;
    const char* par;
};

// Four deals; North takes 10, 9, 8 and 11 spade tricks.
const DealSpec kDeals[] = {
    {"N:AK32.QJ4.T98.765 QJT9.AK3.765.432 8765.T98.AKQ.JT9 4.7652.J432.AKQ8", 10, "NS 420"},
    {"N:T987.AKQJ.432.AK 6543.T98.AKQ.QJT AKQJ.765.JT9.987 2.432.8765.65432", 9, "NS 140"},
    {"N:8765.T98.AKQ.JT9 QJT9.AK3.765.432 AK32.QJ4.T98.765 4.7652.J432.AKQ8", 8, "EW 50"},
    {"N:AKQJ.765.JT9.987 6543.T98.AKQ.QJT T987.AKQJ.432.AK 2.432.8765.65432", 11, "NS 450"},
};

class InviteAnalysisTest : public ::testing::Test {
protected:
    // Each test opens its own invite.sql in a fresh TempDir. Everything that follows needs the
    // file open, so the assert ends the test there.
    void SetUp() override {
        state.BridgeINI = std::make_unique<TBridgeINI>((dir / "invite.sql").string(), false, messages, state.Hands);
        ASSERT_TRUE(state.BridgeINI->IsOpen());
    }
    // Writes the four kDeals as Game rows with IDs 1 to 4, each with result "4S N", no one
    // vulnerable and a table of its own. RowPending is set before each write. DealCount is set
    // here so that settings() passes on 4.
    void addDeals() {
        int id = 0;
        for (const DealSpec& d : kDeals) {
            TFillRecord record(messages);
            record.GameRecord[tpDeal] = d.deal;
            record.GameRecord[tpDealer] = "N";
            record.GameRecord[tpVulnerable] = "None";
            record.GameRecord[tpOptTable] = TableWithNorthSpades(d.northSpades);
            record.GameRecord[tpOptScore] = d.par;
            record.GameRecord[tpOptResult] = "4S N";
            state.BridgeINI->RowPending = true;
            ASSERT_TRUE(state.BridgeINI->WriteGameRow(std::to_string(++id), record, true));
        }
        ASSERT_TRUE(state.BridgeINI->Commit());
        state.Run.DealCount = 4;
    }
    // The shared invite setup: 3S and 4S by North are A and B, xif refers to 4S, and the accept
    // value is the only thing the tests vary.
    InviteSettings settings(double acceptValue) {
        InviteSettings s;
        s.contracts = {{k3S, North}, {k4S, North}};
        s.xif = {true, false, k4S};
        s.acceptValue = acceptValue;
        s.dealCount = state.Run.DealCount;
        s.aText = "3!S N";
        return s;
    }
    // Column values of InvTable by deal ID.
    std::map<std::int64_t, std::vector<double>> invTable(const std::string& columns) {
        // A cell that does not parse reads as -999, so a bad value shows up in the comparisons
        // instead of vanishing.
        std::map<std::int64_t, std::vector<double>> rows;
        SqlStatement st(state.BridgeINI->Connection(), "SELECT IDNo, " + columns + " FROM InvTable");
        while (st.step()) {
            std::vector<double>& v = rows[st.columnInt64(0)];
            for (int c = 1; c < st.columnCount(); ++c) v.push_back(ParseFloat(st.columnText(c)).value_or(-999));
        }
        return rows;
    }
    std::string gameColumn(int id, const char* column) {
        // The column is cast to a blob before being read as text, so the cell comes back as its
        // stored bytes.
        SqlStatement st(state.BridgeINI->Connection(),
                        std::string("SELECT Cast(") + column + " as Blob) FROM Game WHERE ID=?1");
        st.bind(1, id);
        return st.step() ? st.columnText(0) : std::string("<none>");
    }

    // C++ builds members in declaration order, so dir, messages, state and window are ready before
    // invite is built from state and window.
    test::TempDir dir;
    test::RecordingMessages messages;
    AppState state{messages};
    QuietWindow window;
    InviteAnalysis invite{state, window};
};

// Straight after building, each deal has a row with non-negative TPN, while AScore and PTs are
// still zero. TPN is stored as a real and NTrump as text.
TEST_F(InviteAnalysisTest, InvTableHoldsOneRowPerDealWithScoresStillZero) {
    addDeals();
    ASSERT_TRUE(invite.BuildInvTable());
    const auto rows = invTable("TPN, TPS, KR, AScore, PTs, TPF");
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& [id, v] : rows) {
        EXPECT_GE(v[0], 0);
        EXPECT_EQ(v[3], 0);
        EXPECT_EQ(v[4], 0);
    }
    SqlStatement st(state.BridgeINI->Connection(), "SELECT typeof(TPN), typeof(NTrump) FROM InvTable");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.columnText(0), "real");
    EXPECT_EQ(st.columnText(1), "text");
    EXPECT_TRUE(messages.shown.empty());
}

// The values are stored as the reals their two-decimal texts make in a
// Real column: each cell written again as that text must give the same
// bits.
TEST_F(InviteAnalysisTest, InvTableCellsAreTheRealsOfTheirTexts) {
    addDeals();
    ASSERT_TRUE(invite.BuildInvTable());
    SqliteDb& db = state.BridgeINI->Connection();
    // Each cell is copied twice: as its exact value in 20 significant digits, and as its
    // two-decimal text stored back through a Real column. Equal strings mean the cell already held
    // that rounded real.
    db.exec("CREATE TEMP TABLE Again (IDNo, Field, Stored, Cell Real)");
    // Index 0 of kInvFieldNames is skipped. The remaining 22 columns times 4 deals give the 88
    // rows counted below.
    for (std::size_t i = 1; i < kInvFieldNames.size(); ++i) {
        const std::string f = kInvFieldNames[i];
        db.exec("INSERT INTO Again SELECT IDNo, '" + f + "', printf('%!.20e', " + f + "), printf('%.2f', " + f +
                ") FROM InvTable");
    }
    SqlStatement rows(db, "SELECT count(*), total(Stored = printf('%!.20e', Cell)) FROM Again");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.columnInt64(0), 4 * 22);
    // total() of the comparisons counts the matches, so it equals the row count only if every cell
    // matched.
    EXPECT_EQ(rows.columnInt64(0), static_cast<std::int64_t>(rows.columnDouble(1)));
    SqlStatement types(db, "SELECT count(*) FROM InvTable WHERE typeof(TPN) <> 'real' OR typeof(KR) <> 'real'");
    ASSERT_TRUE(types.step());
    EXPECT_EQ(types.columnInt64(0), 0);
}

TEST_F(InviteAnalysisTest, InvitePassAgainstARecomputation) {
    addDeals();
    ASSERT_TRUE(invite.BuildInvTable());
    const auto built = invTable("TPN, KR");
    // Worked out here: PERCENT_RANK of KR among the deals with the same TPN.
    std::map<std::int64_t, double> points;
    for (const auto& [id, v] : built) {
        int below = 0, same = 0;
        for (const auto& [other, w] : built)
            if (w[0] == v[0]) {
                ++same;
                if (w[1] < v[1]) ++below;
            }
        // A deal alone at its TPN ranks 0. Otherwise the rank is below/(same-1), so two deals with
        // equal TPN rank 0 and 1.
        const double pct = same > 1 ? static_cast<double>(below) / (same - 1) : 0.0;
        // The rank is capped at 0.99 and rounded to two decimals before it is added to TPN, as
        // InviteFraction does for strength.
        points[id] = v[0] + std::round(std::min(pct, 0.99) * 100) / 100;
    }
    // Scores of 3S and 4S by North, none vulnerable, with 10, 9, 8, 11 tricks.
    const int a[] = {170, 140, -50, 200};
    // B is 4S: with 10 and 11 tricks it makes, and with 9 and 8 tricks it goes one and two down at
    // 50 each, none vulnerable.
    const int b[] = {420, -50, -100, 450};
    const int par[] = {420, 140, -50, 450};
    std::vector<double> sorted;
    for (const auto& [id, p] : points) sorted.push_back(p);
    std::sort(sorted.begin(), sorted.end());
    // Every threshold between and around North's values.
    for (double acceptValue : {sorted[0] - 1, sorted[1], sorted[2] + 0.005, sorted[3] + 1}) {
        SCOPED_TRACE(acceptValue);
        // Cleared on each round so that the stamp checked at the end comes from this pass.
        state.Run.AnalysedStamp.clear();
        const InviteTable t = invite.ShowInvite(settings(acceptValue));
        ASSERT_TRUE(t.filled);
        ASSERT_EQ(t.sums.size(), 6u);
        InviteRowSums want[6]{};
        // Adds one deal to an expected grid row. IMPs are always measured against A's score.
        auto add = [&](InviteRowSums& r, int score, int tricks, int scoreA) {
            ++r.deals;
            r.made += score > 0;
            r.tricks += tricks;
            r.scores += score;
            r.imps += PointsToIMPs(score - scoreA);
        };
        // Expected rows: 0 is A on every deal, 1 the invite outcome, 2 and 3 the deals that
        // decline and that accept, 4 B on every deal, and 5 the accepted deals with 8 tricks or
        // fewer, that is 4S two or more down.
        for (int i = 0; i < 4; ++i) {
            const bool accepts = points[i + 1] >= acceptValue;
            const int tricks = kDeals[i].northSpades;
            add(want[0], a[i], tricks, a[i]);
            add(want[1], accepts ? b[i] : a[i], tricks, a[i]);
            add(want[accepts ? 3 : 2], accepts ? b[i] : a[i], tricks, a[i]);
            add(want[4], b[i], tricks, a[i]);
            if (accepts && tricks <= 8) add(want[5], b[i], tricks, a[i]);
            // Each pass rewrites the deal's Game row with the contract actually reached, its score
            // and declarer North.
            EXPECT_EQ(gameColumn(i + 1, "Contract"), accepts ? "4S" : "3S");
            EXPECT_EQ(gameColumn(i + 1, "Score"), "NS " + std::to_string(accepts ? b[i] : a[i]));
            EXPECT_EQ(gameColumn(i + 1, "Declarer"), "N");
        }
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(t.sums[r].deals, want[r].deals) << "row " << r + 1;
            EXPECT_EQ(t.sums[r].made, want[r].made) << "row " << r + 1;
            EXPECT_EQ(t.sums[r].tricks, want[r].tricks) << "row " << r + 1;
            EXPECT_EQ(t.sums[r].scores, want[r].scores) << "row " << r + 1;
            EXPECT_EQ(t.sums[r].imps, want[r].imps) << "row " << r + 1;
        }
        const auto stored = invTable("AScore, WScore, BScore, IMP, IMPA, IMPW, IMPB, PTs");
        for (int i = 0; i < 4; ++i) {
            const std::vector<double>& v = stored.at(i + 1);
            EXPECT_EQ(v[0], a[i]);
            EXPECT_EQ(v[1], a[i]);  // W is 3S as well
            EXPECT_EQ(v[2], b[i]);
            EXPECT_EQ(v[3], PointsToIMPs(b[i] - a[i]));
            // IMPA and IMPB are measured against the par score, while IMP compares B with A.
            EXPECT_EQ(v[4], PointsToIMPs(a[i] - par[i]));
            EXPECT_EQ(v[6], PointsToIMPs(b[i] - par[i]));
            // PTs holds each deal's points: the TPN-plus-rank value worked out above.
            EXPECT_NEAR(v[7], points[i + 1], 1e-9);
        }
        EXPECT_EQ(t.stamp, state.Run.AnalysedStamp);
        std::string created;
        // The stamp is also saved as the Created value of data row "0".
        state.BridgeINI->ReadDataValue("0", "Created", created, "xxx");
        EXPECT_EQ(created, t.stamp);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// The first pass after InvTable is built moves every deal's points: the
// point indexes are made anew around that write, and must come back as
// they were defined and agree with the rows. A file's own index of another
// definition stays as it is.
TEST_F(InviteAnalysisTest, PointIndexesSurviveAPassThatMovesEveryPoint) {
    addDeals();
    SqliteDb& db = state.BridgeINI->Connection();
    // Lists each index on InvTable with its SQL, skipping entries whose sql is NULL, such as
    // automatic indexes.
    const auto indexes = [&] {
        std::string all;
        SqlStatement st(db, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'InvTable' "
                            "AND sql IS NOT NULL ORDER BY name");
        while (st.step()) all += st.columnText(0) + ": " + st.columnText(1) + "\n";
        return all;
    };
    const auto sound = [&] {
        SqlStatement st(db, "PRAGMA integrity_check");
        return st.step() ? st.columnText(0) : std::string();
    };
    // In the second round PTs_Index is replaced by a two-column index of the same name, and the
    // pass must leave it as the file defined it.
    for (bool fileIndex : {false, true}) {
        SCOPED_TRACE(fileIndex);
        ASSERT_TRUE(invite.BuildInvTable());
        if (fileIndex) {
            db.exec("DROP INDEX PTs_Index");
            db.exec("CREATE INDEX PTs_Index ON InvTable (PTs, TPF)");
        }
        const std::string before = indexes();
        state.Run.AnalysedStamp.clear();
        // With accept value 0 every deal accepts, so every row's points are written.
        ASSERT_TRUE(invite.ShowInvite(settings(0)).filled);
        EXPECT_EQ(indexes(), before);
        EXPECT_EQ(sound(), "ok");
        // INDEXED BY makes the count read through TPF_Index, so a count of 4 means that index
        // holds the new values.
        SqlStatement moved(db, "SELECT count(*) FROM InvTable INDEXED BY TPF_Index WHERE TPF > 0");
        ASSERT_TRUE(moved.step());
        EXPECT_EQ(moved.columnInt64(0), 4);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InviteAnalysisTest, GridTextsAndCells) {
    addDeals();
    ASSERT_TRUE(invite.BuildInvTable());
    const InviteTable t = invite.ShowInvite(settings(100));  // nobody accepts
    ASSERT_EQ(t.titles.size(), 6u);
    EXPECT_EQ(t.impsTitle, "IMPs vs. 3!S N");
    EXPECT_EQ(t.titles[0], "3!S N");
    EXPECT_EQ(t.titles[1], "Invite");
    EXPECT_EQ(t.titles[2], "     3!S N");
    EXPECT_EQ(t.titles[3], "     4!S N");
    EXPECT_EQ(t.titles[4], "Blast to 4!S N");
    EXPECT_EQ(t.titles[5], "4!S Down 2+");
    // Row 1: 170, 140, -50, 200 with 10, 9, 8, 11 tricks.
    EXPECT_EQ(t.cells[0][0], "4");
    EXPECT_EQ(t.cells[0][1], " 75.00%");
    EXPECT_EQ(t.cells[0][2], "9.5");
    EXPECT_EQ(t.cells[0][3], "115");
    EXPECT_EQ(t.cells[0][4], "0.00");
    // Row 4 (accepted) is reached by no deal.
    EXPECT_EQ(t.cells[3][0], "0");
    EXPECT_EQ(t.cells[3][1], "  0.00%");
    EXPECT_EQ(t.cells[3][2], "0.0");
    EXPECT_EQ(t.cells[3][3], "0");
    EXPECT_EQ(t.cells[3][4], "0.00");
    // Blast: 420, -50, -100, 450: 180 on average; IMPs 6, -5, -2, 6.
    EXPECT_EQ(t.cells[4][3], "180");
    // IMPs 6 - 5 - 2 + 6 = 5, averaged over four deals gives 1.25.
    EXPECT_EQ(t.cells[4][4], "1.25");
}

TEST_F(InviteAnalysisTest, PatternContractsGiveOneRowPerIncludedPattern) {
    HandConditions& north = state.Conditions[North];
    std::string p1(DefaultPattern), p2(DefaultPattern), p3(DefaultPattern);
    // Replaces the text of the field-th comma-separated entry; it relies on that entry being
    // followed by a comma.
    auto setField = [](std::string& s, int field, const std::string& value) {
        std::size_t begin = 0;
        for (int i = 0; i < field; ++i) begin = s.find(',', begin) + 1;
        s.replace(begin, s.find(',', begin) - begin, value);
    };
    setField(p1, pf::HCP, "10-12");
    setField(p1, pf::Contract, "4SN");
    setField(p2, pf::Kind, "1");
    setField(p3, pf::TotalPoints, "13+");
    setField(p3, pf::Contract, "3SS");
    north.PatternStrings = {p1, p2, p3};
    // With northHasContracts the middle titles come from North's patterns. p2, whose Kind is set
    // to 1, gets no row, so titles 2 and 3 belong to p1 and p3.
    InviteSettings s = settings(10);
    s.northHasContracts = true;
    const InviteTable t = SetupInviteGrid(s, north, invite.Texts);
    ASSERT_EQ(t.titles.size(), 6u);
    // Only the first twelve characters of p1's title are compared.
    EXPECT_EQ(t.titles[2].substr(0, 12), "     4!S N 1");
    EXPECT_EQ(t.titles[3], "     3!S S {13+}");
    EXPECT_EQ(t.titles[4], "Blast to 4!S N");
    EXPECT_EQ(t.titles[5], "4!S Down 2+");
}

TEST_F(InviteAnalysisTest, EscStopsThePassBeforeItWritesAnything) {
    addDeals();
    ASSERT_TRUE(invite.BuildInvTable());
    // EscPressed is already set when the pass starts, so it stops before writing: the old stamp
    // stays, and Game row 1 still has "?" as its contract.
    state.Run.EscPressed = true;
    state.Run.AnalysedStamp = "old";
    const InviteTable t = invite.ShowInvite(settings(10));
    EXPECT_TRUE(t.stopped);
    EXPECT_FALSE(t.filled);
    EXPECT_EQ(state.Run.AnalysedStamp, "old");
    EXPECT_EQ(gameColumn(1, "Contract"), "?");
}

TEST_F(InviteAnalysisTest, EmptyDatabase) {
    ASSERT_TRUE(invite.BuildInvTable());
    EXPECT_TRUE(invite.InvTableExists());
    PointRange range;
    // With no rows the TPN range falls back to 0 to 20. A column that is not an invite field gives
    // false.
    ASSERT_TRUE(invite.GetPtRange("TPN", range));
    EXPECT_EQ(range.min, 0);
    EXPECT_EQ(range.max, 20);
    EXPECT_FALSE(invite.GetPtRange("Deal", range));
    // With no deals nothing is filled, but all six titles are still set up.
    const InviteTable t = invite.ShowInvite(settings(10));
    EXPECT_FALSE(t.filled);
    EXPECT_EQ(t.titles.size(), 6u);
    EXPECT_TRUE(messages.shown.empty());
}

// The range of a column no index holds is read from every row: the
// window answers meanwhile.
TEST_F(InviteAnalysisTest, ThePointRangeLetsTheWindowAnswer) {
    addDeals();
    ASSERT_TRUE(invite.BuildInvTable());
    // 20000 extra rows with TPN from -40 to 99 make the scan long enough to exercise the pumping.
    state.BridgeINI->Connection().exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
        "INSERT INTO InvTable(IDNo, TPN) SELECT i + 100, i % 140 - 40 FROM n");
    class CountingWindow : public QuietWindow {
    public:
        void processEvents() override { ++pumps; }
        int pumps = 0;
    } counting;
    InviteAnalysis answering{state, counting};
    // A zero interval lets the test expect at least one pump however fast the scan runs.
    answering.PumpInterval = std::chrono::milliseconds(0);
    PointRange range;
    ASSERT_TRUE(answering.GetPtRange("TPN", range));
    EXPECT_EQ(range.min, -40);
    EXPECT_EQ(range.max, 99);
    EXPECT_GE(counting.pumps, 1);
    // The range read leaves PassDepth back at 0.
    EXPECT_EQ(state.Run.PassDepth, 0);
}

// BuildInvTable was never called, so there is no InvTable and TPValueFor gives false.
TEST_F(InviteAnalysisTest, NoInvTableNoRange) {
    TPValue v;
    EXPECT_FALSE(invite.TPValueFor(gtStrength, club, "Total Points", v));
}

TEST_F(InviteAnalysisTest, AFailedRebuildKeepsTheFormerTable) {
    addDeals();
    ASSERT_TRUE(invite.BuildInvTable());
    // A view by the name the index needs makes the rebuild fail half-way.
    state.BridgeINI->Connection().exec("DROP INDEX PTs_Index");
    state.BridgeINI->Connection().exec("CREATE VIEW PTs_Index AS SELECT 1");
    // The failed rebuild reports a message, and the four rows built before are still there.
    EXPECT_FALSE(invite.BuildInvTable());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(invTable("TPN").size(), 4u);
}

}  // namespace
}  // namespace vm
