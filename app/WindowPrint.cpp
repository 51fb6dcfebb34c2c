/*
 * Prints a widget as it looks on screen, one grabbed picture per sheet, and works out where each
 * picture goes on the page. Print drives the printer and calls Placement once per sheet. Before
 * each grab, the caller's showSheet puts that sheet's content in the widget.
 */
#include "app/WindowPrint.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace vm {

QRect WindowPrint::Placement(QSize picture, QSize page, int margin) {
    if (picture.isEmpty()) return {};
    const int width = std::max(1, page.width() - 2 * margin), height = std::max(1, page.height() - 2 * margin);
    // Example: an 800×600 picture on a 4800×6600 page with margin 600 leaves 3600×5400, giving
    // factors 4 and 9, so it is drawn 3200×2400 at (600, 600).
    const int factor = std::min(width / picture.width(), height / picture.height());
    if (factor >= 1) return {margin, margin, picture.width() * factor, picture.height() * factor};
    // A window larger than the page is made smaller, not cut off.
    const QSize fitted = picture.scaled(width, height, Qt::KeepAspectRatio);
    return {margin, margin, fitted.width(), fitted.height()};
}

bool WindowPrint::Print(QPrinter& printer, QWidget& widget, int sheets, const std::function<void(int)>& showSheet,
                        QString& problem) {
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) {
        problem = QStringLiteral("The printer cannot be used.");
        return false;
    }
    const int dpi = printer.resolution() > 0 ? printer.resolution() : 72;
    const QRect page = printer.pageLayout().paintRectPixels(dpi);
    // The painter's origin is the printable area's corner; the margin is
    // measured from there.
    const int margin = std::min(dpi, std::min(page.width(), page.height()) / 8);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (showSheet) showSheet(sheet);
        widget.repaint();
        const QImage picture = widget.grab().toImage();
        // The first sheet uses the page that begin() opened; each later sheet asks for a new page,
        // and a refusal closes the painter and ends printing.
        if (sheet > 0 && !printer.newPage()) {
            problem = QStringLiteral("The printer refused a new sheet.");
            painter.end();
            return false;
        }
        painter.drawImage(Placement(picture.size(), page.size(), margin), picture);
    }
    return painter.end();
}

}  // namespace vm
