/*
 * Tests the random dealer TDealer against ReferenceDeal, a text version of the same steps that
 * uses the same random draws, so equal hands plus an equal next draw show that the dealer draws in
 * the right order. Other tests cover how PrepareDealer picks plain, HCP-directed or shape-directed
 * dealing, falls back to plain dealing when no directed table fits, and refuses impossible fixed
 * cards. The statistics tests deal many boards in directed and brute-force mode and keep those
 * within each seat's bounds. They compare the HCP and suit length histograms by chi-square, and
 * the acceptance rates with exact counts.
 */
#include "engine/DealGenerator.h"

#include "engine/PatternMatch.h"
#include "PatternTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace vm {
namespace {

// Gives the thirteen letters of one suit, two to ace, which is the order each suit is shuffled
// from.
std::string FullSuit(int suit) {
    std::string t;
    for (int r = 2; r <= 14; ++r) t += DeckLetter(suit, r);
    return t;
}

// Removes one card letter from its suit's remaining text; a letter already gone is ignored.
void EraseFirst(std::array<std::string, 4>& remaining, char c) {
    std::string& s = remaining[DeckLetterSuit(c)];
    const auto p = s.find(c);
    if (p != std::string::npos) s.erase(p, 1);
}

// Joins the remaining cards suit by suit, clubs first. The dealer must use the same order, or the
// same draws shuffle into different hands.
std::string Concat(const std::array<std::string, 4>& remaining) {
    return remaining[0] + remaining[1] + remaining[2] + remaining[3];
}

// The dealing steps written out plainly with texts, drawing in the same
// order as the dealer must; the dealer supplies only its choices and table.
std::array<std::string, 4> ReferenceDeal(const DealerSetup& setup, const TDealer& d, std::mt19937& g) {
    // Each suit is shuffled on its own first, which takes four shuffles of draws. Fixed cards are
    // then taken out of the shuffled suits before any hand is dealt.
    std::array<std::string, 4> rem, hands;
    for (int s = 0; s < 4; ++s) rem[s] = ShuffleText(FullSuit(s), g);
    for (int h = 0; h < 4; ++h) {
        hands[h] = setup.seats[h].fixedCards;
        for (char c : hands[h]) EraseFirst(rem, c);
    }
    for (int i = 0; i < 4; ++i) {
        const int h = d.DealOrder()[i];
        bool pair = false;
        if (i == 0 && d.DirectedHand() >= 0) {
            // One weighted draw picks the payload. In shape mode it packs suit lengths for both
            // directed seats; otherwise it holds the honours of the one directed hand.
            const std::uint64_t payload = d.WeightedTable().Draw(g).payload;
            if (d.ShapeMode()) {
                const int seats[2] = {d.FirstDirectedHand(), d.SecondDirectedHand()};
                for (int k = 0; k < 2; ++k)
                    for (int s = 0; s < 4; ++s) {
                        // Fields 0 to 3 are the first seat's spades down to clubs, and fields 4 to
                        // 7 the second seat's. Each seat adds that many cards from the top of the
                        // shuffled suit to its fixed cards.
                        const int n = ShapePayloadLength(payload, 4 * k + 3 - s);
                        hands[seats[k]] += rem[s].substr(0, n);
                        rem[s].erase(0, n);
                    }
                pair = true;
            } else {
                // '*' entries add no card. After the drawn honours, the hand is filled from one
                // fresh shuffle of everything left.
                for (char c : HonourPayloadText(payload)) {
                    if (c == '*') continue;
                    hands[h] += c;
                    EraseFirst(rem, c);
                }
                const std::string t = ShuffleText(Concat(rem), g);
                for (char c : t) {
                    if (hands[h].size() >= 13) break;
                    // Honours are skipped, so the hand keeps exactly the honours the payload chose
                    // and its HCP stays in the directed range.
                    if (IsHonourLetter(c)) continue;
                    hands[h] += c;
                    EraseFirst(rem, c);
                }
            }
        }
        const int n = 13 - static_cast<int>(hands[h].size());
        if (n > 0) {
            std::string t = Concat(rem);
            // The last hand takes what is left without a shuffle, so it costs no draws. Comparing
            // the next draw catches an extra shuffle here.
            if (i == 3) {
                hands[h] += t;
            } else {
                t = ShuffleText(t, g);
                for (char c : t.substr(0, n)) {
                    hands[h] += c;
                    EraseFirst(rem, c);
                }
            }
        }
        // The second seat of a shape pair was completed with the first, so its place in the order
        // is skipped.
        if (pair) ++i;
    }
    return hands;
}

int HandHcp(std::string_view cards) { return HonourHCP(cards); }

// Seats without patterns always pass. Others must keep HCP and every suit length within bounds;
// the statistics tests accept deals by this check.
bool MeetsBounds(const DealerSeat& seat, std::string_view cards) {
    if (!seat.usesPatterns) return true;
    const int hcp = HandHcp(cards);
    if (hcp < seat.minHCP || hcp > seat.maxHCP) return false;
    const auto len = SuitCounts(cards);
    for (int s = 0; s < 4; ++s)
        if (len[s] < seat.minLength[s] || len[s] > seat.maxLength[s]) return false;
    return true;
}

DealerSetup NorthHcp(int lo, int hi) {
    DealerSetup s;
    s.seats[North].minHCP = lo;
    s.seats[North].maxHCP = hi;
    return s;
}
DealerSetup NorthSpades(int lo) {
    DealerSetup s;
    s.seats[North].minLength[spade] = lo;
    return s;
}
DealerSetup SpadesAndHearts() {
    DealerSetup s = NorthSpades(7);
    s.seats[South].minLength[heart] = 6;
    return s;
}

// ---- dealing order and fixed cards ----

TEST(DealGenerator, ShuffleTextOfFewerThanTwoLettersDrawsNothing) {
    // Equal seeds give equal streams, so comparing the next value of a and b shows whether
    // ShuffleText drew at all.
    std::mt19937 a(1), b(1);
    EXPECT_EQ(ShuffleText("", a), "");
    EXPECT_EQ(ShuffleText("q", a), "q");
    EXPECT_EQ(a(), b());
    // Two letters take one draw: (u * 2) >> 32 picks the position to swap with.
    std::mt19937 c(5), d(5);
    const std::uint32_t u = d();
    // (u * 2) >> 32 equals the top bit u >> 31. A result of 0 picks position 0, which is swapped
    // with the last letter and gives "BA".
    EXPECT_EQ(ShuffleText("AB", c), (u >> 31) == 0 ? "BA" : "AB");
    EXPECT_EQ(c(), d());
}

TEST(DealGenerator, UniformBelowMapsTheHighBits) {
    std::mt19937 a(3), b(3);
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t u = b();
        // The result is the high 32 bits of u * 52: u = 0x80000000 gives 26.
        EXPECT_EQ(UniformBelow(a, 52), (u * 52) >> 32);
    }
}

