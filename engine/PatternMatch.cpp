/*
 * Decides whether a dealt deal meets the hands' pattern conditions, in two passes. The first pass
 * builds each hand's suit holdings from its dealt letters and gathers HandFacts (lengths, HCP,
 * aces, kings) once per hand. MayMatch then marks the patterns that could still match by counting
 * alone, and a hand left with no possible Included pattern refuses the deal at once. The second
 * pass runs only the marked patterns through HandMatchesPattern, which evaluates the hand through
 * its own methods and stores each result in it. Excluded patterns are tested before Included ones,
 * so matching any Excluded pattern refuses the deal.
 */
#include "engine/PatternMatch.h"

#include <array>
#include <bit>
#include <cstdint>

namespace vm {

namespace {

// The top three ranks are the honours that may make a singleton acceptable in a balanced hand.
constexpr Holding RankBit(int rank) { return Holding{1} << rank; }
constexpr Holding kTopThree = RankBit(Ace) | RankBit(King) | RankBit(Queen);

// Both ends of the range are inclusive; a value equal to min or max is inside.
bool OutOf(int value, int min, int max) { return value < min || value > max; }
bool OutOf(double value, double min, double max) { return value < min || value > max; }

// HCP of the jack-to-ace bits of a suit (bit 0 jack .. bit 3 ace).
constexpr std::array<int, 16> kHonourPoints{0, 1, 2, 3, 3, 4, 5, 6, 4, 5, 6, 7, 7, 8, 9, 10};
// The suit's jack bit is shifted to bit 0 and four bits are kept, so the table index covers jack,
// queen, king and ace only.
int SuitHCPOf(Holding h) { return kHonourPoints[(h >> Jack) & 15u]; }

// Cards held among the bits 0..15 (a rank mask, no suit bits above).
constexpr int CountBits(Holding h) { return std::popcount(h & 0xFFFFu); }

// Suit and rank bit of every byte that is a deck letter; suit 4 for the rest.
struct LetterTable {
    std::array<std::uint8_t, 256> suit{};
    std::array<Holding, 256> bit{};
    // Built at compile time so that SetHoldingsFromCards maps each byte with two lookups and no
    // branch. A byte that is no deck letter maps to slot 4 with an empty bit.
    constexpr LetterTable() {
        for (int c = 0; c < 256; ++c) {
            const char letter = static_cast<char>(c);
            suit[static_cast<std::size_t>(c)] = IsDeckLetter(letter) ? static_cast<std::uint8_t>(DeckLetterSuit(letter)) : 4;
            bit[static_cast<std::size_t>(c)] = IsDeckLetter(letter) ? Holding{1} << DeckLetterRank(letter) : 0;
        }
    }
};
constexpr LetterTable kLetters{};

// A code that is none of the five puts no condition on the pair.
bool RelativeLengthHolds(int code, int first, int second) {
    switch (code) {
        case rlLonger: return first > second;
        case rlAtLeast: return first >= second;
        case rlEqual: return first == second;
        case rlAtMost: return first <= second;
        case rlShorter: return first < second;
        default: return true;
    }
}

// The balanced test on the hand's lengths and shape code.
bool BalancedHolds(const std::array<int, 4>& len, const std::array<Holding, 4>& holding, int shapeCode,
                   int allowances) {
    // The last digit of shapeCode is the shortest suit, so a value of 2 or more means no singleton
    // or void. Example: 4333 passes and 4441 fails. With the singleton allowance, a shape ending
    // in 31 (such as 5431) passes only when its singleton is the ace, king or queen.
    bool ok = shapeCode % 10 >= 2;
    if (!ok && (allowances & kAllowSingletonHonour) != 0 && shapeCode % 100 == 31) {
        for (std::size_t s = 0; s < 4; ++s)
            if (len[s] == 1) ok = (holding[s] & kTopThree) != 0;
    }
    // 5422 has no singleton, so it passes the first test; it is then accepted only when its own
    // allowance is set.
    if (ok && shapeCode == 5422) ok = (allowances & kAllow5422) != 0;
    // A six-card minor or a five-card major in an otherwise balanced shape needs its own
    // allowance. Each test runs only while ok is still true.
    if (ok && (len[club] == 6 || len[diamond] == 6)) ok = (allowances & kAllowSixCardMinor) != 0;
    if (ok && (len[heart] == 5 || len[spade] == 5)) ok = (allowances & kAllowFiveCardMajor) != 0;
    return ok;
}

// What a hand's cards give, worked out once per deal for the quick refusals.
struct HandFacts {
    std::array<Holding, 4> holding{};
    std::array<int, 4> len{};
    std::array<int, 4> hcp{};
    int HCP = 0;
    int aces = 0;
    int kings = 0;
    // The shape only when a pattern asks for it: most deals are refused on
    // lengths and points first.
    int shapeCode = -1;
    int longest = 0;
    int second = 0;

