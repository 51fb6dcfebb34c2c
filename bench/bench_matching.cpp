// Matching attempts per second: random deals from a fixed seed tested against
// North 15-17 balanced and South 8-9 without a four-card major, East and West
// unconstrained, the conditions of a typical bidding question.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/PatternMatch.h"
#include "tests/support/PatternText.h"

namespace {

using Deal = std::array<std::string, 4>;

using vm::test::Pattern;

// Fills a deck of 52 distinct characters from code 65 on, then gives each deal a Fisher-Yates
// shuffle of the deck as the previous deal left it. The seed is fixed, so every run tests the same
// deals in the same order.
std::vector<Deal> RandomDeals(std::size_t count) {
    std::mt19937 random(20261212u);
    std::string deck;
    for (int c = 65; c < 65 + 52; ++c) deck += static_cast<char>(c);
    std::vector<Deal> deals(count);
    for (Deal& deal : deals) {
        for (int i = 51; i > 0; --i) {
            const auto k = static_cast<std::uint64_t>(i + 1);
            // Maps a 32-bit draw to an index in [0, i] by multiplying and shifting instead of
            // taking a modulo. For example, a draw of 2^31 with k = 52 gives 26. The product
            // always fits in 64 bits.
            const auto j = static_cast<std::size_t>((static_cast<std::uint64_t>(random()) * k) >> 32);
            std::swap(deck[static_cast<std::size_t>(i)], deck[j]);
        }
        // Seat s takes deck positions 13s to 13s + 12. For example, seat 2 takes positions 26 to
        // 38.
        for (std::size_t seat = 0; seat < 4; ++seat) deal[seat] = deck.substr(13 * seat, 13);
    }
    return deals;
}

struct Setup {
    vm::SeatHands hands = vm::MakeSeatHands();
    vm::SeatConditions conditions{};
    // 1 << 16 = 65,536 deals. The count must stay a power of two, because Next wraps with a mask
    // rather than a modulo.
    std::vector<Deal> deals = RandomDeals(1 << 16);

    Setup() {
        // Seats 0 and 2 get the default pattern with the listed fields replaced. Seats 1 and 3
        // keep the default pattern, so any hand passes there.
        const std::array<std::vector<std::string>, 4> patterns{
            std::vector<std::string>{Pattern({{2, "15-17"}, {33, "1"}})},
            std::vector<std::string>{std::string(vm::DefaultPattern)},
            std::vector<std::string>{Pattern({{2, "8-9"}, {15, "0-3"}, {16, "0-3"}})},
            std::vector<std::string>{std::string(vm::DefaultPattern)}};
        for (std::size_t seat = 0; seat < 4; ++seat) {
            conditions[seat].UsesPatterns = true;
            conditions[seat].PatternStrings = patterns[seat];
            vm::Diagnostics messages;
            vm::LoadHandPatterns(conditions[seat], hands[seat], messages);
        }
    }
    void Next(std::size_t n) {
        // Masking with size - 1 wraps the counter. For example, n = 65,536 picks deal 0 and n =
        // 65,537 picks deal 1.
        const Deal& deal = deals[n & (deals.size() - 1)];
        for (std::size_t seat = 0; seat < 4; ++seat) hands[seat].DealtCards.assign(deal[seat]);
    }
};

void BM_DealMatchesPatterns(benchmark::State& state) {
    Setup setup;
    std::size_t n = 0;
    std::int64_t accepted = 0;
    for (auto _ : state) {
        setup.Next(n++);
        const bool ok = vm::DealMatchesPatterns(setup.hands, setup.conditions, vm::NT, vm::kDefaultAdjustments);
        accepted += ok;
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations());
    // Reports the share of attempts that matched. For example, 300 matches over 10,000 iterations
    // shows 0.03.
    state.counters["accepted"] = benchmark::Counter(static_cast<double>(accepted) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DealMatchesPatterns);

// Every pattern tested in full, hand after hand, without the quick refusals:
// what the counting pass saves.
void BM_FullTestsOnly(benchmark::State& state) {
    Setup setup;
    std::size_t n = 0;
    for (auto _ : state) {
        setup.Next(n++);
        bool ok = true;
        // Stops at the first seat that fails, as a real test would. Later seats are then neither
        // filled nor tested.
        for (std::size_t seat = 0; seat < 4 && ok; ++seat) {
            // Next only assigns DealtCards, so the holdings are refilled from those cards before
            // each full test.
            vm::SetHoldingsFromCards(setup.hands[seat]);
            ok = vm::HandMatchesPattern(setup.hands[seat], setup.conditions[seat].Patterns[0], vm::NT,
                                        vm::kDefaultAdjustments);
        }
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullTestsOnly);

}  // namespace

BENCHMARK_MAIN();
