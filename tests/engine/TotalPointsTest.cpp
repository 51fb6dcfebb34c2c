/*
 * Checks TotalPoints, which adds adjustments selected by an AdjustmentValues table to a hand's
 * high-card points and writes the parts it used back onto the hand. Hand builds a South hand from
 * dotted text, evaluates it, and then sets the trump suit and the dummy flag; Total does the same
 * and returns the score. Most tests change one entry of the default table and compare the totals
 * before and after, so each entry's effect is tied to a worked hand whose figures can be counted
 * by hand.
 */
#include "engine/TotalPoints.h"

#include "engine/HandData.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vm {
namespace {

// These names let case rows read as Dummy or Declarer instead of bare true and false.
constexpr bool Dummy = true, Declarer = false;

// The text lists the suits from spades downwards, separated by dots, with '-' for a void. Each
// rank letter sets bit RankValue(c) in that suit's Holding, and each dot moves the suit index down
// by one.
THands Hand(std::string_view text, int trump, bool dummy) {
    THands hand(South);
    int suit = spade;
    for (char c : text) {
        if (c == '.') { --suit; continue; }
        if (c != '-') hand.Suits[static_cast<std::size_t>(suit)].Holding |= 1u << RankValue(c);
    }
    hand.EvaluateHand();
    hand.EvalTrump = trump;
    hand.DummyPoints = dummy;
    return hand;
}

// TotalPoints writes its parts into the hand, so it gets a local copy.
double Total(std::string_view text, int trump, bool dummy, const AdjustmentValues& av = kDefaultAdjustments) {
    THands h = Hand(text, trump, dummy);
    return TotalPoints(h, av);
}

TEST(TotalPoints, DefaultsMatchTheirText) {
    std::ostringstream text;
    // The defaults, joined by commas, must match the text constant, so the two cannot drift apart.
    for (std::size_t i = 0; i < kDefaultAdjustments.size(); ++i) text << (i ? "," : "") << kDefaultAdjustments[i];
    EXPECT_EQ(text.str(), kDefaultAdjustmentsText);
}

TEST(TotalPoints, NoTrumpCountsLengthAndShortHonours) {
    // The high-card points are 4+3+3+2 = 12; the fifth spade adds 1 in no trump, and the singleton
    // ace in the second hand costs 1.
    EXPECT_EQ(Total("AK532.QJ2.Q32.32", NT, Dummy), 12 + 1);
    EXPECT_EQ(Total("KQ532.A.QJ32.432", NT, Dummy), 12 + 1 - 1);  // singleton ace
}

TEST(TotalPoints, ShortSuitPointsDependOnTrumpsAndKind) {
    // With spades as trumps, a void is worth 3 with three trumps and 5 with four as dummy, but 4
    // as declarer; with two trumps there is no shortness.
    EXPECT_EQ(Total("A32.KQ432.QJ432.-", spade, Dummy), 12 + 3);
    EXPECT_EQ(Total("A432.KQ43.QJ432.-", spade, Dummy), 12 + 5);
    EXPECT_EQ(Total("A432.KQ43.QJ432.-", spade, Declarer), 12 + 4);
    EXPECT_EQ(Total("A2.KQ432.QJ432.3", spade, Dummy), 12);  // two trumps: no shortness
    // Every short side suit counts: void and singleton with four trumps.
    EXPECT_EQ(Total("A432.KQ5432.2.-", spade, Dummy), 9 + 5 + 3);
}

TEST(TotalPoints, StoresItsParts) {
    // 12 high-card points. With four spades as trumps, the void (5) and the singleton (3) make 8,
    // and the singleton king costs 1. In no trump the shortness drops to 0, and the stored parts
    // are overwritten on each call.
    THands h = Hand("A432.KQ5432.K.-", spade, Dummy);
    EXPECT_EQ(TotalPoints(h, kDefaultAdjustments), 12 + 5 + 3 - 1);
    EXPECT_EQ(h.ShortSuitPoints, 8);
    EXPECT_EQ(h.HonourAdjustment, -1);
    EXPECT_EQ(h.OtherAdjustment, 0);
    h.EvalTrump = NT;
    EXPECT_EQ(TotalPoints(h, kDefaultAdjustments), 12 + 2 - 1);
    EXPECT_EQ(h.ShortSuitPoints, 0);
}

TEST(TotalPoints, WithoutHighCardPointsNothingOfShortness) {
    AdjustmentValues av = kDefaultAdjustments;
    // With the high-card points left out, the shortness points go too, so the total is 0.
    av[AdjIncludeHCP] = 0;
    THands h = Hand("A32.KQ432.QJ432.-", spade, Dummy);
    EXPECT_EQ(TotalPoints(h, av), 0);
    EXPECT_EQ(h.ShortSuitPoints, 0);
}

TEST(TotalPoints, TrumpSuitGetsNoHonourAdjustment) {
    // A singleton king of trumps is not a short honour; the same suit in
    // no trump is.
    EXPECT_EQ(Total("K.AQ5432.J432.32", spade, Dummy), 10);
    EXPECT_EQ(Total("K.AQ5432.J432.32", NT, Dummy), 10 + 2 - 1);
}

TEST(TotalPoints, DoubletonHonoursInASuitContract) {
    // Hearts trumps, two side doubletons worth 1 each with five trumps.
    EXPECT_EQ(Total("KQ.A5432.J432.32", heart, Dummy), 10 + 2 - 1);
    EXPECT_EQ(Total("AK.Q5432.J432.32", heart, Dummy), 10 + 2 + 0);
    EXPECT_EQ(Total("Q2.A5432.K432.32", heart, Dummy), 9 + 2 - 1);
    EXPECT_EQ(Total("QT.A5432.K432.32", heart, Dummy), 9 + 2 - 1);  // the ten is below the jack
}

TEST(TotalPoints, CheckBoxIsOnOnlyWhenOne) {
    AdjustmentValues av = kDefaultAdjustments;
    // The flat-shape entry acts only at exactly 1, taking 1 from the four aces' 16. An include-HCP
    // value other than 1 drops the high-card points, leaving only that -1.
    av[AdjFlatShape] = 2;
    EXPECT_EQ(Total("A432.A32.A32.A32", NT, Dummy, av), 16);
    av[AdjFlatShape] = 1;
    EXPECT_EQ(Total("A432.A32.A32.A32", NT, Dummy, av), 15);
    av[AdjIncludeHCP] = -1;
    EXPECT_EQ(Total("A432.A32.A32.A32", NT, Dummy, av), -1);
}

// One adjustment changed from its default and what it does to a total.
struct Change {
    const char* hand;
    int trump;
    bool dummy;
    // index is the entry set to value. before is the total with the defaults (and with the further
    // change, if any), and after is the total once the entry holds value.
    int index, value;
    double before, after;
    int alsoIndex = -1, alsoValue = 0;  // a further change made for both totals
};

TEST(TotalPoints, EveryAdjustmentTakesEffect) {
    // Indexes 28, 31 and 32 have no row here; they are checked below as changing nothing.
    const std::vector<Change> cases{
        {"A32.KQ432.QJ432.-", spade, Dummy, 0, 7, 15, 19},
        {"A32.KQ432.QJ43.5", spade, Dummy, 1, 5, 14, 17},
        {"A32.KQ43.QJ43.54", spade, Dummy, 2, 4, 13, 16},
        {"A432.KQ43.QJ432.-", spade, Dummy, 3, 0, 17, 12},
        {"A432.KQ43.QJ43.5", spade, Dummy, 4, 1, 15, 13},
        {"A432.KQ43.QJ4.54", spade, Dummy, 5, 2, 13, 14},
        {"KQ532.A.QJ32.432", NT, Dummy, 6, 0, 12, 13},
        {"AQ532.K.QJ32.432", NT, Dummy, 7, -2, 12, 11},
        {"AK532.Q.KJ32.432", NT, Dummy, 8, 0, 13, 14},
        {"AK532.J.KQ32.432", NT, Dummy, 9, 1, 13, 15},
        {"AK.Q5432.J432.32", NT, Dummy, 10, 2, 11, 13},
        {"AQ.K5432.J432.32", NT, Dummy, 11, -2, 11, 9},
        {"AJ.K5432.Q432.32", NT, Dummy, 12, 0, 10, 11},
        {"KQ.A5432.J432.32", heart, Dummy, 13, 0, 11, 12},
        {"KJ.A5432.Q432.32", NT, Dummy, 14, -3, 10, 8},
        {"QJ.A5432.K432.32", NT, Dummy, 15, 0, 10, 11},
        {"A2.K5432.Q432.32", NT, Dummy, 16, -1, 10, 9},
        {"K2.A5432.Q432.32", NT, Dummy, 17, 2, 10, 12},
        {"Q2.A5432.K432.32", heart, Dummy, 18, 0, 10, 11},
        {"J2.A5432.K432.32", NT, Dummy, 19, 0, 8, 9},
        {"A432.KQ43.QJ432.-", spade, Declarer, 20, 6, 16, 18},
        {"A432.KQ43.QJ43.5", spade, Declarer, 21, 3, 14, 15},
        {"A432.KQ43.QJ4.54", spade, Declarer, 22, 1, 12, 13},
        {"KQ32.KQ3.KJ32.32", NT, Dummy, 23, 1, 14, 13},
        {"A432.A32.A32.A32", NT, Dummy, 24, 1, 16, 17},
        {"T432.T32.T32.T32", NT, Dummy, 25, 1, 0, 1},
        {"AT32.AT3.432.432", NT, Dummy, 26, 1, 8, 9},
        {"A432.A32.A32.A32", NT, Dummy, 27, 1, 16, 15},
        {"AQT2.K32.432.432", NT, Dummy, 29, 1, 9, 10},
        {"AT32.AT3.A32.T32", NT, Dummy, 30, 1, 12, 13},
        {"QJ32.QJ3.Q32.J32", NT, Dummy, 30, 1, 9, 8},
        {"AK532.QJ2.Q32.32", NT, Dummy, 33, 0, 13, 1},
        {"AK532.QJ2.Q32.32", spade, Dummy, 33, 0, 13, 0},  // shortness goes with the high-card points
        {"AK532.QJ2.Q32.32", NT, Dummy, 34, 0, 13, 12},
        {"AK532.QJ2.Q32.32", spade, Dummy, 35, 1, 13, 14},
        {"AK532.QJ2.Q32.32", spade, Dummy, 36, 0, 13, 12},
        {"KQ532.A.QJ32.432", NT, Dummy, 37, 0, 12, 13},
        {"KQ.A5432.J432.32", heart, Dummy, 38, 0, 11, 12},
        {"A432.A32.A32.A32", NT, Dummy, 39, 0, 15, 16, AdjFlatShape, 1},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " index " + std::to_string(c.index));
        AdjustmentValues av = kDefaultAdjustments;
        // The further change is made before both totals, so the row's difference measures its own
        // index alone.
        if (c.alsoIndex >= 0) av[static_cast<std::size_t>(c.alsoIndex)] = c.alsoValue;
        EXPECT_EQ(Total(c.hand, c.trump, c.dummy, av), c.before);
        av[static_cast<std::size_t>(c.index)] = c.value;
        EXPECT_EQ(Total(c.hand, c.trump, c.dummy, av), c.after);
    }
}

