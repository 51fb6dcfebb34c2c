#include "app/BiddingController.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTabWidget>

#include "app/logic/AppState.h"
#include "app/logic/CommandScope.h"
#include "app/logic/WindowPass.h"
#include "app/BiddingPages.h"
#include "app/logic/RunController.h"
#include "app/logic/RunWindow.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/SuitText.h"
#include "ui/controls/StringTables.h"

namespace vm {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0;

QColor FromBGR(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

void SetFontSize(TFormatOptions& format, int points, bool bold) {
    format.Font.setPointSize(points);
    format.Font.setBold(bold);
}

void SetTitles(TBridgeGrid* grid, const QStringList& titles, int rows) {
    grid->SetColCount(static_cast<int>(titles.size()));
    grid->SetRowCount(rows);
    for (int c = 0; c < titles.size(); ++c) grid->SetCells(c, 0, titles[c]);
}

}  // namespace

BiddingController::BiddingController(AppState& state, RunWindow& window, RunController& run, BiddingPages& pages)
    : state_(state), window_(window), run_(run), pages_(pages),
      analysis_(std::make_unique<BiddingAnalysis>(state, window)) {
    setupGrids();
}

BiddingController::~BiddingController() = default;

void BiddingController::setupGrids() {
    const QStringList trickTitles{bridgeconst::tr("Tricks"), QStringLiteral("!C"), QStringLiteral("!D"),
                                  QStringLiteral("!H"),     QStringLiteral("!S"), QStringLiteral("!N")};
    for (auto page : {BiddingPages::MadeExactly, BiddingPages::MadeAtLeast}) {
        TBridgeGrid* grid = pages_.grid(page);
        SetTitles(grid, trickTitles, 15);
        grid->OnGetCellFormat = [this](TBridgeGrid& g, int col, int row, CellState, TFormatOptions& format) {
            BidGridGetCellFormat(g, col, row, format);
        };
    }
    TBridgeGrid* sac = pages_.grid(BiddingPages::CompareBids);
    SetTitles(sac,
              {prjconst::tr("Contract"), prjconst::tr("Pct. Made"), prjconst::tr("N-S Ave. Score"),
               prjconst::tr("IMPs vs. XX"), prjconst::tr("IMPs vs. Par")},
              6);
    sac->OnGetCellFormat = [](TBridgeGrid&, int col, int row, CellState, TFormatOptions& format) {
        if (row > 0 && col > 0) {
            format.Alignment = 3;
            format.Font.setBold(false);
        }
    };
    TBridgeGrid* slam = pages_.grid(BiddingPages::SlamTry);
    SetTitles(slam,
              {prjconst::tr("Contract"), prjconst::tr("Deals"), prjconst::tr("Pct. Made"),
               prjconst::tr("Ave. Score"), prjconst::tr("IMPs vs. XX"), prjconst::tr("IMPs Vs. Par")},
              8);
    slam->OnGetCellFormat = [](TBridgeGrid&, int col, int row, CellState, TFormatOptions& format) {
        if (row == 0) {
            format.Font.setBold(true);
            format.Alignment = 2;
        } else if (col == 0) {
            format.Font.setBold(true);
            format.Alignment = 0;
        } else {
            format.Alignment = 3;
        }
    };
}

void BiddingController::BidGridGetCellFormat(TBridgeGrid&, int col, int row, TFormatOptions& format) {
    if (row == 0) {
        SetFontSize(format, col == 0 ? 10 : 12, true);
    } else if (col == 0) {
        format.Alignment = 2;
        SetFontSize(format, 10, true);
    } else {
        if (col < kCellColourSize && row < kCellColourSize)
            format.Background =
                FromBGR(state_.CellColours[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]);
        format.Alignment = 3;
        format.Font.setPointSize(8);
    }
}

AnalysisContracts BiddingController::Contracts() const {
    return {{pages_.aBox()->Code(), pages_.aBox()->Dcl()}, {pages_.bBox()->Code(), pages_.bBox()->Dcl()}};
}

XifContext BiddingController::Xif() const {
    return {pages_.tab()->currentIndex() == BiddingPages::Invite, state_.Opts.XIFDown2, pages_.bBox()->Code()};
}

void BiddingController::AnalyzeBtnClick() {
    // One command from the first pass to the page shown: one Esc stops all.
    const CommandScope command(state_.Run, &state_.StopWatch);
    // The double-dummy pass may give deals their tables: nothing shown
    // before counts as computed from these deals.
    compareKey_.clear();
    slamKey_.clear();
    const AnalysisContracts contracts = Contracts();
    RunState& run = state_.Run;
    // The invite pass below writes the Game columns of every deal it covers.
    analysis_->GameColumnsFollow = static_cast<bool>(ShowInvite);
    BiddingAnalysis::Outcome outcome;
    {
        // The double-dummy pass lets events run: no run, no second analysis
        // and no closing of the window may happen under it.
        const HeldCommands held(run, window_);
        outcome = analysis_->Analyze(contracts);
    }
    analysis_->GameColumnsFollow = false;
    if (outcome == BiddingAnalysis::Outcome::Refused || outcome == BiddingAnalysis::Outcome::Stopped) {
        window_.hideProgress();
        window_.hideLabel(RunLabel::Action);
        if (outcome == BiddingAnalysis::Outcome::Stopped) {
            // Pages left without figures say why, as after any stopped pass.
            if (run.EscPressed && run.ResultsStale) ShowStopNotes();
            // The time shown is this command's, not the one before it.
            if (run.DealCount > 0) run_.EndSim(true);
        }
        return;
    }
    run.ResultsStale = false;
    // The figures come now: what the notes said of the former ones is past.
    for (int page = BiddingPages::MadeExactly; page <= BiddingPages::SlamTry; ++page)
        pages_.setNote(static_cast<BiddingPages::Page>(page), QString());
    QTabWidget* tab = pages_.tab();
    const int page = tab->currentIndex();
    run.AnalysedStamp.clear();
    if (page != BiddingPages::Invite && ShowInvite) {
        InviteInBackground = true;
        // Compare Bids, filled next, writes the invite pass's Game columns
        // with its own.
        run.CompareFollowsInvite = page == BiddingPages::CompareBids;
        {
            const QSignalBlocker block(tab);
            tab->setCurrentIndex(BiddingPages::Invite);
            TabChange();
            tab->setCurrentIndex(page);
        }
        run.CompareFollowsInvite = false;
        InviteInBackground = false;
    }
    if (page == BiddingPages::Invite) TabChange();
    // Before the page shown writes anything of its own.
    analysis_->SettleOwedGameColumns();
    if (page != BiddingPages::Invite) TabChange();
    analysis_->SettleOwedGameRows();

    window_.hideProgress();
    window_.hideLabel(RunLabel::Action);
    if (run.DealCount > 0) run_.EndSim();

    const int northTrump = state_.Hands[North].EvalTrump;
    const int bStrain = ContractStrain(contracts.b.code);
    if (!state_.NorthHasContracts && bStrain != northTrump) {
        QString text = Q(analysis_->Texts.trumpmismatch);
        text.replace(text.indexOf(QLatin1String("%s")), 2, StrainText(northTrump));
        text.replace(text.indexOf(QLatin1String("%s")), 2, StrainText(bStrain));
        window_.showLabel(RunLabel::Result, text.toStdString(), kWhite);
    } else {
        pages_.resultLabel()->setStyleSheet(QString());
        QPalette pal = pages_.resultLabel()->palette();
        pal.setColor(QPalette::WindowText, FromBGR(kBlack));
        pages_.resultLabel()->setPalette(pal);
    }
}

void BiddingController::TabChange() {
    if (state_.Run.ResultsStale) return;
    // The Accept page runs two passes, and a page filled again after a
    // pass runs more: one Esc stops them all.
    const CommandScope command(state_.Run);
    // A page switched to, or a contract changed, while a pass is running
    // waits for its end: the pass in progress owns the deals.
    if (PassUnderWay(state_.Run)) {
        state_.Run.ChangeDuringPass = true;
        return;
    }
    switch (pages_.tab()->currentIndex()) {
        case BiddingPages::MadeExactly: ShowExactly(); break;
        case BiddingPages::MadeAtLeast: ShowAtLeast(); break;
        case BiddingPages::CompareBids: ShowCompareBids(); break;
        case BiddingPages::Invite:
            if (ShowInvite) ShowInvite();
            break;
        case BiddingPages::Accept:
            if (!pages_.tab()->isTabEnabled(BiddingPages::Accept) && ShowInvite) ShowInvite();
            if (ShowAccept) ShowAccept();
            break;
        default: ShowSlam(); break;
    }
    showLeftOut();
    if (AfterTabChange) AfterTabChange();
    if (state_.Run.ChangeDuringPass) {
        // What the pass computed may no longer be what the controls ask for.
        state_.Run.ChangeDuringPass = false;
        state_.Run.AnalysedStamp.clear();
        TabChange();
    }
}

void BiddingController::showLeftOut() {
    QLabel* label = pages_.leftOutLabel();
    const std::int64_t without = analysis_->DealsWithoutTable();
    if (without <= 0 || state_.Run.DealCount <= 0) {
        label->hide();
        return;
    }
    QString text = Q(analysis_->Texts.leftout);
    text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(without));
    text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(analysis_->DealsRead()));
    label->setText(text);
    label->show();
}

