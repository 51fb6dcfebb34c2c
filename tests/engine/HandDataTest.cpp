/*
 * Checks THands evaluation against numbers worked out by hand. Each test builds a hand from dotted
 * suit text with SetHand, which clears the holdings, sets EvalTrump and calls EvaluateHand, then
 * reads the derived fields or calls per-suit methods. Results that depend on the trump come from
 * EvalTrump, so some tests either run SetHand again with another trump or change EvalTrump and
 * call SuitLosers directly. Further tests cover suit ranking and ties, key cards, the seat links
 * from MakeSeatHands, hand and deal text, and how PatternTrump picks this seat's entry from a
 * stored pattern string.
 */
#include "engine/HandData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vm {
namespace {

// Sets a hand's holdings from "spades.hearts.diamonds.clubs" ("-" or empty
// for a void) and evaluates it.
void SetHand(THands& hand, std::string_view text, int trump = NT) {
    // Clearing first lets a hand that was already set be set again, as several tests do; without
    // it the new cards would be OR-ed onto the old ones.
    for (TSuitData& s : hand.Suits) s.Holding = 0;
    // Filling starts at the spade index and each dot steps one index lower, so the text order
    // spades, hearts, diamonds, clubs maps onto falling suit indices.
    int suit = spade;
    for (char c : text) {
        if (c == '.') { --suit; continue; }
        // A dash adds no card, so "-" and an empty field between dots both leave that suit void.
        if (c == '-') continue;
        // Each card sets the bit numbered by its rank value, so a rank written twice sets the same
        // bit and counts once.
        hand.Suits[static_cast<std::size_t>(suit)].Holding |= 1u << RankValue(c);
    }
    // EvalTrump is set before EvaluateHand because totals such as LTC and TopHonourCount depend on
    // the trump and are worked out during evaluation.
    hand.EvalTrump = trump;
    hand.EvaluateHand();
}

THands Hand(std::string_view text, int trump = NT) {
    THands hand(North);
    SetHand(hand, text, trump);
    return hand;
}

// Every value worked out by hand from the methods' rules.
struct Evaluated {
    const char* hand;
    int shapeCode, hcp, aces, kings, controls;
    double ltc, knr;
    int zar;
    double quickTricks;
    int lengthPoints;
};

// The Zar figures in these rows equal HCP plus controls plus the two longest lengths plus longest
// minus shortest, e.g. 10 + 3 + (4 + 4) + (4 - 2) = 23. The length points count the cards beyond
// four in each suit, so the 6-6-1-0 hand gives 2 + 2 = 4.
TEST(HandData, EvaluationsOfWorkedHands) {
    const std::vector<Evaluated> cases{
        // KnR: spades 3.6+6, hearts 0.3, diamonds 0.2+1 (T9 doubleton), minus 1.
        {"AKQ2.J54.T9.8765", 4432, 10, 1, 1, 3, 8.0, 10.1, 23, 2.0, 0},
        // 4-3-3-3: the flat deduction is half a point; Qxx counts 2.5 losers.
        {"AKJ.Q32.K54.A432", 4333, 17, 2, 2, 6, 7.5, 16.25, 31, 3.5, 0},
        // Seven-card suit with queen and jack: no long-suit bonus.
        {"AQJT987.K2.5.432", 7321, 10, 1, 1, 3, 6.0, 14.35, 29, 2.0, 3},
        // Void and singleton king: KnR 7.15 + 6.55 + 3 + 2.8 - 1.
        {"KQT985.AJ9432.-.K", 6610, 13, 1, 2, 4, 4.0, 18.5, 35, 1.5, 4},
        // Ten-card suit: five-digit shape code.
        {"AKQJT98765.2.3.4", 10111, 10, 1, 1, 3, 3.0, 21.5, 33, 2.0, 6},
        // Long suit missing queen and jack: the three long-suit points.
        {"AK98765432.A2.3.-", 10210, 11, 2, 1, 5, 3.0, 23.8, 38, 3.0, 6},
        // Four-card suit A K J 9: the half point for the nine with three honours.
        {"AKJ9.QJT2.8.9432", 4441, 11, 1, 1, 3, 7.0, 12.75, 25, 2.0, 0},
        // A Yarborough.
        {"5432.432.432.432", 4333, 0, 0, 0, 0, 12.0, -0.5, 8, 0.0, 0},
    };
    for (const Evaluated& c : cases) {
        SCOPED_TRACE(c.hand);
        const THands h = Hand(c.hand);
        EXPECT_EQ(h.ShapeCode, c.shapeCode);
        EXPECT_EQ(h.HCP, c.hcp);
        EXPECT_EQ(h.Aces, c.aces);
        EXPECT_EQ(h.Kings, c.kings);
        EXPECT_EQ(h.ControlCount, c.controls);
        EXPECT_DOUBLE_EQ(h.LTC, c.ltc);
        EXPECT_DOUBLE_EQ(h.KnRValue, c.knr);
        EXPECT_EQ(h.ZarPoints, c.zar);
        EXPECT_DOUBLE_EQ(h.QuickTricksTotal(), c.quickTricks);
        EXPECT_EQ(h.LengthPoints, c.lengthPoints);
        // The combined count is HCP plus length points, e.g. 10 + 3 = 13 for the seven-card spade
        // hand.
        EXPECT_EQ(h.HCPAndLength, c.hcp + c.lengthPoints);
        // With no other choice made, the stored chosen value and ChosenEvaluation() both give that
        // combined count.
        EXPECT_EQ(h.ChosenValue, h.HCPAndLength);
        EXPECT_EQ(h.ChosenEvaluation(), h.HCPAndLength);
    }
}

TEST(HandData, KnRValueIsExactAtWholeNumbers) {
    // 2.4 + 5.5 in spades and similar sums would drift in binary fractions;
    // range tests need 12 to be 12.
    const THands h = Hand("AKJ9.QJT2.8.9432");
    // An exact comparison, not EXPECT_DOUBLE_EQ: the KnR total must carry no rounding drift at
    // all.
    EXPECT_EQ(h.KnRValue, 12.75);
    const THands flat = Hand("AKJ.Q32.K54.A432");
    EXPECT_EQ(flat.KnRValue, 16.25);
}

// Expected results for one spade holding with the other three suits void: losersSide with no
// trump, losersTrump with spades as EvalTrump.
struct SuitCase {
    const char* suit;  // placed in spades, the other suits void
    double losersSide, losersTrump, knr, quickTricks;
};

TEST(HandData, SuitLosersKnRAndQuickTricksOfClassicHoldings) {
    // Kaplan-Rubens: (length x steps 1-5) / 10, then the honour and
    // shortness steps; worked by hand for each holding.
    const std::vector<SuitCase> table{
        {"-", 0, 0, 3, 0},               // void: 3 for shortness
        {"A", 0, 0, 5.4, 1},             // 0.4 + 3 + 2
        {"K", 1, 1, 2.8, 0},             // 0.3 + 0.5 for a singleton king + 2
        {"Q", 1, 1, 2.2, 0},             // 0.2 + 0 + 2
        {"5", 1, 1, 2, 0},
        {"AK", 0, 0, 7.4, 2},            // 1.4 + 3 + 2 + 1
        {"AQ", 1, 0, 5.7, 1.5},          // 1.2 + 3 + 0.5 + 1
        {"KQ", 1, 0, 4.5, 0.5},          // 1.0 + 2 + 0.5 + 1
        {"Q2", 2, 1, 1.65, 0},           // 0.4 + 0.25 + 1
        {"K2", 1, 1, 3.6, 0.5},          // 0.6 + 2 + 1
        {"QJ", 2, 1, 2.1, 0},            // 0.6 + 0.25 + 0.25 + 1
        {"A9", 1, 1, 4.8, 1},               // a nine with one honour adds nothing
        {"AKQ", 0, 0, 8.7, 2},           // 2.7 + 3 + 2 + 1
        {"AK2", 1, 1, 7.1, 2},           // 2.1 + 5
        {"AQ2", 1, 1, 5.8, 1.5},         // 1.8 + 3 + 1
        {"A32", 2, 2, 4.2, 1},
        {"KQ2", 1, 1, 4.5, 0.5},         // 1.5 + 2 + 1
        {"K32", 2, 2, 2.9, 0.5},
        {"Q32", 2.5, 2, 1.35, 0},        // the Qxx rule outside trumps
        {"QJ2", 2, 2, 1.9, 0},           // 0.9 + 0.75 + 0.25
        {"QT2", 2, 2, 1.5, 0},           // 0.75 + 0.75
        {"KJ2", 2, 2, 3.45, 0.5},        // 1.2 + 2 + 0.25
        {"KJ9", 2, 2, 3.6, 0.5},         // nine with two honours: 1.35 + 2 + 0.25
        {"432", 3, 3, 0, 0},
        {"AKT2", 1, 1, 8.45, 2},         // ten with two top honours: 3.2 + 5 + 0.25
        {"JT98", 3, 3, 1.25, 0},         // 1.0 + 0.25 for ten-nine with one honour
        {"AKQJ5432", 0, 0, 14, 2},       // 8 + 3 + 2 + 1
        {"Q98765432", 2.5, 2, 3.45, 0},  // 2.7 + 0.75
        {"T98765432", 3, 3, 3.15, 0},    // three long-suit points: 9 x 3.5 / 10
    };
    for (const SuitCase& c : table) {
        SCOPED_TRACE(c.suit);
        THands h(North);
        // The three trailing dots leave hearts, diamonds and clubs void.
        SetHand(h, std::string(c.suit) + "...", NT);
        EXPECT_EQ(h.SuitLosers(spade), c.losersSide);
        // EvalTrump changes without re-evaluation; rows such as Q2 (2 then 1) and Q32 (2.5 then 2)
        // show that SuitLosers reads it at call time.
        h.EvalTrump = spade;
        EXPECT_EQ(h.SuitLosers(spade), c.losersTrump);
        EXPECT_EQ(h.SuitKnRValue(spade), c.knr);
        EXPECT_EQ(h.Suits[spade].QuickTricks(), c.quickTricks);
    }
}

// The queen doubleton is one loser only in trumps. With spades as trump, LTC is 1 + 1 + 3 + 3 = 8;
// with hearts as trump it rises by the same one.
TEST(HandData, TrumpQueenDoubletonCountsOnlyInTrumps) {
    THands h = Hand("Q2.AK32.5432.432", spade);
    EXPECT_EQ(h.SuitLosers(spade), 1);
    EXPECT_EQ(h.LTC, 1 + 1 + 3 + 3);
    SetHand(h, "Q2.AK32.5432.432", heart);
    EXPECT_EQ(h.SuitLosers(spade), 2);
    EXPECT_EQ(h.LTC, 2 + 1 + 3 + 3);
}

TEST(HandData, ShapeAndSuitChoice) {
    // On equal lengths the rows show the higher-ranked suit picked as longest and second longest
    // and the lower-ranked as shortest; in 0-0-0-13, spades is second longest and diamonds
    // shortest.
    struct C { const char* hand; int code, longest, second, shortestLength, longSuit, secondSuit, shortSuit; };
    const std::vector<C> cases{
        {"AKQ2.J54.T9.8765", 4432, 4, 4, 2, spade, club, diamond},
        {"432.5432.432.432", 4333, 4, 3, 3, heart, spade, club},    // ties: spades first, clubs last
        {"KQJ32.A5432.2.32", 5521, 5, 5, 1, spade, heart, diamond},
        {"2.AKQ5432.5432.-", 7410, 7, 4, 0, heart, diamond, club},
        {"-.-.-.AKQJT98765432", 13000, 13, 0, 0, club, spade, diamond},
        {"AKQJT98765.2.3.4", 10111, 10, 1, 1, spade, heart, club},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.hand);
        const THands h = Hand(c.hand);
        EXPECT_EQ(h.ShapeCode, c.code);
        EXPECT_EQ(h.LongestLength(), c.longest);
        EXPECT_EQ(h.SecondLongestLength(), c.second);
        EXPECT_EQ(h.ShortestLength(), c.shortestLength);
        EXPECT_EQ(h.LongestSuit(), c.longSuit);
        EXPECT_EQ(h.SecondLongestSuit(), c.secondSuit);
        EXPECT_EQ(h.ShortestSuit(), c.shortSuit);
    }
}

