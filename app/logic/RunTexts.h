#pragma once
// The program texts a deal-creation run shows, in English. The language
// switch replaces them from its catalogue (keys as named beside each).
#include <string>

namespace vm {

struct RunTexts {
    std::string atleast1 = "Must be at least 1 deal";                                         // sb_atleast1
    std::string need13 = "%s must have exactly 13 cards.";                                    // sb_need13
    std::string makesure = "Make sure the contract is correct then click \"Create Deals\"";  // sb_makesure
    std::string nopatterns = "South can not use patterns when testing opening leads.";        // sb_nopatterns
    std::string maxed =
        "After XXX million hands no deal was found to match your patterns. You can always terminate "
        "processing by hitting <Esc>. Continue searching? ";  // sb_maxed
    std::string escaped = "Processing terminated";           // sb_escaped
    std::string createdeals = "Create Deals";                // sb_createdeals
    std::string filterfrom = "From %.0n deals";              // sb_filterfrom
    std::string freq = "Frequency";                          // sb_freq
    std::string totaltime = "Total time: %.2n seconds";      // sb_totaltime
    std::string resultspermin = "Results per minute: %.0n ";  // sb_resultspermin
    // Shown at once when Esc is pressed during a run: deals being solved are
    // finished (and kept) before the run stops.
    std::string stopping = "Stopping: the deals being solved are finished first";
    // The same when the window is closed meanwhile: it closes once they are.
    std::string closing = "Closing: the deals being solved are finished first";
    // Shown when the number of deals is not a whole number; "%s" is the text.
    std::string notanumber = "\"%s\" is not a whole number";
};

}  // namespace vm
