/*
 * Paints a ViewerSheet as a grid in a scroll area, showing only the rows in view. Scroll positions
 * are pixels, and every row has the same height, so an offset divided by kRowHeight gives a row
 * index. Each time the view scrolls, resizes or gets a new sheet, it calls OnRowsNeeded with the
 * visible row span, so a sheet filled on demand can hold those rows before they are painted.
 * Merged ranges are drawn from their first cell. Left- or right-aligned texts run on over empty
 * neighbours, while merged or centred texts shrink to fit. DiagramText and DiagramRect describe
 * the ranges DiagramParts gives for one diagram.
 */
#include "ui/dialogs/SheetView.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>

#include "ui/controls/BgrColor.h"
#include "ui/dialogs/SheetViewAccessible.h"
#include "ui/controls/SuitShapes.h"
#include "ui/dialogs/logic/ViewerSheet.h"

namespace vm {

namespace {

// Pixels kept between a text and the edges of its cell.
constexpr int kTextMargin = 2;
// A text made smaller to fit its cell stays readable.
constexpr int kSmallestPixels = 7;
// Every row has this height; with a height of 20, offset 45 falls in row 2.
constexpr int kRowHeight = ViewerSheet::kDefaultRowHeight;

// A cell holding only a carriage return marks a row and is never drawn.
bool IsMarker(const std::string& text) { return text == "\r"; }

}  // namespace

SheetView::SheetView(QWidget* parent) : QAbstractScrollArea(parent) {
    SheetViewAccessible::Install();
    // Sized in pixels until setGridFont replaces it; a cell format may still override it.
    gridFont_ = QFont(QStringLiteral("Tahoma"));
    gridFont_.setPixelSize(11);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

// A null sheet is allowed: the scroll ranges drop to zero and nothing is painted.
void SheetView::setSheet(const ViewerSheet* sheet) {
    sheet_ = sheet;
    sheetChanged();
}

void SheetView::sheetChanged() {
    // The ranges are updated first so that askForVisibleRows reads a scroll value clamped to the
    // new content.
    updateScrollBars();
    askForVisibleRows();
    viewport()->update();
}

void SheetView::showFromTop() {
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    askForVisibleRows();
    viewport()->update();
}

void SheetView::askForVisibleRows() {
    if (!sheet_ || !OnRowsNeeded) return;
    const int dy = verticalScrollBar()->value();
    // Partly visible rows count: dy 45, viewport 100 and row height 20 ask for rows 2 to 7. The
    // last index may lie past the sheet's end.
    OnRowsNeeded(dy / kRowHeight, (dy + viewport()->height()) / kRowHeight);
}

// The deltas are not used: painting reads the scroll bars directly, so a full repaint is enough.
void SheetView::scrollContentsBy(int, int) {
    askForVisibleRows();
    viewport()->update();
}

void SheetView::setGridFont(const QFont& font) {
    gridFont_ = font;
    viewport()->update();
}

QFont SheetView::cellFont(int row, int col) const {
    QFont font = gridFont_;
    if (!sheet_) return font;
    const SheetFormat& f = sheet_->Format(row, col);
    if (!f.FontName.empty()) font.setFamily(QString::fromStdString(f.FontName));
    // A point size from the format replaces the grid font's pixel size.
    if (f.FontSize > 0) font.setPointSizeF(f.FontSize);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    return font;
}

void SheetView::updateScrollBars() {
    const int width = sheet_ ? sheet_->TotalWidth() : 0;
    const int height = sheet_ ? sheet_->RowCount() * kRowHeight : 0;
    // The range is zero when the content fits in the viewport.
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    // Arrow keys scroll one row at a time.
    verticalScrollBar()->setSingleStep(kRowHeight);
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes both the scroll maximum and the visible rows.
    updateScrollBars();
    askForVisibleRows();
}

void SheetView::paintEvent(QPaintEvent*) {
    if (!sheet_) return;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const int firstRow = std::max(0, dy / kRowHeight);
    // If the sheet has no rows, lastRow is -1 and no row is painted.
    const int lastRow = std::min(sheet_->RowCount() - 1, (dy + viewport()->height()) / kRowHeight);
    const int cols = sheet_->ColCount();

    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = row * kRowHeight - dy;
        int x = -dx;
        // x advances in the loop header, so each continue below still moves past that column's
        // width.
        for (int col = 0; col < cols; x += sheet_->ColumnWidth(col), ++col) {
            const int width = sheet_->ColumnWidth(col);
            QRect cell(x, top, width, kRowHeight);
            const SheetRange* merge = sheet_->MergeAt(row, col);
            if (merge) {
                // A merged range is painted once, from its first row. If that row is scrolled out
                // of view, it is painted from the first visible row. Its columns after the first
                // are skipped.
                if (merge->Row1 != row && row != firstRow) continue;
                if (merge->Col1 != col) continue;
                int w = 0;
                for (int c = merge->Col1; c <= merge->Col2; ++c) w += sheet_->ColumnWidth(c);
                // The rectangle covers the whole range, even the part above the viewport, so the
                // text keeps its place as the view scrolls.
                cell = QRect(x, merge->Row1 * kRowHeight - dy, w, (merge->Row2 - merge->Row1 + 1) * kRowHeight);
            }
            // A merged range is drawn from its first cell.
            const int cellRow = merge ? merge->Row1 : row;
            const SheetFormat& f = sheet_->Format(cellRow, col);
            if (f.Borders) {
                // Thick lines are 2 pixels wide, others 1, drawn inside the cell.
                const int t = f.Line == SheetLine::Thick ? 2 : 1;
                if (f.Borders & BorderTop) painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), t), Qt::black);
                if (f.Borders & BorderBottom)
                    painter.fillRect(QRect(cell.left(), cell.bottom() - t + 1, cell.width(), t), Qt::black);
                if (f.Borders & BorderLeft) painter.fillRect(QRect(cell.left(), cell.top(), t, cell.height()), Qt::black);
                if (f.Borders & BorderRight)
                    painter.fillRect(QRect(cell.right() - t + 1, cell.top(), t, cell.height()), Qt::black);
            }
            const std::string text = sheet_->CellText(cellRow, col);
            // Borders are drawn even for an empty cell.
            if (text.empty() || IsMarker(text)) continue;

