/*
 * Checks SolverLink, which links the engine's deal, seat and strain numbering to a double dummy
 * solver library loaded at run time. Conversions and message texts are tested without the library.
 * The SolverLinkLoaded fixture loads the library in each test and fails the test before its body
 * if loading does not return 0. The library is then run on a deal with one suit per hand, on ten
 * listed deals with their tables, par and leads, and on malformed batches and bad arguments that
 * SolverLink must refuse itself.
 */
#include "engine/SolverLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

using test::RecordingMessages;

// Each hand holds one whole suit: North spades, East hearts, South diamonds,
// West clubs. The side holding the trump suit takes every trick; at no trump
// the opening leader's side does.
DealHoldings OneSuitEach() {
    DealHoldings h{};
    const Holding all = 0x7FFC;  // ranks 2..14
    h[North][spade] = all;
    h[East][heart] = all;
    h[South][diamond] = all;
    h[West][club] = all;
    return h;
}

SolverDealBuffer BufferOf(std::string_view text) {
    // The buffer is blank-filled and then receives the text, cut at the buffer's size. A short
    // text therefore leaves trailing blanks, and a long one never writes past the end.
    SolverDealBuffer b;
    b.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), b.size()), b.begin());
    return b;
}

class SolverLinkLoaded : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, and the recorded messages are printed to show why
    // loading failed.
    void SetUp() override { ASSERT_EQ(solver.LoadSolverLibrary(messages), 0) << testing::PrintToString(messages.shown); }
    RecordingMessages messages;
    SolverLink solver;
};

// ---- conversions ----

TEST(SolverLink, StrainNumberingBothWays) {
    // The library numbers strains spades 0, hearts 1, diamonds 2, clubs 3 and no trump 4, the
    // reverse of the suit order used here.
    const int ours[] = {club, diamond, heart, spade, NT};
    const int theirs[] = {3, 2, 1, 0, 4};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ToSolverStrain(ours[i]), theirs[i]) << i;
        EXPECT_EQ(FromSolverStrain(theirs[i]), ours[i]) << i;
    }
}

TEST(SolverLink, VulToSolver) {
    struct Case { const char* text; int code; };
    // The codes are 0 none, 1 both, 2 North-South and 3 East-West. Case and separators do not
    // matter, and text that is not recognised, such as 'Love' or 'Bothx', falls back to 0.
    for (auto c : std::vector<Case>{{"NS", 2}, {"N-S", 2}, {"North-South", 2}, {"ns", 2}, {"EW", 3},
                                    {"E/W", 3}, {"Both", 1}, {"ALL", 1}, {"all", 1}, {"None", 0},
                                    {"NONE", 0}, {"-", 0}, {"", 0}, {"Love", 0}, {"Bothx", 0}}) {
        EXPECT_EQ(VulToSolver(c.text), c.code) << '"' << c.text << '"';
    }
}

TEST(SolverLink, FromSolverTableTurnsStrainMajorIntoSeatMajor) {
    ddTableResults r{};
    // The cell values 10 × strain + seat show where each cell came from, so a transposed or
    // misordered copy fails.
    for (int s = 0; s < 5; ++s)
        for (int h = 0; h < 4; ++h) r.resTable[s][h] = 10 * s + h;  // distinct per cell
    DDTable t{};
    FromSolverTable(r, t);
    // Library strain 0 is spades, so the library's row 0 at column East lands at East's spades.
    EXPECT_EQ(t[East][spade], r.resTable[0][East]);  // the library's spades for East
    for (int seat = 0; seat < 4; ++seat)
        for (int strain = 0; strain < 5; ++strain)
            EXPECT_EQ(t[seat][strain], 10 * ToSolverStrain(strain) + seat) << seat << ' ' << strain;
}

