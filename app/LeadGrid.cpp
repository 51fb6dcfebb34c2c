/*
 * Fills and formats a three-column grid of leads under a title row: lead, percentage of deals set,
 * and average tricks. ShowLeads starts a run with blank figures, ShowProgress rewrites the figures
 * after each batch and sorts them by tricks, and ClearLeads blanks them. haveFigures_,
 * figuresAside_ and asideRows_ are shared state: ShowForContract uses dataRows and setDataRows to
 * blank the shown rows while another contract is chosen, then restores them. The result label
 * follows the same flags through ShowResultLabel, and column widths are recomputed on every
 * resize.
 */
#include "app/LeadGrid.h"

#include <QLabel>
#include <QResizeEvent>

#include "app/logic/LeadAnalysis.h"
#include "engine/TextUtils.h"
#include "ui/controls/CellSort.h"
#include "ui/controls/StringTables.h"

namespace vm {

namespace {

// Alignments of the cell formatting: centred, and right or left inside a
// centred block as wide as the widest data text.
constexpr int kCentred = 2;
constexpr int kRightInBlock = 3;
constexpr int kLeftInBlock = 4;

}  // namespace

LeadGrid::LeadGrid(QWidget* parent) : TBridgeGrid(parent) {
    setObjectName(QStringLiteral("LeadGrid"));
    SetColCount(3);
    SetFixedRows(1);
    // One title row and thirteen lead rows.
    SetRowCount(14);
    // Thirteen leads and the title in the room the window has for them; a
    // window too low for them scrolls the results instead.
    SetDefaultRowHeight(fontMetrics().height() + 6);
    // With a font 16 pixels high, each row is 22 pixels, so the grid needs 308 pixels plus the
    // frame on both sides.
    setMinimumHeight(14 * (fontMetrics().height() + 6) + 2 * frameWidth());
    SetCells(0, 0, tr("Lead"));
    SetCells(1, 0, tr("Pct"));
    SetCells(2, 0, bridgeconst::tr("Tricks"));
    Sortable = true;
    SortKind = SortNumber5;
    Color = QColor(238, 238, 208);
    // The grid's callbacks are routed to the member handlers below, which do the formatting and
    // sorting.
    OnGetCellFormat = [this](TBridgeGrid& sender, int col, int row, CellState state, TFormatOptions& format) {
        LeadGridGetCellFormat(sender, col, row, state, format);
    };
    OnHeaderClick = [this](TBridgeGrid& sender, int col) { LeadGridHeaderClick(sender, col); };
}

void LeadGrid::SetTexts(const QString& leads, const QString& setPct, const QString& tricks,
                        const QString& resultsAfter) {
    SetCells(0, 0, leads);
    SetCells(1, 0, setPct);
    SetCells(2, 0, tricks);
    resultsAfter_ = resultsAfter;
    // The label text changes here only while figures are shown under their own contract; in any
    // other state ShowResultLabel sets it when the figures come back.
    if (resultLab_ != nullptr && haveFigures_ && !figuresAside_) resultLab_->setText(ResultsAfterText(figuresDeals_));
}

void LeadGrid::ShowLeads(const std::vector<std::string>& leadList) {
    haveFigures_ = false;
    figuresAside_ = false;
    asideRows_.clear();
    // Growing to fifteen rows first lets the loop blank rows 1 to 14 whatever the grid held
    // before, so no old figures survive under a shorter list; the count then shrinks to one row
    // per lead plus the title.
    SetRowCount(15);
    for (int row = 1; row < RowCount(); ++row)
        for (int col = 0; col < 3; ++col) SetCells(col, row, QString());
    for (std::size_t i = 0; i < leadList.size(); ++i)
        SetCells(0, static_cast<int>(i) + 1, QString::fromStdString(leadList[i]));
    SetRowCount(static_cast<int>(leadList.size()) + 1);
    CalcColumnWidths();
    viewport()->update();
}

QString LeadGrid::ResultsAfterText(int deals) const {
    QString text = resultsAfter_;
    // The deal count replaces "%.0n", formatted with no decimals.
    return text.replace(QStringLiteral("%.0n"), QString::fromStdString(FormatNumber(deals, 0)));
}

void LeadGrid::ShowProgress(const LeadAnalysis& analysis) {
    haveFigures_ = true;
    figuresAside_ = false;
    asideRows_.clear();
    // ShowForContract compares against this contract, and the label reports this deal count.
    figuresLevel_ = analysis.Setup().level;
    figuresStrain_ = analysis.Setup().strain;
    figuresDeals_ = analysis.SolvedDeals();
    if (resultLab_ != nullptr) {
        resultLab_->setText(ResultsAfterText(figuresDeals_));
        resultLab_->show();
    }
    const int n = analysis.LeadCount();
    SetRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        // Rows are written in the analysis's lead order, row i+1 for lead i, and only reordered by
        // the sort below.
        SetCells(0, i + 1, QString::fromStdString(analysis.LeadList()[static_cast<std::size_t>(i)]));
        SetCells(1, i + 1, QString::fromStdString(analysis.SetPercentText(i)));
        SetCells(2, i + 1, QString::fromStdString(analysis.AverageTricksText(i)));
    }
    CalcColumnWidths();
    // Figures sort as numbers even after the lead column was sorted as text:
    // as text, an average of 10.00 would come below 4.01.
    SortKind = SortNumber5;
    // Column 2 holds the average tricks; the sort mark is drawn on it.
    FormatOptions.SortMarkColumn = 2;
    SortDescending = 1;
    SortByColumn(2);
}

