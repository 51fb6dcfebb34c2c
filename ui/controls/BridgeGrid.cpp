/*
 * Turns a QTableWidget into a grid whose optional title row lives in the horizontal header, while
 * every cell, title included, is painted by one PaintCell path. Callers address cells by grid row
 * with the title row counted, and cellItem maps that onto header items or onto table rows shifted
 * by fixedRows_. An attached TGridSource supplies the data rows' text and their reordering in
 * place of items. PrepareCellFormat fills the shared FormatOptions for each cell from the default
 * rules and the OnGetCellFormat callback, and painting, sorting, measuring and fitting all go
 * through it, so measured widths match what is drawn.
 */
#include "ui/controls/BridgeGrid.h"

#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/controls/CellDrawing.h"
#include "ui/controls/CellSort.h"
#include "ui/controls/SuitText.h"

namespace vm {

// The title row: drawn like every other cell, and a click on it sorts
// instead of selecting a column.
class BridgeGridHeader : public QHeaderView {
public:
    // Title clicks are handled by this header's own press and release, so Qt's section clicking
    // and highlighting are off; the 1-pixel minimum lets FitColumns set any width.
    explicit BridgeGridHeader(TBridgeGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(1);
    }

protected:
    // Paints through the grid's PaintCell as grid row 0, marked fixed, and marked pushed while the
    // mouse holds it down.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        CellState state = CellStateFlag::Fixed;
        if (logicalIndex == pressed_) state |= CellStateFlag::Pushed;
        grid_->PaintCell(*painter, rect, logicalIndex, 0, state);
    }
    // Only a left press records a section; any other button clears it.
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton ? logicalIndexAt(event->position().toPoint()) : -1;
        viewport()->update();
    }
    // Sorting happens only when the release lands on the section that was pressed, so dragging off
    // a title cancels it.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const int section = pressed_;
        pressed_ = -1;
        viewport()->update();
        if (section >= 0 && logicalIndexAt(event->position().toPoint()) == section) grid_->TitleClick(section);
    }

private:
    TBridgeGrid* grid_;
    int pressed_ = -1;
};

namespace {

// A cell as assistive tools read it: the text as the grid draws it, the
// suit markup read as the symbols and the no-trump word of the language.
class BridgeGridItem : public QTableWidgetItem {
public:
    BridgeGridItem() = default;
    QTableWidgetItem* clone() const override { return new BridgeGridItem(*this); }
    // Only the accessible text is rewritten. Outside a TBridgeGrid, the no-trump word falls back
    // to "NT".
    QVariant data(int role) const override {
        if (role != Qt::AccessibleTextRole) return QTableWidgetItem::data(role);
        const auto* grid = qobject_cast<const TBridgeGrid*>(tableWidget());
        return SuitTextPlain(text(), grid != nullptr ? grid->NoTrumpText : QStringLiteral("NT"));
    }
};

// The widths a fit has measured, by font and text: a table holds the same
// few texts many times over (a trick table's "100.00%" and blank cells, in
// one font across its columns), and each is measured once per fit.
class FitMeasures {
public:
    // Keeps a reference to the no-trump text, so that string must outlive the measures;
    // CalcColumnWidths passes the grid's own field.
    explicit FitMeasures(const QString& noTrumpText) : noTrumpText_(noTrumpText) {}
    int width(const QFont& font, const QString& text) {
        // Fonts are found by linear search, since a fit uses few of them; each font's texts are
        // then looked up by hash.
        auto byFont = std::find_if(fonts_.begin(), fonts_.end(), [&font](const auto& f) { return f.first == font; });
        if (byFont == fonts_.end()) byFont = fonts_.insert(fonts_.end(), {font, {}});
        QHash<QString, int>& widths = byFont->second;
        const auto known = widths.constFind(text);
        if (known != widths.cend()) return *known;
        const int w = MeasureCellText(font, text, noTrumpText_);
        widths.insert(text, w);
        return w;
    }

private:
    const QString& noTrumpText_;
    std::vector<std::pair<QFont, QHash<QString, int>>> fonts_;
};

class BridgeCellDelegate : public QStyledItemDelegate {
public:
    explicit BridgeCellDelegate(TBridgeGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        CellState state;
        if (option.state & QStyle::State_Selected) state |= CellStateFlag::Selected;
        if (option.state & QStyle::State_HasFocus) state |= CellStateFlag::Focused;
        if (option.state & QStyle::State_MouseOver) state |= CellStateFlag::Hot;
        // Table rows are shifted by FixedRows so that PaintCell sees grid rows, where the title is
        // row 0.
        grid_->PaintCell(*painter, option.rect, index.column(), index.row() + grid_->FixedRows(), state);
    }

private:
    TBridgeGrid* grid_;
};

}  // namespace

