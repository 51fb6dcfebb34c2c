#include "ui/controls/DiagnosticText.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// The messages of the checks as the user reads them in English: the text
// made by the check, then a line that helps find the problem when the
// message carries what it needs.
TEST(DiagnosticText, MessagesSayWhereTheProblemIs) {
    struct Case {
        Diagnostic message;
        const char* shown;
    };
    const Case cases[] = {
        {{"sb_duplicatefound", {"Spades", "\u2660K", "North", "South"}, "Spades : Same card dealt to two hands"},
         "Spades : Same card dealt to two hands\n\u2660K is given to both North and South."},
        // Without the card and the hands there is nothing to add.
        {{"sb_duplicatefound", {"Spades"}, "Spades : Same card dealt to two hands"},
         "Spades : Same card dealt to two hands"},
        {{"sb_badcard", {"1"}, "1 is an Illegal Card"},
         "1 is an Illegal Card\nCards are typed as A K Q J T 9 8 7 6 5 4 3 2: the ten is T."},
        {{"sb_only13", {"14"}, "Only 13 cards allowed per suit!"},
         "Only 13 cards allowed per suit!\n14 cards were typed; the suit keeps its cards."},
        {{"sb_illegalrange", {"HCP", "1x"}, "Illegal range"},
         "Illegal range\nHCP: 1x\nA range is typed as a-b, a+ or a, for example 12-14, 12+ or 12."},
        {{"sb_between", {"0", "37", "HCP", "30-40"}, "Values must be between 0 and 37"},
         "Values must be between 0 and 37\nHCP: 30-40"},
        {{"sb_between", {"0", "37"}, "Values must be between 0 and 37"}, "Values must be between 0 and 37"},
        // A value that looks like a place stays as it is.
        {{"sb_illegalrange", {"HCP", "%2"}, "Illegal range"},
         "Illegal range\nHCP: %2\nA range is typed as a-b, a+ or a, for example 12-14, 12+ or 12."},
    };
    for (const Case& c : cases) EXPECT_EQ(DiagnosticText(c.message), c.shown) << c.message.text;
}

}  // namespace
}  // namespace vm