void BiddingController::ShowStopNotes() {
    const QString text = Q(analysis_->Texts.stopped);
    for (int page = BiddingPages::MadeExactly; page <= BiddingPages::SlamTry; ++page)
        pages_.setNote(static_cast<BiddingPages::Page>(page), text);
}

void BiddingController::noteStop(int page, bool filled) {
    const bool stopped = !filled && state_.Run.EscPressed;
    pages_.setNote(static_cast<BiddingPages::Page>(page), stopped ? Q(analysis_->Texts.stopped) : QString());
}

void BiddingController::ShowContractTitles() {
    const AnalysisContracts c = Contracts();
    // The passes without deals give their titles and nothing else; the
    // rows' own titles come with their figures.
    const CompareTable compare = CompareBids(state_, c, 0, Xif(), analysis_->Texts);
    TBridgeGrid* sac = pages_.grid(BiddingPages::CompareBids);
    sac->SetCells(3, 0, Q(compare.impsTitle));
    sac->FitColumns();
    const SlamChoice choice{pages_.keysNeeded(), pages_.queenNeeded()};
    const SlamTable slam =
        SlamTry(state_, c, 0, Xif(), choice, pages_.aBox()->ContractText().toStdString(), analysis_->Texts);
    TBridgeGrid* slamGrid = pages_.grid(BiddingPages::SlamTry);
    slamGrid->SetCells(4, 0, Q(slam.impsTitle));
    slamGrid->FitColumns();
    if (SetupInviteGrid) SetupInviteGrid();
    if (ShowAcceptTitle) ShowAcceptTitle();
}