TEST(HandData, SuitOperations) {
    const THands h = Hand("AQT2.J54.9.-");
    const TSuitData& s = h.Suits[spade];
    EXPECT_EQ(s.Length, 4);
    EXPECT_EQ(s.Letter, 'S');
    EXPECT_EQ(s.Index, spade);
    EXPECT_EQ(h.Suits[club].Letter, 'C');
    EXPECT_EQ(s.NthHighestRank(1), Ace);
    EXPECT_EQ(s.NthHighestRank(3), Ten);
    // The fourth-highest card of AQT2 is the deuce; asking past the singleton diamond's length
    // also yields 2.
    EXPECT_EQ(s.NthHighestRank(4), 2);
    EXPECT_EQ(h.Suits[diamond].NthHighestRank(2), 2);  // shorter than asked
    // CountAbove counts cards strictly above the rank: the ace and queen beat the ten (2), and the
    // ten also beats the nine (3).
    EXPECT_EQ(s.CountAbove(Ten), 2);
    EXPECT_EQ(s.HonoursAboveTen(), 2);
    EXPECT_EQ(s.CountAbove(9), 3);
    // Ace 4 plus queen 2 gives 6; the hearts J54 give the jack's 1.
    EXPECT_EQ(s.SuitHCP(), 6);
    EXPECT_EQ(h.Suits[heart].SuitHCP(), 1);
    EXPECT_EQ(h.Suits[club].CountCards(), 0);
}

