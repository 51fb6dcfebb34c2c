// Hand evaluations per second on random deals: the work the matching does on
// every dealing attempt.
#include "engine/HandData.h"
#include "engine/TotalPoints.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Holdings = std::array<vm::Holding, 4>;

// Random hands from a fixed seed, so every run measures the same hands.
std::vector<Holdings> RandomHands(std::size_t deals) {
    std::mt19937 random(20261212u);
    std::vector<Holdings> hands;
    hands.reserve(deals * 4);
    std::array<int, 52> deck{};
    for (std::size_t d = 0; d < deals; ++d) {
        for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
        // Shuffles the deck by swapping from the top down; a 32-bit draw times i+1, shifted right
        // 32, lands in 0 to i, so for i = 51 a draw of 2^31 gives 26.
        for (int i = 51; i > 0; --i) {
            const auto k = static_cast<std::uint64_t>(i + 1);
            const auto j = static_cast<std::size_t>((static_cast<std::uint64_t>(random()) * k) >> 32);
            std::swap(deck[static_cast<std::size_t>(i)], deck[j]);
        }
        for (int seat = 0; seat < 4; ++seat) {
            Holdings h{};
            for (int c = 0; c < 13; ++c) {
                // Each seat takes thirteen consecutive cards of the shuffled deck; card / 13 picks
                // the suit and card % 13 + 2 the bit, so card 27 sets bit 3 of suit 2.
                const int card = deck[static_cast<std::size_t>(seat * 13 + c)];
                h[static_cast<std::size_t>(card / 13)] |= 1u << (card % 13 + 2);
            }
            hands.push_back(h);
        }
    }
    return hands;
}

const std::vector<Holdings>& Hands() {
    // The hands are built on the first call and shared by both benchmarks: 4096 deals give 16384
    // hands.
    static const std::vector<Holdings> hands = RandomHands(4096);
    return hands;
}

// Only each suit's Holding is replaced; other fields keep the values left by the previous hand.
void Load(vm::THands& hand, const Holdings& h) {
    for (std::size_t s = 0; s < 4; ++s) hand.Suits[s].Holding = h[s];
}

void BM_EvaluateHand(benchmark::State& state) {
    const auto& hands = Hands();
    vm::THands hand(vm::North);
    std::size_t i = 0;
    for (auto _ : state) {
        Load(hand, hands[i]);
        hand.EvaluateHand();
        // Keeps the results alive so the compiler cannot drop the evaluation.
        benchmark::DoNotOptimize(hand.ZarPoints);
        benchmark::DoNotOptimize(hand.KnRValue);
        i = (i + 1) % hands.size();
    }
    // One item counts as one evaluated hand.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_EvaluateHand);

void BM_EvaluateHandAndTotalPoints(benchmark::State& state) {
    const auto& hands = Hands();
    vm::THands hand(vm::North);
    // Dummy points are on, and the trump used for evaluation cycles through five values with i %
    // 5.
    hand.DummyPoints = true;
    std::size_t i = 0;
    for (auto _ : state) {
        Load(hand, hands[i]);
        hand.EvalTrump = static_cast<int>(i % 5);
        hand.EvaluateHand();
        hand.TotalPts = vm::TotalPoints(hand, vm::kDefaultAdjustments);
        benchmark::DoNotOptimize(hand.TotalPts);
        i = (i + 1) % hands.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_EvaluateHandAndTotalPoints);

}  // namespace

BENCHMARK_MAIN();
