#pragma once
// Total points: high-card points plus the parts the user chooses to count.
#include <array>
#include <string_view>

namespace vm {

class THands;

// The 40 weights of total points. Values 0-22 are points; 23-39 are check
// boxes, on only when exactly 1.
using AdjustmentValues = std::array<int, 40>;

// Indexes that name a meaning rather than a table position.
enum AdjustmentIndex : int {
    AdjDummyThreeTrumps = 0,    // +0 void, +1 singleton, +2 doubleton
    AdjDummyFourTrumps = 3,     // +0 void, +1 singleton, +2 doubleton
    AdjDeclarerShortness = 20,  // +0 void, +1 singleton, +2 doubleton
    AdjNoAce = 23,
    AdjFourAces = 24,
    AdjFourTens = 25,
    AdjAcesAndTens = 26,
    AdjFlatShape = 27,
    AdjStrongSuits = 29,
    AdjAcesTensOverQueensJacks = 30,
    AdjIncludeHCP = 33,
    AdjLengthInNT = 34,
    AdjLengthInSuit = 35,
    AdjShortSuits = 36,
    AdjHonoursInNT = 37,
    AdjHonoursInSuit = 38,
    AdjOtherAdjustments = 39,
};

// Values come from option files and an unchecked dialog; no sensible weight
// comes near this, and keeping within it keeps every total far from overflow.
inline constexpr int kAdjustmentLimit = 9999;

inline constexpr AdjustmentValues kDefaultAdjustments{
    3, 2, 1, 5, 3, 1, -1, -1, -1, -1, 0, 0, -1, -1, -1, -1, 0, 0, -1, -1,
    4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1};

inline constexpr std::string_view kDefaultAdjustmentsText =
    "3,2,1,5,3,1,-1,-1,-1,-1,0,0,-1,-1,-1,-1,0,0,-1,-1,4,2,0,0,0,0,0,0,0,0,0,0,0,1,1,0,1,1,1,1";

// Total points of the hand under its EvalTrump and DummyPoints. Reads HCP,
// LengthPoints, Aces, ShapeCode and the suit lengths as they stand, so the
// caller evaluates the hand first. Stores the hand's ShortSuitPoints,
// HonourAdjustment and OtherAdjustment.
double TotalPoints(THands& hand, const AdjustmentValues& values);

}  // namespace vm