TEST(HandData, NoCardMarkIsAVoid) {
    THands h = Hand("AKQJT98765432...");
    // With holding 1 the suit still counts as void: no cards, shape 13000, the void's KnR of 3 and
    // no losers. HandText prints it empty and ends with one blank.
    h.Suits[club].Holding = 1;  // the "-" of card texts
    h.EvaluateHand();
    EXPECT_EQ(h.Suits[club].CountCards(), 0);
    EXPECT_EQ(h.ShapeCode, 13000);
    EXPECT_EQ(h.SuitKnRValue(club), 3);
    EXPECT_EQ(h.SuitLosers(club), 0);
    EXPECT_EQ(h.HandText(), "AKQJT98765432... ");
}

TEST(HandData, KeyCardsAndTopHonours) {
    THands h = Hand("KQ32.A54.K92.A32", spade);
    // KeyCardCount counts the aces plus the king of the named suit, none for NT: spades and
    // diamonds add their king, hearts A54 has none. The spade queen adds nothing here.
    EXPECT_EQ(h.KeyCardCount(NT), 2);
    EXPECT_EQ(h.KeyCardCount(spade), 3);
    EXPECT_EQ(h.KeyCardCount(heart), 2);
    EXPECT_EQ(h.KeyCardCount(diamond), 3);
    EXPECT_EQ(h.TopHonourCount, 5);  // two aces, two kings, the trump queen
    SetHand(h, "KQ32.A54.K92.A32", heart);
    EXPECT_EQ(h.TopHonourCount, 4);
    SetHand(h, "KQ32.A54.K92.A32", NT);
    EXPECT_EQ(h.CountTopHonours(), 4);
}

