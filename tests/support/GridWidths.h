#pragma once
// A grid's column widths measured the long way: every cell on its own, in
// the font the grid formats it with, from the title row and the rows shown
// from the top down (as many as a fit looks at). What a fit gives must be
// exactly this, however it gets there.
#include <algorithm>
#include <vector>

#include "ui/controls/BridgeGrid.h"
#include "ui/controls/CellDrawing.h"

namespace vm::test {

struct GridWidths {
    std::vector<int> columns;  // titles and data
    std::vector<int> data;     // data alone
    bool operator==(const GridWidths&) const = default;
};

// The widths of the last fit, as the grid keeps them.
inline GridWidths FittedWidths(const TBridgeGrid& grid) {
    GridWidths widths;
    const int cols = std::min(grid.ColCount(), kMaxMeasuredColumns);
    for (int j = 0; j < cols; ++j) {
        widths.columns.push_back(grid.FormatOptions.ColumnWidths[static_cast<std::size_t>(j)]);
        widths.data.push_back(grid.FormatOptions.DataWidths[static_cast<std::size_t>(j)]);
    }
    return widths;
}

inline GridWidths MeasureEveryCell(TBridgeGrid& grid) {
    GridWidths widths;
    const int cols = std::min(grid.ColCount(), kMaxMeasuredColumns);
    const int last = std::min(grid.RowCount() - 1, kMaxMeasuredColumns - 1);
    const int topRow = grid.rowAt(0) >= 0 ? grid.rowAt(0) + grid.FixedRows() : grid.FixedRows();
    const auto measure = [&grid](int col, int row) {
        grid.PrepareCellFormat(col, row, CellState());
        return MeasureCellText(grid.FormatOptions.Font, grid.Cells(col, row), grid.NoTrumpText) + 2;
    };
    for (int j = 0; j < cols; ++j) {
        int column = measure(j, 0);
        if (!grid.Columns.empty() && j == grid.ColCount() - 1) column += grid.FormatOptions.ScrollBarWidth;
        int data = 0;
        for (int i = topRow; i <= last; ++i) data = std::max(data, measure(j, i));
        widths.columns.push_back(std::max(column, data));
        widths.data.push_back(data);
    }
    return widths;
}

}  // namespace vm::test