TEST(SolverLink, DealToPBNBufferPadsWithBlanks) {
    DealHoldings h{};
    // The deal starts with East, so the first hand written belongs to East and the second, with no
    // spades, to South.
    ASSERT_TRUE(ParseFullDeal("E:QJT5432.T.6.QJ82 .J97543.K7532.94 87.A62.QJT4.AT75 AK96.KQ8.A98.K63", h));
    std::string text;
    SolverDealBuffer buf;
    buf.fill('#');
    DealToPBNBuffer(h, text, buf);
    // The text is rewritten to start from North and ends with a blank, 70 characters for this
    // deal. The buffer holds those characters followed by blanks in place of the '#' fill.
    EXPECT_EQ(text, "N:AK96.KQ8.A98.K63 QJT5432.T.6.QJ82 .J97543.K7532.94 87.A62.QJT4.AT75 ");
    ASSERT_EQ(text.size(), 70u);
    EXPECT_EQ(std::string(buf.data(), 70), text);
    EXPECT_EQ(std::string(buf.data() + 70, 10), std::string(10, ' '));
}

TEST(SolverLink, DealToPBNBufferNeverOverrunsTheBuffer) {
    struct {
        SolverDealBuffer buf;
        char guard[8];
    } s;
    // The guard bytes sit right after the buffer in one struct, so they show any write beyond its
    // end.
    std::fill(std::begin(s.guard), std::end(s.guard), 'G');
    DealHoldings h{};
    for (auto& hand : h) hand.fill(0x7FFC);  // every card in every hand
    std::string text;
    DealToPBNBuffer(h, text, s.buf);
    // With all 52 cards in each hand the text is 2 + 4 × 56 = 226 characters (52 ranks, 3 dots and
    // a blank per hand), and only the first 80 reach the buffer.
    EXPECT_EQ(text.size(), 2u + 4 * (52 + 3 + 1));
    EXPECT_EQ(std::string(s.buf.data(), 80), text.substr(0, 80));
    EXPECT_EQ(std::string(s.guard, 8), "GGGGGGGG");
}

TEST(SolverLink, ParseFullDeal) {
    struct Case { std::string text; bool whole; };
    const std::string good = "N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3";
    // Trailing blanks or NUL characters are accepted, and ranks may be lower case. Each of these
    // is refused: a wrong card count, an extra token, a card twice, a doubled blank, a stray or
    // missing dot, a bad rank or seat letter, a missing colon and empty text.
    for (const auto& c : std::vector<Case>{
             {good, true},
             {good + "     ", true},
             {good + std::string(5, '\0'), true},
             {"W:qj6.k652.j85.t98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", true},
             {"N:QJ6.K652.J85.T9 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", false},   // 12 cards
             {"N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ", false},   // 51 cards
             {"N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3 2", false},
             {"N:QJ6.K652.J85.T98 873.J97.AT764.QJ K5.T83.KQ9.A7652 AT942.AQ4.32.K3", false},  // CJ twice
             {"N:QJ6.K652.J85.T98  873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", false},
             {"N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3.", false},
             {"N:QJ6.K652.J85T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", false},
             {"N:QJ6.K652.J85.X98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", false},
             {"X:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", false},
             {"N QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", false},
             {"", false},
         }) {
        DealHoldings h;
        EXPECT_EQ(ParseFullDeal(c.text, h), c.whole) << c.text;
    }
    DealHoldings h;
    // The deal starts with South, so the hands run South, West, North, East, and North is the hand
    // with no spades.
    ASSERT_TRUE(ParseFullDeal("S:AK8.A83.KT.KQJ98 QJT96543.4.AJ.A5 .KQJ976.742.7642 72.T52.Q98653.T3", h));
    EXPECT_EQ(HoldingToText(h[South][spade]), "AK8");
    EXPECT_EQ(HoldingToText(h[West][club]), "A5");
    EXPECT_EQ(h[North][spade], 0u);
    EXPECT_EQ(HoldingToText(h[East][club]), "T3");
}

// ---- messages ----