    explicit HandFacts(const THands& hand) {
        for (std::size_t s = 0; s < 4; ++s) {
            const Holding h = hand.Suits[s].Holding;
            holding[s] = h;
            // Only rank bits are counted, so suit bits above them add no length.
            len[s] = CountBits(h & TSuitData::kRankMask);
            hcp[s] = SuitHCPOf(h);
            HCP += hcp[s];
            aces += static_cast<int>((h >> Ace) & 1u);
            kings += static_cast<int>((h >> King) & 1u);
        }
    }

    // Insertion-sorts the four lengths in descending order and packs them as digits. Example:
    // lengths 3, 5, 2 and 3 sort to 5, 3, 3, 2, giving 5332 with longest 5 and second 3.
    void NeedShape() {
        if (shapeCode >= 0) return;
        std::array<int, 4> sorted{};
        for (std::size_t s = 0; s < 4; ++s) {
            std::size_t i = s;
            while (i > 0 && sorted[i - 1] < len[s]) {
                sorted[i] = sorted[i - 1];
                --i;
            }
            sorted[i] = len[s];
        }
        shapeCode = sorted[0] * 1000 + sorted[1] * 100 + sorted[2] * 10 + sorted[3];
        longest = sorted[0];
        second = sorted[1];
    }
};

// False only when the full test of the pattern would surely fail: the
// conditions here are those that need no evaluation beyond counting. It lets
// a deal be refused without evaluating any hand in full.
bool MayMatch(HandFacts& f, const tDealRecord& p, int contractStrain) {
    // A false from any test here skips the full test of this pattern. Every test must therefore be
    // no stricter than its counterpart in HandMatchesPattern.
    if (p.DefaultOnly) return true;
    for (std::size_t s = 0; s < 4; ++s)
        if (OutOf(f.len[s], p.SuitLengths[s][0], p.SuitLengths[s][1])) return false;
    if (OutOf(f.HCP, p.HCPMin, p.HCPMax)) return false;
    for (std::size_t s = 0; s < 4; ++s) {
        if ((f.holding[s] & p.AlwaysMask[s]) != p.AlwaysMask[s]) return false;
        if ((f.holding[s] & p.NeverMask[s]) != 0) return false;
        if (p.HonourCount[s] > 0 && CountBits(f.holding[s] & p.HonourMask[s]) < p.HonourCount[s]) return false;
    }
    // Rule 1 refuses a hand when its longest and second-longest lengths plus HCP come to less than
    // 20, the same sum the full test uses. Rule 2 adds quick tricks, which are not counted here,
    // so only the full test checks it.
    if (p.Rule == 1) {
        f.NeedShape();
        if (f.longest + f.HCP + f.second < 20) return false;
    }
    for (std::size_t j = 0; j < 6; ++j) {
        const auto [a, b] = kSuitPairs[j];
        const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
        if (!RelativeLengthHolds(p.RelativeLengths[j], f.len[ua], f.len[ub])) return false;
        if (p.HasCombined[j] && OutOf(f.hcp[ua] + f.hcp[ub], p.Combined[j].min, p.Combined[j].max)) return false;
    }
    if (p.Balanced) {
        f.NeedShape();
        if (!BalancedHolds(f.len, f.holding, f.shapeCode, p.BalancedAllowances)) return false;
    }
    // Controls count an ace as 2 and a king as 1, as in the full test.
    if (OutOf(f.aces, p.AcesMin, p.AcesMax) || OutOf(f.kings, p.KingsMin, p.KingsMax) ||
        OutOf(2 * f.aces + f.kings, p.ControlsMin, p.ControlsMax))
        return false;
    // Aces plus the king of the contract suit when the strain is a suit. This count has to agree
    // with the hand's KeyCardCount, or MayMatch could skip a hand that the full test would accept.
    int keyCards = f.aces;
    if (contractStrain >= club && contractStrain <= spade &&
        (f.holding[static_cast<std::size_t>(contractStrain)] & RankBit(King)) != 0)
        ++keyCards;
    return !OutOf(keyCards, p.KeyCardsMin, p.KeyCardsMax);
}

}  // namespace

void SetHoldingsFromCards(THands& hand) {
    // A fifth slot takes what is no deck letter.
    std::array<Holding, 5> holdings{};
    // Letters past the thirteenth are ignored, and a shorter DealtCards gives a hand with fewer
    // cards.
    const std::size_t n = hand.DealtCards.size() < 13 ? hand.DealtCards.size() : 13;
    const char* cards = hand.DealtCards.data();
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(cards[i]);
        // Bytes that are no deck letter land in holdings[4], which is dropped, so they make no
        // card.
        holdings[kLetters.suit[c]] |= kLetters.bit[c];
    }
    // Every suit's Holding is overwritten, so nothing from an earlier deal remains.
    for (std::size_t s = 0; s < 4; ++s) hand.Suits[s].Holding = holdings[s];
}