TEST(DealGenerator, NextUndealtSeat) {
    ChosenSeats c{true, false, true, false};
    // Each call returns the first seat not yet chosen and marks it, so the second call passes East
    // and gives West.
    EXPECT_EQ(NextUndealtSeat(c), East);
    EXPECT_EQ(NextUndealtSeat(c), West);
    ChosenSeats none{false, false, false, false};
    EXPECT_EQ(NextUndealtSeat(none), North);
}

TEST(DealGenerator, PlainDealingFollowsTheStepsInSeatOrder) {
    DealerSetup s;
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(s));
    EXPECT_EQ(d.DirectedHand(), -1);
    EXPECT_EQ(d.DealOrder(), (std::array<int, 4>{North, East, South, West}));
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 g(seed), r(seed);
        ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
        const auto ref = ReferenceDeal(s, d, r);
        for (int h = 0; h < 4; ++h) EXPECT_EQ(d.DealtCards(h), ref[h]) << seed << " " << h;
        // An equal next value shows the dealer made exactly as many draws as the reference.
        EXPECT_EQ(g(), r());  // the same number of draws
    }
}

TEST(DealGenerator, NorthIsDealtFromOneShuffleOfAllCards) {
    DealerSetup s;
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(s));
    std::mt19937 g(11), r(11);
    ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
    std::string all;
    for (int suit = 0; suit < 4; ++suit) all += ShuffleText(FullSuit(suit), r);
    // Even plain dealing shuffles each suit first. It then shuffles the joined cards and gives
    // North the first 13 letters.
    EXPECT_EQ(d.DealtCards(North), ShuffleText(all, r).substr(0, 13));
}

