#pragma once
// Duplicate score of a contract result and the IMP scale.
#include "engine/ContractCodes.h"

#include <array>

namespace vm {

// The 24 bounds of the IMP scale, closed by an entry no score difference
// reaches.
inline constexpr std::array<int, 25> IMPScale{20,   50,   90,   130,  170,  220,  270,  320,  370,
                                              430,  500,  600,  750,  900,  1100, 1300, 1500, 1750,
                                              2000, 2250, 2500, 3000, 3500, 4000, 99999};

// Score of the result seen from North-South (negated when East or West
// declares). `vulnerable` is that of the declaring side. Pass, the bare calls
// and the unreadable contract score 0.
int ContractScore(ContractCode code, int declarer, int tricks, bool vulnerable);
// IMPs of a score difference, -24..24.
int PointsToIMPs(int difference);

}  // namespace vm
