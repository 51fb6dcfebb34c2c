#pragma once
// The system's table control: every cell is formatted by its owner and drawn
// with suit markup, title clicks sort the rows by one of 19 kinds, and
// columns can be fitted to their texts.
//
// Rows are counted as the owners count them: the title row, when the grid
// has one, is row 0 and the data rows follow. The title row is the table's
// header, so it stays in place while the data rows scroll.
#include <QColor>
#include <QFont>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "ui/controls/FormatOptions.h"
#include "ui/controls/PrintOptions.h"

namespace vm {

class BridgeGridHeader;

// Data rows an owner keeps itself, for grids too long for an item per cell.
// The grid reads each cell's text when it draws, measures or sorts it, and
// hands a sort's order back to be applied.
class TGridSource {
public:
    virtual ~TGridSource() = default;
    virtual int DataRows() const = 0;
    // `row` counts data rows from 0.
    virtual QString Text(int col, int row) const = 0;
    // Data rows first.. take the rows order[0], order[1], ... (relative to first).
    virtual void Reorder(int first, const std::vector<int>& order) = 0;
};

// An optional column definition: title look and the column's own font.
struct TGridColumn {
    QFont TitleFont;
    int TitleAlignment = 0;  // 0 left, 1 right, 2 centre
    QColor TitleColor = QColor(0xF0, 0xF0, 0xF0);
    QFont Font;
    int TextAlignment = 0;  // 0 left, 1 right, 2 centre
};

class TBridgeGrid : public QTableWidget {
    Q_OBJECT
public:
    using TFormatDrawCellEvent = std::function<void(TBridgeGrid& sender, int col, int row, CellState state,
                                                    TFormatOptions& format)>;
    using TSortEvent = std::function<void(TBridgeGrid& sender, int col)>;

    explicit TBridgeGrid(QWidget* parent = nullptr);
    ~TBridgeGrid() override;

    // Cells, counting the title row.
    int RowCount() const;
    void SetRowCount(int rows);
    int ColCount() const { return columnCount(); }
    void SetColCount(int cols);
    // 0 or 1 title rows.
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    // Shows the source's rows below the title row instead of items (none:
    // back to items). The source outlives its use; call again when its row
    // count changes.
    void SetSource(TGridSource* source);
    TGridSource* Source() const { return source_; }

    // Events of the owner.
    TFormatDrawCellEvent OnGetCellFormat;
    TSortEvent OnBeginSort;
    TSortEvent OnEndSort;
    // Replaces the plain sort of a title click (owners that choose SortKind first).
    TSortEvent OnHeaderClick;

    TPrintOptions PrintOptions;
    TFormatOptions FormatOptions;
    bool Sortable = false;
    bool SelectionAllowed = false;
    int SortColumn = 0;
    int SortKind = 0;
    int SortDescending = 0;

    // Colours and look of the grid.
    QColor Color = Qt::white;
    QColor FixedColor;
    QColor AlternateColor = Qt::white;
    QColor FontColor = Qt::black;
    std::vector<TGridColumn> Columns;  // empty: no column definitions
    QString NoTrumpText = QStringLiteral("NT");
    // The height of every row, the title row included.
    void SetDefaultRowHeight(int height);
    // A grid without vertical lines draws no lines at all, horizontal ones
    // included; every grid starts with them.
    void SetVerticalLines(bool on);
    bool VerticalLines() const { return showGrid(); }

    void SortByColumn(int col, int fromRow = -1, int toRow = 0);
    int CalcColumnWidths(TFormatOptions* format = nullptr);
    void FitColumns();
    int ClearDataRows();
    void PrepareCellFormat(int col, int row, CellState state);
    bool HasVerticalScrollBar() const;

    // Draws one cell; the delegate and the title row call it.
    void PaintCell(QPainter& painter, const QRect& cellRect, int col, int row, CellState state);
    // What a click on a title cell does.
    void TitleClick(int col);

private:
    QTableWidgetItem* cellItem(int col, int row, bool create) const;
    int fixedRows_ = 1;
    TGridSource* source_ = nullptr;
    BridgeGridHeader* header_;
};

}  // namespace vm