// The five fields are set before SetHand runs EvaluateHand, and each keeps its value afterwards.
TEST(HandData, EvaluateHandLeavesMatchingValuesAlone) {
    THands h(West);
    h.KeyCards = 3;
    h.TotalPts = 17.5;
    h.ShortSuitPoints = 2;
    h.HonourAdjustment = -1;
    h.OtherAdjustment = 1;
    SetHand(h, "AKQ2.J54.T9.8765");
    EXPECT_EQ(h.KeyCards, 3);
    EXPECT_EQ(h.TotalPts, 17.5);
    EXPECT_EQ(h.ShortSuitPoints, 2);
    EXPECT_EQ(h.HonourAdjustment, -1);
    EXPECT_EQ(h.OtherAdjustment, 1);
}

TEST(HandData, SeatsOfAHand) {
    // MakeSeatHands gives one hand per seat, indexed by seat number, each with NT as trump and no
    // Panels.
    const SeatHands hands = MakeSeatHands();
    for (int seat = 0; seat < 4; ++seat) {
        const THands& h = hands[static_cast<std::size_t>(seat)];
        EXPECT_EQ(h.Seat, seat);
        EXPECT_EQ(h.SeatName, kSeatNames[static_cast<std::size_t>(seat)]);
        EXPECT_EQ(h.EvalTrump, NT);
        EXPECT_EQ(h.Panels, nullptr);
    }
    // The links go clockwise and wrap: East's LHO is South and its RHO is North, North's RHO is
    // West and West's LHO is North.
    EXPECT_EQ(hands[East].Partner, West);
    EXPECT_EQ(hands[East].LHO, South);
    EXPECT_EQ(hands[East].RHO, North);
    EXPECT_EQ(hands[East].Side, 2);
    EXPECT_EQ(hands[East].LHOSide, 1);
    EXPECT_EQ(hands[North].RHO, West);
    EXPECT_EQ(hands[West].LHO, North);
}

