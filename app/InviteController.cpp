#include "app/InviteController.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <utility>

#include "app/logic/AppState.h"
#include "app/logic/CommandScope.h"
#include "app/logic/WindowPass.h"
#include "app/BiddingController.h"
#include "app/BiddingPages.h"
#include "app/logic/RunWindow.h"
#include "engine/TextUtils.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/StringTables.h"

namespace vm {

namespace {

constexpr std::uint32_t kBlack = 0;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor FromBGR(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

InviteController::InviteController(AppState& state, RunWindow& window, BiddingController& bidding,
                                   BiddingPages& pages)
    : state_(state), window_(window), bidding_(bidding), pages_(pages),
      invite_(std::make_unique<InviteAnalysis>(state, window)), accept_(std::make_unique<AcceptAnalysis>(state, &window)) {
    bidding_.ShowInvite = [this] { ShowInvite(); };
    bidding_.ShowAccept = [this] { ShowAccept(); };
    bidding_.SetupInviteGrid = [this] { SetupGrid(); };
    bidding_.ShowAcceptTitle = [this] { showAcceptTitles(); };
    bidding_.AfterTabChange = [this] { rememberAcceptText(); };

    TBridgeGrid* inviteGrid = pages_.grid(BiddingPages::Invite);
    inviteGrid->SetColCount(6);
    const QStringList titles{prjconst::tr("Contract"), prjconst::tr("Deals"), prjconst::tr("Pct. Made"),
                             bridgeconst::tr("Tricks"), prjconst::tr("Ave. Score"), prjconst::tr("IMPs vs. XX")};
    for (int c = 0; c < titles.size(); ++c) inviteGrid->SetCells(c, 0, titles[c]);
    inviteGrid->OnGetCellFormat = [this](TBridgeGrid&, int col, int row, CellState, TFormatOptions& format) {
        InviteGridGetCellFormat(col, row, format);
    };
    pages_.grid(BiddingPages::Accept)->OnGetCellFormat =
        [this](TBridgeGrid& grid, int col, int row, CellState, TFormatOptions& format) {
            AcceptGridGetCellFormat(grid, col, row, format);
        };

    connect(pages_.gameTry(), &QButtonGroup::idClicked, this, [this](int kind) { GameTryRGClick(kind); });
    connect(pages_.trySuits(), &QButtonGroup::idClicked, this, [this](int suit) { TrySuitRBClick(suit); });
    connect(pages_.dataChoice(), &QButtonGroup::idClicked, this, [this](int i) { DataRGSelectionChanged(i); });
    connect(pages_.acceptWith(), &QLineEdit::textEdited, this, [this] { AcceptWithChange(); });
    connect(pages_.acceptWith(), &QLineEdit::editingFinished, this, [this] { AcceptWithExit(); });
    pages_.acceptWith()->installEventFilter(this);
    SetupGrid();
}

InviteController::~InviteController() {
    bidding_.ShowInvite = nullptr;
    bidding_.ShowAccept = nullptr;
    bidding_.SetupInviteGrid = nullptr;
    bidding_.ShowAcceptTitle = nullptr;
    bidding_.AfterTabChange = nullptr;
}

bool InviteController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pages_.acceptWith() && event->type() == QEvent::KeyRelease)
        AcceptWithKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
}

InviteSettings InviteController::settings() const {
    InviteSettings s;
    s.contracts = bidding_.Contracts();
    s.xif = bidding_.Xif();
    // The invite figures are those of the Invite page whichever page or
    // command has them worked out: B counts as doubled by "X if -2" there,
    // and the Accept page and the deals file read what this pass stores.
    s.xif.invitePage = true;
    s.vul = state_.CurrentVul;
    s.kind = state_.Opts.GameTry;
    s.trySuit = state_.Opts.TrySuit;
    s.acceptValue = ParseFloat(pages_.acceptWith()->text().toStdString()).value_or(0);
    s.northHasContracts = state_.NorthHasContracts;
    s.resultsStale = state_.Run.ResultsStale;
    s.dealCount = state_.Run.DealCount;
    s.aText = pages_.aBox()->ContractText().toStdString();
    return s;
}

void InviteController::showGameTry(int kind) {
    if (QAbstractButton* b = pages_.gameTry()->button(std::clamp(kind, 0, 4))) b->setChecked(true);
}

void InviteController::showTrySuit(int suit) {
    if (QAbstractButton* b = pages_.trySuits()->button(std::clamp(suit, 0, 3))) b->setChecked(true);
}

void InviteController::AdjustTrySuit() {
    // Nothing may change the deals or the figures under a running pass.
    if (PassUnderWay(state_.Run)) {
        state_.Run.ChangeDuringPass = true;
        return;
    }
    state_.Run.AnalysedStamp.clear();
    const int kind = std::max(0, pages_.gameTry()->checkedId());
    state_.Opts.GameTry = kind;
    pages_.acceptLabel()->setText(Q(AcceptCaption(kind, invite_->Texts)));
    const bool suitKind = (kind == gtShortSuit || kind == gtLongSuit) && !state_.NorthHasContracts;
    pages_.trySuitBox()->setEnabled(suitKind);
    showTrySuit(state_.Opts.TrySuit);
    if (state_.BridgeINI && state_.BridgeINI->IsOpen() && !state_.Run.SkipInvTable) {
        invite_->BuildInvTable();
        ShowTPValue(true);
    }
}

void InviteController::SetupGrid() {
    TBridgeGrid* grid = pages_.grid(BiddingPages::Invite);
    grid->SetRowCount(15);
    ResetCellColours(state_.CellColours, grid->ColCount(), grid->RowCount(), BiddingController::kInfoBackground);
    grid->SetRowCount(7);
    grid->ClearDataRows();
    fillInviteGrid(SetupInviteGrid(settings(), state_.Conditions[North], invite_->Texts), false);
    pages_.gameTryBox()->setVisible(!state_.NorthHasContracts);
}

void InviteController::fillInviteGrid(const InviteTable& table, bool figures) {
    TBridgeGrid* grid = pages_.grid(BiddingPages::Invite);
    grid->SetRowCount(static_cast<int>(table.titles.size()) + 1);
    grid->SetCells(5, 0, Q(table.impsTitle));
    for (std::size_t r = 0; r < table.titles.size(); ++r) {
        grid->SetCells(0, static_cast<int>(r) + 1, Q(table.titles[r]));
        for (std::size_t c = 0; c < 5; ++c)
            grid->SetCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1,
                           figures ? Q(table.cells[r][c]) : QString());
    }
    grid->FitColumns();
}

