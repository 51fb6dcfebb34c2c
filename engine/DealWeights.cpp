/*
 * Counts hands and deals, and builds the weighted tables the dealer draws from. The counting
 * helpers give exact 64-bit binomials from Pascal rows and floating ones from factorials. They
 * also give the number of plain deals that one fixed-card deal stands for, and the chance that a
 * hand's free cards meet its suit lengths. A TWeightedTable collects entries with exact 128-bit
 * weights through Add; Finish must then turn the running sums into 63-bit keys before entries are
 * drawn in proportion to their weights. BuildHonourTable lists one hand's honour sets within an
 * HCP range and BuildShapeTable the suit lengths of two hands, each returning the table's total
 * weight and the count of all holdings.
 */
#include "engine/DealWeights.h"

#include "engine/Bridge.h"

#include <algorithm>

namespace vm {

namespace {

// Doubles: 52! is far beyond 64 bits, so Binomial's quotients are rounded, unlike ExactBinomial's.
constexpr std::array<double, 53> MakeFactorials() {
    std::array<double, 53> f{};
    f[0] = 1.0;
    for (int i = 1; i <= 52; ++i) f[i] = i * f[i - 1];
    return f;
}
constexpr std::array<double, 53> kFactorials = MakeFactorials();

using PascalRows = std::array<std::array<std::uint64_t, 53>, 53>;
constexpr PascalRows MakePascal() {
    PascalRows c{};
    for (int n = 0; n <= 52; ++n) {
        c[n][0] = 1;
        // The largest entry, C(52,26), is below 2^49, so every entry fits 64 bits; the k < n test
        // leaves out c[n-1][n] at each row's end.
        for (int k = 1; k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k < n ? c[n - 1][k] : 0);
    }
    return c;
}
constexpr PascalRows kPascal = MakePascal();

// Finish keeps the largest key at or below 2^63, the range DrawValue draws from.
constexpr UInt128 kKeyLimit = UInt128(1) << 63;

// Per suit, the cards no seat holds fixed; 13 each when nothing is fixed.
std::array<int, 4> FreeCardsPerSuit(const DealerSetup& setup) {
    std::array<int, 4> freeCards{13, 13, 13, 13};
    for (const DealerSeat& s : setup.seats) {
        const auto c = SuitCounts(s.fixedCards);
        for (int suit = 0; suit < 4; ++suit) freeCards[suit] -= c[suit];
    }
    return freeCards;
}

int Sum(const std::array<int, 4>& a) { return a[0] + a[1] + a[2] + a[3]; }

// Length bounds of the cards still to be dealt to a seat, per suit.
struct FreeBounds {
    std::array<int, 4> lo, hi;
    int need;
};

// need is how many cards the seat still lacks. lo and hi are its length bounds less its fixed
// cards in that suit, lo not below 0 and hi within 0..13; a minimum of 5 with 2 fixed gives lo 3.
// capAtFree also holds both to the suit's free cards.
FreeBounds SeatFreeBounds(const DealerSeat& seat, const std::array<int, 4>& freeCards, bool capAtFree) {
    FreeBounds b{};
    const auto fixed = SuitCounts(seat.fixedCards);
    b.need = 13 - Sum(fixed);
    for (int s = 0; s < 4; ++s) {
        b.lo[s] = std::max(seat.minLength[s] - fixed[s], 0);
        b.hi[s] = std::min(std::max(seat.maxLength[s] - fixed[s], 0), 13);
        if (capAtFree) {
            b.lo[s] = std::min(freeCards[s], b.lo[s]);
            b.hi[s] = std::min(freeCards[s], b.hi[s]);
        }
    }
    return b;
}

}  // namespace

const std::array<double, 53>& Factorials() { return kFactorials; }

double Binomial(int n, int k) {
    if (n < 0 || k < 0 || k > n) return 0.0;
    if (k == n) return 1.0;
    return kFactorials[n] / (kFactorials[k] * kFactorials[n - k]);
}

std::uint64_t ExactBinomial(int n, int k) {
    if (n < 0 || k < 0 || k > n || n > 52) return 0;
    return kPascal[n][k];
}

std::array<int, 4> SuitCounts(std::string_view letters) {
    std::array<int, 4> c{0, 0, 0, 0};
    for (char l : letters)
        if (IsDeckLetter(l)) ++c[DeckLetterSuit(l)];
    return c;
}

// Each honour letter scores its rank minus 10, so a rank-14 card gives 4.
int HonourHCP(std::string_view letters) {
    int hcp = 0;
    for (char l : letters)
        if (IsHonourLetter(l)) hcp += DeckLetterRank(l) - 10;
    return hcp;
}

double DealSpaceFactor(const DealerSetup& setup) {
    int useCards = 0, fixedInPatternHands = 0;
    for (const DealerSeat& s : setup.seats) {
        if (s.usesPatterns)
            fixedInPatternHands += static_cast<int>(s.fixedCards.size());
        else
            ++useCards;
    }
    // a is the number of cards left for the pattern hands after the Use Cards hands and all fixed
    // cards.
    int a = 52 - 13 * useCards - fixedInPatternHands;
    double b = 1.0;
    // b counts the ways to deal the pattern hands' free cards one hand after another, and all
    // counts the ways to split the same hands' cards with nothing fixed. With no fixed cards and
    // no Use Cards hand, b = C(52,13)C(39,13)C(26,13) = 52!/(13!)^4 = all, giving 1.
    for (const DealerSeat& s : setup.seats) {
        if (!s.usesPatterns) continue;
        const int k = 13 - static_cast<int>(s.fixedCards.size());
        b *= Binomial(a, k);
        a -= k;
    }
    double all = kFactorials[52 - 13 * useCards];
    for (int i = useCards; i < 4; ++i) all /= kFactorials[13];
    return b > 0 ? all / b : 0.0;
}

// Percent of the ways to fill the seat's need from all free cards in which each suit length meets
// its bounds. Each suit split is weighted by its product of binomials and the total is divided by
// C(free, need); suit 0 takes what is left of need. A length above a suit's free cards weighs 0.
double ShapeProbability(const DealerSetup& setup, int seat) {
    const auto freeCards = FreeCardsPerSuit(setup);
    const FreeBounds b = SeatFreeBounds(setup.seats[seat], freeCards, false);
    const int all = Sum(freeCards);
    double sum = 0.0;
    for (int k3 = b.lo[3]; k3 <= b.hi[3]; ++k3)
        for (int k2 = b.lo[2]; k2 <= b.hi[2]; ++k2)
            for (int k1 = b.lo[1]; k1 <= b.hi[1]; ++k1) {
                const int k0 = b.need - k3 - k2 - k1;
                if (k0 < b.lo[0] || k0 > b.hi[0]) continue;
                sum += Binomial(freeCards[3], k3) * Binomial(freeCards[2], k2) *
                       Binomial(freeCards[1], k1) * Binomial(freeCards[0], k0);
            }
    const double ways = Binomial(all, b.need);
    return ways > 0 ? sum * 100.0 / ways : 0.0;
}

// ---- the weighted table ----

void TWeightedTable::Clear() {
    entries_.clear();
    exactSums_.clear();
    exactTotal_ = 0;
    total_ = 0;
}

void TWeightedTable::Add(UInt128 weight, std::uint64_t payload) {
    // Keys stay 0 until Finish, which must run before any draw.
    if (weight == 0) return;
    exactTotal_ += weight;
    exactSums_.push_back(exactTotal_);
    entries_.push_back({0, payload});
}

void TWeightedTable::Finish() {
    // With unit 1, weights 3 and 5 give keys 3 and 8 and a total of 8.
    UInt128 unit = exactTotal_ < kKeyLimit ? 1 : 1000;
    // Keys beyond 63 bits would lie outside every draw, which then could
    // never end; no table of two hands comes near, but nothing else stops it.
    while ((exactTotal_ + unit / 2) / unit > kKeyLimit) unit *= 1000;
    std::vector<WeightedEntry> kept;
    std::vector<UInt128> keptSums;
    kept.reserve(entries_.size());
    keptSums.reserve(entries_.size());
    std::uint64_t last = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Rounding the running sum rather than each weight keeps rounding errors from adding up
        // along the table.
        const auto key = static_cast<std::uint64_t>((exactSums_[i] + unit / 2) / unit);
        // Counted in thousands a tiny entry can round to no width at all; it
        // could never be drawn, so it is not kept.
        if (key <= last) continue;
        kept.push_back({key, entries_[i].payload});
        // The running sum is kept, so a dropped entry's weight passes to the next kept entry, both
        // in its key and in ExactWeight.
        keptSums.push_back(exactSums_[i]);
        last = key;
    }
    entries_ = std::move(kept);
    exactSums_ = std::move(keptSums);
    total_ = last;
}