TBridgeGrid::TBridgeGrid(QWidget* parent) : QTableWidget(parent), header_(new BridgeGridHeader(this)) {
    setHorizontalHeader(header_);
    verticalHeader()->hide();
    // Cells are not edited in place; their text is set through SetCells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the window's next control; the arrow keys
    // move within it.
    setTabKeyNavigation(false);
    setItemDelegate(new BridgeCellDelegate(this));
    setItemPrototype(new BridgeGridItem);
    // The header is as tall as a data row, and SetDefaultRowHeight keeps the two equal.
    header_->setFixedHeight(verticalHeader()->defaultSectionSize());
    FixedColor = palette().color(QPalette::Button);
    FormatOptions.Background = Color;
    FormatOptions.ScrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    PrintOptions.Center = false;
}

TBridgeGrid::~TBridgeGrid() = default;

void TBridgeGrid::SetDefaultRowHeight(int height) {
    // The minimum section size is lowered first, since rows are not set below it; each existing
    // row and the header then take the new height.
    verticalHeader()->setMinimumSectionSize(std::min(height, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < rowCount(); ++row) setRowHeight(row, height);
    header_->setFixedHeight(height);
}

// Counts the title row as well, so a title and 5 table rows give 6.
int TBridgeGrid::RowCount() const { return rowCount() + fixedRows_; }

void TBridgeGrid::SetRowCount(int rows) { setRowCount(std::max(0, rows - fixedRows_)); }

void TBridgeGrid::SetColCount(int cols) { setColumnCount(std::max(0, cols)); }

// At most one fixed row exists. Dropping it moves each header item into a new table row 0; adding
// it takes row 0's items into the header and removes that row. Either way the total row count is
// kept, and it is never less than the fixed rows.
void TBridgeGrid::SetFixedRows(int rows) {
    rows = std::clamp(rows, 0, 1);
    if (rows == fixedRows_) return;
    const int total = RowCount();
    if (rows == 0) {
        // The title row becomes the first data row.
        insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* title = takeHorizontalHeaderItem(c);
            setItem(0, c, title ? title : new BridgeGridItem());
        }
        header_->hide();
    } else {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* first = rowCount() > 0 ? takeItem(0, c) : nullptr;
            setHorizontalHeaderItem(c, first ? first : new BridgeGridItem());
        }
        if (rowCount() > 0) removeRow(0);
        header_->show();
    }
    fixedRows_ = rows;
    SetRowCount(std::max(total, rows));
}

// While the title row is on, grid row 0 maps to the header item; other rows map to the table row
// minus fixedRows_. Out-of-range cells give null, and create makes a missing item so that SetCells
// can write any cell in range.
QTableWidgetItem* TBridgeGrid::cellItem(int col, int row, bool create) const {
    if (col < 0 || col >= columnCount() || row < 0 || row >= RowCount()) return nullptr;
    auto* self = const_cast<TBridgeGrid*>(this);
    if (row < fixedRows_) {
        QTableWidgetItem* it = horizontalHeaderItem(col);
        if (!it && create) {
            it = new BridgeGridItem();
            self->setHorizontalHeaderItem(col, it);
        }
        return it;
    }
    QTableWidgetItem* it = item(row - fixedRows_, col);
    if (!it && create) {
        it = new BridgeGridItem();
        self->setItem(row - fixedRows_, col, it);
    }
    return it;
}

void TBridgeGrid::SetSource(TGridSource* source) {
    // Items are cleared only when a source is attached where none was before.
    if (source_ == nullptr) {
        // Items of the rows the source takes over would only hide behind it.
        clearContents();
    }
    source_ = source;
    // The row count follows the source's data rows, plus the title row.
    SetRowCount(fixedRows_ + (source_ ? source_->DataRows() : 0));
    viewport()->update();
}

QString TBridgeGrid::Cells(int col, int row) const {
    // Data rows under a source read from it, and out-of-range cells read as empty; the title row,
    // and every row of a grid without a source, read items.
    if (source_ && row >= fixedRows_) {
        if (col < 0 || col >= columnCount() || row >= RowCount()) return QString();
        return source_->Text(col, row - fixedRows_);
    }
    const QTableWidgetItem* it = cellItem(col, row, false);
    return it ? it->text() : QString();
}

void TBridgeGrid::SetCells(int col, int row, const QString& text) {
    if (QTableWidgetItem* it = cellItem(col, row, true)) it->setText(text);
}

void TBridgeGrid::SetVerticalLines(bool on) { setShowGrid(on); }

bool TBridgeGrid::HasVerticalScrollBar() const { return verticalScrollBar()->isVisibleTo(this); }