bool HandMatchesPattern(THands& hand, const tDealRecord& p, int contractStrain, const AdjustmentValues& values) {
    if (p.DefaultOnly) return true;

    // The suit lengths and ShapeCode that the length and balanced tests read below are taken from
    // the hand after this call.
    hand.ComputeShape();
    for (std::size_t s = 0; s < 4; ++s)
        if (OutOf(hand.Suits[s].Length, p.SuitLengths[s][0], p.SuitLengths[s][1])) return false;

    // The pattern's trump and, below, its dummy-points choice are stored in the hand before the
    // point counts that take the whole hand are worked out.
    hand.EvalTrump = p.DistTrump;

    hand.HCP = hand.HandHCP();
    if (OutOf(hand.HCP, p.HCPMin, p.HCPMax)) return false;

    hand.LengthPoints = hand.LengthPointsTotal();
    hand.Aces = hand.CountRank(Ace);
    hand.Kings = hand.CountRank(King);
    hand.ControlCount = 2 * hand.Aces + hand.Kings;
    hand.DummyPoints = p.DummyPts;

    hand.TotalPts = TotalPoints(hand, values);
    if (OutOf(hand.TotalPts, p.TPMin, p.TPMax)) return false;

    for (std::size_t s = 0; s < 4; ++s) {
        const Holding h = hand.Suits[s].Holding;
        if ((h & p.AlwaysMask[s]) != p.AlwaysMask[s] || (h & p.NeverMask[s]) != 0) return false;
    }

    for (std::size_t s = 0; s < 4; ++s)
        if (p.HonourCount[s] > 0 && CountBits(hand.Suits[s].Holding & p.HonourMask[s]) < p.HonourCount[s])
            return false;

    // The sum of the longest length, the second-longest length and HCP. Rule 1 needs 20, and rule
    // 2 needs 22 once quick tricks are added, truncated to int. Example: lengths 5 and 4 with 11
    // HCP give 20.
    const int rulePoints = hand.LongestLength() + hand.HCP + hand.SecondLongestLength();
    if (p.Rule == 1 && rulePoints < 20) return false;
    if (p.Rule == 2 && rulePoints + static_cast<int>(hand.QuickTricksTotal()) < 22) return false;

    std::array<int, 4> len{};
    std::array<Holding, 4> holding{};
    for (std::size_t s = 0; s < 4; ++s) {
        len[s] = hand.Suits[s].Length;
        holding[s] = hand.Suits[s].Holding;
    }
    for (std::size_t j = 0; j < 6; ++j) {
        const auto [a, b] = kSuitPairs[j];
        if (!RelativeLengthHolds(p.RelativeLengths[j], len[static_cast<std::size_t>(a)],
                                 len[static_cast<std::size_t>(b)]))
            return false;
    }
    for (std::size_t j = 0; j < 6; ++j) {
        if (!p.HasCombined[j]) continue;
        const auto [a, b] = kSuitPairs[j];
        // Combined HCP is worked out from the holdings with the same table MayMatch uses, so both
        // passes agree.
        const int sum = SuitHCPOf(holding[static_cast<std::size_t>(a)]) + SuitHCPOf(holding[static_cast<std::size_t>(b)]);
        if (OutOf(sum, p.Combined[j].min, p.Combined[j].max)) return false;
    }

    if (p.Balanced && !BalancedHolds(len, holding, hand.ShapeCode, p.BalancedAllowances)) return false;

    hand.LTC = hand.HandLosers();
    if (OutOf(hand.LTC, p.LTCMin, p.LTCMax)) return false;

    hand.KnRValue = hand.KnRHandValue();
    if (OutOf(hand.KnRValue, p.KRMin, p.KRMax)) return false;

    hand.Aces = hand.CountRank(Ace);
    if (OutOf(hand.Aces, p.AcesMin, p.AcesMax) || OutOf(hand.Kings, p.KingsMin, p.KingsMax) ||
        OutOf(hand.ControlCount, p.ControlsMin, p.ControlsMax))
        return false;

    hand.ZarPoints = hand.ZarValue();
    // The Zar value is widened to double so that it can be compared with the pattern's real range.
    if (OutOf(static_cast<double>(hand.ZarPoints), p.ZARMin, p.ZARMax)) return false;

    // Key cards come last and depend on the contract strain passed in, not on the pattern's own
    // trump.
    hand.KeyCards = hand.KeyCardCount(contractStrain);
    return !OutOf(hand.KeyCards, p.KeyCardsMin, p.KeyCardsMax);
}

