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
};

}  // namespace vm