TEST(DealGenerator, FixedCardsComeFirstAndAreDealtNowhereElse) {
    DealerSetup s;
    // "tsZ" is the spade ace and king and the diamond ace; "Ag" is the club two and the heart ace.
    s.seats[North].fixedCards = "tsZ";
    s.seats[East].fixedCards = "Ag";
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(s));
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 g(seed), r(seed);
        ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
        EXPECT_EQ(d.DealtCards(North).substr(0, 3), "tsZ");
        EXPECT_EQ(d.DealtCards(East).substr(0, 2), "Ag");
        const auto ref = ReferenceDeal(s, d, r);
        for (int h = 0; h < 4; ++h) EXPECT_EQ(d.DealtCards(h), ref[h]);
    }
}

TEST(DealGenerator, ThirteenFixedCardsAreTheWholeHand) {
    DealerSetup s;
    s.seats[South].usesPatterns = false;
    s.seats[South].fixedCards = "tsrqfedcZYXMA";
    // Both South, which has no patterns, and West, which has them, must keep exactly their fixed
    // cards and use no extra draws.
    s.seats[West].fixedCards = "hijklmnopBCDE";  // a pattern hand with 13 fixed cards
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(s));
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 g(seed), r(seed);
        ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
        EXPECT_EQ(d.DealtCards(South), "tsrqfedcZYXMA");
        EXPECT_EQ(d.DealtCards(West), "hijklmnopBCDE");
        const auto ref = ReferenceDeal(s, d, r);
        for (int h = 0; h < 4; ++h) EXPECT_EQ(d.DealtCards(h), ref[h]);
        EXPECT_EQ(g(), r());
    }
}

TEST(DealGenerator, ShapeModeDealsTheDirectedPairFirst) {
    DealerSetup s;
    s.seats[West].minLength[spade] = 7;
    s.seats[East].minLength[heart] = 6;
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(s));
    ASSERT_TRUE(d.ShapeMode());
    EXPECT_EQ(d.FirstDirectedHand(), West);
    EXPECT_EQ(d.SecondDirectedHand(), East);
    // The pair leads the order, first directed seat first, and the other seats follow in seat
    // order.
    EXPECT_EQ(d.DealOrder(), (std::array<int, 4>{West, East, North, South}));
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 g(seed), r(seed);
        ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
        EXPECT_GE(SuitCounts(d.DealtCards(West))[spade], 7);
        EXPECT_GE(SuitCounts(d.DealtCards(East))[heart], 6);
        const auto ref = ReferenceDeal(s, d, r);
        for (int h = 0; h < 4; ++h) EXPECT_EQ(d.DealtCards(h), ref[h]);
        EXPECT_EQ(g(), r());
    }
}

TEST(DealGenerator, HcpModeDealsTheDirectedHandFirst) {
    DealerSetup s = NorthHcp(20, 22);
    s.seats[East].fixedCards = "t";
    // "AZ" is the club two and the diamond ace, 4 HCP that count toward North's 20 to 22.
    s.seats[North].fixedCards = "AZ";
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(s));
    ASSERT_FALSE(d.ShapeMode());
    EXPECT_EQ(d.DirectedHand(), North);
    EXPECT_EQ(d.DealOrder()[0], North);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 g(seed), r(seed);
        ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
        const int hcp = HandHcp(d.DealtCards(North));
        EXPECT_GE(hcp, 20);
        EXPECT_LE(hcp, 22);
        EXPECT_EQ(d.DealtCards(North).substr(0, 2), "AZ");
        const auto ref = ReferenceDeal(s, d, r);
        for (int h = 0; h < 4; ++h) EXPECT_EQ(d.DealtCards(h), ref[h]);
        EXPECT_EQ(g(), r());
    }
}

