#pragma once
// Counting of deals and the weighted tables that directed dealing draws from.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// Table weights are exact products of binomials; the largest (two hands'
// lengths) reach about 5e21, beyond 64 bits.
__extension__ typedef unsigned __int128 UInt128;

// What the dealer needs to know of one seat. In Use Cards mode fixedCards
// holds the hand's 13 cards; with patterns it holds the cards every pattern
// demands, and the bounds are those collected over the Included patterns.
struct DealerSeat {
    bool usesPatterns = true;
    std::string fixedCards;  // deck letters
    int minHCP = 0, maxHCP = 37;
    std::array<int, 4> minLength{0, 0, 0, 0};  // clubs..spades, fixed cards included
    std::array<int, 4> maxLength{13, 13, 13, 13};
};

struct DealerSetup {
    std::array<DealerSeat, 4> seats;
    bool bruteForce = false;  // never deal directed
};

// Percentage of all 13-card hands holding exactly h high-card points, to
// four decimals; 31 is kept as 0.00005 so that it still counts, 32+ as 0.
inline constexpr std::array<double, 38> kHCPPercent{
    0.3639, 0.7884, 1.3561, 2.4624, 3.8454, 5.1862, 6.5541, 8.0281, 8.8922, 9.3562,
    9.4051, 8.9447, 8.0269, 6.9143, 5.6933, 4.4237, 3.3109, 2.3617, 1.6051, 1.0362,
    0.6435, 0.3779, 0.2100, 0.1119, 0.0559, 0.0264, 0.0117, 0.0049, 0.0019, 0.0007,
    0.0002, 0.00005, 0, 0, 0, 0, 0, 0};

// n! for n = 0..52.
const std::array<double, 53>& Factorials();
// 0 when n < 0, k < 0 or k > n.
double Binomial(int n, int k);
// The same, exact; n at most 52.
std::uint64_t ExactBinomial(int n, int k);

// Cards per suit among deck letters.
std::array<int, 4> SuitCounts(std::string_view letters);
int HonourHCP(std::string_view letters);

// Random deals that one deal meeting every pattern hand's fixed cards stands for.
double DealSpaceFactor(const DealerSetup& setup);
// Percentage of the seat's possible completions whose suit lengths lie in
// its bounds, given every hand's fixed cards.
double ShapeProbability(const DealerSetup& setup, int seat);

// One draw decides a whole table entry: the payload is either an honour set
// (bit i = i-th letter of kHonourLetters; 0 = no further honour) or eight
// suit lengths (nibble 0 = first hand's spades ... nibble 7 = second hand's
// clubs).
struct WeightedEntry {
    std::uint64_t key;  // running sum of the weights up to and including this entry
    std::uint64_t payload;
};

class TWeightedTable {
public:
    void Clear();
    // Weights of 0 are left out: such an entry could never be drawn and would
    // only blur which entry a value belongs to.
    void Add(UInt128 weight, std::uint64_t payload);
    // Turns the running sums into keys. Exact while the total fits 63 bits,
    // else counted in thousands of ways (or coarser, until the total fits).
    void Finish();

    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    const std::vector<WeightedEntry>& Entries() const { return entries_; }
    std::uint64_t Total() const { return total_; }
    UInt128 ExactTotal() const { return exactTotal_; }
    // Exact weight of entry i, as added.
    UInt128 ExactWeight(std::size_t i) const;

    // The first entry whose key exceeds r (r below Total()).
    const WeightedEntry& Pick(std::uint64_t r) const;
    // A value uniform in 0..Total()-1 from two 32-bit outputs per try; the
    // range that would favour low values is redrawn.
    std::uint64_t DrawValue(std::mt19937& gen) const;
    const WeightedEntry& Draw(std::mt19937& gen) const { return Pick(DrawValue(gen)); }

private:
    std::vector<WeightedEntry> entries_;
    std::vector<UInt128> exactSums_;
    UInt128 exactTotal_ = 0;
    std::uint64_t total_ = 0;
};

// What a table build found: the summed weight of its entries and the number
// of ways the directed hand(s) could be completed without any condition.
struct TableWeights {
    UInt128 sum = 0;
    double allWays = 0;
};

// Every honour holding of the seat's free honours with lo..hi further points,
// each weighted by its completions with free non-honours.
TableWeights BuildHonourTable(const DealerSetup& setup, int seat, int lo, int hi, TWeightedTable& table);
// Every pair of suit-length patterns of seats a and b within their bounds,
// weighted by the card choices that realise them.
TableWeights BuildShapeTable(const DealerSetup& setup, int a, int b, TWeightedTable& table);

// "*" for no further honour, else the honour letters.
std::string HonourPayloadText(std::uint64_t payload);
// Eight characters of "0123456789ABCD".
std::string ShapePayloadText(std::uint64_t payload);
// Length at position 0..7 (first hand spades, hearts, diamonds, clubs, then the second's).
constexpr int ShapePayloadLength(std::uint64_t payload, int position) {
    return static_cast<int>((payload >> (4 * position)) & 0xF);
}

}  // namespace vm
