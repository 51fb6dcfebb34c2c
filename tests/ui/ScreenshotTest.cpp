// Renders each control to a PNG in "screenshots" under the test's working
// folder (build/tests), so a person can look at them.
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/controls/BidBox.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

// Creates the screenshots folder in the working directory when absent and writes the widget's grab
// as name.png; a failed save fails the test and reports the path.
void Save(QWidget& widget, const QString& name) {
    QDir().mkpath(QStringLiteral("screenshots"));
    const QString path = QStringLiteral("screenshots/") + name + QStringLiteral(".png");
    ASSERT_TRUE(widget.grab().save(path)) << path.toStdString();
}

}  // namespace

// Places every control on one 560x420 page, saves each on its own, then the whole page. Grid cells
// use "!" suit markup, and the last row holds a two-line cell split by "\r\n".
TEST(Screenshot, EveryControl) {
    QWidget page;
    page.resize(560, 420);

    TBridgeGrid grid(&page);
    grid.setGeometry(10, 10, 420, 190);
    grid.SetColCount(4);
    grid.SetRowCount(6);
    const QStringList titles = {"Lead", "Defeats %", "Tricks", "Contract"};
    const std::vector<QStringList> rows = {{"!SA", "38.5", "4.12", "4!SX"},
                                           {"!HK", "41.0", "4.30", "3!N"},
                                           {"!D7", "29.75", "3.9", "4!H"},
                                           {"!C2", "35", "4.01", "5!C"},
                                           {"Two lines\r\n!S4", "12345", "3.5", "6!NXX"}};
    for (int c = 0; c < 4; ++c) grid.SetCells(c, 0, titles[c]);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) grid.SetCells(c, r + 1, rows[static_cast<std::size_t>(r)][c]);
    grid.verticalHeader()->setDefaultSectionSize(30);
    // Only data rows are formatted: column 1 gets TextKind 2 and alignment 3, column 2 alignment
    // 2; the title row keeps the defaults.
    grid.OnGetCellFormat = [](TBridgeGrid&, int col, int row, CellState, TFormatOptions& fo) {
        if (row > 0 && col == 1) {
            fo.TextKind = 2;
            fo.Alignment = 3;
        }
        if (row > 0 && col == 2) fo.Alignment = 2;
    };
    // The sort kind is set before sorting by column 1, and columns are fitted after the rows are
    // reordered.
    grid.SortKind = 5;
    grid.SortByColumn(1);
    grid.FitColumns();
    Save(grid, "BridgeGrid");

    TBridgeLab lab(&page);
    lab.setGeometry(10, 210, 200, 60);
    lab.SetCaption("1!C, 2!D, 3!H, 4!S, 5!N doubled, by South");
    lab.SetWordWrap(true);
    lab.SetCommaOnly(true);
    Save(lab, "BridgeLab");

    TPanelButton button(&page);
    button.setGeometry(220, 210, 154, 36);
    button.BevelWidth = 3;
    button.Margin = 3;
    button.SetRounding(13);
    button.SetCaption("Analyze 3!N");
    Save(button, "PanelButton");
    // The shot between press and release captures the held-down look.
    QTest::mousePress(&button, Qt::LeftButton);
    Save(button, "PanelButtonPressed");
    QTest::mouseRelease(&button, Qt::LeftButton);
    // Rounding 0, a longer caption and a 120x50 size give the square, two-line variant.
    button.SetRounding(0);
    button.SetCaption("Create Deals for the opening leads");
    button.resize(120, 50);
    Save(button, "PanelButtonSquareTwoLines");

    TBidBox box(&page);
    box.move(10, 290);
    box.SetAllowX(true);
    box.SetLev(4);
    box.SetTrp(spade);
    box.SetDcl(West);
    // A Down key in the doubling list changes its selection before the shot.
    QTest::keyClick(box.DoublingList(), Qt::Key_Down);
    Save(box, "BidBox");

    Save(page, "AllControls");
}

}  // namespace vm
