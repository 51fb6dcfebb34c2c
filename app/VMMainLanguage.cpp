// The main window's Language menu: a language chosen, and the language of
// the option Language applied to the whole window (at the first showing,
// after a choice and after a bridge file was read).
#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "app/BiddingController.h"
#include "app/BiddingPages.h"
#include "app/CaptionTranslator.h"
#include "app/FlagMenuBarStyle.h"
#include "app/HandPanel.h"
#include "app/InviteController.h"
#include "app/LanguageCatalogues.h"
#include "app/LanguageFlags.h"
#include "app/logic/LanguageTable.h"
#include "app/LanguageTexts.h"
#include "app/LeadGrid.h"
#include "app/LeadsPage.h"
#include "app/logic/EndSimFigures.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"
#include "ui/dialogs/Aboutunit.h"
#include "ui/dialogs/AdjUnit.h"
#include "ui/dialogs/DetailUnit.h"
#include "ui/dialogs/PatternLibraryUnit.h"
#include "ui/dialogs/PrintAllForm.h"
#include "ui/dialogs/PreVueUnit.h"
#include "ui/dialogs/RestrictUnit.h"

namespace vm {

namespace {

QStringList qtList(const std::array<std::string, 4>& items) {
    QStringList list;
    for (const std::string& item : items) list << QString::fromStdString(item);
    return list;
}

// The radio buttons of a choice panel of the bidding pages, in order.
QList<QRadioButton*> choiceItems(const QWidget* pages, const char* name) {
    const auto* panel = pages->findChild<QFrame*>(QString::fromLatin1(name));
    return panel ? panel->findChildren<QRadioButton*>() : QList<QRadioButton*>{};
}

void setItemTexts(const QList<QRadioButton*>& items, const QStringList& texts) {
    for (int i = 0; i < items.size() && i < texts.size(); ++i) items[i]->setText(texts[i]);
}

}  // namespace

void TVMMainUnit::connectLanguageItems() {
    auto* style = new FlagMenuBarStyle;
    style->setParent(menuBar());
    menuBar()->setStyle(style);
    for (std::size_t i = 0; i < languageItems_.size(); ++i) {
        QAction* item = languageItems_[i];
        item->setIcon(LanguageFlag(kMenuLanguages[i].index));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { LanguageClick(static_cast<int>(i)); });
    }
}

void TVMMainUnit::LanguageClick(int item) {
    if (item < 0 || item >= static_cast<int>(kMenuLanguages.size())) return;
    if (!state_.CommandEnabled(RunCommand::Language)) return;
    state_.Opts.Language = kMenuLanguages[static_cast<std::size_t>(item)].index;
    LanguageChange();
    // The hands' summaries in the new words. The user was told of their
    // problems when he set the conditions (at the start, by the summaries
    // the program type shows); a new language changes none of them.
    for (int seat = North; seat <= West; ++seat) showSummary(seat);
}

