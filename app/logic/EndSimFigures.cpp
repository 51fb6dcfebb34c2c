/*
 * Turns a finished run's counts and clock into the end-of-run label texts, filling the "%.<d>n"
 * placeholders of the language's patterns with formatted numbers.
 */
#include "app/logic/EndSimFigures.h"

#include <algorithm>

#include "engine/TextUtils.h"

namespace vm {

// Needs four characters from "%." on; without them, or without a digit then 'n', the pattern comes
// back unchanged. For example "%.2n s" with 1.5 gives FormatNumber(1.5, 2) followed by " s".
std::string FormatNumberText(std::string_view pattern, double value) {
    const std::size_t at = pattern.find("%.");
    if (at == std::string_view::npos || pattern.size() < at + 4) return std::string(pattern);
    const char digit = pattern[at + 2];
    if (digit < '0' || digit > '9' || pattern[at + 3] != 'n') return std::string(pattern);
    std::string text(pattern.substr(0, at));
    text += FormatNumber(value, digit - '0');
    text += pattern.substr(at + 4);
    return text;
}

EndSimFigures ComputeEndSim(const EndSimInput& in, const RunTexts& texts) {
    EndSimFigures out;
    out.complete = !in.stopped && in.dealCount == in.numDeals;
    // The clock's resolution makes a very short run read 0 ms; a floor keeps
    // the rate finite.
    const float milliseconds = std::max(static_cast<float>(in.elapsedMilliseconds), 0.1f);
    out.seconds = static_cast<double>(milliseconds) / 1000.0;
    out.labelColour = in.bruteForce ? kLabelYellow : kLabelBlack;
    if (in.totalGenerated > 0) {
        // Program type 0 shows how many deals were generated; other types show the share of
        // generated deals that were kept, e.g. 250 of 1000 gives 25 before the "%".
        if (in.pgmType == 0)
            out.filterText = FormatNumberText(texts.filterfrom, in.totalGenerated);
        else
            out.filterText =
                texts.freq + FormatNumberText(": %.5n", in.dealCount * 100.0 / in.totalGenerated) + "%";
    }
    out.timeText = FormatNumberText(texts.totaltime, out.seconds);
    if (out.complete && in.totalGenerated > 0)
        out.playTimeText = FormatNumberText(texts.resultspermin, in.dealCount / (out.seconds / 60.0));
    return out;
}

}  // namespace vm
