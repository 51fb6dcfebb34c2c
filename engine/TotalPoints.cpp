/*
 * Works out a hand's total points for its evaluated trump. The total is high-card points plus
 * length, short-suit, honour and other adjustments, each counted only when its check box in the
 * weights is on. Three helpers compute the parts from the suit data, and TotalPoints stores each
 * part on the hand before adding the ones selected.
 */
#include "engine/TotalPoints.h"

#include "engine/HandData.h"

namespace vm {

namespace {

// A box is on only for exactly 1, so 2 or -1 leave it off.
bool On(const AdjustmentValues& av, int index) { return av[static_cast<std::size_t>(index)] == 1; }
int At(const AdjustmentValues& av, int index) { return av[static_cast<std::size_t>(index)]; }

// Needs three or more trumps. Dummy reads entries 0-2 with three trumps and 3-5 with more, while
// declarer reads 20-22. For example, a four-trump dummy's singleton adds entry 4, which is 3 by
// default.
int ShortSuitPoints(const THands& hand, int trump, const AdjustmentValues& av) {
    const int trumps = hand.Suits[static_cast<std::size_t>(trump)].Length;
    if (trumps < 3) return 0;
    int points = 0;
    for (int s = club; s <= spade; ++s) {
        const int n = hand.Suits[static_cast<std::size_t>(s)].Length;
        if (s == trump || n >= 3) continue;
        if (hand.DummyPoints)
            points += At(av, (trumps == 3 ? AdjDummyThreeTrumps : AdjDummyFourTrumps) + n);
        else
            points += At(av, AdjDeclarerShortness + n);
    }
    return points;
}

// Short suits topped by an honour are worth less than their high-card points.
int HonourAdjustment(const THands& hand, int trump, const AdjustmentValues& av) {
    int points = 0;
    for (int s = club; s <= spade; ++s) {
        const TSuitData& suit = hand.Suits[static_cast<std::size_t>(s)];
        if (s == trump || suit.Length < 1 || suit.Length > 2) continue;
        const int high = suit.NthHighestRank(1);
        if (high <= Ten) continue;
        if (suit.Length == 1) {
            // A singleton jack to ace reads entries 9 down to 6.
            points += At(av, 20 - high);
            continue;
        }
        const int low = suit.NthHighestRank(2);
        if (low > Ten) {
            // AK 10, AQ 11, AJ 12, KQ 13, KJ 14, QJ 15.
            static constexpr int kPairIndex[4][4] = {
                {0, 0, 0, 0}, {15, 0, 0, 0}, {14, 13, 0, 0}, {12, 11, 10, 0}};  // [high-11][low-11]
            // King-queen, for example, gives [2][1], which is entry 13.
            points += At(av, kPairIndex[high - Jack][low - Jack]);
        } else {
            // An honour with a low card reads 16-19, from ace-small at 16 to jack-small at 19.
            points += At(av, 30 - high);
        }
    }
    return points;
}

// Each box adds or takes exactly one point, whatever its entry holds.
int OtherAdjustment(const THands& hand, const AdjustmentValues& av) {
    const int aces = hand.CountRank(Ace), tens = hand.CountRank(Ten);
    const int queens = hand.CountRank(Queen), jacks = hand.CountRank(Jack);
    int points = 0;
    if (On(av, AdjNoAce) && hand.Aces == 0) points -= 1;
    if (On(av, AdjFourAces) && hand.Aces == 4) points += 1;
    if (On(av, AdjFourTens) && tens == 4) points += 1;
    if (On(av, AdjAcesAndTens) && tens + hand.Aces > 3) points += 1;
    if (On(av, AdjFlatShape) && hand.ShapeCode == 4333) points -= 1;
    if (On(av, AdjStrongSuits))
        for (const TSuitData& suit : hand.Suits)
            if (suit.Length > 3 && suit.CountAbove(9) > 2) points += 1;
    if (On(av, AdjAcesTensOverQueensJacks)) {
        // Three aces and two tens against one queen and one jack gives 3, which adds a point.
        const int d = aces + tens - queens - jacks;
        if (d > 2) points += 1;
        if (d < -2) points -= 1;
    }
    return points;
}

}  // namespace

double TotalPoints(THands& hand, const AdjustmentValues& av) {
    const int trump = hand.EvalTrump;
    const bool suitContract = trump >= club && trump <= spade;

    int shortSuit = 0;
    // Short-suit points are worked out only when high-card points are counted.
    if (suitContract && On(av, AdjIncludeHCP)) shortSuit = ShortSuitPoints(hand, trump, av);
    // Each part is stored even when its box leaves it out of the total.
    hand.ShortSuitPoints = shortSuit;

    int honours = 0;
    if ((!suitContract && On(av, AdjHonoursInNT)) || (suitContract && On(av, AdjHonoursInSuit)))
        honours = HonourAdjustment(hand, suitContract ? trump : NT, av);
    hand.HonourAdjustment = honours;

    const bool other = On(av, AdjOtherAdjustments);
    hand.OtherAdjustment = other ? OtherAdjustment(hand, av) : 0;

    // By default a suit total is HCP plus honours, short-suit points and the other adjustments.
    double total = On(av, AdjIncludeHCP) ? hand.HCP : 0;
    if (!suitContract) {
        if (On(av, AdjLengthInNT)) total += hand.LengthPoints;
        if (On(av, AdjHonoursInNT)) total += honours;
    } else {
        if (On(av, AdjLengthInSuit)) total += hand.LengthPoints;
        if (On(av, AdjHonoursInSuit)) total += honours;
        if (On(av, AdjShortSuits)) total += shortSuit;
    }
    if (other) total += hand.OtherAdjustment;
    return total;
}

}  // namespace vm
