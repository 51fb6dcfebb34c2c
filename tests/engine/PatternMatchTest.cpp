/*
 * Checks how patterns are parsed and matched against dealt hands. Hands are written as
 * spades.hearts.diamonds.clubs and turned into deck letters. Either one hand is held against one
 * parsed tDealRecord with HandMatchesPattern, or all four seats go through DealMatchesPatterns. A
 * field table tests every pattern field against hands with known values. Other tests show that
 * evaluations run only as far as a refusal needs, that excluded patterns refuse a deal, that the
 * first matching included pattern is recorded, that fixed-card seats are skipped, and that a
 * literal reference agrees over random deals.
 */
#include "engine/PatternMatch.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "PatternTestSupport.h"

namespace vm {
namespace {

using test::Pattern;
using test::Table;

// Deck letters of a hand written spades.hearts.diamonds.clubs.
std::string Letters(std::string_view text) {
    // The suit starts at spade and each dot steps it down by one, so the text must give the suits
    // in that order. A void is an empty part, as in AKQ2.K432..T9876.
    std::string out;
    int suit = spade;
    for (char c : text) {
        if (c == '.') {
            --suit;
            continue;
        }
        out += DeckLetter(suit, RankValue(c));
    }
    return out;
}

void Give(THands& hand, std::string_view text) {
    // Holdings are derived from DealtCards, so the letters must be set first.
    hand.DealtCards = Letters(text);
    SetHoldingsFromCards(hand);
}

// North holds `north`; the rest of the deck goes to East, South and West in turn.
void DealAround(Table& t, std::string_view north) {
    // The deck is the 52 consecutive characters from 'A'. The cards North lacks are handed out in
    // deck order, 13 each, and the offset 13 * (seat - 1) relies on East, South and West being
    // seats 1 to 3.
    t[North].DealtCards = Letters(north);
    std::string rest;
    for (int c = 65; c < 65 + 52; ++c)
        if (t[North].DealtCards.find(static_cast<char>(c)) == std::string::npos) rest += static_cast<char>(c);
    for (int seat = East; seat <= West; ++seat) t[seat].DealtCards = rest.substr(static_cast<std::size_t>(13 * (seat - 1)), 13);
}

// One row of the field table: pattern fields by index, the hand text, the expected answer, and the
// strain passed to the match, which the key-card field depends on.
struct Case {
    std::map<int, std::string> fields;
    const char* hand;
    bool matches;
    int strain = NT;
};

// Every field of the pattern string against hands whose values are known.
// H1 "AKQ2.KJ3.Q54.T98": 15 HCP, 4-3-3-3, 1 ace, 2 kings, 4 controls, LTC 7.5
// (7 with diamonds as trump), Zar 27, Kaplan-Rubens 14.2, total points 15.
// H3 "AKQ2.K432..T9876": 12 HCP, total points 13 in no trump, 17 with spades
// as trump counting dummy points, 16 counting declarer points.
const std::vector<Case>& FieldCases() {
    // Built once and read by two tests, so a new row is both tested and counted toward the
    // coverage of its field indexes.
    static const std::vector<Case> cases{
        // 0: the kind does not change the test of one pattern.
        {{{0, "1"}}, "AKQ2.KJ3.Q54.T98", true},
        // 1: rule of 20 and rule of 22.
        {{{1, "1"}}, "AKJ54.QJ432.5.32", true},
        {{{1, "1"}}, "AKJ54.QJ43.54.32", true},
        {{{1, "1"}}, "AKJ5.QJ43.543.32", false},
        {{{1, "2"}}, "AKJ54.QJ432.5.32", true},
        {{{1, "2"}}, "AKJ5.QJ43.543.32", false},
        {{{1, "3"}}, "AKJ5.QJ43.543.32", true},
        // 2: HCP.
        {{{2, "15"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{2, "12+"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{2, "16+"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{2, "10-14"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{2, ""}}, "AKQ2.KJ3.Q54.T98", false},
        {{{2, "15-"}}, "AKQ2.KJ3.Q54.T98", false},
        // 3 and 11: LTC under the pattern's trump.
        {{{3, "7.5"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{3, "8-12"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{3, "7"}, {11, "1"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{3, "7"}}, "AKQ2.KJ3.Q54.T98", false},
        // 4: Zar points.
        {{{4, "27"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{4, "27.5+"}}, "AKQ2.KJ3.Q54.T98", false},
        // 5, 11, 12: total points.
        {{{5, "13"}}, "AKQ2.K432..T9876", true},
        {{{5, "17"}, {11, "3"}}, "AKQ2.K432..T9876", true},
        {{{5, "16"}, {11, "3"}, {12, "1"}}, "AKQ2.K432..T9876", true},
        {{{5, "17"}, {11, "3"}, {12, "1"}}, "AKQ2.K432..T9876", false},
        {{{5, "12.5-13.5"}}, "AKQ2.K432..T9876", true},
        // 6: Kaplan-Rubens.
        {{{6, "14.2"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{6, "14-14.15"}}, "AKQ2.KJ3.Q54.T98", false},
        // 7: key cards for the strain of the contract under analysis.
        {{{7, "2"}}, "AKQ2.KJ3.Q54.T98", true, spade},
        {{{7, "2"}}, "AKQ2.KJ3.Q54.T98", false, NT},
        {{{7, "1"}}, "AKQ2.KJ3.Q54.T98", true, club},
        // 8, 9, 10: aces, kings, controls.
        {{{8, "1"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{8, "2+"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{9, "2"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{9, "0-1"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{10, "4"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{10, "5+"}}, "AKQ2.KJ3.Q54.T98", false},
        // 13-16: suit lengths.
        {{{13, "3"}, {14, "3"}, {15, "3"}, {16, "4"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{16, "5+"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{15, "0-2"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{14, "4-13"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{13, "x"}}, "AKQ2.KJ3.Q54.T98", false},
        // 17-20: top honours.
        {{{20, "23"}}, "AQ32.KJ3.Q54.T98", true},
        {{{20, "23"}}, "AJ32.KJ3.Q54.T98", false},
        {{{19, "25"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{19, "35"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{18, "11"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{17, "14"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{17, "15"}}, "AKQ2.KJ3.Q54.T98", true},
        // 21-24: cards that must be held, in either case.
        {{{24, "AKQ"}, {22, "q"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{24, "J"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{21, "t9"}, {23, "KJ"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{21, "A"}}, "AKQ2.KJ3.Q54.T98", false},
        // 25-28: cards that must not be held.
        {{{28, "J"}, {27, "A"}, {26, "K"}, {25, "2"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{28, "2"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{25, "t"}}, "AKQ2.KJ3.Q54.T98", false},
        {{{26, "5"}}, "AKQ2.KJ3.Q54.T98", false},
        // 29-32: the Values flags take part in no test.
        {{{29, "1"}, {30, "1"}, {31, "1"}, {32, "1"}}, "AKQ2.KJ3.Q54.T98", true},
        // 33-34: balanced and its allowances.
        {{{33, "1"}}, "AKQ2.KJ3.Q54.T98", true},
        {{{33, "1"}}, "AKQ2.KJ32.Q5.T98", true},
        {{{33, "1"}}, "AKQ.KJ3.Q54.T9876", true},
        {{{33, "1"}}, "AKQ.KJ3.Q5432.T9", true},
        {{{33, "1"}}, "AKQ2.KJ.Q5.T9876", false},
        {{{33, "1"}, {34, "2"}}, "AKQ2.KJ.Q5.T9876", true},
        {{{33, "1"}}, "AKQ.KJ432.Q54.T9", false},
        {{{33, "1"}, {34, "16"}}, "AKQ.KJ432.Q54.T9", true},
        {{{33, "1"}}, "AKQ.KJ32.K.T9876", false},
        {{{33, "1"}, {34, "4"}}, "AKQ.KJ32.K.T9876", true},
        {{{33, "1"}, {34, "4"}}, "AKQ.KJ32.J.T9876", false},
        {{{33, "1"}, {34, "4"}}, "AKQ2.KJ32.K654.9", false},
        {{{33, "1"}}, "AKQ.KJ.Q5.T98765", false},
        {{{33, "1"}, {34, "8"}}, "AKQ.KJ.Q5.T98765", true},
        {{{33, "1"}, {34, "1"}}, "AKQ.KJ.Q5.T98765", false},
        {{{33, "0"}}, "AKQJ5432.K.Q5.T9", true},
        // 35: the pattern's contract takes part in no test.
        {{{35, "4SN"}}, "AKQ2.KJ3.Q54.T98", true},
        // 36-41: relative lengths, spades-hearts .. diamonds-clubs.
        {{{36, "3"}}, "AKQ2.KJ32.Q5.T98", true},
        {{{36, "3"}}, "AKQ32.KJ32.Q5.T9", false},
        {{{36, "1"}}, "AKQ32.KJ32.Q5.T9", true},
        {{{36, "1"}}, "AKQ2.KJ32.Q5.T98", false},
        {{{36, "2"}}, "AKQ2.KJ32.Q5.T98", true},
        {{{36, "4"}}, "AKQ2.KJ32.Q5.T98", true},
        {{{36, "5"}}, "AKQ2.KJ32.Q5.T98", false},
        {{{36, "5"}}, "AKQ.KJ32.Q54.T98", true},
        {{{37, "1"}}, "AKQ2.KJ32.Q5.T98", true},
        {{{38, "5"}}, "AKQ2.KJ32.Q5.T98", false},
        {{{39, "2"}}, "AKQ2.KJ32.Q5.T98", true},
        {{{40, "4"}}, "AKQ2.KJ32.Q5.T98", false},
        {{{41, "5"}}, "AKQ2.KJ32.Q5.T98", true},
        {{{41, "1"}}, "AKQ2.KJ32.Q5.T98", false},
        {{{41, "9"}}, "AKQ2.KJ32.Q5.T98", true},
        // 42-47: combined HCP of the same pairs.
        {{{42, "10-13"}}, "AK32.QJ3.Q54.T98", true},
        {{{42, "8"}}, "AK32.QJ3.Q54.T98", false},
        {{{42, "10"}}, "AK32.QJ3.Q54.T98", true},
        {{{43, "9"}}, "AK32.QJ3.Q54.T98", true},
        {{{44, "7"}}, "AK32.QJ3.Q54.T98", true},
        {{{45, "6-"}}, "AK32.QJ3.Q54.T98", false},
        {{{46, "0-2"}}, "AK32.QJ3.Q54.T98", false},
        {{{47, "2-3"}}, "AK32.QJ3.Q54.T98", true},
        {{{47, "3-5"}}, "AK32.QJ3.Q54.T98", false},
    };
    return cases;
}

TEST(PatternMatch, EveryFieldAgainstKnownHands) {
    // Each row gets a fresh record and hand, so no evaluation left by an earlier row can affect
    // it. Parsing must succeed even for values such as an empty HCP range or x, which then only
    // fail to match.
    for (const Case& c : FieldCases()) {
        tDealRecord p;
        Diagnostics messages;
        const std::string text = Pattern(c.fields);
        ASSERT_TRUE(ParsePatternString(text, "North", 1, p, messages)) << text;
        THands hand(North);
        Give(hand, c.hand);
        EXPECT_EQ(HandMatchesPattern(hand, p, c.strain, kDefaultAdjustments), c.matches)
            << c.hand << " against " << text;
    }
}

TEST(PatternMatch, EveryFieldIsCovered) {
    // Set for every field index named by any row; an index that no row uses fails and prints
    // itself.
    std::array<bool, kPatternFieldCount> covered{};
    for (const Case& c : FieldCases())
        for (const auto& [field, value] : c.fields) covered[static_cast<std::size_t>(field)] = true;
    for (int i = 0; i < kPatternFieldCount; ++i) EXPECT_TRUE(covered[static_cast<std::size_t>(i)]) << i;
}

TEST(PatternMatch, TheOrderOfTheTestsShowsInTheHand) {
    tDealRecord p;
    Diagnostics messages;
    // Refused by the HCP test: trump and HCP are set, total points are not.
    ASSERT_TRUE(ParsePatternString(Pattern({{2, "20+"}, {11, "2"}}), "North", 1, p, messages));
    THands hand(North);
    Give(hand, "AKQ2.KJ3.Q54.T98");
    // Sentinels set before the match: a value still -1 afterwards shows that its evaluation was
    // never reached.
    hand.TotalPts = -1;
    hand.LTC = -1;
    EXPECT_FALSE(HandMatchesPattern(hand, p, NT, kDefaultAdjustments));
    // Shape, trump and HCP are filled before the HCP test refuses the hand. Total points and aces
    // come later, so they keep what they held.
    EXPECT_EQ(hand.ShapeCode, 4333);
    EXPECT_EQ(hand.EvalTrump, heart);
    EXPECT_EQ(hand.HCP, 15);
    EXPECT_EQ(hand.TotalPts, -1);
    EXPECT_EQ(hand.Aces, 0);

    // Refused by the balanced test: total points are set, LTC is not.
    ASSERT_TRUE(ParsePatternString(Pattern({{33, "1"}}), "North", 1, p, messages));
    // The same hand object is reused, so LTC keeps the -1 from before unless this match computes
    // it.
    Give(hand, "AKQ2.KJ.Q5.T9876");
    EXPECT_FALSE(HandMatchesPattern(hand, p, NT, kDefaultAdjustments));
    // With no trump field the evaluation trump is no trump.
    EXPECT_EQ(hand.EvalTrump, NT);
    EXPECT_EQ(hand.Aces, 1);
    EXPECT_EQ(hand.ControlCount, 4);
    EXPECT_EQ(hand.TotalPts, 14) << "15 HCP, 1 length point, -1 for KJ and -1 for Qx";
    EXPECT_EQ(hand.LTC, -1);

    // A match computes everything, key cards for the given strain last.
    ASSERT_TRUE(ParsePatternString(std::string(DefaultPattern), "North", 1, p, messages));
    // The default pattern refuses nothing, so every evaluation runs. With spades as the strain
    // this hand has 2 key cards, where the field table gives 1 for clubs.
    Give(hand, "AKQ2.KJ3.Q54.T98");
    EXPECT_TRUE(HandMatchesPattern(hand, p, spade, kDefaultAdjustments));
    EXPECT_EQ(hand.LTC, 7.5);
    EXPECT_DOUBLE_EQ(hand.KnRValue, 14.2);
    EXPECT_EQ(hand.ZarPoints, 27);
    EXPECT_EQ(hand.KeyCards, 2);
    EXPECT_EQ(hand.TotalPts, 15);
}

// Holdings keep one bit per rank within each suit. Only the first 13 letters are read, so the
// appended letter is ignored, and the club holding preset to all bits is replaced, not added to.
TEST(PatternMatch, SetHoldingsFromCardsReadsTheFirstThirteen) {
    THands hand(North);
    hand.Suits[club].Holding = 0xFFFF;
    hand.DealtCards = Letters("AKQ2.KJ3.Q54.T98") + "A";
    SetHoldingsFromCards(hand);
    EXPECT_EQ(hand.Suits[spade].Holding, (1u << Ace) | (1u << King) | (1u << Queen) | (1u << 2));
    EXPECT_EQ(hand.Suits[club].Holding, (1u << Ten) | (1u << 9) | (1u << 8));
}

// With only default patterns the deal is accepted and every seat records pattern 1. The HCP
// sentinel still shows nothing was evaluated, yet holdings are set from the cards.
TEST(PatternMatch, OnlyTheDefaultPatternMatchesWithoutEvaluation) {
    Table t;
    t.LoadDefaults();
    DealAround(t, "AKQ2.KJ3.Q54.T98");
    t[North].HCP = -5;
    EXPECT_TRUE(DealMatchesPatterns(t.hands, t.conditions, NT, kDefaultAdjustments));
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(t[seat].MatchedPattern, 1);
    EXPECT_EQ(t[North].HCP, -5);
    EXPECT_EQ(t[North].Suits[spade].Holding, (1u << Ace) | (1u << King) | (1u << Queen) | (1u << 2));
}

TEST(PatternMatch, ExcludedPatternRefusesTheDeal) {
    Table t;
    t.LoadDefaults();
    // North's second pattern is excluded and catches any hand with exactly one ace.
    t.LoadPatterns(North, {Pattern({{2, "12+"}}), Pattern({{0, "1"}, {8, "1"}})});
    DealAround(t, "AKQ2.KJ3.Q54.T98");
    // This hand matches pattern 1 but holds one ace, so the excluded pattern refuses the whole
    // deal.
    EXPECT_FALSE(DealMatchesPatterns(t.hands, t.conditions, NT, kDefaultAdjustments));
    // This hand has no ace and 6 + 4 + 5 = 15 HCP, so only pattern 1 applies.
    DealAround(t, "KQJ2.KJ3.KQ4.T98");
    EXPECT_TRUE(DealMatchesPatterns(t.hands, t.conditions, NT, kDefaultAdjustments));
    EXPECT_EQ(t[North].MatchedPattern, 1);
}

TEST(PatternMatch, FirstMatchingIncludedPatternIsRecorded) {
    Table t;
    t.LoadDefaults();
    t.LoadPatterns(North, {Pattern({{2, "20+"}}), Pattern({{0, "1"}, {2, "0-5"}}), Pattern({{2, "15-17"}, {11, "3"}}),
                           Pattern({{2, "12+"}})});
    // With 15 HCP pattern 1 fails, excluded pattern 2 does not catch the hand, and pattern 3
    // matches. So 3 is recorded even though pattern 4 would match too.
    DealAround(t, "AKQ2.KJ3.Q54.T98");
    t[North].MatchedPattern = 0;
    EXPECT_TRUE(DealMatchesPatterns(t.hands, t.conditions, NT, kDefaultAdjustments));
    EXPECT_EQ(t[North].MatchedPattern, 3);
    EXPECT_EQ(t[North].EvalTrump, spade) << "the evaluations of the matched pattern";

    // With no included match the deal is refused, though no excluded pattern caught the hand.
    t.LoadPatterns(North, {Pattern({{2, "20+"}}), Pattern({{0, "1"}, {2, "0-5"}})});
    EXPECT_FALSE(DealMatchesPatterns(t.hands, t.conditions, NT, kDefaultAdjustments));
}

TEST(PatternMatch, UseCardsHandsAreNotTested) {
    Table t;
    t.LoadDefaults();
    // North's cards are fixed in clubs-to-spades order, giving the same hand DealAround gives it.
    t.LoadCards(North, {"T98", "Q54", "KJ3", "AKQ2"});
    t.LoadPatterns(South, {Pattern({{2, "0-37"}, {16, "0-13"}})});
    DealAround(t, "AKQ2.KJ3.Q54.T98");
    t[North].MatchedPattern = 0;
    EXPECT_TRUE(DealMatchesPatterns(t.hands, t.conditions, NT, kDefaultAdjustments));
    // MatchedPattern keeps the 0 set above, showing North was not tested, while its holdings were
    // still derived.
    EXPECT_EQ(t[North].MatchedPattern, 0);
    EXPECT_EQ(t[North].Suits[spade].Holding, (1u << Ace) | (1u << King) | (1u << Queen) | (1u << 2));
}

// The deal test as the rules state it: every pattern tested in full, hand
// after hand. The quick refusals must give the same answers, and an accepted
// deal must leave the same evaluations.
bool LiteralDealMatches(SeatHands& hands, const SeatConditions& conditions, int strain) {
    for (std::size_t seat = 0; seat < 4; ++seat) {
        THands& hand = hands[seat];
        SetHoldingsFromCards(hand);
        const HandConditions& own = conditions[seat];
        if (!own.UsesPatterns) continue;
        for (int i = 0; i < own.PatternCount; ++i) {
            const tDealRecord& p = own.Patterns[static_cast<std::size_t>(i)];
            if (!p.Included && HandMatchesPattern(hand, p, strain, kDefaultAdjustments)) return false;
        }
        int matched = 0;
        // Stops at the first match. An excluded pattern cannot match here, since one that did has
        // already returned false.
        for (int i = 0; i < own.PatternCount && matched == 0; ++i)
            if (HandMatchesPattern(hand, own.Patterns[static_cast<std::size_t>(i)], strain, kDefaultAdjustments))
                matched = i + 1;
        if (matched == 0) return false;
        hand.MatchedPattern = matched;
    }
    return true;
}

// Defaulted equality compares each value exactly, so the doubles must come out identical, not
// merely close.
struct Evaluations {
    std::array<int, 9> ints;
    std::array<double, 8> reals;
    bool operator==(const Evaluations&) const = default;
};

// Gathers one hand's evaluation fields and matched pattern so two tables can be compared seat by
// seat.
Evaluations Of(const THands& h) {
    return {{h.ShapeCode, h.HCP, h.Aces, h.Kings, h.ControlCount, h.EvalTrump, h.ZarPoints, h.KeyCards, h.MatchedPattern},
            {h.LengthPoints, h.TotalPts, h.LTC, h.KnRValue, h.ShortSuitPoints, h.HonourAdjustment, h.OtherAdjustment,
             static_cast<double>(h.DummyPoints)}};
}

TEST(PatternMatch, QuickRefusalsChangeNoResult) {
    Table fast;
    // Every seat mixes included and excluded patterns over many fields, so the quick refusals have
    // something to skip.
    fast.LoadPatterns(North, {Pattern({{2, "15-17"}, {33, "1"}}), Pattern({{2, "12-14"}, {16, "5+"}, {11, "3"}}),
                              Pattern({{0, "1"}, {20, "23"}, {13, "4+"}}), Pattern({{5, "20+"}, {12, "1"}, {11, "0"}})});
    fast.LoadPatterns(East, {Pattern({{3, "0-8"}}), Pattern({{0, "1"}, {6, "13+"}})});
    fast.LoadPatterns(South, {Pattern({{2, "6-10"}, {15, "0-3"}, {16, "0-3"}}), Pattern({{1, "1"}}),
                              Pattern({{42, "4-8"}, {36, "2"}, {7, "1-2"}}), Pattern({{4, "30+"}})});
    fast.LoadPatterns(West, {std::string(DefaultPattern), Pattern({{0, "1"}, {9, "3+"}, {10, "0-3"}})});
    // Copied before any dealing, so both tables start from the same conditions and hands.
    Table literal = fast;

    // A fixed seed makes any failing deal number reproducible.
    std::mt19937 rng(20261212u);
    std::string deck;
    for (int c = 65; c < 65 + 52; ++c) deck += static_cast<char>(c);
    int accepted = 0;
    for (int n = 0; n < 20000; ++n) {
        // Fisher-Yates shuffle in place; the deck carries over from the previous deal.
        for (int i = 51; i > 0; --i) {
            // Maps a 32-bit draw r to 0..i by taking the top 32 bits of r times (i + 1). For i =
            // 51 and r = 2^31 this gives 52 / 2 = 26.
            const auto j = static_cast<std::size_t>((static_cast<std::uint64_t>(rng()) * static_cast<std::uint64_t>(i + 1)) >> 32);
            std::swap(deck[static_cast<std::size_t>(i)], deck[j]);
        }
        for (int seat = 0; seat < 4; ++seat) {
            // Both tables get the same 13 letters for each seat.
            fast[seat].DealtCards = literal[seat].DealtCards = deck.substr(static_cast<std::size_t>(13 * seat), 13);
        }
        // Cycles the strain through the values 0 to 4, so key cards are evaluated under each.
        const int strain = n % 5;
        const bool a = DealMatchesPatterns(fast.hands, fast.conditions, strain, kDefaultAdjustments);
        const bool b = LiteralDealMatches(literal.hands, literal.conditions, strain);
        ASSERT_EQ(a, b) << "deal " << n;
        // Evaluations are compared only for accepted deals, since a refusal may stop at any point.
        if (!a) continue;
        ++accepted;
        for (int seat = 0; seat < 4; ++seat) ASSERT_TRUE(Of(fast[seat]) == Of(literal[seat])) << "deal " << n << " seat " << seat;
    }
    EXPECT_GT(accepted, 20) << "the table must accept some deals to mean anything";
}

}  // namespace
}  // namespace vm