void InviteController::ShowTPValue(bool reset) {
    QLabel* result = pages_.resultLabel();
    QLineEdit* acceptWith = pages_.acceptWith();
    result->clear();
    // The value the user typed stays: the figures shown were computed with it.
    const bool keep = !reset && ParseFloat(acceptWith->text().toStdString()).has_value();
    if (!keep) acceptWith->clear();
    TPValue value;
    const int kind = state_.Opts.GameTry;
    if (invite_->TPValueFor(kind, state_.Opts.TrySuit, pages_.acceptLabel()->text().toStdString(), value)) {
        window_.showLabel(RunLabel::Result, value.rangeText, kBlack);
        shownRange_ = value.range;
        if (!keep) acceptWith->setText(Q(value.acceptText));
    }
    const bool enabled = !state_.NorthHasContracts;
    acceptWith->setEnabled(enabled);
    pages_.acceptWithBox()->setEnabled(enabled);
}

void InviteController::RewriteNorthRange() {
    QLabel* label = pages_.resultLabel();
    if (!shownRange_ || label->isHidden()) return;
    label->setText(Q(NorthRangeText(*shownRange_, pages_.acceptLabel()->text().toStdString(), invite_->Texts)));
}

void InviteController::ShowInvite() {
    RunState& run = state_.Run;
    const std::string created = bidding_.Analysis().ReadCreatedStamp();
    if (created == run.AnalysedStamp && bidding_.InviteInBackground) return;
    const auto choices = [](const InviteSettings& s) {
        return std::to_string(s.kind) + "," + std::to_string(s.trySuit) + "," + FormatFixed(s.acceptValue, 6) + "," +
               std::to_string(s.northHasContracts) + "," + std::to_string(s.resultsStale);
    };
    const std::string key = bidding_.FiguresKey(choices(settings()));
    // The stored invite figures are current and the Game columns are still
    // the pass's: the grid shows what a new pass would give.
    if (bidding_.ReuseShownFigures && created == run.AnalysedStamp && run.GameColumnsHoldInvite && key == inviteKey_)
        return;
    inviteKey_.clear();
    TBridgeGrid* grid = pages_.grid(BiddingPages::Invite);
    grid->setVisible(!bidding_.InviteInBackground);
    SetupGrid();
    inviteStopped_ = false;
    // A pass over stale results (a deals file's) brings no figures to the
    // page: what its note says of them stays.
    if (!run.ResultsStale) pages_.setNote(BiddingPages::Invite, QString());
    if (run.DealCount <= 0) return;
    // A database opened without North's figures (a deal file saved as SQL
    // holds none) gets them first: the pass works from them.
    // Esc while they are worked out stops the pass before its first deal.
    InviteTable table;
    const bool built = invite_->InvTableExists() || invite_->BuildInvTable();
    if (!built && !run.EscPressed) return;
    const InviteSettings used = settings();
    if (built) {
        ShowTPValue(false);
        table = invite_->ShowInvite(used);
    } else {
        table.stopped = true;
    }
    if (table.stopped || !table.filled) {
        // The page says why it stays empty.
        inviteStopped_ = table.stopped;
        if (table.stopped) pages_.setNote(BiddingPages::Invite, Q(invite_->Texts.stopped));
        window_.hideProgress();
        window_.hideLabel(RunLabel::Action);
        return;
    }
    fillInviteGrid(table, !run.ResultsStale);
    inviteKey_ = bidding_.FiguresKey(choices(used));
    pages_.setAcceptEnabled(true);
    window_.hideProgress();
    window_.hideLabel(RunLabel::Action);
}