void LeadGrid::ClearLeads(int rows) {
    haveFigures_ = false;
    figuresAside_ = false;
    asideRows_.clear();
    if (resultLab_ != nullptr) resultLab_->hide();
    // Starts below the fixed title row, so the titles stay.
    for (int row = FixedRows(); row < RowCount(); ++row)
        for (int col = 0; col < 3; ++col) SetCells(col, row, QString());
    SetRowCount(rows);
}

// Copies the three texts of each row below the title, in the order they are shown now.
LeadGrid::Rows LeadGrid::dataRows() const {
    Rows rows;
    for (int row = FixedRows(); row < RowCount(); ++row)
        rows.push_back({Cells(0, row), Cells(1, row), Cells(2, row)});
    return rows;
}

void LeadGrid::setDataRows(const Rows& rows) {
    // The row count becomes exactly the title plus the given rows; an empty list leaves only the
    // title.
    SetRowCount(FixedRows() + static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int col = 0; col < 3; ++col)
            SetCells(col, FixedRows() + static_cast<int>(i), rows[i][static_cast<std::size_t>(col)]);
    viewport()->update();
}

void LeadGrid::ShowForContract(int level, int strain) {
    // Without figures there is nothing to hide or restore.
    if (!haveFigures_) return;
    // The figures count as theirs only when both level and strain match.
    const bool theirs = level == figuresLevel_ && strain == figuresStrain_;
    if (theirs && figuresAside_) {
        figuresAside_ = false;
        // Restores the rows in the order they were saved, so the user's sort survives.
        setDataRows(asideRows_);
        asideRows_.clear();
    } else if (!theirs && !figuresAside_) {
        // The rows as shown, in the order the user may have sorted them.
        asideRows_ = dataRows();
        figuresAside_ = true;
        // Blank rows, as many as the saved ones, keep the grid the same height.
        Rows empty(asideRows_.size());
        setDataRows(empty);
    }
    ShowResultLabel();
}

void LeadGrid::ShowResultLabel() {
    if (resultLab_ == nullptr) return;
    // The label is hidden before any figures exist and while the figures are put aside.
    if (!haveFigures_ || figuresAside_) {
        resultLab_->hide();
        return;
    }
    resultLab_->setText(ResultsAfterText(figuresDeals_));
    resultLab_->show();
}

void LeadGrid::SetGridWidth(int width) {
    // 4/190 of the width stays free for the frame.
    static constexpr int kShares[3] = {60, 65, 61};
    for (int col = 0; col < 3; ++col)
        setColumnWidth(col, static_cast<int>(RoundToDigits(0, width / 190.0 * kShares[col])));
    CalcColumnWidths();
}

void LeadGrid::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first; the widths then follow the new width.
    TBridgeGrid::resizeEvent(event);
    SetGridWidth(width());
}

void LeadGrid::LeadGridGetCellFormat(TBridgeGrid&, int col, int row, CellState, TFormatOptions& format) {
    if (row == 0) {
        format.Font.setBold(true);
        format.Alignment = kCentred;
    } else {
        // Lead names go on the left of their block and figures on the right.
        format.Alignment = col == 0 ? kLeftInBlock : kRightInBlock;
    }
}

// The flag is flipped here and again by the sort, so every title click
// sorts its column best (highest) first.
void LeadGrid::LeadGridHeaderClick(TBridgeGrid&, int col) {
    SortDescending = 1 - SortDescending;
    // The lead column sorts as leads; both figure columns sort as numbers.
    SortKind = col == 0 ? SortLead : SortNumber5;
    FormatOptions.SortMarkColumn = col;
    SortByColumn(col);
    viewport()->update();
}

}  // namespace vm
