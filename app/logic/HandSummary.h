#pragma once
// What the main window shows of one hand's conditions: a one-paragraph
// summary of its patterns, or the grid of its fixed cards. Building the
// summary is also where the hand's pattern strings are parsed into the
// records a run deals with, so every change of a hand's conditions passes
// through here before a run uses them.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Diagnostic.h"
#include "engine/HandData.h"
#include "engine/Patterns.h"

namespace vm {

// The translated words a summary uses.
struct SummaryTexts {
    std::string totallyRandom = "Totally Random";  // sb_totran
    std::string patterns = "Patterns";             // sb_patterns
    std::string rule20 = "Rule of 20";             // sb_rule20
    std::string rule22 = "Rule of 22";             // sb_rule22
    std::string excluded = "Ex";                   // sb_ex
};

struct HandSummaryView {
    // Use Cards mode: the grid of fixed cards is shown and the label is not.
    bool showsCards = false;
    // The label's caption, with suit markup.
    std::string text;
    // An Excluded single pattern is drawn in red.
    bool red = false;
    // The grid: spades, hearts, diamonds, clubs, each as the typed rank letters.
    std::array<std::string, 4> cardRows;
};

// Checks that belong to other parts of the program and run with every
// summary; a check that is not given is not run.
struct SummaryChecks {
    // Run for North's patterns; its messages are shown, its result is not used.
    std::function<void(const HandConditions& north, Diagnostics& messages)> inviteContracts;
    // The card-count check of the seat at the end of the summary.
    bool cardCounts = true;
};

// Loads the hand's conditions into its records (the one caller of
// LoadHandPatterns) and describes them. A hand in pattern mode without any
// pattern string is given the default one first, so that what is shown and
// what is dealt agree. `hand` receives EvalTrump of a single pattern and an
// emptied "Default" definition name. Messages name the hand by hand.SeatName.
HandSummaryView HandSummary(THands& hand, HandConditions& conditions, const SummaryTexts& texts,
                            const SummaryChecks& checks, Diagnostics& messages);

// The text of a single pattern string. A field that is missing or not what
// it should be reads as the default pattern's field, so a hand-edited
// options file can never stop a summary. `minLength` and `maxLength`
// (clubs first) are the loaded bounds; null when the pattern was not loaded,
// and the lengths are then shown as written. Sets `evalTrump` from field 11.
std::string SinglePatternText(std::string_view pattern, const std::array<int, 4>* minLength,
                              const std::array<int, 4>* maxLength, const SummaryTexts& texts, int& evalTrump,
                              bool& red);

}  // namespace vm
