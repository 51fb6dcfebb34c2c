#pragma once
// The checks the hand-condition editor runs when the user leaves an entry of
// the pattern page. Each takes the typed text and says whether it stands,
// what the entry shows afterwards and what the user is told. Nothing here
// touches a widget, so every rule is tested without a window.
#include <string>
#include <string_view>

#include "engine/Diagnostic.h"

namespace vm {

struct EntryCheckResult {
    bool ok = true;
    // What the entry shows after the check.
    std::string text;
    // Filled when the check fails.
    Diagnostic message;
};

// sb_illegalrange when low is -99, else sb_between with both bounds.
Diagnostic BetweenMsg(int low, int high);
// sb_lowabovehigh: a range whose ends are typed the wrong way round, each
// end as it was typed.
Diagnostic LowAboveHighMsg(std::string_view low, std::string_view high);

// Whole-number ranges ("a-b", "a+", "a") of a pattern field; they must lie
// within the default pattern's range of that field, low end first. A
// failing entry keeps what was typed, so that the user mends it instead of
// typing it again.
EntryCheckResult RangeExit(std::string_view text, int field);
// The same for decimal ranges (losing tricks, Kaplan-Rubens).
EntryCheckResult RealExit(std::string_view text, int field);
// Top honours "cn": at least c of the n highest ranks, 1 <= c <= n <= 5.
EntryCheckResult HonorExit(std::string_view text);
// Combined points of two suits: "a" or "a-b", a at most 20, b not below a.
EntryCheckResult TwoSuitExit(std::string_view text);

// Rank letters of one suit as the editor keeps them: upper case, highest
// first, each rank once; "-" and "" give "". "10" is read as the ten, T.
// More than 13 cards are reported with sb_only13 and the number typed, and
// the cards they name are kept; letters that name no rank are reported and
// dropped. While the user is typing, a "1" at the end is kept, unreported,
// at the end: the "0" of a ten may follow.
struct SuitTextResult {
    std::string text;
    Diagnostics messages;
};
SuitTextResult NormaliseSuitText(std::string_view text, bool typing = false);

// "Always Deal" and "Never Deal" of one suit: the entry is normalised, and
// its cards leave the other entry of the suit, so no card is demanded and
// refused at once. It always passes.
struct CardCheckResult {
    std::string text;
    std::string partnerText;
    Diagnostics messages;
};
CardCheckResult CardExit(std::string_view text, std::string_view partnerText);

}  // namespace vm
