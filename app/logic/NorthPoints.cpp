/*
 * Sets North's trump, evaluations and total points for the deal being analysed. Both
 * CalcAllNorthPts overloads first check that a database is open. The first reads the deal's stored
 * "PatNo" text and passes it to the second, which hands the state's North hand, the trumps of
 * North's conditions and the adjustments to CalcNorthPts.
 */
#include "app/logic/NorthPoints.h"

#include <stdexcept>

#include "app/logic/AppState.h"
#include "engine/TotalPoints.h"

namespace vm {

bool CalcAllNorthPts(AppState& state, std::optional<double> invitePoints) {
    if (!state.BridgeINI) return false;
    std::string patternNumbers;
    state.BridgeINI->ReadDataValue(state.BridgeINI->CurrentDeal.ID, "PatNo", patternNumbers, "");
    return CalcAllNorthPts(state, patternNumbers, invitePoints);
}

bool CalcAllNorthPts(AppState& state, std::string_view patternNumbers, std::optional<double> invitePoints) {
    if (!state.BridgeINI) return false;
    CalcNorthPts(state.Hands[North], PatternTrumps(state.Conditions[North]), state.Opts.Adjustments, patternNumbers,
                 invitePoints);
    return true;
}

void CalcNorthPts(THands& north, std::span<const int> patternTrumps, const AdjustmentValues& adjustments,
                  std::string_view patternNumbers, std::optional<double> invitePoints) {
    try {
        north.EvalTrump = north.PatternTrump(patternNumbers, patternTrumps);
    } catch (const std::invalid_argument&) {
        // A damaged stored value must not stop the analysis.
        north.MatchedIndex = -1;
        north.EvalTrump = NT;
    }
    north.EvaluateHand();
    const double total = TotalPoints(north, adjustments);
    // HCPAndLength and TotalPts both receive the same TotalPoints result; InvitePoints keeps its
    // old value when no invite value is given.
    north.HCPAndLength = total;
    north.TotalPts = total;
    if (invitePoints) north.InvitePoints = *invitePoints;
}

}  // namespace vm
