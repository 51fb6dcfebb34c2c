#pragma once
// Formatting and drawing of one grid cell: defaults from the grid, numbers
// with thousands separators, alignment, suit markup and the sort arrow.
#include <QFont>
#include <QRect>
#include <QString>

#include "ui/controls/FormatOptions.h"

class QPainter;

namespace vm {

class TBridgeGrid;

// Resets the per-cell fields and fills the defaults of cell (col, row).
void DefaultCellFormat(TFormatOptions& format, const TBridgeGrid& grid, int col, int row);

// Width of a cell text as drawn; a text with ";" is as wide as the wider of
// the parts before and after its first ";".
int MeasureCellText(const QFont& font, const QString& text, const QString& noTrumpText = QStringLiteral("NT"));

// The text of a number cell: "," removed and the number shown with ","
// between thousands and "decimals" decimals ("." as separator); a text that
// is no number, and the marker -987654, are returned unchanged.
QString FormatCellNumber(const QString& text, int decimals);

// Horizontal offset of a one-line text of width textWidth in a cell whose
// text area is cellWidth wide; blankWidth is the width of one blank.
int CellTextOffset(const TFormatOptions& format, int col, int row, int cellWidth, int textWidth, int blankWidth);

// The sort mark: an arrow pointing up or down, filling `room`.
void DrawSortMark(QPainter& painter, const QRect& room, bool up);

// Draws one cell. cellRect is the whole cell, which painting never leaves;
// textRect is the cell less its text margins.
void DrawFormattedCell(QPainter& painter, int col, int row, const TFormatOptions& format, const QString& text,
                       CellState state, const QRect& cellRect, const QRect& textRect,
                       const QString& noTrumpText = QStringLiteral("NT"));

}  // namespace vm