bool DealMatchesPatterns(SeatHands& hands, const SeatConditions& conditions, int contractStrain,
                         const AdjustmentValues& values) {
    // First every hand's cards are counted against its patterns: most deals
    // fail there, and no hand need be evaluated in full for them. A pattern
    // that cannot match takes no part below; since the last full test of an
    // accepted hand is that of its matched pattern, the hand ends up with the
    // same evaluations as when every pattern were tested in full.
    std::array<std::uint64_t, 4> candidates{};
    for (std::size_t seat = 0; seat < 4; ++seat) {
        THands& hand = hands[seat];
        SetHoldingsFromCards(hand);
        const HandConditions& own = conditions[seat];
        if (!own.UsesPatterns) continue;
        // A lone default pattern accepts every hand, so it gets bit 0 and no counting.
        if (own.PatternCount == 1 && own.Patterns[0].DefaultOnly) {
            candidates[seat] = 1;
            continue;
        }
        HandFacts facts(hand);
        bool anyIncluded = false;
        for (int i = 0; i < own.PatternCount; ++i) {
            const tDealRecord& p = own.Patterns[static_cast<std::size_t>(i)];
            if (!MayMatch(facts, p, contractStrain)) continue;
            // Bit i marks pattern i as worth a full test. A hand keeps at most kMaxPatterns
            // patterns, which ParsePatternString's loader caps at 50, and all of them fit in 64
            // bits.
            candidates[seat] |= std::uint64_t{1} << i;
            anyIncluded = anyIncluded || p.Included;
        }
        // Possible Excluded patterns do not count here: with no Included candidate the deal fails
        // before any hand is evaluated in full.
        if (!anyIncluded) return false;
    }

    for (std::size_t seat = 0; seat < 4; ++seat) {
        THands& hand = hands[seat];
        const HandConditions& own = conditions[seat];
        // A Use Cards hand only had its holdings set in the first pass and is not tested.
        if (!own.UsesPatterns) continue;
        const std::uint64_t mayMatch = candidates[seat];
        for (int i = 0; i < own.PatternCount; ++i) {
            const tDealRecord& p = own.Patterns[static_cast<std::size_t>(i)];
            // Any Excluded candidate that fully matches refuses the deal, whatever the Included
            // patterns would give.
            if (!p.Included && ((mayMatch >> i) & 1u) != 0 && HandMatchesPattern(hand, p, contractStrain, values))
                return false;
        }
        int matched = 0;
        // The loop stops at the first Included candidate that passes, and its number from 1 is
        // stored in the hand.
        for (int i = 0; i < own.PatternCount && matched == 0; ++i) {
            const tDealRecord& p = own.Patterns[static_cast<std::size_t>(i)];
            if (p.Included && ((mayMatch >> i) & 1u) != 0 && HandMatchesPattern(hand, p, contractStrain, values))
                matched = i + 1;
        }
        if (matched == 0) return false;
        hand.MatchedPattern = matched;
    }
    return true;
}

}  // namespace vm
