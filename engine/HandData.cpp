/*
 * Computes one seat's hand evaluations from four suit holdings stored as rank bitmasks. Every fact
 * a suit contributes (Kaplan-Rubens value in twentieths, side and trump losers in halves, length,
 * high-card points) is built at compile time into a table indexed by the 13 rank bits, so
 * evaluating a hand is a few table reads. EvaluateHand runs ComputeShape first because suit
 * lengths and ShapeCode feed length points, the longest and shortest suit lookups and the Zar
 * count, and EvalTrump must be set beforehand to choose trump losers. The file also reads a seat's
 * matched pattern number from stored deal text and collects holdings for deal text.
 */
#include "engine/HandData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "engine/TextUtils.h"

namespace vm {

namespace {

// Losing tricks of one suit in halves.
constexpr int LoserHalves(unsigned ranks, bool trumps) {
    const int length = std::popcount(ranks);
    const auto held = [ranks](int rank) { return ((ranks >> rank) & 1u) != 0; };
    // At most three cards can be losers, each worth two halves, so a long suit starts at 6 halves.
    int halves = 2 * (length < 3 ? length : 3);
    if (held(Ace)) halves -= 2;
    // A singleton king counts as no winner and stays a loser.
    if (held(King) && length >= 2) halves -= 2;
    // Qx in a side suit takes nothing off, while Qx in trumps takes a full loser off.
    if (held(Queen) && length >= 2) {
        if (trumps) {
            halves -= 2;
        } else if (length >= 3) {
            // Qxx outside trumps is worth half a trick less than a queen
            // backed by another of the top five cards.
            const bool queenAlone = !held(Ten) && !held(Jack) && !held(King) && !held(Ace);
            // Qxx gives 6 - 1 = 5 halves (2.5 losers), while QJx gives 6 - 2 = 4 halves.
            halves -= queenAlone ? 1 : 2;
        }
    }
    return halves;
}

// Kaplan-Rubens value of one suit in twentieths: every step of the method is
// a multiple of 1/20, so integer sums are exact and a hand worth exactly 12
// meets a range that starts at 12.
constexpr int KnRTwentieths(unsigned ranks) {
    const int L = std::popcount(ranks);
    const auto held = [ranks](int rank) { return ((ranks >> rank) & 1u) != 0; };
    const bool A = held(Ace), K = held(King), Q = held(Queen), J = held(Jack);
    const bool T = held(Ten), nine = held(9), eight = held(8);
    const int topThree = A + K + Q;    // of queen, king, ace
    const int topFour = topThree + J;  // of jack, queen, king, ace

    // Steps 1-5 in halves.
    int halves = 8 * A + 6 * K + 4 * Q + 2 * J + T;
    if (L >= 2 && L <= 6) {
        if (T && (J || topThree >= 2)) halves += 1;
        if (nine && (eight || T || topFour == 2)) halves += 1;
    }
    if (L >= 4 && L <= 6 && nine && !eight && !T && topFour == 3) halves += 1;
    if (L >= 7) {
        if (!Q || !J) halves += 2;
        if (L >= 8 && !Q) halves += 2;
        if (L >= 9 && !Q && !J) halves += 2;
    }
    // Length times the value over ten, in twentieths.
    int v = L * halves;

    // Honours (a quarter is 5 twentieths).
    if (A) v += 60;
    if (K) v += L == 1 ? 10 : 40;
    if (Q) {
        if (L >= 3) v += (A || K) ? 20 : 15;
        else if (L == 2) v += (A || K) ? 10 : 5;
    }
    if (J) {
        if (topThree == 2) v += 10;
        else if (topThree == 1) v += 5;
    }
    if (T && (topFour == 2 || (nine && topFour == 1))) v += 5;

    // Shortness.
    if (L <= 2) v += 20 * (3 - L);
    return v;
}

// What the evaluations need of one suit, for each of the 8192 holdings, so
// that an evaluation is a handful of table reads.
struct SuitFacts {
    std::int16_t knr = 0;
    std::int8_t sideLoserHalves = 0, trumpLoserHalves = 0;
    std::int8_t length = 0, hcp = 0;
};

// Entry i describes the holding i << 2, because rank bits run from 2 to 14, so all 8192
// combinations of 13 ranks are covered.
constexpr std::array<SuitFacts, 8192> kSuitFacts = [] {
    std::array<SuitFacts, 8192> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        const unsigned ranks = i << 2;
        const auto held = [ranks](int rank) { return static_cast<int>((ranks >> rank) & 1u); };
        SuitFacts& f = table[i];
        f.knr = static_cast<std::int16_t>(KnRTwentieths(ranks));
        f.sideLoserHalves = static_cast<std::int8_t>(LoserHalves(ranks, false));
        f.trumpLoserHalves = static_cast<std::int8_t>(LoserHalves(ranks, true));
        f.length = static_cast<std::int8_t>(std::popcount(ranks));
        f.hcp = static_cast<std::int8_t>(4 * held(Ace) + 3 * held(King) + 2 * held(Queen) + held(Jack));
    }
    return table;
}();

// Drops bits outside 2..14 before indexing, so stray bits cannot reach past the table.
const SuitFacts& FactsOf(Holding holding) { return kSuitFacts[(holding >> 2) & 0x1FFFu]; }

}  // namespace

