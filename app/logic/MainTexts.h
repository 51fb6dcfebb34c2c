#pragma once
// The program texts the main window shows, in English. The language switch
// replaces them from its catalogue (keys as named beside each).
#include <string>

#include "app/logic/HandSummary.h"
#include "app/logic/OptionsReport.h"

namespace vm {

struct MainTexts {
    std::string version = "Version";                                   // sb_version
    std::string project = "Project";                                   // sb_proj
    std::string maxpbn = "Must be <= number of deals in PBN file.... ";  // sb_maxpbn
    std::string createdeals = "Create Deals";                          // sb_createdeals
    std::string openingLeads = "Opening Leads";                        // sb_openingleads
    std::string biddingDecisions = "Bidding Decisions";                // sb_biddingdecisions
    SummaryTexts summary;  // sb_totran, sb_patterns, sb_rule20, sb_rule22, sb_ex
    // What the options file and project files held that could not be used.
    OptionsReportTexts optionsReport;
    // %1 the data folder.
    std::string datafolder =
        "The data folder %1 cannot be written. \"Create Deals\" keeps its deals there and cannot be used, and the "
        "options and the hand definition library are not saved. Bridge files can still be read and analysed where "
        "their own folder can be written, and project files read and saved in other folders.";
    std::string datafolderrun =
        "\"Create Deals\" needs the data folder %1 for its deals, and that folder cannot be written.";
    // %1 the options file, %2 the copy of it that is kept.
    std::string optionsunreadable =
        "The options file %1 cannot be read: it holds no options of Vellomar. Vellomar starts with its default options.";
    std::string optionskept =
        "The options file %1 cannot be read: it holds no options of Vellomar. It is kept as %2, and Vellomar starts "
        "with its default options.";
};

}  // namespace vm
