#include "ui/dialogs/logic/PatternEntryChecks.h"

#include <cmath>
#include <optional>

#include "engine/Bridge.h"
#include "engine/Patterns.h"

namespace vm {
namespace {

constexpr std::string_view kIllegalRange = "Illegal range";
constexpr std::string_view kBetween = "Values must be between nnn and mmm";
constexpr std::string_view kLowAboveHigh = "The low end nnn is above the high end mmm";
constexpr std::string_view kBadSuitQuality = "Invalid Honor requirement";
constexpr std::string_view kBadSuitHCP = "Invalid combined HCP";
constexpr std::string_view kOnly13 = "Only 13 cards allowed per suit!";

Diagnostic Illegal() { return Diagnostic{"sb_illegalrange", {}, std::string(kIllegalRange)}; }

EntryCheckResult Fail(std::string_view text, Diagnostic message) {
    return EntryCheckResult{false, std::string(text), std::move(message)};
}

EntryCheckResult Pass(std::string_view text) { return EntryCheckResult{true, std::string(text), {}}; }

// The ranges the editor reads for "a+" give 100 as the upper bound; a
// decimal part that is no number reads -99.9.
constexpr int kOpenTop = 100;
constexpr double kRealOpenTop = 99.9;
constexpr double kNoRealNumber = -99.0;

}  // namespace

Diagnostic BetweenMsg(int low, int high) {
    if (low == kNoNumber) return Illegal();
    std::string text(kBetween);
    text = ReplaceAll(text, "nnn", std::to_string(low));
    text = ReplaceAll(text, "mmm", std::to_string(high));
    return Diagnostic{"sb_between", {std::to_string(low), std::to_string(high)}, text};
}

Diagnostic LowAboveHighMsg(std::string_view low, std::string_view high) {
    std::string text(kLowAboveHigh);
    text = ReplaceAll(text, "nnn", std::string(low));
    text = ReplaceAll(text, "mmm", std::string(high));
    return Diagnostic{"sb_lowabovehigh", {std::string(low), std::string(high)}, text};
}

namespace {

// The two ends of "a-b" as they were typed.
Diagnostic EndsReversed(std::string_view text) {
    const std::size_t dash = text.find('-');
    return LowAboveHighMsg(text.substr(0, dash), text.substr(dash + 1));
}

}  // namespace

EntryCheckResult RangeExit(std::string_view text, int field) {
    IntRange value = ParseIntRange(text);
    const IntRange limits = ParseIntRange(DefaultPatternField(field));
    if (value.max == kOpenTop) value.max = limits.max;
    if (value.min == kNoNumber || value.max == kNoNumber) return Fail(text, Illegal());
    if (value.max > limits.max || value.min < limits.min || value.min > limits.max)
        return Fail(text, BetweenMsg(limits.min, limits.max));
    // Both ends lie inside the field's range: only their order is wrong.
    if (value.max < value.min) return Fail(text, EndsReversed(text));
    return Pass(text);
}

EntryCheckResult RealExit(std::string_view text, int field) {
    RealRange value = ParseRealRange(text);
    const RealRange limits = ParseRealRange(DefaultPatternField(field));
    if (value.max > kRealOpenTop) value.max = limits.max;
    // A part that is no number reads -99.9; either end of that kind makes the
    // range illegal, whichever end it is.
    if (value.min <= kNoRealNumber || value.max <= kNoRealNumber) return Fail(text, Illegal());
    if (value.max > limits.max || value.min < limits.min || value.min > limits.max)
        return Fail(text,
                    BetweenMsg(static_cast<int>(std::lround(limits.min)), static_cast<int>(std::lround(limits.max))));
    if (value.max < value.min) return Fail(text, EndsReversed(text));
    return Pass(text);
}

EntryCheckResult HonorExit(std::string_view text) {
    if (text.empty()) return Pass(text);
    const int v = ReadInt(text).value_or(99);
    if (v >= 11 && v <= 55 && v % 10 >= v / 10) return Pass(text);
    return Fail(text, Diagnostic{"sb_badsuitquality", {std::string(text)},
                                 std::string(kBadSuitQuality) + ": " + std::string(text)});
}

EntryCheckResult TwoSuitExit(std::string_view text) {
    if (text.empty()) return Pass(text);
    const Diagnostic bad{"sb_badsuithcp", {std::string(text)}, std::string(kBadSuitHCP) + ": " + std::string(text)};
    std::optional<int> low;
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        low = ReadInt(text);
    } else {
        if (dash == 0) return Fail(text, bad);
        low = ReadInt(text.substr(0, dash));
        const std::optional<int> high = ReadInt(text.substr(dash + 1));
        if (!high || (low && *high < *low)) return Fail(text, bad);
    }
    if (!low || *low > 20) return Fail(text, bad);
    return Pass(text);
}

SuitTextResult NormaliseSuitText(std::string_view typed, bool typing) {
    SuitTextResult result;
    if (typed.empty() || typed == "-") return result;
    // The ten typed as it is printed, "10", is the card T.
    std::string text = ReplaceAll(std::string(typed), "10", "T");
    // A "1" just typed may be the start of a ten: it waits for its "0".
    const bool tenStarted = typing && text.back() == '1';
    if (tenStarted) text.pop_back();
    // The number typed goes with the message; the cards typed stay, each
    // once, so nothing is lost.
    if (text.size() > 13)
        result.messages.push_back(Diagnostic{"sb_only13", {std::to_string(text.size())}, std::string(kOnly13)});
    result.text = HoldingToText(SuitTextToMask(text, &result.messages));
    if (tenStarted) result.text += '1';
    return result;
}

CardCheckResult CardExit(std::string_view text, std::string_view partnerText) {
    CardCheckResult result;
    result.partnerText = std::string(partnerText);
    if (text.empty()) return result;
    SuitTextResult normal = NormaliseSuitText(text);
    result.text = std::move(normal.text);
    result.messages = std::move(normal.messages);
    std::string kept;
    for (char c : result.partnerText) {
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (result.text.find(upper) == std::string::npos) kept += c;
    }
    result.partnerText = std::move(kept);
    return result;
}

}  // namespace vm
