#pragma once
// "Print output": pictures of the main window as shown on screen, one per
// sheet, each enlarged by the largest whole factor that fits the page inside
// a margin of one inch.
#include <QRect>
#include <QSize>
#include <functional>

class QPrinter;
class QWidget;

namespace vm {

class WindowPrint {
public:
    // showSheet(i) brings the view of sheet i on screen; the widget is then
    // repainted and taken as that sheet's picture. False, with the reason,
    // when the printer cannot be used.
    static bool Print(QPrinter& printer, QWidget& widget, int sheets, const std::function<void(int)>& showSheet,
                      QString& problem);

    // Where a picture of that size goes on a page of that size (printer dots)
    // with that margin: a whole factor when one fits, else scaled down; the
    // picture keeps its proportions.
    static QRect Placement(QSize picture, QSize page, int margin);
};

}  // namespace vm
