// The main window's two CSV commands: what the window knows (its grids,
// captions, the last lead run) handed to the GUI-free CSV export.
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "app/BiddingController.h"
#include "app/BiddingPages.h"
#include "app/logic/CommandScope.h"
#include "app/logic/CSVExport.h"
#include "app/InviteController.h"
#include "app/LanguageTexts.h"
#include "app/LeadGrid.h"
#include "app/logic/LeadRun.h"
#include "app/LeadsPage.h"
#include "app/QtFileDialogs.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"

#include "app/logic/WindowPass.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"

namespace vm {

namespace {

// The platform's save dialog; the question before replacing a file is the
// command's own, so the dialog does not ask it a second time.
class CSVSaveDialog : public CSVFileChooser {
public:
    explicit CSVSaveDialog(QWidget* parent) : parent_(parent) {}
    std::optional<std::string> ChooseSaveFile(const std::string& folder, const std::string& suggestedName) override {
        QFileDialog dialog(parent_);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        //: The file type of the save dialogs of the CSV commands (*.csv).
        dialog.setNameFilter(TVMMainUnit::tr("Spreadsheet Files") + QStringLiteral(" (*.csv)"));
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.setDirectory(QtFileDialogs::StartFolder(folder));
        dialog.selectFile(QtFileDialogs::ProposedName(suggestedName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }

private:
    QWidget* parent_;
};

CSVTable GridTable(const TBridgeGrid& grid) {
    CSVTable table(static_cast<std::size_t>(std::max(grid.RowCount(), 0)));
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            table[static_cast<std::size_t>(row)].push_back(grid.Cells(col, row).toStdString());
    return table;
}

}  // namespace

CSVFormat TVMMainUnit::csvFormat() const {
    return CSVFormat{state_.CSVSeparator, QLocale().decimalPoint() == QLatin1Char(',') ? ',' : '.'};
}

std::string TVMMainUnit::vulCaption(int vul) const {
    const QList<QRadioButton*> items = runOptions_->vulGroup()->findChildren<QRadioButton*>();
    if (vul < 0 || vul >= items.size()) return {};
    return items[vul]->text().remove(QLatin1Char('&')).toStdString();
}

CSVCommandEnd TVMMainUnit::runCSVCommand(CSVExport& file, const std::function<bool(CSVExport&)>& build) {
    // An Esc pressed before the command is no request to stop it; one
    // pressed in any of its passes stops them all.
    const CommandScope command(state_.Run);
    CSVSaveDialog dialog(this);
    // The commands wait while the file is finished aside, as they wait for a pass.
    const auto aside = [this](const std::function<void()>& work) {
        WindowPass held(this, state_.Run);
        held.Aside(work);
    };
    CSVCommandContext context{state_.Messages, languageTexts().csv, state_.Opts.LastFolder, state_.Run.CancelRequested,
                              aside, [this] {
                                  if (state_.Run.CloseRequested) return CSVStop::Close;
                                  return state_.Run.EscPressed ? CSVStop::Esc : CSVStop::None;
                              }};
    return RunCSVCommand(csvChooser_ ? *csvChooser_ : dialog, context, file, build);
}

void TVMMainUnit::SaveDealstoCSVClick() {
    if (!state_.CommandEnabled(RunCommand::OutputMenu)) return;
    CSVExport file(csvFormat(), languageTexts().noTrump.toStdString());
    if (state_.Opts.PgmType == BiddingDecisions) {
        if (!InviteDealsToCSV) {
            state_.Messages.show("Saving the deals of the bidding decisions needs the invite analysis, which is "
                                 "not part of this build yet.");
            return;
        }
        runCSVCommand(file, [this](CSVExport& f) {
            f.AddLine(BiddingDealsHeader(f.Format().separator));
            // The pass must recompute every deal, not reuse the last figures.
            state_.Run.AnalysedStamp.clear();
            return InviteDealsToCSV(f);
        });
        return;
    }
    runCSVCommand(file, [this](CSVExport& f) {
        static const std::vector<LeadRow> none;
        const std::vector<LeadRow>& rows = leadRun_ ? leadRun_->Analysis().StoredRows() : none;
        // The file describes the run that made the rows, whatever the
        // controls show now.
        LeadDealsSetup setup;
        const LeadRunSetup& run = leadRun_ ? leadRun_->Analysis().Setup() : LeadRunSetup{};
        setup.vulCaption = vulCaption(leadRun_ ? run.vul : state_.Opts.Vul);
        setup.contract = LeadContractField(run.level, run.strain, East);
        setup.keyCardStrain = bidding_->aBox()->Trp();
        return AddLeadDeals(f, state_.BridgeINI.get(), rows, setup, state_.Messages);
    });
}

void TVMMainUnit::SaveOutputtoCSVClick() {
    if (!state_.CommandEnabled(RunCommand::OutputMenu)) return;
    CSVExport file(csvFormat(), languageTexts().noTrump.toStdString());
    if (state_.Opts.PgmType != BiddingDecisions) {
        runCSVCommand(file, [this](CSVExport& f) {
            f.AddGrid(GridTable(*leads_->leadGrid()), "Vellomar");
            return true;
        });
        return;
    }
    QTabWidget* tab = bidding_->tab();
    const int activePage = tab->currentIndex();
    // The pages already filled from the same deals and choices are written
    // as they are shown.
    biddingResults_->ReuseShownFigures = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{biddingResults_->ReuseShownFigures};
    runCSVCommand(file, [&](CSVExport& f) {
        // A page that says why it has no figures (Esc stopped them) says it
        // in the file too, in place of its empty lines.
        const auto note = [this](BiddingPages::Page page) { return bidding_->note(page)->text().toStdString(); };
        const auto addPage = [&f](const CSVTable& grid, std::string_view tail, const std::string& why) {
            if (why.empty())
                f.AddGrid(grid, tail);
            else
                f.AddNote(tail, why);
        };
        f.AddLine(DealsLine(runOptions_->dealNumberText().toStdString()));
        f.AddLine(VulLine(vulCaption(state_.Opts.Vul)));
        // The deal count asked for is not what the figures are over: deals
        // without a double-dummy table count nowhere.
        BiddingAnalysis::DealsCovered covered;
        if (!biddingResults_->Analysis().CountDealsCovered(covered)) return false;
        f.AddLine(CoveredDealsLine(covered.withTable, ","));
        f.AddLine(LeftOutDealsLine(covered.leftOut(), ","));
        for (const auto page : {BiddingPages::MadeExactly, BiddingPages::MadeAtLeast}) {
            tab->setCurrentIndex(page);
            const int chosen = bidding_->declarer(page);
            const std::string caption = tab->tabText(page).remove(QLatin1Char('&')).toStdString();
            for (int seat = North; seat <= West; ++seat) {
                bidding_->setDeclarer(page, seat);
                TabChange();
                f.AddLine(std::string(kSectionLine));
                f.AddLine(DeclarerSectionLine(page, caption, state_.Texts.seatNames[static_cast<std::size_t>(seat)],
                                              f.Format().separator));
                addPage(GridTable(*bidding_->grid(page)), "", note(page));
            }
            bidding_->setDeclarer(page, chosen);
            TabChange();
        }
        // The Invite page is filled before Compare Bids, which then leaves
        // the Game columns alone: they end holding the invite figures
        // either way, and the invite figures of the last analysis are
        // written as they are instead of being worked out again because
        // Compare Bids wrote its own into the columns.
        tab->setCurrentIndex(BiddingPages::Invite);
        TabChange();
        const CSVTable invite = GridTable(*bidding_->grid(BiddingPages::Invite));
        const std::string inviteNote = note(BiddingPages::Invite);
        {
            state_.Run.KeepGameColumns = true;
            struct Keep {
                bool& flag;
                ~Keep() { flag = false; }
            } keep{state_.Run.KeepGameColumns};
            tab->setCurrentIndex(BiddingPages::CompareBids);
            TabChange();
        }
        f.AddLine(std::string(kSectionLine));
        addPage(GridTable(*bidding_->grid(BiddingPages::CompareBids)), "Bidding - - Ave. Score",
                note(BiddingPages::CompareBids));
        f.AddLine(std::string(kSectionLine));
        addPage(invite, "Invite", inviteNote);
        // The slam-try page is not one the user steps to: it is filled afresh
        // so that its section holds figures, not the remains of a print. Its
        // own page is active meanwhile: "X if -2" doubles B on the Invite
        // page only.
        f.AddLine(std::string(kSectionLine));
        if (!state_.Run.ResultsStale) {
            const QSignalBlocker block(tab);
            tab->setCurrentIndex(BiddingPages::SlamTry);
            biddingResults_->ShowSlam();
        }
        addPage(GridTable(*bidding_->grid(BiddingPages::SlamTry)), "Slam", note(BiddingPages::SlamTry));
        return true;
    });
    tab->setCurrentIndex(activePage);
}

}  // namespace vm