void BiddingController::ClearAllGrids() {
    compareKey_.clear();
    slamKey_.clear();
    TBridgeGrid* accept = pages_.grid(BiddingPages::Accept);
    ResetCellColours(state_.CellColours, accept->ColCount(), accept->RowCount(), kInfoBackground);
    for (auto page : {BiddingPages::Accept, BiddingPages::MadeExactly, BiddingPages::MadeAtLeast,
                      BiddingPages::CompareBids})
        pages_.grid(page)->ClearDataRows();
    // The optimum found from the former figures is one of them.
    pages_.optVal()->clear();
    // What the notes said of the former figures no longer holds.
    for (auto page : {BiddingPages::MadeExactly, BiddingPages::MadeAtLeast, BiddingPages::CompareBids,
                      BiddingPages::Invite, BiddingPages::Accept, BiddingPages::SlamTry})
        pages_.setNote(page, QString());
    // The emptied grids name the contracts chosen now; the Invite grid is
    // reset to its row titles with them.
    ShowContractTitles();
}

void BiddingController::showBanner(int page) {
    const auto p = static_cast<BiddingPages::Page>(page);
    TBridgeGrid* grid = pages_.grid(p);
    QLabel* banner = pages_.banner(p);
    const QFontMetrics fm(banner->font());
    const QString word = Q(analysis_->Texts.trump);
    const int w = grid->width() - grid->columnWidth(0) - fm.horizontalAdvance(QStringLiteral("<    >")) -
                  fm.horizontalAdvance(word);
    // A dash's width as dashes in a row take it: fonts place glyphs at
    // fractions of a pixel, so one dash alone measures short and a long row
    // of them would run past the grid.
    const double dash = std::max(1.0, fm.horizontalAdvance(QString(100, QLatin1Char('-'))) / 100.0);
    const int n = static_cast<int>((w / 2) / dash) - 5;
    const QString dashes(n >= 0 ? n + 1 : 0, QLatin1Char('-'));
    banner->setIndent(grid->columnWidth(0));
    banner->setText(QStringLiteral(" <") + dashes + QStringLiteral("  ") + word + QStringLiteral("  ") + dashes +
                    QStringLiteral(">"));
}

void BiddingController::showTrickTable(int page, const TrickTable& table, bool atLeast) {
    const auto p = static_cast<BiddingPages::Page>(page);
    TBridgeGrid* grid = pages_.grid(p);
    // Without deals the page shows no figures, not those of a former run.
    grid->ClearDataRows();
    if (atLeast) grid->SetRowCount(15);
    ResetCellColours(state_.CellColours, grid->ColCount(), grid->RowCount(), kInfoBackground);
    for (int t = 0; t < 14; ++t) grid->SetCells(0, t + 1, QString::number(t));
    const bool figures = state_.Run.DealCount > 0;
    if (figures) {
        for (int t = 0; t < 14; ++t)
            for (int s = 0; s < 5; ++s) {
                const auto ts = static_cast<std::size_t>(t), ss = static_cast<std::size_t>(s);
                grid->SetCells(s + 1, t + 1, Q(table.cells[ts][ss]));
                if (table.marked[ts][ss])
                    state_.CellColours[static_cast<std::size_t>(s + 1)][static_cast<std::size_t>(t + 1)] = kMarkedCell;
            }
        grid->setCurrentCell(7, 0);
    }
    // Fitted once, to the texts it shows: the widths depend on nothing else.
    grid->FitColumns();
    showBanner(page);
    if (figures) grid->viewport()->update();
}

