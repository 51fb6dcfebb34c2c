/*
 * Formats and paints single grid cells. DefaultCellFormat fills a TFormatOptions from the grid's
 * colours and its optional column definitions. DrawFormattedCell then uses those options: it
 * paints the background, adds a raised edge to fixed cells, and reformats the text as a number
 * when TextKind is 2. It places the text through CellTextOffset and Layout, or as two centred
 * lines at a CRLF. Last, it draws the sort arrow in the title cell of fo.SortMarkColumn.
 */
#include "ui/controls/CellDrawing.h"

#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/controls/BgrColor.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/SuitText.h"

namespace vm {
namespace {

// A number that marks "no value" in the result tables; shown as it is.
constexpr double kNoValueMarker = -987654;

// Width in pixels of the sort arrow's room.
constexpr int kSortMarkWidth = 9;

}  // namespace

void DrawSortMark(QPainter& painter, const QRect& room, bool up) {
    // A shape, not a character: no font on the machine can lose it. Yellow
    // as the sort mark has always been, with a dark edge so that it shows on
    // a light title as well as on a dark one.
    const double l = room.left(), r = room.left() + room.width(), w = room.width();
    // The shaft's half-width is a fifth of the room's width: 1.8 for the 9-pixel room, so the stem
    // is about 3.6 pixels wide.
    const double cx = l + w / 2, shaft = w / 5;
    double tip = room.top(), end = room.top() + room.height();
    // Swapping tip and end turns the same polygon into a downward arrow.
    if (!up) std::swap(tip, end);
    // The head ends 45% of the way from the tip; the shaft fills the rest.
    const double neck = tip + (end - tip) * 0.45;
    const QPolygonF arrow({QPointF(cx, tip), QPointF(r, neck), QPointF(cx + shaft, neck), QPointF(cx + shaft, end),
                           QPointF(cx - shaft, end), QPointF(cx - shaft, neck), QPointF(l, neck)});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ColorFromBGR(0x404040), 1));
    painter.setBrush(ColorFromBGR(0x00FFFF));
    painter.drawPolygon(arrow);
    painter.restore();
}

void DefaultCellFormat(TFormatOptions& fo, const TBridgeGrid& grid, int col, int row) {
    fo.TextKind = 0;
    fo.Decimals = 0;
    // The scroll bar width comes from the grid's style, so it follows the platform's look.
    fo.ScrollBarWidth = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    fo.Font = grid.font();
    fo.FontColor = grid.FontColor;
    const bool title = row < grid.FixedRows();
    // A column without a definition of its own is coloured as in a grid
    // without definitions, never with the previous cell's colour.
    if (col >= 0 && static_cast<std::size_t>(col) < grid.Columns.size()) {
        const TGridColumn& column = grid.Columns[static_cast<std::size_t>(col)];
        if (title) {
            fo.Font = column.TitleFont;
            fo.Alignment = column.TitleAlignment;
            fo.Background = column.TitleColor;
        } else {
            fo.Font = column.Font;
            // Odd data rows get Color and even ones AlternateColor. With one title row, the first
            // data row (row 1) therefore gets Color.
            fo.Background = (row % 2 != 0) ? grid.Color : grid.AlternateColor;
        }
    } else {
        // Column 0 of a grid without column definitions is drawn like a title.
        fo.Background = (title || col <= 0) ? grid.FixedColor : grid.Color;
    }
    fo.FixedRowCount = grid.FixedRows();
}

int MeasureCellText(const QFont& font, const QString& text, const QString& noTrumpText) {
    // Only the first ";" splits the text; any later ";" stays in the second part.
    const qsizetype semi = text.indexOf(u';');
    if (semi < 0) return MeasureSuitText(font, text, noTrumpText);
    return std::max(MeasureSuitText(font, text.left(semi), noTrumpText),
                    MeasureSuitText(font, text.mid(semi + 1), noTrumpText));
}

// Example: "1234567.891" with 2 decimals gives "1234567.89". The point is at 7, so commas go in at
// 4 and then at 1, giving "1,234,567.89".
QString FormatCellNumber(const QString& text, int decimals) {
    QString plain = text;
    plain.remove(u',');
    bool ok = false;
    // The C locale always reads "." as the decimal point. Commas are removed first, so "1,234"
    // parses as 1234.
    const double value = QLocale::c().toDouble(plain.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || value == kNoValueMarker) return text;
    QString digits = QString::number(std::abs(value), 'f', std::max(0, decimals));
    const qsizetype point = digits.indexOf(u'.');
    for (qsizetype i = (point < 0 ? digits.size() : point) - 3; i > 0; i -= 3) digits.insert(i, u',');
    // The minus is kept only when a nonzero digit remains, so "-0.004" with 2 decimals shows
    // "0.00", not "-0.00".
    if (value < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]")))) digits.prepend(u'-');
    return digits;
}

