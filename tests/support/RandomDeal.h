#pragma once
// A uniformly random full deal for tests and benchmarks that need deals
// without going through the dealer (so they do not depend on what they test).
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>

#include "engine/SolverLink.h"

namespace vm::test {

inline DealHoldings RandomDeal(std::mt19937& rng) {
    std::array<int, 52> cards;
    std::iota(cards.begin(), cards.end(), 0);
    for (std::uint32_t k = 52; k > 1; --k) {
        const auto j = static_cast<std::uint32_t>((static_cast<std::uint64_t>(rng()) * k) >> 32);
        std::swap(cards[k - 1], cards[j]);
    }
    DealHoldings h{};
    for (std::size_t i = 0; i < 52; ++i)
        h[i / 13][static_cast<std::size_t>(cards[i] / 13)] |= Holding{1} << (cards[i] % 13 + 2);
    return h;
}

}  // namespace vm::test