UInt128 TWeightedTable::ExactWeight(std::size_t i) const {
    return exactSums_[i] - (i == 0 ? 0 : exactSums_[i - 1]);
}

// Returns the first entry whose key exceeds r. With keys 3 and 8, r = 0..2 picks the first entry
// and 3..7 the second, widths equal to weights 3 and 5.
const WeightedEntry& TWeightedTable::Pick(std::uint64_t r) const {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), r,
                               [](std::uint64_t v, const WeightedEntry& e) { return v < e.key; });
    static constexpr WeightedEntry kNothing{0, 0};
    if (it == entries_.end()) return entries_.empty() ? kNothing : entries_.back();  // r beyond the total
    return *it;
}

std::uint64_t TWeightedTable::DrawValue(std::mt19937& gen) const {
    constexpr std::uint64_t range = std::uint64_t(1) << 63;
    for (;;) {
        // Both outputs are taken even when the table is empty. v joins 31 bits of y above the 32
        // of x, so it lies in 0 .. 2^63 - 1.
        const std::uint64_t x = gen();
        const std::uint64_t y = gen();
        if (total_ == 0) return 0;
        const std::uint64_t v = ((y & 0x7FFFFFFFu) << 32) | x;
        // "v mod total" alone would favour the low keys by up to one part in
        // range/total; values in the incomplete last block are drawn again.
        if (v < range - range % total_) return v % total_;
    }
}