TEST(HandData, HandAndDealTexts) {
    SeatHands hands = MakeSeatHands();
    SetHand(hands[North], "AKQJT98765432...");
    SetHand(hands[East], ".AKQJT98765432..");
    SetHand(hands[South], "..AKQJT98765432.");
    SetHand(hands[West], "...AKQJT98765432");
    EXPECT_EQ(hands[North].HandText(), "AKQJT98765432... ");
    EXPECT_EQ(hands[West].HandText(), "...AKQJT98765432 ");

    SetHand(hands[North], "AKQ2.J54.T9.8765");
    SetHand(hands[East], "J98.AK32.KQ2.AJ3");
    SetHand(hands[South], "T543.Q7.J8765.K2");
    SetHand(hands[West], "76.T986.A43.QT94");
    const std::string deal = DealText(hands, North);
    // DealText writes the seat letter and a colon, then the hands clockwise from that seat,
    // separated by single blanks with no trailing one. Each hand is 13 cards plus 3 dots, so 2 + 4
    // x 16 + 3 = 69.
    EXPECT_EQ(deal, "N:AKQ2.J54.T9.8765 J98.AK32.KQ2.AJ3 T543.Q7.J8765.K2 76.T986.A43.QT94");
    EXPECT_EQ(deal.size(), 69u);
    EXPECT_EQ(DealText(hands, West), "W:76.T986.A43.QT94 AKQ2.J54.T9.8765 J98.AK32.KQ2.AJ3 T543.Q7.J8765.K2");
}

// One tilde-separated entry per seat is read by seat number. An entry k from 1 up to the number of
// loaded patterns gives trumps[k - 1] and MatchedIndex k - 1. Zero, too large, negative, missing
// or empty gives NT and -1. Blanks around an entry are allowed.
TEST(HandData, PatternTrumpReadsThisSeatsEntry) {
    const std::vector<int> trumps{heart, spade, NT};  // three loaded patterns
    struct C { int seat; const char* text; int trump, index; };
    const std::vector<C> cases{
        {North, "1~2~3~0", heart, 0},
        {East, "1~2~3~0", spade, 1},
        {South, "1~2~3~0", NT, 2},
        {West, "1~2~3~0", NT, -1},   // no pattern matched
        {North, "4~1~1~1", NT, -1},  // more than the loaded patterns
        {North, "51~1~1~1", NT, -1},
        {North, "-1~1~1~1", NT, -1},
        {East, "2", NT, -1},         // a deal stored without this seat's entry
        {North, "", NT, -1},
        {South, "1~1~ 2 ~1", spade, 1},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " seat " + std::to_string(c.seat));
        THands h(c.seat);
        // Starting at 7 shows that every call sets MatchedIndex, misses included.
        h.MatchedIndex = 7;
        EXPECT_EQ(h.PatternTrump(c.text, trumps), c.trump);
        EXPECT_EQ(h.MatchedIndex, c.index);
    }
    THands h(North);
    EXPECT_EQ(h.PatternTrump("1~1~1~1", {}), NT);
    // Text that is not a whole number throws invalid_argument instead of counting as no match.
    EXPECT_THROW(h.PatternTrump("x~1~1~1", trumps), std::invalid_argument);
    EXPECT_THROW(h.PatternTrump("1.5~1~1~1", trumps), std::invalid_argument);
}

}  // namespace
}  // namespace vm
