#pragma once
// North's evaluation for the deal the invite analysis is looking at.
#include <optional>
#include <span>
#include <string_view>

#include "engine/TotalPoints.h"

namespace vm {

class AppState;
class THands;

// Evaluates North for the current deal of the open database: the trump of
// the pattern he matched (stored with the deal as "PatNo"), his evaluations
// and total points; and, when the invite analysis gives one, the invite
// value of the deal's row. A stored pattern number that is no whole number
// counts as no pattern. False, changing nothing, when no database is open.
bool CalcAllNorthPts(AppState& state, std::optional<double> invitePoints);
// The same with the deal's stored pattern numbers already at hand (a pass
// that reads them with the deal).
bool CalcAllNorthPts(AppState& state, std::string_view patternNumbers, std::optional<double> invitePoints);
// The same for a hand of North's other than the state's (a part of a pass
// worked on aside), with the trumps of North's patterns at hand.
void CalcNorthPts(THands& north, std::span<const int> patternTrumps, const AdjustmentValues& adjustments,
                  std::string_view patternNumbers, std::optional<double> invitePoints);

}  // namespace vm