void InviteController::ShowAccept() {
    TBridgeGrid* grid = pages_.grid(BiddingPages::Accept);
    ResetCellColours(state_.CellColours, grid->ColCount(), grid->RowCount(), BiddingController::kInfoBackground);
    // Figures that cannot be worked out now leave an empty grid: the cells
    // of another view or of a former run must not stand under this view's
    // name.
    const auto showNothing = [&] {
        grid->ClearDataRows();
        markedRow_ = -1;
        pages_.optVal()->clear();
        showAcceptTitles();
        grid->viewport()->update();
    };
    pages_.setNote(BiddingPages::Accept, QString());
    if (state_.Run.DealCount <= 0) {
        showNothing();
        return;
    }
    // The figures this page reads were not worked out to the end.
    if (inviteStopped_) {
        showNothing();
        pages_.setNote(BiddingPages::Accept, Q(invite_->Texts.stopped));
        return;
    }
    AcceptSettings s;
    s.kind = state_.Opts.GameTry;
    s.data = std::max(0, pages_.dataChoice()->checkedId());
    s.dealCount = state_.Run.DealCount;
    s.bText = pages_.bBox()->ContractText().toStdString();
    s.caption = pages_.acceptLabel()->text().toStdString();
    accept_->Texts = invite_->Texts;
    const AcceptGridData g = accept_->ShowAccept(s);
    if (!g.filled) {
        showNothing();
        if (accept_->Stopped()) pages_.setNote(BiddingPages::Accept, Q(invite_->Texts.stopped));
        return;
    }
    grid->ClearDataRows();
    grid->SetColCount(static_cast<int>(g.columnTitles.size()));
    grid->SetRowCount(static_cast<int>(g.rows.size()) + 1);
    for (std::size_t c = 0; c < g.columnTitles.size(); ++c) grid->SetCells(static_cast<int>(c), 0, Q(g.columnTitles[c]));
    for (std::size_t r = 0; r < g.rows.size(); ++r)
        for (std::size_t c = 0; c < g.rows[r].size(); ++c)
            grid->SetCells(static_cast<int>(c), static_cast<int>(r) + 1, Q(g.rows[r][c]));
    acceptValue_ = g.acceptValue;
    markedRow_ = g.markedRow;
    pages_.titleLeft()->setText(Q(g.titleLeft));
    pages_.titleRight()->setText(Q(g.titleRight));
    pages_.optVal()->setText(Q(g.optText));
    window_.showLabel(RunLabel::Result, g.resultText, kBlack);
    shownRange_ = g.range;
    grid->FitColumns();
    // Over columns 0 and 1, and never narrower than its own text.
    const int left = grid->columnWidth(0) + (grid->ColCount() > 1 ? grid->columnWidth(1) : 0) + 2;
    const QFontMetrics fm(pages_.titleLeft()->font());
    pages_.titleLeft()->setFixedWidth(std::max(left, fm.horizontalAdvance(pages_.titleLeft()->text()) + 4));
    grid->viewport()->update();
}

void InviteController::showAcceptTitles() {
    TBridgeGrid* grid = pages_.grid(BiddingPages::Accept);
    grid->SetCells(0, 0, Q(AcceptColumnTitle(pages_.bBox()->ContractText().toStdString(), invite_->Texts)));
}