TEST(SolverLink, ErrorMessages) {
    // Codes -1 to -13 have their own texts; any other code, including 0 and positive ones, is
    // shown as 'DD error' with its number.
    const std::vector<std::pair<int, std::string>> cases{
        {-1, "No valid card"},
        {-2, "Number of cards=0"},
        {-3, "target > Number of left cards"},
        {-4, "Duplicated cards"},
        {-5, "target < -1"},
        {-6, "target=0"},
        {-7, "target >13"},
        {-8, "solutions < 1"},
        {-9, "solutions > 3"},
        {-10, "No of cards > 52"},
        {-11, "DDS needs at least 512 MB RAM to solve this difficult hand"},
        {-12, "Suit or rank value out of range for Suit or Rank"},
        {-13, "Access error"},
        {-14, "DD error -14"},
        {-99, "DD error -99"},
        {0, "DD error 0"},
        {7, "DD error 7"},
    };
    for (const auto& [code, text] : cases) {
        RecordingMessages m;
        ShowSolverError(code, m);
        ASSERT_EQ(m.shown.size(), 1u);
        EXPECT_EQ(m.shown[0], text) << code;
    }
}

TEST(SolverLink, MissingLibraryFile) {
    RecordingMessages m;
    SolverLink solver;
    // A file that cannot be opened gives -1, leaves the link unloaded and shows one message naming
    // the file.
    EXPECT_EQ(solver.LoadSolverLibrary(m, "libno-such-solver.so.0"), -1);
    EXPECT_FALSE(solver.loaded());
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0], "libno-such-solver.so.0 not found / not loaded\nProgram will be terminated");
}

TEST(SolverLink, LibraryWithoutTheEntryPoints) {
    // One library already in the process and one that is loaded for the test.
    for (const char* file : {"libc.so.6", "libsqlite3.so.0"}) {
        RecordingMessages m;
        SolverLink solver;
        // Both files open but lack the solver's entry points, so the load fails with -1 and one
        // message naming the file.
        EXPECT_EQ(solver.LoadSolverLibrary(m, file), -1) << file;
        EXPECT_FALSE(solver.loaded());
        EXPECT_EQ(solver.entryPoints().CalcAllTablesPBN, nullptr);
        ASSERT_EQ(m.shown.size(), 1u) << file;
        EXPECT_EQ(m.shown[0], std::string("Double Dummy functions not found! The ") + file +
                                  " routine must be in the same folder as your .exe file");
    }
}

TEST(SolverLink, CallsBeforeLoadingAreRefused) {
    RecordingMessages m;
    SolverLink solver;
    const std::vector<std::string> deals{"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"};
    // Each call made while nothing is loaded is refused with its own message, two in all, and
    // leaves no result to read.
    EXPECT_FALSE(solver.CalcTables(deals, m));
    EXPECT_EQ(solver.tableResult(0), nullptr);
    EXPECT_FALSE(solver.DealerParOf(ddTableResults{}, North, 0, m));
    ASSERT_EQ(m.shown.size(), 2u);
    EXPECT_EQ(m.shown[0], "Double dummy solver not loaded");
}

// ---- the real library ----

TEST_F(SolverLinkLoaded, ResolvesTheEntryPointsByName) {
    const SolverEntryPoints& e = solver.entryPoints();
    EXPECT_TRUE(solver.loaded());
    EXPECT_TRUE(e.SolveBoard && e.SolveBoardPBN && e.CalcDDtable && e.CalcDDtablePBN && e.CalcAllTablesPBN &&
                e.Par && e.SolveAllChunksBin && e.SolveAllChunksPBN && e.FreeMemory && e.SetMaxThreads &&
                e.DealerPar);
    // Debian's build does not export SolveBoardBin; it is optional.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(solver.LoadSolverLibrary(messages), 0);  // a second call keeps what is loaded
}

