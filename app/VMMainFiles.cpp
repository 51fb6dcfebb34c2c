// The main window's file, project-file and print commands: the wiring of
// FileCommands and WindowPrint to the window.
#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "app/BiddingController.h"
#include "app/BiddingPages.h"
#include "app/LeadsPage.h"
#include "app/logic/LeadRun.h"
#include "app/logic/CommandScope.h"
#include "app/logic/WindowPass.h"
#include "app/QtFileDialogs.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/WindowPrint.h"

namespace vm {

namespace {
constexpr std::size_t kSaveBridgeFileItem = 0;
constexpr std::size_t kPrintItem = 2;
constexpr int kBiddingSheets = 6;
// The rows an emptied lead grid keeps, as "Clear" leaves it.
constexpr int kClearedLeadRows = 8;
}  // namespace

void TVMMainUnit::connectFileCommands() {
    fileDialogs_ = std::make_unique<QtFileDialogs>(this);
    fileCommands_ = std::make_unique<FileCommands>(state_, *this, *fileDialogs_);
    connect(readBridgeFile_, &QAction::triggered, this, [this] { ReadBridgeFileClick(); });
    connect(projectRead_, &QAction::triggered, this, [this] { Read4Click(); });
    connect(projectSave_, &QAction::triggered, this, [this] { Save4Click(); });
    for (std::size_t item : {kSaveBridgeFileItem, kPrintItem}) outputItems_[item]->setProperty("available", true);
    outputItems_[kSaveBridgeFileItem]->setProperty("needsDeals", true);
    connect(outputItems_[kSaveBridgeFileItem], &QAction::triggered, this, [this] { SaveBridgeFileClick(); });
    connect(outputItems_[kPrintItem], &QAction::triggered, this, [this] { PrintClick(); });
}

// Both let events run; a close asked for meanwhile is carried out after them.
void TVMMainUnit::ReadBridgeFileClick() {
    fileCommands_->ReadBridgeFileClick();
    if (state_.Run.CloseRequested) QTimer::singleShot(0, this, &QWidget::close);
}

void TVMMainUnit::SaveBridgeFileClick() {
    fileCommands_->SaveBridgeFileClick();
    if (state_.Run.CloseRequested) QTimer::singleShot(0, this, &QWidget::close);
}

void TVMMainUnit::Read4Click() { fileCommands_->Read4Click(); }
void TVMMainUnit::Save4Click() { fileCommands_->Save4Click(); }

void TVMMainUnit::selectVul(int index) {
    if (runOptions_->vul() == index) return;
    runOptions_->setVul(index);
    VulGroupClick(index);
}

bool TVMMainUnit::storeDD() {
    // The pass lets events run: nothing may start or close under it.
    bool done = false;
    {
        const HeldCommands held(state_.Run, *this);
        done = biddingResults_->Analysis().StoreDD();
    }
    // The file's deals get no figures: the pages say why.
    if (!done && state_.Run.EscPressed) biddingResults_->ShowStopNotes();
    return done;
}

void TVMMainUnit::showBiddingDecisions() {
    if (state_.Opts.PgmType == BiddingDecisions && tabControl_->currentIndex() == BiddingDecisions) return;
    {
        const QSignalBlocker block(tabControl_);
        tabControl_->setCurrentIndex(BiddingDecisions);
    }
    ProgramChange();
}

void TVMMainUnit::projectRead() {
    {
        const QSignalBlocker block(tabControl_);
        tabControl_->setCurrentIndex(state_.Opts.PgmType == BiddingDecisions ? BiddingDecisions : OpeningLeads);
    }
    ProgramChange();
    // The project's language is the window's from now on: its words, the
    // Language menu's tick and the stored option say the same. The switch
    // also shows the project's options in the controls.
    LanguageChange();
    for (int seat = North; seat <= West; ++seat) showSummary(seat);
    // A project brings options of its own: the figures made under the
    // former ones no longer hold.
    VulGroupClick(state_.Opts.Vul);
    Xif2Click(state_.Opts.XIFDown2);
    // The invite page's grid is laid out by the invite analysis when it is there.
    clearAllGrids();
    // The lead figures stand while the project asks what they answer: deals
    // dealt under other hands or adjustments are another question.
    if (leadRun_ && !leadRun_->DealtUnder(state_.Conditions, state_.Opts.Adjustments)) clearLeadFigures();
}

void TVMMainUnit::clearLeadFigures() { leads_->clearLeads(kClearedLeadRows); }

void TVMMainUnit::PrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(printer);
}

bool TVMMainUnit::PrintTo(QPrinter& printer) {
    // Every page is filled in turn: one Esc stops the passes of all.
    const CommandScope command(state_.Run);
    QTabWidget* pages = bidding_->tab();
    const int remembered = pages->currentIndex();
    const bool bidding = state_.Opts.PgmType == BiddingDecisions;
    // "Opening Leads" is the window as it is; "Bidding Decisions" is one
    // sheet for each result page.
    QString problem;
    if (bidding) biddingResults_->InviteInBackground = true;
    const bool ok = WindowPrint::Print(printer, *centralWidget(), bidding ? kBiddingSheets : 1,
                                       [&](int sheet) {
                                           if (!bidding) return;
                                           const QSignalBlocker block(pages);
                                           pages->setCurrentIndex(sheet);
                                           TabChange();
                                       },
                                       problem);
    biddingResults_->InviteInBackground = false;
    {
        const QSignalBlocker block(pages);
        pages->setCurrentIndex(remembered);
    }
    TabChange();
    if (!ok) state_.Messages.show(problem.isEmpty() ? std::string("The output could not be printed.")
                                                    : problem.toStdString());
    return ok;
}

}  // namespace vm