void InviteController::GameTryRGClick(int kind) {
    // Nothing may change the deals or the figures under a running pass or
    // run (dealing, saving): the click takes effect when it has ended
    // (ReplayHeldClicks).
    if (CommandsHeld(state_.Run)) {
        heldGameTry_ = kind;
        return;
    }
    // North's figures and the pages after them: one Esc stops all.
    const CommandScope command(state_.Run);
    AdjustTrySuit();
    pages_.setAcceptEnabled(false);
    bidding_.TabChange();
}

void InviteController::TrySuitRBClick(int suit) {
    // Nothing may change the deals or the figures under a running pass: the
    // click takes effect when the pass has ended.
    if (CommandsHeld(state_.Run)) {
        heldTrySuit_ = suit & 3;
        return;
    }
    state_.Opts.TrySuit = suit & 3;
    state_.Run.AnalysedStamp.clear();
    pages_.setAcceptEnabled(false);
    bidding_.TabChange();
}

bool InviteController::HasHeldClicks() const {
    return heldGameTry_.has_value() || heldTrySuit_.has_value() || heldAcceptExit_;
}

void InviteController::ReplayHeldClicks() {
    if (CommandsHeld(state_.Run) || !HasHeldClicks()) return;
    const std::optional<int> gameTry = std::exchange(heldGameTry_, std::nullopt);
    const std::optional<int> trySuit = std::exchange(heldTrySuit_, std::nullopt);
    const bool acceptExit = std::exchange(heldAcceptExit_, false);
    // The controls show what the user clicked last; the clicks come in the
    // order that leaves every option as the controls show it.
    if (trySuit) {
        if (gameTry)
            state_.Opts.TrySuit = *trySuit;
        else
            TrySuitRBClick(*trySuit);
    }
    // A new kind of game try sets its own accept value.
    if (gameTry)
        GameTryRGClick(*gameTry);
    else if (acceptExit)
        AcceptWithExit();
}

void InviteController::DataRGSelectionChanged(int index) {
    // The page's choice clicks reach the window's page switch, which refills.
    state_.Opts.TableData = std::clamp(index, 0, 3);
}

void InviteController::AcceptWithChange() {
    QLineEdit* edit = pages_.acceptWith();
    const std::string text = edit->text().toStdString();
    const std::optional<double> v = ParseFloat(text);
    if (!text.empty() && v && *v < 0) {
        edit->clear();
        state_.Messages.show(invite_->Texts.illegalvalue);
    }
}

void InviteController::AcceptWithExit() {
    // Nothing may change the deals or the figures under a running pass: the
    // value typed is taken when the pass has ended.
    if (CommandsHeld(state_.Run)) {
        heldAcceptExit_ = true;
        return;
    }
    // The invite pass and the page shown after it: one Esc stops both.
    const CommandScope command(state_.Run);
    if (pages_.acceptWith()->text().toStdString() == rememberedText_) return;
    state_.Run.AnalysedStamp.clear();
    pages_.setAcceptEnabled(false);
    QTabWidget* tab = pages_.tab();
    const int page = tab->currentIndex();
    if (page != BiddingPages::Invite) {
        bidding_.InviteInBackground = true;
        {
            const QSignalBlocker block(tab);
            tab->setCurrentIndex(BiddingPages::Invite);
            bidding_.TabChange();
            tab->setCurrentIndex(page);
        }
        bidding_.InviteInBackground = false;
    }
    bidding_.TabChange();
}

void InviteController::AcceptWithKeyUp(int key) {
    // Esc here leaves the entry; it stops nothing, as no command is at work.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) AcceptWithExit();
}

void InviteController::rememberAcceptText() { rememberedText_ = pages_.acceptWith()->text().toStdString(); }

void InviteController::InviteGridGetCellFormat(int col, int row, TFormatOptions& format) {
    if (row == 0) {
        format.Alignment = 2;
        format.Font.setBold(true);
    } else if (col == 0) {
        format.Alignment = 0;
        format.Font.setBold(true);
    } else {
        format.Alignment = 3;
        if (col == 5 && row == 2) format.Background = FromBGR(kInviteCell);
    }
}

void InviteController::AcceptGridGetCellFormat(TBridgeGrid& grid, int col, int row, TFormatOptions& format) {
    if (row == 0) {
        format.Font.setBold(true);
    } else if (col == 0) {
        format.Alignment = 2;
        format.Font.setBold(true);
    } else {
        const int last = grid.ColCount() - 1;
        format.Alignment = 3;
        format.Font.setBold(col == last);
        const int data = pages_.dataChoice()->checkedId();
        if (col == 1 || data == adDeals) format.TextKind = 2;
        if (data == adIMPs && col == last && row == markedRow_ && !grid.Cells(col, row).isEmpty())
            format.Background = Qt::white;
    }
}

}  // namespace vm
