#include "engine/HandData.h"

#include <charconv>
#include <stdexcept>

namespace vm {

int TSuitData::NthHighestRank(int n) const {
    if (Length < n) return 2;
    int seen = 0;
    for (int rank = Ace; rank >= 2; --rank)
        if (HasRank(rank) && ++seen == n) return rank;
    return 2;
}

double TSuitData::QuickTricks() const {
    if (HasRank(Ace)) return HasRank(King) ? 2.0 : HasRank(Queen) ? 1.5 : 1.0;
    return (HasRank(King) && Length >= 2) ? 0.5 : 0.0;
}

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
    std::array<int, 4> sorted{};
    for (int s = 0; s < 4; ++s) {
        TSuitData& suit = Suits[static_cast<std::size_t>(s)];
        suit.Length = suit.CountCards();
        // Insertion into a descending list: the shape needs no text.
        int i = s;
        while (i > 0 && sorted[static_cast<std::size_t>(i - 1)] < suit.Length) {
            sorted[static_cast<std::size_t>(i)] = sorted[static_cast<std::size_t>(i - 1)];
            --i;
        }
        sorted[static_cast<std::size_t>(i)] = suit.Length;
    }
    // A longest suit of ten or more simply takes two digits at the front.
    ShapeCode = sorted[0] * 1000 + sorted[1] * 100 + sorted[2] * 10 + sorted[3];
}

int THands::HandHCP() const {
    int sum = 0;
    for (const TSuitData& s : Suits) sum += s.SuitHCP();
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
    if (strain >= club && strain <= spade && Suits[static_cast<std::size_t>(strain)].HasRank(King)) return Aces + 1;
    return Aces;
}

int THands::CountTopHonours() const {
    int n = CountRank(Ace) + CountRank(King);
    if (EvalTrump >= club && EvalTrump <= spade && Suits[static_cast<std::size_t>(EvalTrump)].HasRank(Queen)) ++n;
    return n;
}

double THands::SuitLosers(int suit) const {
    const TSuitData& s = Suits[static_cast<std::size_t>(suit)];
    const int length = s.Length;
    double losers = length < 3 ? length : 3;
    if (s.HasRank(Ace)) losers -= 1;
    if (s.HasRank(King) && length >= 2) losers -= 1;
    if (s.HasRank(Queen) && length >= 2) {
        if (suit == EvalTrump) {
            losers -= 1;
        } else if (length >= 3) {
            // Qxx outside trumps is worth half a trick less than a queen
            // backed by another of the top five cards.
            const bool queenAlone = !s.HasRank(Ten) && !s.HasRank(Jack) && !s.HasRank(King) && !s.HasRank(Ace);
            losers -= queenAlone ? 0.5 : 1.0;
        }
    }
    return losers;
}

double THands::HandLosers() const {
    double sum = 0;
    for (int s = 0; s < 4; ++s) sum += SuitLosers(s);
    return sum;
}

int THands::SuitKnRTwentieths(int suit) const {
    const TSuitData& s = Suits[static_cast<std::size_t>(suit)];
    const int L = s.Length;
    const bool A = s.HasRank(Ace), K = s.HasRank(King), Q = s.HasRank(Queen), J = s.HasRank(Jack);
    const bool T = s.HasRank(Ten), nine = s.HasRank(9), eight = s.HasRank(8);
    const int topThree = A + K + Q;     // of queen, king, ace
    const int topFour = topThree + J;   // of jack, queen, king, ace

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
    // Step 6: L * v / 10 with v = halves / 2 is L * halves twentieths.
    int v = L * halves;

    // Step 7: honours (a quarter is 5 twentieths).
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

    // Step 8: shortness.
    if (L <= 2) v += 20 * (3 - L);
    return v;
}

double THands::SuitKnRValue(int suit) const { return SuitKnRTwentieths(suit) / 20.0; }

double THands::KnRHandValue() const {
    int sum = 0;
    for (int s = 0; s < 4; ++s) sum += SuitKnRTwentieths(s);
    sum -= ShapeCode == 4333 ? 10 : 20;
    return sum / 20.0;
}

int THands::ZarValue() const {
    const auto len = [this](int suit) { return Suits[static_cast<std::size_t>(suit)].Length; };
    return HCP + ControlCount + 2 * len(LongestSuit()) + len(SecondLongestSuit()) - len(ShortestSuit());
}

double THands::QuickTricksTotal() const {
    double sum = 0;
    for (const TSuitData& s : Suits) sum += s.QuickTricks();
    return sum;
}

int THands::LongestSuit() const {
    const int longest = LongestLength();
    for (int s = spade; s > club; --s)
        if (Suits[static_cast<std::size_t>(s)].Length == longest) return s;
    return club;
}

int THands::SecondLongestSuit() const {
    const int longest = LongestSuit(), second = SecondLongestLength();
    for (int s = spade; s >= club; --s)
        if (s != longest && Suits[static_cast<std::size_t>(s)].Length == second) return s;
    return longest == club ? diamond : club;
}

int THands::ShortestSuit() const {
    int best = club;
    for (int s = diamond; s <= spade; ++s)
        if (Suits[static_cast<std::size_t>(s)].Length < Suits[static_cast<std::size_t>(best)].Length) best = s;
    return best;
}

std::string THands::HandText() const {
    std::string text;
    for (int s = spade; s >= club; --s) {
        text += HoldingToText(Suits[static_cast<std::size_t>(s)].Holding);
        text += s == club ? ' ' : '.';
    }
    return text;
}

namespace {

// The entry at position index of a "~"-separated text; empty when absent.
std::string_view NthEntry(std::string_view text, int index) {
    for (int i = 0; i < index; ++i) {
        const std::size_t bar = text.find('~');
        if (bar == std::string_view::npos) return {};
        text.remove_prefix(bar + 1);
    }
    return text.substr(0, text.find('~'));
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

int THands::PatternTrump(std::string_view patternNumbers, std::span<const int> patternTrumps) {
    MatchedIndex = -1;
    const std::string_view entry = TrimBlanks(NthEntry(patternNumbers, Seat & 3));
    // A deal stored without pattern numbers simply has no matched pattern.
    if (entry.empty()) return NT;
    long long number = 0;
    const char* first = entry.data();
    if (*first == '+') ++first;
    const auto [end, error] = std::from_chars(first, entry.data() + entry.size(), number);
    if (error != std::errc() || end != entry.data() + entry.size())
        throw std::invalid_argument("Matched pattern number \"" + std::string(entry) + "\" is not a whole number");
    // Stored deals come from outside: a number that names no loaded pattern
    // must not reach past the table.
    if (number < 1 || number > static_cast<long long>(patternTrumps.size())) return NT;
    MatchedIndex = static_cast<int>(number - 1);
    return patternTrumps[static_cast<std::size_t>(MatchedIndex)];
}

std::string DealText(const SeatHands& hands, int seat) {
    std::array<std::array<Holding, 4>, 4> holdings{};
    for (std::size_t h = 0; h < 4; ++h)
        for (std::size_t s = 0; s < 4; ++s) holdings[h][s] = hands[h].Suits[s].Holding;
    return DealTextFromArray(seat, holdings);
}

}  // namespace vm
