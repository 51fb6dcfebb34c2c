#pragma once
// The format of the grid cell being drawn or measured: the grid fills it with
// defaults, its owner may change it, and the cell is drawn from it.
#include <QColor>
#include <QFlags>
#include <QFont>
#include <array>

namespace vm {

enum class CellStateFlag { Selected = 1, Focused = 2, Fixed = 4, Hot = 8, Pushed = 16, RowHighlight = 32 };
Q_DECLARE_FLAGS(CellState, CellStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(CellState)

// Widths are kept for columns 0..50; wider grids are measured up to there.
inline constexpr int kMaxMeasuredColumns = 51;

struct TFormatOptions {
    QFont Font;
    QColor FontColor = Qt::black;
    // 0 left after one blank, 1 right, 2 centred, 3 right inside a centred
    // block as wide as the widest data text, 4 left inside that block.
    int Alignment = 0;
    // Vertical placement: 0 top, 1 bottom, 2 centred.
    int Layout = 2;
    QColor AlternateColor = QColor(0x80, 0x80, 0x80);
    QColor Background = Qt::white;
    std::array<int, kMaxMeasuredColumns> ColumnWidths{};
    std::array<int, kMaxMeasuredColumns> DataWidths{};
    int Decimals = 0;
    // 0 the text as it is; 2 a number shown with thousands separators.
    int TextKind = 0;
    int FixedRowCount = 0;
    int LastVisibleColumn = -1;
    int SortMarkColumn = -1;
    bool SortMarkUp = true;
    int ScrollBarWidth = 0;
    bool ScrollBarVisible = false;
};

}  // namespace vm
