#pragma once
// What contract A gains or loses in IMPs against contract B for every pair
// of trick counts, as the detail window shows it. Plain C++.
#include <array>
#include <cstdint>
#include <string>

#include "engine/ContractCodes.h"

namespace vm {

// One contract of the comparison: its code (undoubled, doubled or
// redoubled; the pass code when none is chosen) and its declarer.
struct DetailContract {
    ContractCode code = kPassCode;
    int declarer = North;
};

// imps[b][a]: IMPs of contract A made with a tricks against contract B made
// with b tricks, each scored from North-South under the vulnerability vul.
using DetailIMPs = std::array<std::array<int, 14>, 14>;
DetailIMPs ContractDetailIMPs(const DetailContract& a, const DetailContract& b, int vul);

// cells[b][a]: the IMPs divided by dealCount with three decimals ("0.005",
// "-0.050"), or a single blank where the IMPs are 0; every cell is blank
// while there are no deals.
using DetailCells = std::array<std::array<std::string, 14>, 14>;
DetailCells ContractDetailCells(const DetailIMPs& imps, std::int64_t dealCount);

}  // namespace vm
