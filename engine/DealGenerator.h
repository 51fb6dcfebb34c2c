#pragma once
// The dealer: one random deal per attempt, each hand given its fixed cards
// first, then (when directed) the drawn honours or suit lengths, then the
// rest at random.
#include "engine/Bridge.h"
#include "engine/DealWeights.h"
#include "engine/HandData.h"
#include "engine/PatternChecks.h"
#include "engine/Patterns.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace vm {

// Uniform integer in 0..k-1 from one 32-bit output.
inline std::uint32_t UniformBelow(std::mt19937& gen, std::uint32_t k) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(gen()) * k) >> 32);
}

// Fisher-Yates on letters in place: length - 1 draws, none below two letters.
void ShuffleLetters(char* letters, int count, std::mt19937& gen);
std::string ShuffleText(std::string_view text, std::mt19937& gen);

// Seats already given their place in the order of dealing.
using ChosenSeats = std::array<bool, 4>;
// The first of North, East, South not yet chosen, else West; marks it chosen.
int NextUndealtSeat(ChosenSeats& chosen);

// Letters of fixed capacity: a deal touches no heap.
struct CardBuffer {
    static constexpr int kCapacity = 64;
    std::array<char, kCapacity> cards{};
    int count = 0;
    bool overflow = false;

    void Clear() { count = 0; overflow = false; }
    void Append(char c) {
        if (count < kCapacity) cards[count++] = c;
        else overflow = true;
    }
    std::string_view Text() const { return {cards.data(), static_cast<std::size_t>(count)}; }
};
using DealtHands = std::array<CardBuffer, 4>;

// True when every hand holds exactly 13 cards and the four hands the 52
// cards once each.
bool IsCompleteDeal(const DealtHands& hands);

enum class DealStatus {
    Dealt,          // every hand holds 13 distinct cards
    DrawFailed,     // the directed draw could not be dealt: an attempt without a deal
    InternalError,  // the hands are not a deal; must never be tested or stored
};

class TDealer {
public:
    TDealer();

    // Before each run: takes the hands' fixed cards and bounds and chooses
    // plain or directed dealing. False when the fixed cards cannot be dealt
    // (a bad letter, a card fixed twice, more than 13 cards in a hand, a
    // Use Cards hand without 13 cards); the dealer then deals nothing.
    bool PrepareDealer(const DealerSetup& setup);

    // One attempt. AttemptFactor() is the number of plain random deals it
    // stands for (0 when nothing was dealt). The run counts every call as an
    // attempt, tests only a Dealt deal, and stops on InternalError.
    DealStatus DealOneDeal(std::mt19937& gen);

    const DealtHands& Hands() const { return hands_; }
    std::string_view DealtCards(int seat) const { return hands_[seat].Text(); }
    double DealFactor() const { return dealFactor_; }
    double AttemptFactor() const { return attemptFactor_; }
    bool Prepared() const { return prepared_; }
    int DirectedHand() const { return directedHand_; }
    bool ShapeMode() const { return shapeMode_; }
    int FirstDirectedHand() const { return firstDirected_; }
    int SecondDirectedHand() const { return secondDirected_; }
    const std::array<int, 4>& DealOrder() const { return order_; }
    const TWeightedTable& WeightedTable() const { return table_; }

    // The steps of one deal, open for tests.
    void ResetDeal(std::mt19937& gen);
    void RemoveCards(std::string_view letters);
    void DealRest(int hand, int step, int count, std::mt19937& gen);
    bool DealShapePair(std::mt19937& gen);
    // Deals the lengths of an entry's payload; false when a suit runs short.
    bool DealShapePayload(std::uint64_t payload);
    void DealHonours(int hand, std::mt19937& gen);
    void DealNonHonours(int hand, std::mt19937& gen);
    // The suit's cards not dealt yet, in their shuffled order.
    std::string RemainingCards(int suit) const;

private:
    void ResetDirected();
    void RemoveCard(char letter) { dealt_ |= std::uint64_t(1) << (static_cast<unsigned char>(letter) - 65); }
    bool IsDealt(char letter) const { return dealt_ >> (static_cast<unsigned char>(letter) - 65) & 1; }
    int GatherRemaining(char* out) const;

    DealerSetup setup_;
    // Each suit shuffled once per deal; a card leaves the remaining cards by
    // its bit in dealt_, so the others keep their order without moving.
    std::array<std::array<char, 13>, 4> shuffled_{};
    std::uint64_t dealt_ = 0;
    DealtHands hands_;
    std::array<int, 4> order_{North, East, South, West};
    TWeightedTable table_;
    bool prepared_ = false;
    bool shapeMode_ = false;
    int directedHand_ = -1;
    int firstDirected_ = -1;
    int secondDirected_ = -1;
    double dealFactor_ = 1.0;
    double attemptFactor_ = 0.0;
};

// The dealer's view of the hands' conditions as last loaded and checked.
DealerSetup DealerSetupFrom(const SeatConditions& conditions, bool bruteForce);

// Before a run: reports each card that one hand's pattern demands while a
// later hand always holds it (such a pattern can never match, but the others
// may, so the run goes on), records each hand's FixedHonourHCP and prepares
// the dealer. False when the fixed cards cannot be dealt.
bool PrepareDealer(TDealer& dealer, const SeatConditions& conditions, SeatHands& hands, bool bruteForce,
                   const PatternCheckTexts& texts, Diagnostics& messages);

// Gives each hand its cards of the last deal (13 letters: no allocation).
void CopyDealtCards(const TDealer& dealer, SeatHands& hands);
// The HCP of each pattern hand's fixed honours, 0 for a Use Cards hand.
void StoreFixedHonourHCP(const DealerSetup& setup, SeatHands& hands);

}  // namespace vm
