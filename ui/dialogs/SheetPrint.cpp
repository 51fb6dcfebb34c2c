#include "ui/dialogs/SheetPrint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "ui/controls/BgrColor.h"
#include "ui/dialogs/logic/HandViewer.h"
#include "ui/controls/SuitShapes.h"
#include "ui/dialogs/logic/ViewerSheet.h"

namespace vm {

namespace {

constexpr int kBorderDots = 20;
// Rows a sheet filled on demand is asked for at once while printing.
constexpr int kRowsAsked = 64;
constexpr int kHeaderPoints = 11;
// A long title gives up size down to this before it is cut short.
constexpr int kSmallestHeaderPoints = 8;
// Room kept between the title and the page number.
constexpr int kHeaderSpace = 60;
constexpr int kCellPoints = 8;
const QColor kPrintRed(0xFF, 0x00, 0x00);

// Font sizes in dots, so that a page looks the same whatever resolution the
// device turns out to have once the painter is scaled to 600 dots per inch.
int PointsToDots(int points) { return points * SheetPrint::kPrinterDPI / 72; }

}  // namespace

int SheetPrint::PrintGrid(const ViewerSheet& sheet, QPainter& painter, const std::function<bool()>& newPage,
                          const QString& title, const QFont& gridFont,
                          const std::function<void(int, int)>& fillRows) {
    const int gap = ScreenToPrinterY(10);
    const int margin = ScreenToPrinterX(40);
    const int line = ScreenToPrinterY(15);
    int page = 0;
    int y = 0;

    QFont cellFont(gridFont.family());
    cellFont.setPixelSize(PointsToDots(kCellPoints));
    // The page number ends at the paper's right margin (or at the right of
    // the printed cells, should they reach further), so that the title has
    // the width of the page.
    const QPaintDevice* device = painter.device();
    const int paperWidth =
        device && device->logicalDpiX() > 0 ? device->width() * SheetPrint::kPrinterDPI / device->logicalDpiX() : 0;
    const int rightEdge =
        std::max(margin + ScreenToPrinterX(sheet.TotalWidth() - sheet.ColumnWidth(0)), paperWidth - margin);
    auto pageHeader = [&] {
        QFont header(gridFont.family());
        header.setPixelSize(PointsToDots(kHeaderPoints));
        header.setBold(true);
        painter.save();
        painter.setPen(Qt::black);
        const QString number = QCoreApplication::translate("vm::SheetPrint", "Page %1").arg(page);
        const QFontMetricsF numberMetrics(header, painter.device());
        const qreal numberWidth = numberMetrics.horizontalAdvance(number);
        const qreal numberLeft = std::max<qreal>(rightEdge - numberWidth, margin + kHeaderSpace);
        // The title takes what is left of the page number, in a smaller
        // font when it must, and is cut short only beyond that.
        const qreal room = numberLeft - kHeaderSpace - margin;
        QFont titleFont = header;
        for (int points = kHeaderPoints; points > kSmallestHeaderPoints; --points) {
            titleFont.setPixelSize(PointsToDots(points));
            if (QFontMetricsF(titleFont, painter.device()).horizontalAdvance(title) <= room) break;
        }
        const QFontMetricsF titleMetrics(titleFont, painter.device());
        if (titleMetrics.horizontalAdvance(title) > room)
            titleFont.setPixelSize(PointsToDots(kSmallestHeaderPoints));
        const QFontMetricsF fitted(titleFont, painter.device());
        const QString shown = fitted.elidedText(title, Qt::ElideRight, room);
        // Both stand on one baseline.
        const qreal baseline = gap + numberMetrics.ascent();
        painter.setFont(titleFont);
        painter.drawText(QPointF(margin, baseline), shown);
        painter.setFont(header);
        painter.drawText(QPointF(numberLeft, baseline), number);
        painter.restore();
    };

    for (int row = 0; row < sheet.RowCount(); ++row) {
        if (fillRows && row % kRowsAsked == 0) fillRows(row, row + kRowsAsked - 1);
        if (sheet.CellText(row, 0) == kPageMarker) {
            ++page;
            if (page > 1 && !newPage()) return page - 1;
            pageHeader();
            y = gap + line;
            continue;
        }
        y += line;
        int x = margin;
        for (int col = 1; col < sheet.ColCount(); ++col) {
            const SheetFormat& f = sheet.Format(row, col);
            const int w = ScreenToPrinterX(sheet.ColumnWidth(col));
            const QString text = QString::fromStdString(sheet.CellText(row, col));
            if (!text.isEmpty()) {
                const int tw = ScreenToPrinterX(static_cast<int>(std::lround(SuitShapes::Width(gridFont, text))));
                int x0 = x;
                if (f.HAlign == SheetHAlign::Centre) x0 = x + (w - tw) / 2;
                if (f.HAlign == SheetHAlign::Right) x0 = x + w - tw;
                QFont font = cellFont;
                font.setBold(f.Bold);
                font.setItalic(f.Italic);
                font.setUnderline(f.Underline);
                const QColor colour = f.Colour ? ColorFromBGR(*f.Colour) : QColor(Qt::black);
                // The text stands where the cell aligns it, clear of the
                // cell's own border bands.
                const qreal textHeight = QFontMetricsF(font, painter.device()).height();
                const qreal top = y + ((f.Borders & BorderTop) ? kBorderDots : 0);
                const qreal bottom = y + line - ((f.Borders & BorderBottom) ? kBorderDots : 0);
                qreal y0 = y;
                if (f.VAlign == SheetVAlign::Bottom) y0 = bottom - textHeight;
                if (f.VAlign == SheetVAlign::Centre) y0 = (top + bottom - textHeight) / 2;
                y0 = std::max(y0, top);
                SuitShapes::Draw(painter, font, QPointF(x0, y0), text, colour, kPrintRed);
            }
            if (f.Borders) {
                const QColor black(Qt::black);
                if (f.Borders & BorderTop) painter.fillRect(QRect(x, y, w, kBorderDots), black);
                if (f.Borders & BorderRight) painter.fillRect(QRect(x + w - kBorderDots, y, kBorderDots, line), black);
                if (f.Borders & BorderBottom) painter.fillRect(QRect(x, y + line - kBorderDots, w, kBorderDots), black);
                if (f.Borders & BorderLeft) painter.fillRect(QRect(x, y, kBorderDots, line), black);
            }
            x += w;
        }
    }
    return page;
}

bool SheetPrint::Print(const ViewerSheet& sheet, QPrinter& printer, const QString& title, const QFont& gridFont,
                       QString& problem, const std::function<void(int, int)>& fillRows) {
    printer.setResolution(kPrinterDPI);
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) {
        problem = QCoreApplication::translate("vm::SheetPrint", "The printer cannot be used.");
        return false;
    }
    // A printer may not print at the resolution asked for.
    const qreal scale = static_cast<qreal>(printer.resolution()) / kPrinterDPI;
    if (scale > 0 && scale != 1) painter.scale(scale, scale);
    PrintGrid(sheet, painter, [&] { return printer.newPage(); }, title, gridFont, fillRows);
    if (!painter.end()) {
        problem = QCoreApplication::translate("vm::SheetPrint", "The pages could not be printed.");
        return false;
    }
    return true;
}

}  // namespace vm