TEST_F(SolverLinkLoaded, OneSuitEachTableAndPar) {
    std::string text;
    SolverDealBuffer buf;
    DealToPBNBuffer(OneSuitEach(), text, buf);
    ASSERT_TRUE(solver.CalcTables(std::vector<std::string>{text}, messages)) << testing::PrintToString(messages.shown);
    const ddTableResults* r = solver.tableResult(0);
    ASSERT_NE(r, nullptr);
    DDTable t{};
    FromSolverTable(*r, t);
    // Rows are seats N, E, S, W. Each side takes 13 tricks in its own two suits and none
    // elsewhere, at no trump too, because the defender on lead runs a whole suit first.
    const DDTable expected{{{0, 13, 0, 13, 0}, {13, 0, 13, 0, 0}, {0, 13, 0, 13, 0}, {13, 0, 13, 0, 0}}};
    EXPECT_EQ(t, expected);

    // Both sides make a grand slam in their own suits, but North-South's
    // spades outrank East-West's hearts whoever deals; only their
    // vulnerability (solver code 1 both, 2 NS, 3 EW) changes the score.
    struct Case { int dealer, vul, score; };
    // Seven spades scores 210 + 300 + 1000 = 1510 not vulnerable and 210 + 500 + 1500 = 2210
    // vulnerable; the dealer varies across cases to show it has no effect.
    for (auto c : std::vector<Case>{{North, 0, 1510}, {East, 0, 1510}, {South, 1, 2210}, {West, 2, 2210},
                                    {East, 3, 1510}}) {
        ASSERT_TRUE(solver.DealerParOf(*r, c.dealer, c.vul, messages));
        ASSERT_NE(solver.parResult(), nullptr);
        EXPECT_EQ(solver.parResult()->score, c.score) << c.dealer << ' ' << c.vul;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SolverLinkLoaded, OneSuitEachLeads) {
    std::string text;
    std::vector<SolverDealBuffer> bufs(1);
    DealToPBNBuffer(OneSuitEach(), text, bufs[0]);
    // South leads a diamond; in hearts East ruffs and takes everything, at no
    // trump South's diamonds run.
    for (auto [strain, tricks] : std::vector<std::pair<int, int>>{{heart, 0}, {NT, 13}, {diamond, 13}}) {
        ASSERT_TRUE(solver.SolveLeads(bufs, strain, messages)) << testing::PrintToString(messages.shown);
        const futureTricks* f = solver.leadResult(0);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->cards, 1);  // all thirteen diamonds are equal
        EXPECT_EQ(f->suit[0], ToSolverStrain(diamond));
        // The score counts tricks for the leader's side: none when East ruffs in hearts, all
        // thirteen otherwise.
        EXPECT_EQ(f->score[0], tricks) << strain;
    }
}

// ---- deals published with their tables and par ----

struct ListedDeal {
    // trump uses library strain numbers, so 4 is no trump, while first is compared with the
    // engine's seat numbers.
    int dealer = 0, vul = 0, trump = 0, first = 0;
    std::string deal;
    std::vector<int> table;      // 20 values: library strain major, then N, E, S, W
    std::vector<int> fut;        // cards, then suits, ranks, equals, scores
    int parScore = 0;
    std::vector<std::string> parContracts;
};

// Returns the text between each pair of double quotes in turn; a last, unmatched quote is ignored.
std::vector<std::string> QuotedItems(const std::string& line) {
    std::vector<std::string> items;
    std::size_t p = 0;
    while ((p = line.find('"', p)) != std::string::npos) {
        const std::size_t q = line.find('"', p + 1);
        if (q == std::string::npos) break;
        items.push_back(line.substr(p + 1, q - p - 1));
        p = q + 1;
    }
    return items;
}

// Lines are tagged by their first word. PBN starts a new deal from its four numbers and the first
// quoted item. TABLE and FUT append every integer that follows to the latest deal. PAR2 gives the
// par score and contracts as quoted items. Lines before the first PBN, and lines with other tags,
// are skipped.
std::vector<ListedDeal> ReadList(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<ListedDeal> deals;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string tag;
        s >> tag;
        if (tag == "PBN") {
            ListedDeal d;
            s >> d.dealer >> d.vul >> d.trump >> d.first;
            // at(0) throws if the PBN line has no quoted deal, so the test ends with an exception
            // instead of reading out of range.
            d.deal = QuotedItems(line).at(0);
            deals.push_back(d);
        } else if (deals.empty()) {
            continue;
        } else if (tag == "TABLE" || tag == "FUT") {
            auto& v = tag == "TABLE" ? deals.back().table : deals.back().fut;
            for (int x; s >> x;) v.push_back(x);
        } else if (tag == "PAR2") {
            auto items = QuotedItems(line);
            // The first quoted item is the score and the rest are the contracts, each kept whole.
            deals.back().parScore = std::stoi(items.at(0));
            deals.back().parContracts.assign(items.begin() + 1, items.end());
        }
    }
    return deals;
}

