#pragma once
// What the end of a run reports: how many random deals it stood for, how
// long it took and how many results per minute it produced.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/logic/RunTexts.h"

namespace vm {

inline constexpr std::uint32_t kLabelBlack = 0x000000;
inline constexpr std::uint32_t kLabelYellow = 0x00FFFF;  // $BBGGRR

struct EndSimInput {
    int pgmType = 0;
    int dealCount = 0;
    int numDeals = 0;
    double totalGenerated = 0;
    std::int64_t elapsedMilliseconds = 0;
    bool bruteForce = false;
    // The command was stopped before its figures: its time is its own, and
    // it produced no results to count per minute.
    bool stopped = false;
};

struct EndSimFigures {
    bool complete = false;
    double seconds = 0;
    std::uint32_t labelColour = kLabelBlack;
    std::optional<std::string> filterText;    // shown when deals were generated
    std::string timeText;
    std::optional<std::string> playTimeText;  // shown for a complete run that generated deals
};

EndSimFigures ComputeEndSim(const EndSimInput& input, const RunTexts& texts);

// The text with its first "%.<d>n" replaced by the value with d decimals and
// thousands separators.
std::string FormatNumberText(std::string_view pattern, double value);

}  // namespace vm