// ---- choice of mode ----

TEST(DealGenerator, ModeChoice) {
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(DealerSetup{}));
    EXPECT_EQ(d.DirectedHand(), -1);
    EXPECT_DOUBLE_EQ(d.DealFactor(), 1.0);

    ASSERT_TRUE(d.PrepareDealer(NorthHcp(20, 22)));
    EXPECT_EQ(d.DirectedHand(), North);
    EXPECT_FALSE(d.ShapeMode());

    ASSERT_TRUE(d.PrepareDealer(SpadesAndHearts()));
    EXPECT_TRUE(d.ShapeMode());
    EXPECT_EQ(d.FirstDirectedHand(), North);
    EXPECT_EQ(d.SecondDirectedHand(), South);

    DealerSetup brute = SpadesAndHearts();
    brute.bruteForce = true;
    brute.seats[North].fixedCards = "A";
    // Brute force turns off directed dealing even for bounds that chose shape mode above.
    ASSERT_TRUE(d.PrepareDealer(brute));
    EXPECT_EQ(d.DirectedHand(), -1);
    EXPECT_FALSE(d.ShapeMode());
    EXPECT_NEAR(d.DealFactor(), 4.0, 1e-9);
}

TEST(DealGenerator, NothingOfTheLastRunLeaks) {
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(SpadesAndHearts()));
    ASSERT_TRUE(d.ShapeMode());
    // One pattern hand only, with a rare shape: no pair to deal, so plain.
    DealerSetup one;
    // East, South and West hold all the clubs, diamonds and hearts, which leaves North only the
    // thirteen spades.
    const char* cards[3] = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "[\\]^_`abcdefg"};
    for (int h = East; h <= West; ++h) {
        one.seats[h].usesPatterns = false;
        one.seats[h].fixedCards = cards[h - 1];
    }
    one.seats[North].minLength[spade] = 7;
    one.seats[North].maxLength[spade] = 8;  // North must hold all 13 spades: never met
    // The same dealer was prepared for a shape pair just before, so the directed seats and deal
    // order must be rebuilt here.
    ASSERT_TRUE(d.PrepareDealer(one));
    EXPECT_EQ(d.DirectedHand(), -1);
    EXPECT_FALSE(d.ShapeMode());
    EXPECT_EQ(d.SecondDirectedHand(), -1);
    EXPECT_EQ(d.DealOrder(), (std::array<int, 4>{North, East, South, West}));
    std::mt19937 g(2);
    ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
    // The deal is made even though North's bounds cannot be met; DealOneDeal itself does not test
    // the patterns.
    std::string north(d.DealtCards(North));
    std::sort(north.begin(), north.end());
    EXPECT_EQ(north, "hijklmnopqrst");
}

TEST(DealGenerator, UnreachableHcpRangeFallsBackToPlainDealing) {
    DealerSetup s = NorthHcp(10, 12);
    // Spades A K Q J and clubs A K Q J make 10 + 10 = 20 HCP, above North's 12, so no honour
    // payload fits and the table stays empty.
    s.seats[North].fixedCards = "tsrqMLKJ";  // already 20 HCP
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(s));
    EXPECT_EQ(d.DirectedHand(), -1);
    EXPECT_TRUE(d.WeightedTable().Empty());
    std::mt19937 g(4);
    EXPECT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
}