class SolverLinkListed : public SolverLinkLoaded {
protected:
    void SetUp() override {
        SolverLinkLoaded::SetUp();
        VM_REQUIRE_BRIDGE_FILES(dir);
        deals = ReadList(dir / "dds" / "list10.txt");
        // The list must give exactly ten deals, each with a full 20-value table, or the test stops
        // here.
        ASSERT_EQ(deals.size(), 10u);
        for (const auto& d : deals) ASSERT_EQ(d.table.size(), 20u) << d.deal;
    }
    std::vector<ListedDeal> deals;
};

TEST_F(SolverLinkListed, TablesAndParMatchThePublishedValues) {
    std::vector<std::string> texts;
    for (const auto& d : deals) texts.push_back(d.deal);
    ASSERT_TRUE(solver.CalcTables(texts, messages)) << testing::PrintToString(messages.shown);
    for (std::size_t k = 0; k < deals.size(); ++k) {
        const ListedDeal& d = deals[k];
        const ddTableResults* r = solver.tableResult(static_cast<int>(k));
        ASSERT_NE(r, nullptr) << d.deal;
        DDTable t{};
        FromSolverTable(*r, t);
        for (int s = 0; s < 5; ++s)
            for (int h = 0; h < 4; ++h) {
                // Entry 4 * s + h of the list is library strain s for seat h; it is checked both
                // raw and after conversion to seat-major order.
                EXPECT_EQ(r->resTable[s][h], d.table[static_cast<std::size_t>(4 * s + h)]) << d.deal;
                EXPECT_EQ(t[h][FromSolverStrain(s)], d.table[static_cast<std::size_t>(4 * s + h)]) << d.deal;
            }

        ASSERT_TRUE(solver.DealerParOf(*r, d.dealer, d.vul, messages)) << d.deal;
        const parResultsDealer* p = solver.parResult();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->score, d.parScore) << d.deal;
        std::vector<std::string> got;
        for (int i = 0; i < p->number; ++i) got.emplace_back(p->contracts[i]);
        std::vector<std::string> want = d.parContracts;
        // Par contracts are compared sorted, since the library's order need not match the file's.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << d.deal;
    }
    EXPECT_TRUE(messages.shown.empty()) << testing::PrintToString(messages.shown);
}

TEST_F(SolverLinkListed, OpeningLeadsMatchThePublishedValues) {
    // The listed solutions where South leads at no trump, as the lead analysis asks.
    std::vector<SolverDealBuffer> bufs;
    std::vector<const ListedDeal*> used;
    for (const auto& d : deals) {
        // Only no-trump deals with South on lead fit SolveLeads as called here, and at least two
        // of them must remain.
        if (d.trump != 4 || d.first != South) continue;
        bufs.push_back(BufferOf(d.deal));
        used.push_back(&d);
    }
    ASSERT_GE(used.size(), 2u);
    ASSERT_TRUE(solver.SolveLeads(bufs, NT, messages)) << testing::PrintToString(messages.shown);
    using Lead = std::tuple<int, int, int, int>;  // suit, rank, equals, score
    for (std::size_t k = 0; k < used.size(); ++k) {
        const std::vector<int>& fut = used[k]->fut;
        const int n = fut.at(0);
        ASSERT_EQ(fut.size(), static_cast<std::size_t>(1 + 4 * n));
        std::vector<Lead> want, got;
        for (int i = 0; i < n; ++i) {
            // FUT holds n, then n suits, n ranks, n equals and n scores, so field f of lead i sits
            // at 1 + f × n + i; with n = 2 the ranks are at 3 and 4.
            auto at = [&](int field) { return fut[static_cast<std::size_t>(1 + field * n + i)]; };
            want.emplace_back(at(0), at(1), at(2), at(3));
        }
        const futureTricks* f = solver.leadResult(static_cast<int>(k));
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < f->cards; ++i) got.emplace_back(f->suit[i], f->rank[i], f->equals[i], f->score[i]);
        // Both lists are sorted, so only the set of leads is compared and not the order they come
        // in.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want) << used[k]->deal;
    }
}

// ---- deals that must never reach the library ----