void TVMMainUnit::LanguageChange() {
    Options& o = state_.Opts;
    const int language = std::clamp(o.Language, 0, kLanguageTableSize - 1);
    const std::string_view code = LanguageCode(language);

    // The catalogues: English first, so that whatever the chosen one
    // lacks stays English; then every caption of the window.
    const bool englishShown = catalogues_->English();
    catalogues_->SetLanguage(code);
    for (std::size_t i = 0; i < languageItems_.size(); ++i)
        languageItems_[i]->setChecked(kMenuLanguages[i].index == language);
    CaptionTranslator::Retranslate(this, englishShown);
    // A screen reader names each grid as the caption a sighted user reads
    // with it: the seat's, the program type's, the result page's.
    for (HandPanel* panel : hands_) panel->grid()->setAccessibleName(panel->button()->Caption());
    leads_->leadGrid()->setAccessibleName(tabControl_->tabText(OpeningLeads));
    bidding_->nameGrids();
    // The menu shows the flag of the language beside its caption.
    languageMenu_->setIcon(LanguageFlag(language));
    // The dialogs are made again, in this language, when next opened; none
    // is open now (each is modal).
    delete restrictForm_;
    restrictForm_ = nullptr;
    delete previewForm_;
    previewForm_ = nullptr;
    delete detailForm_;
    detailForm_ = nullptr;
    delete aboutForm_;
    aboutForm_ = nullptr;
    delete adjForm_;
    adjForm_ = nullptr;
    delete libraryForm_;
    libraryForm_ = nullptr;
    delete printAllForm_;
    printAllForm_ = nullptr;

    // The translated texts that the analyses, the checks and the database
    // layer show.
    *languageTexts_ = CurrentLanguageTexts(code);
    const LanguageTexts& t = *languageTexts_;
    state_.Texts = t.bridge;
    // The hands' own messages name them too.
    for (std::size_t seat = 0; seat < 4; ++seat) state_.Hands[seat].SeatName = t.bridge.seatNames[seat];
    state_.FileMessages = t.files;
    state_.ParMessages = t.par;
    state_.Gathering.MoreText = t.gatheredMore;
    state_.Gathering.Texts = t.messages;
    state_.WindowTexts = t.window;
    state_.RunMessages = t.run;
    if (state_.BridgeINI) state_.BridgeINI->Texts = t.files;
    biddingResults_->Analysis().Texts = t.bidding;
    invite_->Invite().Texts = t.invite;
    invite_->Accept().Texts = t.invite;
    fileCommands_->Texts = t.commands;
    for (TBidBox* box : {leads_->leadBox(), bidding_->aBox(), bidding_->bBox()}) box->SetTexts(state_.Texts, t.noTrump);
    for (TBridgeGrid* grid : findChildren<TBridgeGrid*>()) grid->NoTrumpText = t.noTrump;
    for (TBridgeLab* label : findChildren<TBridgeLab*>()) label->NoTrumpText = t.noTrump;
    for (TPanelButton* button : findChildren<TPanelButton*>()) button->NoTrumpText = t.noTrump;

    // The closing figures of the last run, where they are still shown.
    if (state_.Run.EndFigures) {
        const EndSimFigures figures = ComputeEndSim(*state_.Run.EndFigures, state_.RunMessages);
        const auto rewrite = [](QLabel* label, const std::optional<std::string>& text) {
            if (text && !label->isHidden()) label->setText(QString::fromStdString(*text));
        };
        rewrite(runOptions_->filterLabel(), figures.filterText);
        rewrite(runOptions_->timeLabel(), figures.timeText);
        rewrite(runOptions_->playTimeLabel(), figures.playTimeText);
    }

    // The declarer choices of the trick tables show North.
    const QStringList seatNames = qtList(state_.Texts.seatNames);
    setItemTexts(choiceItems(bidding_, "DeclarerGroup"), seatNames);
    setItemTexts(choiceItems(bidding_, "DeclarerGroupTot"), seatNames);
    bidding_->setDeclarer(BiddingPages::MadeExactly, North);
    bidding_->setDeclarer(BiddingPages::MadeAtLeast, North);

    // The seat buttons and the "X if -2" labels.
    for (int seat = North; seat <= West; ++seat) {
        hands_[static_cast<std::size_t>(seat)]->setSeatName(seatNames[seat]);
        // The hand's line of what is wrong with it, in the new words.
        CheckCardCount(seat, false);
    }

    // Grid titles.
    for (auto page : {BiddingPages::MadeExactly, BiddingPages::MadeAtLeast}) bidding_->grid(page)->SetCells(0, 0, t.tricks);
    leads_->leadGrid()->SetTexts(t.leads, t.setPct, t.tricks, t.resultsAfter);

    // Vulnerability and dealer.
    runOptions_->setTexts(t.vulItems, seatNames);

    // The program types.
    {
        const QSignalBlocker block(tabControl_);
        tabControl_->setTabText(OpeningLeads, QString::fromStdString(state_.WindowTexts.openingLeads));
        tabControl_->setTabText(BiddingDecisions, QString::fromStdString(state_.WindowTexts.biddingDecisions));
        tabControl_->setCurrentIndex(o.PgmType == BiddingDecisions ? BiddingDecisions : OpeningLeads);
    }
    programTitle_->setText(tabControl_->tabText(tabControl_->currentIndex()));

    // The slam page's queen choice: "No".
    const QList<QRadioButton*> queen = choiceItems(bidding_, "QueenNeed");
    setItemTexts(queen, {t.no, t.yes});
    if (!queen.isEmpty()) queen.front()->setChecked(true);

    // The try-suit adjustment below must not rebuild InvTable.
    state_.Run.SkipInvTable = true;

    // The game try, its kinds in their order, and the try suit.
    const QList<QAbstractButton*> kinds = bidding_->gameTry()->buttons();
    for (QAbstractButton* kind : kinds) {
        const int id = bidding_->gameTry()->id(kind);
        if (id >= 0 && id < t.gameTryItems.size()) kind->setText(t.gameTryItems[id]);
    }
    {
        const QSignalBlocker block(bidding_->gameTry());
        invite_->showGameTry(o.GameTry);
    }
    invite_->showTrySuit(o.TrySuit);

    // The Accept page's table data.
    if (QButtonGroup* data = bidding_->dataChoice()) {
        const QSignalBlocker block(data);
        for (int i = 0; i < t.tableDataItems.size(); ++i)
            if (QAbstractButton* b = data->button(i)) b->setText(t.tableDataItems[i]);
        if (QAbstractButton* b = data->button(std::clamp(o.TableData, 0, 3))) b->setChecked(true);
    }

    // The window's caption, vulnerability, dealer, "X if -2" and the
    // Brute Force check mark show the options again, since the controls
    // were given their new words above. Once a run has made figures, the
    // Accept page keeps its state: neither the options nor the invite
    // figures it is made of changed, so it need not wait, greyed out, for
    // another invite pass.
    const bool acceptCurrent = bidding_->tab()->isTabEnabled(BiddingPages::Accept);
    applyOptionsToControls();
    if (state_.Run.DealCount > 0) bidding_->setAcceptEnabled(acceptCurrent);

    // The contract boxes show their contracts in the new words; the
    // contracts themselves stay, so nothing may take this for a new choice.
    for (TBidBox* box : {bidding_->aBox(), bidding_->bBox()}) {
        const QSignalBlocker block(box);
        box->UpdateContract();
        if (box->isVisible()) box->update();
    }

    // The About box is made again when next opened and then takes the
    // menu's captions; nothing of it is touched here.

    // The Accept caption names the game try in the new words, and the try
    // suit is shown again (InvTable stays, as said above).
    invite_->AdjustTrySuit();
    invite_->RewriteNorthRange();
    // The result pages' own words: the titles of grids without figures are
    // set up again, a filled page is filled again.
    if (state_.Run.DealCount == 0 || state_.Run.ResultsStale)
        biddingResults_->ShowContractTitles();
    else
        TabChange();
    bidding_->grid(BiddingPages::Invite)->FitColumns();
    bidding_->grid(BiddingPages::SlamTry)->FitColumns();
    // A page that says its figures were stopped says it in the new words
    // (the filling above does not reach pages without figures).
    for (int page = BiddingPages::MadeExactly; page <= BiddingPages::SlamTry; ++page) {
        const auto p = static_cast<BiddingPages::Page>(page);
        if (!bidding_->note(p)->text().isEmpty())
            bidding_->setNote(p, QString::fromStdString(biddingResults_->Analysis().Texts.stopped));
    }
}

}  // namespace vm