int TSuitData::NthHighestRank(int n) const {
    // Relies on Length having been stored by ComputeShape.
    if (Length < n) return 2;
    std::uint32_t ranks = Holding & kRankMask;
    // Each pass clears the highest held bit. Example: for A-K-5 with n = 2, the ace is cleared and
    // the king is returned.
    for (int i = 1; i < n && ranks; ++i) ranks &= ~(1u << (std::bit_width(ranks) - 1));
    return ranks ? static_cast<int>(std::bit_width(ranks)) - 1 : 2;
}

double TSuitData::QuickTricks() const {
    if (HasRank(Ace)) return HasRank(King) ? 2.0 : HasRank(Queen) ? 1.5 : 1.0;
    return (HasRank(King) && Length >= 2) ? 0.5 : 0.0;
}

// RHO is the partner of the seat after this one, which is the seat opposite LHO.
THands::THands(int seat)
    : SeatName(kSeatNames[static_cast<std::size_t>(seat & 3)]),
      Partner(PartnerSeat(seat)),
      RHO(PartnerSeat(NextSeat(seat))),
      LHO(NextSeat(seat)),
      Seat(seat),
      Suits{TSuitData(club), TSuitData(diamond), TSuitData(heart), TSuitData(spade)},
      Side(SeatSide(seat)),
      LHOSide(SeatSide(NextSeat(seat))) {}

SeatHands MakeSeatHands() { return {THands(North), THands(East), THands(South), THands(West)}; }

// ComputeShape must run first, and HCP and ControlCount must be stored before ZarValue reads them.
// LTC and TopHonourCount depend on EvalTrump as it stands at call time.
void THands::EvaluateHand() {
    ComputeShape();
    HCP = HandHCP();
    LengthPoints = LengthPointsTotal();
    Aces = CountRank(Ace);
    Kings = CountRank(King);
    ControlCount = 2 * Aces + Kings;
    KnRValue = KnRHandValue();
    LTC = HandLosers();
    TopHonourCount = CountTopHonours();
    ZarPoints = ZarValue();
    HCPAndLength = HCP + LengthPoints;
    ChosenValue = HCPAndLength;
}

void THands::ComputeShape() {
    std::array<int, 4> len{};
    // Each suit's Length is written here as well as copied for sorting, so the sort leaves the
    // suits themselves untouched.
    for (std::size_t s = 0; s < 4; ++s) len[s] = Suits[s].Length = FactsOf(Suits[s].Holding).length;
    // Longest first through a sorting network: no text, few branches.
    const auto order = [&len](std::size_t a, std::size_t b) {
        const int hi = std::max(len[a], len[b]), lo = std::min(len[a], len[b]);
        len[a] = hi;
        len[b] = lo;
    };
    // These five compare-exchanges sort any four lengths into descending order.
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
    // A longest suit of ten or more simply takes two digits at the front.
    ShapeCode = len[0] * 1000 + len[1] * 100 + len[2] * 10 + len[3];
}

int THands::HandHCP() const {
    int sum = 0;
    for (const TSuitData& s : Suits) sum += FactsOf(s.Holding).hcp;
    return sum;
}

int THands::LengthPointsTotal() const {
    int sum = 0;
    for (const TSuitData& s : Suits) sum += s.SuitLengthPoints();
    return sum;
}

int THands::CountRank(int rank) const {
    int n = 0;
    for (const TSuitData& s : Suits) n += s.HasRank(rank);
    return n;
}

int THands::KeyCardCount(int strain) const {
    // For a suit strain, the king of that suit counts as one more key card. Any strain outside
    // club..spade counts aces only.
    if (strain >= club && strain <= spade && Suits[static_cast<std::size_t>(strain)].HasRank(King)) return Aces + 1;
    return Aces;
}

int THands::CountTopHonours() const {
    int n = CountRank(Ace) + CountRank(King);
    if (EvalTrump >= club && EvalTrump <= spade && Suits[static_cast<std::size_t>(EvalTrump)].HasRank(Queen)) ++n;
    return n;
}

double THands::SuitLosers(int suit) const {
    const SuitFacts& f = FactsOf(Suits[static_cast<std::size_t>(suit)].Holding);
    // Example: Qxx as a side suit holds 5 halves and returns 2.5.
    return (suit == EvalTrump ? f.trumpLoserHalves : f.sideLoserHalves) / 2.0;
}

double THands::HandLosers() const {
    int halves = 0;
    for (int s = 0; s < 4; ++s) {
        const SuitFacts& f = FactsOf(Suits[static_cast<std::size_t>(s)].Holding);
        halves += s == EvalTrump ? f.trumpLoserHalves : f.sideLoserHalves;
    }
    return halves / 2.0;
}