            QFont font = cellFont(cellRow, col);
            const QColor colour = f.Colour ? ColorFromBGR(*f.Colour) : QColor(Qt::black);
            // Runs are pieces of text with their own colours, measured and drawn end to end.
            const auto runs = sheet_->Runs(cellRow, col);
            auto widthIn = [&runs](const QFont& measured) {
                qreal sum = 0;
                for (const SheetRun& run : runs) sum += SuitShapes::Width(measured, QString::fromStdString(run.Text));
                return sum;
            };
            qreal textWidth = widthIn(font);

            // A text runs on over the empty cells on the side it grows to.
            QRect clip = cell;
            const bool right = f.HAlign == SheetHAlign::Right;
            const bool centre = f.HAlign == SheetHAlign::Centre;
            // One that cannot (a merged or centred cell, such as a deal's
            // number in its compass box) is made smaller until it fits.
            const qreal room = cell.width() - 2 * kTextMargin;
            if ((merge || centre) && room > 0 && textWidth > room) {
                // In pixels, so that each step is one the screen shows.
                if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
                // The font shrinks one pixel at a time, stopping at kSmallestPixels even if the
                // text still does not fit.
                while (textWidth > room && font.pixelSize() > kSmallestPixels) {
                    font.setPixelSize(font.pixelSize() - 1);
                    textWidth = widthIn(font);
                }
            }
            if (!merge && !centre) {
                if (right) {
                    int left = cell.left();
                    // A right-aligned text extends left over empty, unmerged cells, but never into
                    // column 0.
                    for (int c = col - 1; c >= 1 && sheet_->CellText(row, c).empty() && !sheet_->MergeAt(row, c); --c)
                        left -= sheet_->ColumnWidth(c);
                    clip.setLeft(left);
                } else {
                    int rightEdge = cell.right();
                    // A left-aligned text extends right the same way, up to the first cell with
                    // text or a merge.
                    for (int c = col + 1; c < cols && sheet_->CellText(row, c).empty() && !sheet_->MergeAt(row, c); ++c)
                        rightEdge += sheet_->ColumnWidth(c);
                    clip.setRight(rightEdge);
                }
            }
            qreal tx = cell.left() + kTextMargin;
            if (right) tx = cell.right() + 1 - kTextMargin - textWidth;
            if (centre) tx = cell.left() + (cell.width() - textWidth) / 2;
            const QFontMetricsF fm(font);
            // Bottom alignment is the default.
            qreal ty = cell.bottom() + 1 - kTextMargin - fm.height();
            if (f.VAlign == SheetVAlign::Top) ty = cell.top() + kTextMargin;
            if (f.VAlign == SheetVAlign::Centre) ty = cell.top() + (cell.height() - fm.height()) / 2;

            painter.save();
            painter.setClipRect(clip);
            for (const SheetRun& run : runs) {
                const QColor runColour = run.Colour ? ColorFromBGR(*run.Colour) : colour;
                // Draw returns the width it used, so each run starts where the previous one ended.
                tx += SuitShapes::Draw(painter, font, QPointF(tx, ty), QString::fromStdString(run.Text), runColour);
            }
            painter.restore();
        }
    }
}

// Each row of each part becomes one line, with its non-empty cells joined by spaces and the lines
// joined by ", ".
QString SheetView::DiagramText(int index) const {
    if (!sheet_ || !DiagramParts) return QString();
    const std::vector<SheetRange> parts = DiagramParts(index);
    if (parts.empty()) return QString();
    int first = parts.front().Row1;
    int last = parts.front().Row2;
    for (const SheetRange& r : parts) {
        first = std::min(first, r.Row1);
        last = std::max(last, r.Row2);
    }
    // The whole span is requested first, so rows not yet filled have their text.
    if (OnRowsNeeded) OnRowsNeeded(first, last);
    QStringList lines;
    for (const SheetRange& r : parts)
        for (int row = r.Row1; row <= r.Row2; ++row) {
            QStringList cells;
            for (int col = r.Col1; col <= r.Col2; ++col) {
                const QString text = QString::fromStdString(sheet_->CellText(row, col)).trimmed();
                if (!text.isEmpty()) cells << text;
            }
            if (!cells.isEmpty()) lines << cells.join(QLatin1Char(' '));
        }
    return lines.join(QStringLiteral(", "));
}

QRect SheetView::DiagramRect(int index) const {
    if (!sheet_ || !DiagramParts) return QRect();
    QRect area;
    for (const SheetRange& r : DiagramParts(index)) {
        int left = 0;
        for (int col = 0; col < r.Col1; ++col) left += sheet_->ColumnWidth(col);
        int width = 0;
        for (int col = r.Col1; col <= r.Col2; ++col) width += sheet_->ColumnWidth(col);
        area |= QRect(left, r.Row1 * kRowHeight, width, (r.Row2 - r.Row1 + 1) * kRowHeight);
    }
    // Sheet coordinates are moved into viewport coordinates by the scroll offsets.
    return area.translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void SheetView::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_C) {
        // Ctrl+C is consumed even when no OnCopyKey is set, so the base class never sees it.
        event->accept();
        if (OnCopyKey) OnCopyKey();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace vm