void BiddingController::ShowExactly() {
    const AnalysisContracts c = Contracts();
    showTrickTable(BiddingPages::MadeExactly,
                   ExactTable(analysis_->Histogram(), pages_.declarer(BiddingPages::MadeExactly),
                              analysis_->DealsWithTable(), c.a.code, c.b.code),
                   false);
}

void BiddingController::ShowAtLeast() {
    const AnalysisContracts c = Contracts();
    showTrickTable(BiddingPages::MadeAtLeast,
                   AtLeastTable(analysis_->Histogram(), pages_.declarer(BiddingPages::MadeAtLeast),
                                analysis_->DealsWithTable(), c.a.code, c.b.code),
                   true);
}

std::string BiddingController::FiguresKey(const std::string& pageChoices) {
    const AnalysisContracts c = Contracts();
    const XifContext x = Xif();
    return analysis_->ReadCreatedStamp() + "|" + std::to_string(state_.Run.DealCount) + "|" +
           std::to_string(c.a.code) + "," + std::to_string(c.a.declarer) + "|" + std::to_string(c.b.code) + "," +
           std::to_string(c.b.declarer) + "|" + std::to_string(state_.CurrentVul) + "|" +
           std::to_string(x.invitePage) + std::to_string(x.xifDown2) + "|" + pageChoices;
}

void BiddingController::ShowCompareBids() {
    const std::string key = FiguresKey({});
    if (ReuseShownFigures && key == compareKey_) return;
    compareKey_.clear();
    TBridgeGrid* grid = pages_.grid(BiddingPages::CompareBids);
    grid->ClearDataRows();
    const CompareTable table =
        CompareBids(state_, Contracts(), state_.Run.DealCount, Xif(), analysis_->Texts, &window_);
    grid->SetCells(3, 0, Q(table.impsTitle));
    for (std::size_t r = 0; r < 5; ++r) grid->SetCells(0, static_cast<int>(r) + 1, Q(table.titles[r]));
    grid->FitColumns();
    noteStop(BiddingPages::CompareBids, table.filled || state_.Run.DealCount <= 0);
    if (!table.filled) return;
    for (std::size_t r = 0; r < 5; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            grid->SetCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, Q(table.cells[r][c]));
    grid->FitColumns();
    compareKey_ = key;
}

void BiddingController::ShowSlam() {
    TBridgeGrid* grid = pages_.grid(BiddingPages::SlamTry);
    TBridgeGrid* invite = pages_.grid(BiddingPages::Invite);
    ResetCellColours(state_.CellColours, invite->ColCount(), invite->RowCount(), kInfoBackground);
    const SlamChoice choice{pages_.keysNeeded(), pages_.queenNeeded()};
    const std::string aText = pages_.aBox()->ContractText().toStdString();
    const std::string key =
        FiguresKey(std::to_string(choice.keysNeeded) + "," + std::to_string(choice.queenNeeded) + "," + aText);
    if (ReuseShownFigures && key == slamKey_) return;
    slamKey_.clear();
    grid->SetRowCount(15);
    ResetCellColours(state_.CellColours, grid->ColCount(), grid->RowCount(), kInfoBackground);
    grid->SetRowCount(7);
    grid->ClearDataRows();
    const SlamTable table = SlamTry(state_, Contracts(), state_.Run.DealCount, Xif(), choice,
                                    pages_.aBox()->ContractText().toStdString(), analysis_->Texts, &window_);
    grid->SetCells(4, 0, Q(table.impsTitle));
    for (std::size_t r = 0; r < 6; ++r) grid->SetCells(0, static_cast<int>(r) + 1, Q(table.titles[r]));
    grid->FitColumns();
    noteStop(BiddingPages::SlamTry, table.filled || state_.Run.DealCount <= 0);
    if (!table.filled) return;
    for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t c = 0; c < 5; ++c)
            grid->SetCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, Q(table.cells[r][c]));
    grid->FitColumns();
    // Laid out with no width: the figures against par are not shown.
    grid->setColumnWidth(5, 0);
    slamKey_ = key;
}

}  // namespace vm