TEST(TotalPoints, OtherAdjustmentsStopAtTheirBounds) {
    struct C { int index; const char* hand; double total; };
    // Each entry is set to 1 on a hand that lies just at or just past the bound its row comment
    // names, so the total shows whether the adjustment applied.
    const std::vector<C> cases{
        {AdjAcesAndTens, "AT32.A32.432.432", 8},              // aces + tens = 3
        {AdjStrongSuits, "AQ32.K32.K32.432", 12},             // two of ten to ace
        {AdjStrongSuits, "AKQ.5432.432.432", 9},              // three honours in three cards
        {AdjStrongSuits, "AKQ2.KQJ2.AQT.32", 21 + 2},         // two strong four-card suits
        {AdjAcesTensOverQueensJacks, "QJ32.K32.K32.K32", 12},  // d = -2
        {AdjAcesTensOverQueensJacks, "AT32.A32.K32.K32", 15},  // d = 3
        {AdjNoAce, "KQ32.KQ3.KJ32.A2", 18},                    // one ace is enough
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.hand);
        AdjustmentValues av = kDefaultAdjustments;
        av[static_cast<std::size_t>(c.index)] = 1;
        EXPECT_EQ(Total(c.hand, NT, Dummy, av), c.total);
    }
}

TEST(TotalPoints, HiddenCheckBoxesChangeNothing) {
    // Setting any of these entries to 1 must leave both totals at their default values.
    for (int index : {28, 31, 32}) {
        AdjustmentValues av = kDefaultAdjustments;
        av[static_cast<std::size_t>(index)] = 1;
        EXPECT_EQ(Total("A432.A32.A32.AT2", NT, Dummy, av), 16) << index;
        EXPECT_EQ(Total("QJ32.QJ3.Q32.J32", spade, Dummy, av), 9) << index;
    }
}

}  // namespace
}  // namespace vm