TEST_F(SolverLinkLoaded, MalformedDealsInATableBatchAreLeftOut) {
    std::string good;
    SolverDealBuffer buf;
    DealToPBNBuffer(OneSuitEach(), good, buf);
    const std::vector<std::string> deals{
        good,
        "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT9876543",   // 51 cards
        good,
        "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765433",  // a card twice
        "garbage",
    };
    // The two good deals are still solved. The bad ones are left without results and summed up in
    // one message that names the first and counts the others.
    ASSERT_TRUE(solver.CalcTables(deals, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              "Deal not valid for the double dummy solver: "
              "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT9876543 (and 2 more)");
    for (int k : {1, 3, 4}) EXPECT_EQ(solver.tableResult(k), nullptr) << k;
    for (int k : {0, 2}) {
        ASSERT_NE(solver.tableResult(k), nullptr);
        // Library row 0 is spades, which North holds entirely; row 3 is clubs, which West holds.
        EXPECT_EQ(solver.tableResult(k)->resTable[0][North], 13);
        EXPECT_EQ(solver.tableResult(k)->resTable[3][North], 0);
    }
}

TEST_F(SolverLinkLoaded, MalformedDealsInALeadBatchAreLeftOut) {
    std::string text;
    std::vector<SolverDealBuffer> bufs(3);
    DealToPBNBuffer(OneSuitEach(), text, bufs[0]);
    bufs[1] = BufferOf("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT9876543");
    bufs[2] = bufs[0];
    // The 51-card buffer is skipped, while the two good buffers around it get their leads.
    ASSERT_TRUE(solver.SolveLeads(bufs, NT, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(solver.leadResult(1), nullptr);
    for (int k : {0, 2}) {
        ASSERT_NE(solver.leadResult(k), nullptr);
        EXPECT_EQ(solver.leadResult(k)->score[0], 13);
    }
}

TEST_F(SolverLinkLoaded, ABatchOfOnlyMalformedDealsCallsNothing) {
    std::vector<SolverDealBuffer> bufs{BufferOf("N:AK.QJ.T9.87"), BufferOf("")};
    // A deal with too few hands and a blank buffer are both refused, so the call fails and leaves
    // no result.
    EXPECT_FALSE(solver.SolveLeads(bufs, spade, messages));
    EXPECT_EQ(solver.leadResult(0), nullptr);
    EXPECT_FALSE(solver.CalcTables(std::vector<std::string>{"S:", "N:AKQ"}, messages));
    EXPECT_EQ(solver.tableResult(0), nullptr);
    // Each refusing call reports once, giving two messages in all.
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(SolverLinkLoaded, OversizedBatchesAndBadArgumentsAreRefused) {
    std::string text;
    // One buffer over the lead batch limit refuses the whole call, even though only the first
    // buffer is filled.
    std::vector<SolverDealBuffer> bufs(kMaxLeadBatch + 1);
    DealToPBNBuffer(OneSuitEach(), text, bufs[0]);
    EXPECT_FALSE(solver.SolveLeads(bufs, NT, messages));
    EXPECT_FALSE(solver.SolveLeads(std::span(bufs).first(1), 5, messages));
    EXPECT_FALSE(solver.CalcTables(std::vector<std::string>(kMaxTableBatch + 1, text), messages));
    ddTableResults bad{};
    bad.resTable[2][1] = 14;
    EXPECT_FALSE(solver.DealerParOf(bad, North, 0, messages));
    // A cell of 14 tricks is more than a deal holds, and dealer 4 and vulnerability code 4 are
    // both out of range.
    EXPECT_FALSE(solver.DealerParOf(ddTableResults{}, 4, 0, messages));
    EXPECT_FALSE(solver.DealerParOf(ddTableResults{}, North, 4, messages));
    EXPECT_EQ(solver.parResult(), nullptr);
    ASSERT_EQ(messages.shown.size(), 6u);
    // The first three refusals come back as codes with no text of their own, so they print as 'DD
    // error' followed by the code.
    EXPECT_EQ(messages.shown[0], "DD error -101");
    EXPECT_EQ(messages.shown[1], "DD error -18");
    EXPECT_EQ(messages.shown[2], "DD error -202");
}

}  // namespace
}  // namespace vm