// ---- building the tables ----

namespace {

struct HonourSearch {
    std::array<int, 16> index{};  // position in kHonourLetters of each free honour
    std::array<int, 16> points{};
    int count = 0;
    int lo = 0, hi = 0, maxHonours = 0, freeNonHonours = 0, need = 0;
    TWeightedTable* table = nullptr;
    UInt128 sum = 0;

    // Lists each subset of free honours once, in rising index order, extending the set in mask.
    // Every i at one depth gives a set of the same size n, so once n passes maxHonours none can
    // fit.
    void Visit(int start, int size, int hcp, std::uint64_t mask) {
        for (int i = start; i < count; ++i) {
            const int h = hcp + points[i];
            const int n = size + 1;
            if (n > maxHonours) return;
            if (h > hi) continue;  // larger sets only add points
            const std::uint64_t m = mask | (std::uint64_t(1) << index[i]);
            if (h >= lo && h <= hi) {
                // The ways to fill the remaining need - n cards from the free non-honours; this is
                // 0 when need - n is negative, and Add drops it.
                const UInt128 w = ExactBinomial(freeNonHonours, need - n);
                sum += w;
                table->Add(w, m);
            }
            Visit(i + 1, n, h, m);
        }
    }
};

}  // namespace

TableWeights BuildHonourTable(const DealerSetup& setup, int seat, int lo, int hi, TWeightedTable& table) {
    table.Clear();
    std::string fixedHonours;
    int otherNonHonours = 0, otherFixed = 0;
    // Honours fixed in any seat, this one included, are left out of the search; only other seats'
    // fixed non-honours reduce the free ones.
    for (int s = 0; s < 4; ++s) {
        for (char c : setup.seats[s].fixedCards) {
            if (IsHonourLetter(c))
                fixedHonours += c;
            else if (s != seat)
                ++otherNonHonours;
        }
        if (s != seat) otherFixed += static_cast<int>(setup.seats[s].fixedCards.size());
    }
    const std::string& own = setup.seats[seat].fixedCards;
    int ownHonours = 0;
    for (char c : own) ownHonours += IsHonourLetter(c) ? 1 : 0;
    const int ownNonHonours = static_cast<int>(own.size()) - ownHonours;

    HonourSearch search;
    for (int i = 0; i < 16; ++i) {
        const char l = kHonourLetters[i];
        if (fixedHonours.find(l) != std::string::npos) continue;
        search.index[search.count] = i;
        search.points[search.count] = DeckLetterRank(l) - 10;
        ++search.count;
    }
    search.lo = lo;
    search.hi = hi;
    // lo and hi arrive as the range less the seat's fixed HCP, as PrepareDealer passes them.
    search.need = 13 - ownHonours - ownNonHonours;
    search.maxHonours = std::min(search.need, 13);
    // 36 non-honours in all, less those fixed anywhere.
    search.freeNonHonours = 36 - ownNonHonours - otherNonHonours;
    search.table = &table;

    // A hand may well take no further honour; that holding is as real as any.
    if (lo <= 0 && hi >= 0) {
        const UInt128 w = ExactBinomial(search.freeNonHonours, search.need);
        search.sum += w;
        table.Add(w, 0);
    }
    search.Visit(0, 0, 0, 0);
    table.Finish();

    TableWeights result;
    result.sum = search.sum;
    // Every way to fill the seat's need from the cards no seat holds fixed, so sum / allWays is
    // the share of holdings the table covers.
    result.allWays = Binomial(52 - static_cast<int>(own.size()) - otherFixed, search.need);
    return result;
}