// Alternate colour, layout and alignment are reset before each cell so that one cell's settings
// don't carry into the next. For cells in range, the default rules and then OnGetCellFormat may
// change them.
void TBridgeGrid::PrepareCellFormat(int col, int row, CellState state) {
    FormatOptions.AlternateColor = AlternateColor;
    FormatOptions.Layout = 2;
    FormatOptions.Alignment = 0;
    if (col < ColCount() && row < RowCount()) {
        DefaultCellFormat(FormatOptions, *this, col, row);
        if (OnGetCellFormat) OnGetCellFormat(*this, col, row, state, FormatOptions);
    }
}

void TBridgeGrid::PaintCell(QPainter& painter, const QRect& cellRect, int col, int row, CellState state) {
    int textAlignment = 0;
    if (col >= 0 && static_cast<std::size_t>(col) < Columns.size())
        textAlignment = Columns[static_cast<std::size_t>(col)].TextAlignment;
    // Text inset: alignment 0 gets 3 pixels on the left, alignment 1 gets 4 on the right, and any
    // other alignment gets 3 on the right. A 100-pixel cell with alignment 0 leaves text 94 wide.
    const QRect R = cellRect.adjusted(textAlignment == 0 ? 3 : 0, 0, textAlignment == 1 ? -4 : -3, 0);
    FormatOptions.ScrollBarVisible = HasVerticalScrollBar();
    // A pressed title skips the format path and shows its plain text on the mid colour, clipped to
    // the cell.
    if (state.testFlag(CellStateFlag::Pushed)) {
        // A title being pressed shows its plain text.
        painter.save();
        painter.setClipRect(cellRect);
        painter.fillRect(cellRect, palette().color(QPalette::Mid));
        painter.setPen(FontColor);
        painter.setFont(font());
        painter.drawText(R, Qt::AlignLeft | Qt::AlignVCenter, Cells(col, row));
        painter.restore();
        return;
    }
    // Cells too small for the inset, or past the last row, are left unpainted.
    if (R.width() > 0 && R.height() > 0 && row < RowCount()) {
        PrepareCellFormat(col, row, state);
        DrawFormattedCell(painter, col, row, FormatOptions, Cells(col, row), state, cellRect, R, NoTrumpText);
    }
}

void TBridgeGrid::TitleClick(int col) {
    // Nothing happens unless Sortable is on. An OnHeaderClick handler replaces the default sort of
    // all data rows.
    if (!Sortable) return;
    if (OnHeaderClick)
        OnHeaderClick(*this, col);
    else
        SortByColumn(col, -1, 0);
}

// With fromRow -1, every table row is sorted. Otherwise fromRow and toRow are grid rows, title
// included, turned into table rows and kept inside the table: with a title row, SortByColumn(2, 1,
// 5) sorts table rows 0 to 4.
void TBridgeGrid::SortByColumn(int col, int fromRow, int toRow) {
    if (col < 0 || col >= ColCount()) return;
    SortColumn = col;
    if (OnBeginSort) OnBeginSort(*this, col);
    // Table rows (without the title row) to sort.
    int first = 0, last = rowCount() - 1;
    if (fromRow != -1) {
        first = std::max(fromRow - fixedRows_, 0);
        last = std::min(toRow - fixedRows_, last);
    }
    // Fewer than two rows need no reordering, but the begin and end hooks and the direction flip
    // still happen.
    if (last > first) {
        std::vector<QString> texts;
        texts.reserve(static_cast<std::size_t>(last - first + 1));
        for (int r = first; r <= last; ++r) {
            if (source_) {
                texts.push_back(source_->Text(col, r));
                continue;
            }
            const QTableWidgetItem* it = item(r, col);
            texts.push_back(it ? it->text() : QString());
        }
        // order[k] names which of the collected rows goes to place k, counted from first.
        const std::vector<int> order = SortOrder(SortKind, SortDescending == 1, texts);
        if (source_) {
            source_->Reorder(first, order);
        } else {
            const int cols = columnCount();
            // Every item of the range is taken out before any is put back, so no item is placed
            // over a cell whose item is still to be moved.
            std::vector<std::vector<QTableWidgetItem*>> rows(order.size());
            for (std::size_t k = 0; k < order.size(); ++k)
                for (int c = 0; c < cols; ++c) rows[k].push_back(takeItem(first + static_cast<int>(k), c));
            for (std::size_t k = 0; k < order.size(); ++k)
                for (int c = 0; c < cols; ++c)
                    setItem(first + static_cast<int>(k), c,
                            rows[static_cast<std::size_t>(order[k])][static_cast<std::size_t>(c)]);
        }
    }
    if (OnEndSort) OnEndSort(*this, col);
    // The direction alternates, so the next sort of any column runs the other way; the header mark
    // points up while SortDescending is now 1.
    SortDescending = 1 - SortDescending;
    FormatOptions.SortMarkUp = SortDescending != 0;
    FormatOptions.SortMarkColumn = col;
    header_->viewport()->update();
    viewport()->update();
}