// Kinds 3 and 4 centre a block as wide as the column's DataWidths entry. Kind 3 right-aligns the
// text in that block, kind 4 left-aligns it. Example: W 100, ref 40, w 20 gives 50 for kind 3 and
// 30 for kind 4. Kind 1 leaves 2 pixels on the right; any other kind indents by one blank.
int CellTextOffset(const TFormatOptions& fo, int col, int row, int W, int w, int blankWidth) {
    const bool titleRow = row < fo.FixedRowCount;
    // Title rows, and columns outside DataWidths, use the text's own width, which turns kinds 3
    // and 4 into plain centring.
    const int ref = titleRow || col < 0 || col >= kMaxMeasuredColumns ? w : fo.DataWidths[static_cast<std::size_t>(col)];
    switch (fo.Alignment) {
        case 1: return W - w - 2;
        case 2: return (W - w) / 2;
        case 3: return (W - ref) / 2 + ref - w;
        case 4: return (W - ref) / 2;
        default: return blankWidth;
    }
}

void DrawFormattedCell(QPainter& painter, int col, int row, const TFormatOptions& fo, const QString& input,
                       CellState state, const QRect& cellRect, const QRect& R, const QString& noTrumpText) {
    painter.save();
    // The clip keeps the raised edge, the text and the sort arrow inside the cell.
    painter.setClipRect(cellRect);
    painter.fillRect(cellRect, fo.Background);
    if (state.testFlag(CellStateFlag::Fixed)) {
        // Raised look: light top and left edge, darker right and bottom edge.
        const int l = cellRect.left(), t = cellRect.top();
        const int r = l + cellRect.width(), b = t + cellRect.height();
        // In column 0 the dark bottom edge starts 2 pixels in from the left.
        const int e = col == 0 ? 2 : 0;
        const QColor grey = ColorFromBGR(0x808080);
        painter.fillRect(QRect(QPoint(l, t), QPoint(r - 2, t)), Qt::white);
        painter.fillRect(QRect(QPoint(l, t + 1), QPoint(l, b - 1)), Qt::white);
        painter.fillRect(QRect(QPoint(r - 2, t), QPoint(r - 2, b - 1)), grey);
        painter.fillRect(QRect(QPoint(l + e, b - 3), QPoint(r - 1, b - 1)), grey);
    }
    // An empty cell gets only its background and, when fixed, its edge.
    if (input.isEmpty()) {
        painter.restore();
        return;
    }
    SuitCanvas canvas;
    canvas.painter = &painter;
    canvas.font = fo.Font;
    canvas.fontColor = fo.FontColor;
    canvas.brushColor = fo.Background;
    canvas.noTrumpText = noTrumpText;
    const QString text = fo.TextKind == 2 ? FormatCellNumber(input, fo.Decimals) : input;
    const int W = R.width();
    const qsizetype crlf = text.indexOf(QStringLiteral("\r\n"));
    // A CRLF cell is drawn as two lines, each centred on its own width. The first is 4 pixels
    // down, the second one font height plus 3 pixels down. Alignment and Layout are not used, and
    // a later CRLF stays in the second line.
    if (crlf >= 0) {
        const QString first = text.left(crlf);
        const QString second = text.mid(crlf + 2);
        DrawSuitText(canvas, R, (W - MeasureCellText(fo.Font, first, noTrumpText)) / 2, 4, first, true, true);
        DrawSuitText(canvas, R, (W - MeasureCellText(fo.Font, second, noTrumpText)) / 2,
                     QFontMetrics(fo.Font).height() + 3, second, true, true);
    } else {
        const int w = MeasureCellText(fo.Font, text, noTrumpText);
        const int x = CellTextOffset(fo, col, row, W, w, QFontMetrics(fo.Font).horizontalAdvance(QLatin1Char(' ')));
        const int h = R.height() - QFontMetrics(fo.Font).height() - 1;
        // Layout 1 puts the text at the bottom, 2 in the middle, anything else at the top. h is
        // the free height less one pixel.
        const int y = fo.Layout == 2 ? h / 2 : (fo.Layout == 1 ? h : 0);
        DrawSuitText(canvas, R, x, y, text, true, true);
    }
    if (row == 0 && col == fo.SortMarkColumn) {
        const int right = R.left() + R.width(), bottom = R.top() + R.height();
        // The 9x12 arrow sits 2 pixels from the right edge and ends 5 pixels above the text area's
        // bottom.
        DrawSortMark(painter, QRect(right - kSortMarkWidth - 2, bottom - 17, kSortMarkWidth, 12), fo.SortMarkUp);
        // Then the bottom 3 pixels of the text area are painted over with the background.
        painter.fillRect(QRect(R.left(), bottom - 3, R.width(), 3), fo.Background);
    }
    painter.restore();
}

}  // namespace vm
