#pragma once
// Whether a dealt deal meets every hand's conditions: each hand with patterns
// must meet one of its Included patterns and none of its Excluded ones.
#include "engine/HandData.h"
#include "engine/Patterns.h"
#include "engine/TotalPoints.h"

namespace vm {

// The four holdings from the first 13 letters of DealtCards.
void SetHoldingsFromCards(THands& hand);

// One hand, whose holdings are set, against one pattern. The tests run in a
// fixed order and the first that fails ends it; each leaves its evaluation
// in the hand (shape, HCP, length points, aces, kings, controls, trump and
// kind of the evaluation, total points, LTC, Kaplan-Rubens, Zar, key cards),
// so what a refused hand holds tells how far its test went.
// `contractStrain` is the strain of the contract under analysis (key cards).
bool HandMatchesPattern(THands& hand, const tDealRecord& pattern, int contractStrain, const AdjustmentValues& values);

// The whole test of one dealt deal. An accepted deal leaves in each hand with
// patterns the number (from 1) of the first Included pattern it meets and the
// evaluations of that pattern's test; a hand with only the default pattern
// gets no evaluations, a Use Cards hand is not tested. After a refused deal
// the hands' evaluations are left in no particular state.
bool DealMatchesPatterns(SeatHands& hands, const SeatConditions& conditions, int contractStrain,
                         const AdjustmentValues& values);

}  // namespace vm