// Measures each text plus 2 pixels, for at most kMaxMeasuredColumns columns. Grid row 0 sets
// ColumnWidths, and the last column also adds the scroll bar width when Columns is set. Data rows
// from the first visible one raise both ColumnWidths and DataWidths. Fonts come from FormatOptions
// as PrepareCellFormat leaves them, even when another format record is given, and the sum of
// ColumnWidths is returned.
int TBridgeGrid::CalcColumnWidths(TFormatOptions* format) {
    TFormatOptions& fo = format ? *format : FormatOptions;
    FitMeasures measures(NoTrumpText);
    const int cols = std::min(ColCount(), kMaxMeasuredColumns);
    for (int j = 0; j < cols; ++j) {
        const auto uj = static_cast<std::size_t>(j);
        fo.ColumnWidths[uj] = 0;
        fo.DataWidths[uj] = 0;
        PrepareCellFormat(j, 0, CellState());
        int w = measures.width(FormatOptions.Font, Cells(j, 0)) + 2;
        if (!Columns.empty() && j == ColCount() - 1) w += FormatOptions.ScrollBarWidth;
        fo.ColumnWidths[uj] = w;
    }
    const int last = std::min(RowCount() - 1, kMaxMeasuredColumns - 1);
    const int topRow = rowAt(0) >= 0 ? rowAt(0) + fixedRows_ : fixedRows_;
    for (int j = 0; j < cols; ++j) {
        const auto uj = static_cast<std::size_t>(j);
        for (int i = topRow; i <= last; ++i) {
            PrepareCellFormat(j, i, CellState());
            const int w = measures.width(FormatOptions.Font, Cells(j, i)) + 2;
            fo.DataWidths[uj] = std::max(fo.DataWidths[uj], w);
            fo.ColumnWidths[uj] = std::max(fo.ColumnWidths[uj], w);
        }
    }
    if (&fo != &FormatOptions) fo.ScrollBarWidth = FormatOptions.ScrollBarWidth;
    int total = 0;
    for (int j = 0; j < cols; ++j) total += fo.ColumnWidths[static_cast<std::size_t>(j)];
    return total;
}

// Example with no scroll bar and Columns set: a grid 400 wide with 3 columns whose texts total 300
// uses 300+3*11=333. The margin stays 10 and extra is 67/3=22, so the first two columns get their
// text width plus 32 and the last takes the rest.
void TBridgeGrid::FitColumns() {
    int margin = 10;
    CalcColumnWidths();
    TFormatOptions& fo = FormatOptions;
    fo.ScrollBarVisible = HasVerticalScrollBar();
    const int sb = fo.ScrollBarVisible ? fo.ScrollBarWidth : 0;
    const int n = std::min(ColCount(), kMaxMeasuredColumns);
    fo.LastVisibleColumn = n - 1;
    if (n == 0) return;
    // The frame is not room for columns.
    const int gridWidth = width() - 2 * frameWidth();
    int texts = 0;
    for (int j = 0; j < n; ++j) texts += fo.ColumnWidths[static_cast<std::size_t>(j)];
    const int used = sb + texts + n * (margin + 1);
    // Where the full margin would leave a text cut, the columns share the
    // width with less air, down to what the cell margins need.
    constexpr int kLeastMargin = 4;
    const int room = gridWidth - sb - (Columns.empty() ? sb : 0);
    // Tight case: with room 320 for texts of 300, 330 does not fit but 312 does, so the margin
    // becomes 20/3=6. Extra is then max(0, -13/3)=0.
    if (texts + n * margin > room && texts + n * kLeastMargin <= room) margin = (room - texts) / n;
    const int extra = std::max(0, (gridWidth - used) / n);
    int total = sb;
    for (int j = 0; j < n - 1; ++j) {
        const int w = fo.ColumnWidths[static_cast<std::size_t>(j)] + margin + extra;
        setColumnWidth(j, w);
        total += w;
    }
    // The last column takes what is left of the width, but never less than its text plus margin,
    // so a grid too narrow scrolls sideways.
    int rest = gridWidth - total - (Columns.empty() ? sb : 0);
    // A grid too narrow for its texts scrolls; its last column keeps room for
    // its own text rather than shrinking out of sight.
    rest = std::max(rest, fo.ColumnWidths[static_cast<std::size_t>(n - 1)] + margin);
    setColumnWidth(n - 1, rest);
}

// Blanks the text of each existing data-row item but keeps the rows, their items and the title,
// then returns RowCount() - 1, the last grid row.
int TBridgeGrid::ClearDataRows() {
    for (int r = fixedRows_; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            if (QTableWidgetItem* it = cellItem(c, r, false)) it->setText(QString());
    return RowCount() - 1;
}

}  // namespace vm