int THands::SuitKnRTwentieths(int suit) const { return FactsOf(Suits[static_cast<std::size_t>(suit)].Holding).knr; }

double THands::SuitKnRValue(int suit) const { return SuitKnRTwentieths(suit) / 20.0; }

double THands::KnRHandValue() const {
    int sum = 0;
    for (int s = 0; s < 4; ++s) sum += SuitKnRTwentieths(s);
    // A 4-3-3-3 hand loses half a point and every other shape loses a whole point.
    sum -= ShapeCode == 4333 ? 10 : 20;
    return sum / 20.0;
}

int THands::ZarValue() const {
    const auto len = [this](int suit) { return Suits[static_cast<std::size_t>(suit)].Length; };
    // Example: 12 HCP, 4 controls and a 5-4-3-1 shape give 12 + 4 + 2*5 + 4 - 1 = 29.
    return HCP + ControlCount + 2 * len(LongestSuit()) + len(SecondLongestSuit()) - len(ShortestSuit());
}

double THands::QuickTricksTotal() const {
    double sum = 0;
    for (const TSuitData& s : Suits) sum += s.QuickTricks();
    return sum;
}

int THands::LongestSuit() const {
    const int longest = LongestLength();
    // Among equal lengths the higher-ranking suit wins. The loop stops above clubs because club is
    // the fallback.
    for (int s = spade; s > club; --s)
        if (Suits[static_cast<std::size_t>(s)].Length == longest) return s;
    return club;
}

int THands::SecondLongestSuit() const {
    const int longest = LongestSuit(), second = SecondLongestLength();
    // The longest suit is skipped, so in 4-4-3-2 the second of the two four-card suits is
    // returned.
    for (int s = spade; s >= club; --s)
        if (s != longest && Suits[static_cast<std::size_t>(s)].Length == second) return s;
    // This line is reached only when no other suit matches the second length.
    return longest == club ? diamond : club;
}

int THands::ShortestSuit() const {
    int best = club;
    // The strict comparison keeps the lowest-ranking suit among equal shortest lengths.
    for (int s = diamond; s <= spade; ++s)
        if (Suits[static_cast<std::size_t>(s)].Length < Suits[static_cast<std::size_t>(best)].Length) best = s;
    return best;
}

std::string THands::HandText() const {
    std::string text;
    for (int s = spade; s >= club; --s) {
        text += HoldingToText(Suits[static_cast<std::size_t>(s)].Holding);
        // The club holding is last, so it ends with the blank instead of a dot.
        text += s == club ? ' ' : '.';
    }
    return text;
}

namespace {

// The entry at position index of a "~"-separated text; empty when absent.
std::string_view NthEntry(std::string_view text, int index) {
    // Each pass skips one "~" separator. Text with too few separators yields an empty entry.
    for (int i = 0; i < index; ++i) {
        const std::size_t bar = text.find('~');
        if (bar == std::string_view::npos) return {};
        text.remove_prefix(bar + 1);
    }
    return text.substr(0, text.find('~'));
}

}  // namespace

int THands::PatternTrump(std::string_view patternNumbers, std::span<const int> patternTrumps) {
    MatchedIndex = -1;
    // Seat & 3 picks this seat's position among the four North-to-West entries.
    const std::string_view entry = TrimBlanks(NthEntry(patternNumbers, Seat & 3));
    // A deal stored without pattern numbers simply has no matched pattern.
    if (entry.empty()) return NT;
    long long number = 0;
    const char* first = entry.data();
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (*first == '+') ++first;
    const auto [end, error] = std::from_chars(first, entry.data() + entry.size(), number);
    // Trailing characters after the digits, such as "3x", are refused, as well as text with no
    // digits.
    if (error != std::errc() || end != entry.data() + entry.size())
        throw std::invalid_argument("Matched pattern number \"" + std::string(entry) + "\" is not a whole number");
    // Stored deals come from outside: a number that names no loaded pattern
    // must not reach past the table.
    if (number < 1 || number > static_cast<long long>(patternTrumps.size())) return NT;
    // Pattern numbers start from 1 while the trump table is indexed from 0.
    MatchedIndex = static_cast<int>(number - 1);
    return patternTrumps[static_cast<std::size_t>(MatchedIndex)];
}

std::string DealText(const SeatHands& hands, int seat) {
    std::string text;
    DealTextInto(hands, seat, text);
    return text;
}

void DealTextInto(const SeatHands& hands, int seat, std::string& text) {
    // Only the holdings are gathered, hand by hand in seat order, for the overload that writes
    // text from raw holdings.
    std::array<std::array<Holding, 4>, 4> holdings{};
    for (std::size_t h = 0; h < 4; ++h)
        for (std::size_t s = 0; s < 4; ++s) holdings[h][s] = hands[h].Suits[s].Holding;
    DealTextInto(seat, holdings, text);
}

}  // namespace vm
