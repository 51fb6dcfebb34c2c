// "Save deals to CSV" for the bidding decisions: the invite pass recomputes
// every deal and, as it decides each one, the deal's row is added with
// North's hand as the pass evaluated it.
#include <QSignalBlocker>
#include <QTabWidget>

#include "app/BiddingController.h"
#include "app/BiddingPages.h"
#include "app/logic/CSVExport.h"
#include "app/logic/InviteAnalysis.h"
#include "app/logic/InviteDealRows.h"
#include "app/InviteController.h"
#include "app/VMMain.h"
#include "ui/controls/BidBox.h"

namespace vm {

bool TVMMainUnit::writeInviteDeals(CSVExport& file) {
    RunState& run = state_.Run;
    if (run.DealCount <= 0) return true;
    InviteAnalysis& invite = invite_->Invite();
    // A database opened without North's figures (a deal file saved as SQL
    // holds none) gets them first: the rows are written from them. A pass
    // stopped by the user ends the lines; the command says so.
    if (!invite.InvTableExists() && !invite.BuildInvTable()) return false;
    InviteDealRows rows(state_, file,
                        {vulCaption(state_.Opts.Vul), bidding_->aBox()->Trp(), biddingResults_->Contracts()});
    if (!rows.Begin()) return false;
    invite.StoreCSV = [&rows](const InviteDeal& d, const std::string& patternNumbers) { rows.Add(d, patternNumbers); };

    run.AnalysedStamp.clear();
    // The figures are those of the "Invite" page whatever page is shown: B
    // counts as doubled by "X if -2" only there.
    QTabWidget* tab = bidding_->tab();
    const int page = tab->currentIndex();
    {
        const QSignalBlocker block(tab);
        tab->setCurrentIndex(BiddingPages::Invite);
        invite_->ShowInvite();
        tab->setCurrentIndex(page);
    }
    invite.StoreCSV = nullptr;
    // The pass writes its stamp only when it went through every deal; a
    // database error was reported by the pass itself.
    if (!rows.Ok() || run.AnalysedStamp.empty()) return false;
    // Figures worked out before Analyze (or after it was stopped) are no
    // analysis: the next Analyze must still solve the deals and go over
    // them, not take the stamp this pass wrote for its own.
    if (run.ResultsStale) run.AnalysedStamp.clear();
    rows.Finish();
    if (!rows.Ok()) return false;
    // After the rows: how many deals the figures are over, and how many
    // were left out for want of a double-dummy table.
    BiddingAnalysis::DealsCovered covered;
    if (!biddingResults_->Analysis().CountDealsCovered(covered)) return false;
    const std::string& sep = file.Format().separator;
    file.AddLine(CoveredDealsLine(covered.withTable, sep));
    file.AddLine(LeftOutDealsLine(covered.leftOut(), sep));
    return true;
}

}  // namespace vm