TableWeights BuildShapeTable(const DealerSetup& setup, int a, int b, TWeightedTable& table) {
    table.Clear();
    const auto freeCards = FreeCardsPerSuit(setup);
    const FreeBounds A = SeatFreeBounds(setup.seats[a], freeCards, true);
    const FreeBounds B = SeatFreeBounds(setup.seats[b], freeCards, true);
    UInt128 sum = 0;
    // Lengths for hand a, then hand b from what a leaves in each suit. The weight is the ways to
    // pick a's cards times the ways to pick b's from the rest, and b's lengths are also held to 13
    // minus a's.
    for (int a3 = A.lo[3]; a3 <= A.hi[3]; ++a3)
        for (int a2 = A.lo[2]; a2 <= A.hi[2]; ++a2)
            for (int a1 = A.lo[1]; a1 <= A.hi[1]; ++a1) {
                const int a0 = A.need - a3 - a2 - a1;
                if (a0 < A.lo[0] || a0 > A.hi[0]) continue;
                const UInt128 wa = UInt128(ExactBinomial(freeCards[3], a3)) * ExactBinomial(freeCards[2], a2) *
                                   ExactBinomial(freeCards[1], a1) * ExactBinomial(freeCards[0], a0);
                if (wa == 0) continue;
                for (int b3 = B.lo[3]; b3 <= std::min(13 - a3, B.hi[3]); ++b3)
                    for (int b2 = B.lo[2]; b2 <= std::min(13 - a2, B.hi[2]); ++b2)
                        for (int b1 = B.lo[1]; b1 <= std::min(13 - a1, B.hi[1]); ++b1) {
                            const int b0 = B.need - b3 - b2 - b1;
                            if (b0 < B.lo[0] || b0 > std::min(13 - a0, B.hi[0])) continue;
                            const UInt128 w = wa * ExactBinomial(freeCards[3] - a3, b3) *
                                              ExactBinomial(freeCards[2] - a2, b2) *
                                              ExactBinomial(freeCards[1] - a1, b1) *
                                              ExactBinomial(freeCards[0] - a0, b0);
                            // Eight 4-bit fields, hand a's suits 3 to 0 and then hand b's; a
                            // length of up to 13 fits one field.
                            const std::uint64_t payload =
                                std::uint64_t(a3) | std::uint64_t(a2) << 4 | std::uint64_t(a1) << 8 |
                                std::uint64_t(a0) << 12 | std::uint64_t(b3) << 16 | std::uint64_t(b2) << 20 |
                                std::uint64_t(b1) << 24 | std::uint64_t(b0) << 28;
                            sum += w;
                            table.Add(w, payload);
                        }
            }
    table.Finish();
    const int all = Sum(freeCards);
    TableWeights result;
    result.sum = sum;
    // All ways to give a its need and then b its need from every free card; the table's sum
    // divided by this is the chance that both hands meet their bounds.
    result.allWays = Binomial(all, A.need) * Binomial(all - A.need, B.need);
    return result;
}

std::string HonourPayloadText(std::uint64_t payload) {
    // Payload 0 is the holding with no further honour.
    if (payload == 0) return "*";
    std::string t;
    for (int i = 0; i < 16; ++i)
        if (payload >> i & 1) t += kHonourLetters[i];
    return t;
}

std::string ShapePayloadText(std::uint64_t payload) {
    // One character per field, so a length of 13 shows as D.
    static constexpr std::string_view digits = "0123456789ABCD";
    std::string t;
    for (int i = 0; i < 8; ++i) t += digits[ShapePayloadLength(payload, i)];
    return t;
}

}  // namespace vm