TEST(DealGenerator, EmptyShapeTableFallsBackToPlainDealing) {
    // Seven spades each for North and South: no pair of lengths fits.
    DealerSetup s = NorthSpades(7);
    s.seats[South].minLength[spade] = 7;
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(s));
    EXPECT_EQ(d.DirectedHand(), -1);
    EXPECT_FALSE(d.ShapeMode());
    EXPECT_TRUE(d.WeightedTable().Empty());
    EXPECT_DOUBLE_EQ(d.DealFactor(), 1.0);
    std::mt19937 g(6);
    EXPECT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
}

TEST(DealGenerator, RefusesFixedCardsThatCannotBeDealt) {
    TDealer d;
    DealerSetup twice;
    twice.seats[North].fixedCards = "t";
    twice.seats[South].fixedCards = "t";
    EXPECT_FALSE(d.PrepareDealer(twice));
    std::mt19937 g(1);
    // After a failed prepare the dealer refuses to deal and reports an attempt factor of 0.
    EXPECT_EQ(d.DealOneDeal(g), DealStatus::InternalError);
    EXPECT_EQ(d.AttemptFactor(), 0.0);

    DealerSetup many;
    // Fourteen cards for one seat, the letter after 't', which names no card, and a hand without
    // patterns holding only twelve fixed cards are each refused.
    many.seats[North].fixedCards = "ABCDEFGHIJKLMN";
    EXPECT_FALSE(d.PrepareDealer(many));
    DealerSetup bad;
    bad.seats[North].fixedCards = "u";
    EXPECT_FALSE(d.PrepareDealer(bad));
    DealerSetup shortHand;
    shortHand.seats[East].usesPatterns = false;
    shortHand.seats[East].fixedCards = "ABCDEFGHIJKL";
    EXPECT_FALSE(d.PrepareDealer(shortHand));
}

TEST(DealGenerator, IsCompleteDeal) {
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(DealerSetup{}));
    std::mt19937 g(9);
    ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
    DealtHands h = d.Hands();
    EXPECT_TRUE(IsCompleteDeal(h));
    DealtHands twice = h;
    // A card copied into a second hand, or a hand counted one short, makes the deal incomplete.
    twice[East].cards[0] = twice[North].cards[0];
    EXPECT_FALSE(IsCompleteDeal(twice));
    DealtHands shortHand = h;
    shortHand[West].count = 12;
    EXPECT_FALSE(IsCompleteDeal(shortHand));
}

TEST(DealGenerator, ShapePayloadThatRunsShortFailsWithoutDealing) {
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(SpadesAndHearts()));
    std::mt19937 g(3);
    d.ResetDeal(g);
    // North 13 spades and South one more spade: the suit runs short.
    EXPECT_FALSE(d.DealShapePayload(std::uint64_t(13) | std::uint64_t(1) << 16));
}

TEST(DealGenerator, HandsReceiveTheDeal) {
    DealerSetup s;
    s.seats[East].fixedCards = "tA";
    s.seats[West].usesPatterns = false;
    s.seats[West].fixedCards = "BCDEFGHIJKLMs";
    TDealer d;
    ASSERT_TRUE(d.PrepareDealer(s));
    std::mt19937 g(8);
    ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
    SeatHands hands = MakeSeatHands();
    CopyDealtCards(d, hands);
    StoreFixedHonourHCP(s, hands);
    for (int h = 0; h < 4; ++h) EXPECT_EQ(hands[h].DealtCards, d.DealtCards(h));
    // East's fixed "tA" is the spade ace and the club two, 4 HCP. West has no patterns, so its
    // fixed spade king counts 0.
    EXPECT_EQ(hands[East].FixedHonourHCP, 4);
    EXPECT_EQ(hands[West].FixedHonourHCP, 0);
}

