#pragma once
// Prints a sheet of cells as pages at 600 dots per inch: a page begins at
// every row whose column-0 text is the page marker and carries the title and
// its page number; every cell is printed in one small font with its own
// colour and style, diamonds and hearts in red, borders as bands.
#include <QFont>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;

namespace vm {

class ViewerSheet;

class SheetPrint {
public:
    static constexpr int kPrinterDPI = 600;

    // Prints on the painter, whose units are dots of 600 per inch; newPage
    // starts each page after the first and gives false when it cannot.
    // gridFont is the sheet's font on screen: texts are measured in it and
    // the page header takes its name. fillRows, when given, is asked for
    // each stretch of rows (first, last) before they are printed, so that a
    // sheet filled on demand holds them. Gives the number of pages.
    static int PrintGrid(const ViewerSheet& sheet, QPainter& painter, const std::function<bool()>& newPage,
                         const QString& title, const QFont& gridFont,
                         const std::function<void(int, int)>& fillRows = {});
    // Prints on a printer, or into its PDF file. False, with the reason,
    // when the printer cannot be used.
    static bool Print(const ViewerSheet& sheet, QPrinter& printer, const QString& title, const QFont& gridFont,
                      QString& problem, const std::function<void(int, int)>& fillRows = {});
};

}  // namespace vm