TEST(DealGenerator, PreparesFromLoadedConditions) {
    test::Table t;
    t.LoadDefaults();
    t.LoadPatterns(North, {test::Pattern({{2, "20-22"}})});
    t.LoadPatterns(South, {test::Pattern({{15, "6+"}, {24, "A"}})});
    Diagnostics messages;
    PatternCheckTexts texts;
    ASSERT_TRUE(CheckSuitTotals(t.conditions, texts, messages));
    TDealer d;
    // South's pattern becomes the fixed spade ace 't': it is dealt first each time and gives South
    // 4 fixed honour HCP.
    ASSERT_TRUE(PrepareDealer(d, t.conditions, t.hands, false, texts, messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(d.DirectedHand(), North);
    EXPECT_FALSE(d.ShapeMode());
    EXPECT_EQ(t[South].FixedHonourHCP, 4);
    std::mt19937 g(12);
    int accepted = 0;
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
        CopyDealtCards(d, t.hands);
        EXPECT_EQ(t[South].DealtCards[0], 't');
        // Directed dealing only steers North's honours, and full pattern matching still picks the
        // accepted deals; each accepted deal must show North at 20 to 22.
        if (DealMatchesPatterns(t.hands, t.conditions, NT, kDefaultAdjustments)) {
            ++accepted;
            EXPECT_GE(t[North].HCP, 20);
            EXPECT_LE(t[North].HCP, 22);
        }
    }
    EXPECT_GT(accepted, 0);
}

TEST(DealGenerator, AlwaysCardConflictIsReportedAndTheRunGoesOn) {
    test::Table t;
    t.LoadDefaults();
    // North's first pattern demands the spade ace that South always holds.
    t.LoadPatterns(North, {test::Pattern({{24, "A"}}), test::Pattern({{2, "10+"}})});
    t.LoadPatterns(South, {test::Pattern({{24, "A"}})});
    Diagnostics messages;
    PatternCheckTexts texts;
    ASSERT_TRUE(CheckSuitTotals(t.conditions, texts, messages));
    TDealer d;
    EXPECT_TRUE(PrepareDealer(d, t.conditions, t.hands, false, texts, messages));
    ASSERT_EQ(messages.size(), 1u);
    // The conflict is reported as a single message, and preparing still succeeds.
    EXPECT_EQ(messages[0].key, "sb_maybedups");
    std::mt19937 g(13);
    EXPECT_EQ(d.DealOneDeal(g), DealStatus::Dealt);
}

// ---- the deals directed dealing gives match plain dealing ----

struct Stats {
    // There are HCP bins 0 to 37 and length bins 0 to 13 for each seat, held as doubles for the
    // chi-square.
    std::array<std::array<double, 38>, 4> hcp{};
    std::array<std::array<std::array<double, 14>, 4>, 4> len{};
    long accepted = 0;
    long attempts = 0;
    // The sum of AttemptFactor over all attempts: the number of plain deals the attempts stand
    // for.
    double generated = 0;
};

Stats Collect(DealerSetup s, bool brute, unsigned seed, long wanted) {
    s.bruteForce = brute;
    TDealer d;
    Stats st;
    EXPECT_TRUE(d.PrepareDealer(s));
    if (!brute) {
        EXPECT_GE(d.DirectedHand(), 0);
    }
    std::mt19937 g(seed);
    while (st.accepted < wanted) {
        const DealStatus status = d.DealOneDeal(g);
        ++st.attempts;
        st.generated += d.AttemptFactor();
        if (status != DealStatus::Dealt) {
            ADD_FAILURE() << "no deal";
            break;
        }
        bool ok = true;
        // The bounds are checked here and not by the dealer, so directed and brute-force runs
        // accept deals by one rule.
        for (int h = 0; h < 4 && ok; ++h) ok = MeetsBounds(s.seats[h], d.DealtCards(h));
        if (!ok) continue;
        ++st.accepted;
        for (int h = 0; h < 4; ++h) {
            st.hcp[h][HandHcp(d.DealtCards(h))] += 1;
            const auto l = SuitCounts(d.DealtCards(h));
            for (int suit = 0; suit < 4; ++suit) st.len[h][suit][l[suit]] += 1;
        }
    }
    return st;
}

// Two-sample chi-square over bins merged until each holds 20 deals, turned
// into a normal deviate (Wilson-Hilferty).
template <std::size_t N>
double ChiSquareZ(const std::array<double, N>& a, double na, const std::array<double, N>& b, double nb) {
    std::vector<std::pair<double, double>> bins;
    double ca = 0, cb = 0;
    for (std::size_t i = 0; i < N; ++i) {
        ca += a[i];
        cb += b[i];
        // Bins are merged from the low end until both samples together hold 20 deals, and any
        // remainder goes into the last bin.
        if (ca + cb >= 20) {
            bins.push_back({ca, cb});
            ca = cb = 0;
        }
    }
    if (ca + cb > 0) {
        if (bins.empty()) bins.push_back({0, 0});
        bins.back().first += ca;
        bins.back().second += cb;
    }
    // Fewer than two bins leave no degree of freedom, and 0 counts as a pass.
    if (bins.size() < 2) return 0;
    // ka and kb weight the counts for unequal sample sizes. With na = nb both are 1, and each bin
    // adds (x - y)^2 / (x + y).
    const double ka = std::sqrt(nb / na), kb = std::sqrt(na / nb);
    double chi = 0;
    for (auto [x, y] : bins) chi += (ka * x - kb * y) * (ka * x - kb * y) / (x + y);
    const double df = static_cast<double>(bins.size() - 1);
    // The cube root of chi/df is roughly normal with mean 1 - 2/(9 df) and variance 2/(9 df). For
    // example, chi equal to df with df = 8 gives z of about 0.17.
    return (std::cbrt(chi / df) - (1 - 2 / (9 * df))) / std::sqrt(2 / (9 * df));
}

void ExpectSameDistributions(const Stats& a, const Stats& b) {
    // z 4.5: a false alarm about once in 300,000 histograms.
    const double limit = 4.5;
    for (int h = 0; h < 4; ++h) {
        EXPECT_LT(ChiSquareZ(a.hcp[h], a.accepted, b.hcp[h], b.accepted), limit) << "HCP of seat " << h;
        for (int s = 0; s < 4; ++s)
            EXPECT_LT(ChiSquareZ(a.len[h][s], a.accepted, b.len[h][s], b.accepted), limit)
                << "length of suit " << s << " of seat " << h;
    }
}

double ExactHcpProbability(int lo, int hi) {
    double n = 0;
    // Runs over every subset of the 16 honours. Honour i is worth i % 4 + 1, so each suit's four
    // honours score 1 to 4.
    for (int mask = 0; mask < (1 << 16); ++mask) {
        int count = 0, points = 0;
        for (int i = 0; i < 16; ++i)
            if (mask >> i & 1) {
                ++count;
                points += i % 4 + 1;
            }
        // A subset with points in range counts the ways to fill the rest of the hand from the 36
        // spot cards. Dividing by all 13-card hands gives the exact chance.
        if (points >= lo && points <= hi) n += Binomial(36, 13 - count);
    }
    return n / Binomial(52, 13);
}

void ExpectFrequency(const Stats& directed, const Stats& brute, double exact) {
    // The directed rate must lie within one part in a thousand of the exact value. The brute-force
    // rate gets five binomial standard errors over its attempts.
    EXPECT_NEAR(directed.accepted / directed.generated, exact, exact * 1e-3);
    const double sigma = std::sqrt(exact * (1 - exact) / brute.attempts);
    EXPECT_NEAR(brute.accepted / brute.generated, exact, 5 * sigma);
}

TEST(DealGeneratorStatistics, NorthTwentyToTwentyTwo) {
    const DealerSetup s = NorthHcp(20, 22);
    const Stats d = Collect(s, false, 101, 4000), b = Collect(s, true, 202, 4000);
    ExpectSameDistributions(d, b);
    // Directed dealing must never give North a hand one point outside the range.
    EXPECT_EQ(d.hcp[North][19] + d.hcp[North][23], 0);
    ExpectFrequency(d, b, ExactHcpProbability(20, 22));
}

TEST(DealGeneratorStatistics, NorthZeroToFive) {
    const DealerSetup s = NorthHcp(0, 5);
    const Stats d = Collect(s, false, 103, 6000), b = Collect(s, true, 204, 6000);
    ExpectSameDistributions(d, b);
    EXPECT_GT(d.hcp[North][0], 0);  // hands without any honour are dealt
    ExpectFrequency(d, b, ExactHcpProbability(0, 5));
}

TEST(DealGeneratorStatistics, NorthFivePlusSpades) {
    const DealerSetup s = NorthSpades(5);
    const Stats d = Collect(s, false, 105, 6000), b = Collect(s, true, 206, 6000);
    ExpectSameDistributions(d, b);
    double exact = 0;
    // North's k spades come from the 13 spades, and its other 13 - k cards from the 39 other
    // cards.
    for (int k = 5; k <= 13; ++k) exact += Binomial(13, k) * Binomial(39, 13 - k);
    ExpectFrequency(d, b, exact / Binomial(52, 13));
}

TEST(DealGeneratorStatistics, NorthSevenSpadesSouthSixHearts) {
    const DealerSetup s = SpadesAndHearts();
    const Stats d = Collect(s, false, 107, 1200), b = Collect(s, true, 208, 1200);
    ExpectSameDistributions(d, b);
    // North: k spades, j hearts; South then needs 6+ of the 13 - j hearts left.
    double exact = 0;
    for (int k = 7; k <= 13; ++k)
        for (int j = 0; j + k <= 13; ++j) {
            // This is the chance that North holds k spades and j hearts. South's hand then comes
            // from the 39 cards left.
            const double north = Binomial(13, k) * Binomial(13, j) * Binomial(26, 13 - k - j) / Binomial(52, 13);
            double south = 0;
            for (int m = 6; m <= 13 - j; ++m) south += Binomial(13 - j, m) * Binomial(26 + j, 13 - m);
            exact += north * south / Binomial(39, 13);
        }
    ExpectFrequency(d, b, exact);
}

TEST(DealGeneratorStatistics, FixedCardsWithTwentyToTwentyTwo) {
    DealerSetup s = NorthHcp(20, 22);
    s.seats[North].fixedCards = "tA";
    s.seats[South].fixedCards = "M";
    s.seats[South].minLength[heart] = 4;
    const Stats d = Collect(s, false, 109, 2000), b = Collect(s, true, 210, 2000);
    ExpectSameDistributions(d, b);
    // With no exact value, the rates are compared within five Poisson errors of the brute-force
    // count.
    const double sigma = std::sqrt(b.accepted) / b.generated;
    EXPECT_NEAR(d.accepted / d.generated, b.accepted / b.generated, 5 * sigma);
}


TEST(DealGeneratorStatistics, ShapePairWithFixedCardsInBothHandsAndAThird) {
    // The pair's weights count only the free cards of each suit: North and
    // South hold spades and hearts of their own and East fixes some more.
    DealerSetup s = NorthSpades(6);
    // North fixes the spade ace and king and the club ace. South fixes the heart six and the club
    // king, and East the spade queen and the diamond ace.
    s.seats[North].fixedCards = "tsM";
    s.seats[South].minLength[heart] = 5;
    s.seats[South].maxLength[spade] = 2;
    s.seats[South].fixedCards = "_L";
    s.seats[East].fixedCards = "rZ";
    TDealer probe;
    ASSERT_TRUE(probe.PrepareDealer(s));
    ASSERT_TRUE(probe.ShapeMode());
    const Stats d = Collect(s, false, 111, 3000), b = Collect(s, true, 212, 3000);
    ExpectSameDistributions(d, b);
    const double sigma = std::sqrt(b.accepted) / b.generated;
    EXPECT_NEAR(d.accepted / d.generated, b.accepted / b.generated, 5 * sigma);
}

}  // namespace
}  // namespace vm
