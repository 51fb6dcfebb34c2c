/*
 * Tests the free helpers that format, measure, place and draw grid cells: FormatCellNumber,
 * MeasureCellText, CellTextOffset, DrawFormattedCell and DefaultCellFormat. DrawCell paints one
 * cell onto a white image, so pixel counts can show what a cell draws and that nothing leaks
 * outside it. The last test sets a grid's colours and column definitions and checks the defaults
 * DefaultCellFormat takes from them.
 */
#include "ui/controls/CellDrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "ui/controls/BgrColor.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/SuitText.h"

namespace vm {
namespace {

// Counts only pixels that exactly match the given colour.
int CountPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// The image is 140 by 70 and the default cell is (20, 20, 100, 24), leaving a white border on
// every side. The text rectangle is the cell less 3 pixels at each side.
QImage DrawCell(const TFormatOptions& fo, const QString& text, int col, int row, CellState state,
                const QRect& cell = QRect(20, 20, 100, 24)) {
    QImage image(140, 70, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawFormattedCell(painter, col, row, fo, text, state, cell, cell.adjusted(3, 0, -3, 0));
    return image;
}

}  // namespace

// Integers are grouped with commas, and "1,234" is kept as it is. Non-numbers such as "n/a" and
// "nan" come back unchanged. "-1234567.6" is rounded to "-1,234,568", while "-987654" is returned
// unchanged. "-0.2" becomes "0", and 2 decimals pad "1234.5" to "1,234.50".
TEST(CellDrawing, NumberTexts) {
    struct Case { const char* in; int decimals; const char* out; };
    for (const Case& c : {Case{"12345", 0, "12,345"}, Case{"1,234", 0, "1,234"}, Case{"n/a", 0, "n/a"},
                          Case{"-987654", 0, "-987654"}, Case{"-1234567.6", 0, "-1,234,568"}, Case{"999", 0, "999"},
                          Case{"1234.5", 2, "1,234.50"}, Case{"", 0, ""}, Case{"-0.2", 0, "0"}, Case{"nan", 0, "nan"}})
        EXPECT_EQ(FormatCellNumber(c.in, c.decimals), c.out) << c.in;
}

// A text with a semicolon measures as the wider of its two parts; without one it measures as plain
// suit text.
TEST(CellDrawing, MeasuresTheWiderPartAroundASemicolon) {
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    EXPECT_EQ(MeasureCellText(font, "A;BBBB"), MeasureSuitText(font, "BBBB"));
    EXPECT_EQ(MeasureCellText(font, "AAAAAA;B"), MeasureSuitText(font, "AAAAAA"));
    EXPECT_EQ(MeasureCellText(font, "4!S"), MeasureSuitText(font, "4!S"));
}

// With 100 and 10 passed, alignment 2 gives (100 - 10) / 2 = 45. In a data row, kinds 3 and 4 use
// DataWidths[2] = 40: 100 - 40 = 60 and (100 - 40) / 2 = 30. In the title row they centre like
// kind 2. Kind 0 and the unlisted kind 7 both give 4.
TEST(CellDrawing, AlignmentOffsets) {
    TFormatOptions fo;
    fo.FixedRowCount = 1;
    fo.DataWidths[2] = 40;
    struct Case { int alignment; int row; int x; };
    for (const Case& c : {Case{3, 1, 60}, Case{4, 1, 30}, Case{3, 0, 45}, Case{4, 0, 45}, Case{0, 1, 4}, Case{7, 1, 4},
                          Case{1, 1, 88}, Case{2, 1, 45}}) {
        fo.Alignment = c.alignment;
        EXPECT_EQ(CellTextOffset(fo, 2, c.row, 100, 10, 4), c.x) << c.alignment << " row " << c.row;
    }
}

TEST(CellDrawing, EmptyCellShowsOnlyItsBackground) {
    TFormatOptions fo;
    fo.Background = ColorFromBGR(0xCCFFCC);
    fo.SortMarkColumn = 0;
    const QImage image = DrawCell(fo, "", 0, 0, CellState());
    // Exactly the 100 by 24 cell is filled. No sort mark is drawn, even though column 0 is the
    // marked column.
    EXPECT_EQ(CountPixels(image, fo.Background.rgb()), 100 * 24);
    EXPECT_EQ(CountPixels(image, ColorFromBGR(0x00FFFF).rgb()), 0);
}

TEST(CellDrawing, PaintingStaysInsideTheCell) {
    TFormatOptions fo;
    fo.Background = ColorFromBGR(0xCCFFCC);
    fo.SortMarkColumn = 0;
    fo.FixedRowCount = 1;
    // Runs once as a data cell and once as a fixed cell, with a two-line text that includes suit
    // markup.
    for (CellState state : {CellState(), CellState(CellStateFlag::Fixed)}) {
        const QImage image = DrawCell(fo, "Lead\r\n!S two lines", 0, 0, state);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!QRect(20, 20, 100, 24).contains(x, y)) {
                    // Every pixel outside the cell must still be the white the image started with.
                    ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
                }
    }
}

TEST(CellDrawing, SortMarkAndRaisedTitle) {
    TFormatOptions fo;
    fo.Background = QColor(0xF0, 0xF0, 0xF0);
    fo.FixedRowCount = 1;
    fo.SortMarkColumn = 1;
    // The title cell of the marked column shows yellow mark pixels and grey pixels of the raised
    // title.
    const QImage marked = DrawCell(fo, "Title", 1, 0, CellStateFlag::Fixed, QRect(20, 10, 100, 40));
    EXPECT_GT(CountPixels(marked, ColorFromBGR(0x00FFFF).rgb()), 0);
    EXPECT_GT(CountPixels(marked, qRgb(0x80, 0x80, 0x80)), 0);
    const QImage other = DrawCell(fo, "Title", 2, 0, CellStateFlag::Fixed, QRect(20, 10, 100, 40));
    // Another column in the same title row shows no mark.
    EXPECT_EQ(CountPixels(other, ColorFromBGR(0x00FFFF).rgb()), 0);
}

// The mark is a shape: it shows whatever font the machine maps "Arial" or
// the grid's font to, points the way the sort goes, and has a dark edge that
// shows on a light title.
TEST(CellDrawing, SortMarkIsAShapeThatShowsOnAnyTitle) {
    // No Fixed flag is passed; FixedRowCount 1 and row 0 alone make the cell a title for the mark.
    TFormatOptions fo;
    fo.FixedRowCount = 1;
    fo.SortMarkColumn = 0;
    const QRgb yellow = ColorFromBGR(0x00FFFF).rgb();
    const QRgb edge = ColorFromBGR(0x404040).rgb();
    // "No Such Font" makes Qt fall back to another font; the mark must show all the same.
    for (const char* family : {"Arial", "Nimbus Sans", "Tahoma", "No Such Font"}) {
        fo.Font = QFont(QString::fromLatin1(family), 9);
        for (const QColor& title : {QColor(0xF0, 0xF0, 0xF0), QColor(Qt::white), QColor(0x20, 0x20, 0x60)}) {
            fo.Background = title;
            fo.SortMarkUp = true;
            const QImage up = DrawCell(fo, "Tricks", 0, 0, CellState());
            fo.SortMarkUp = false;
            const QImage down = DrawCell(fo, "Tricks", 0, 0, CellState());
            EXPECT_GT(CountPixels(up, yellow), 10) << family;
            EXPECT_GT(CountPixels(up, edge), 10) << family;
            // The up and down marks differ by at most 4 yellow pixels, so they are the same shape
            // turned over.
            EXPECT_NEAR(CountPixels(up, yellow), CountPixels(down, yellow), 4) << family;
            // Up: the wide head is above the middle of the mark; down: below it.
            auto headRow = [&](const QImage& image) {
                // Finds the row with the most yellow pixels in x 100 to 119, the right end of the
                // cell where the mark lies.
                int widest = -1, row = -1;
                for (int y = 0; y < image.height(); ++y) {
                    int n = 0;
                    for (int x = 100; x < 120; ++x) n += image.pixel(x, y) == yellow;
                    if (n > widest) widest = n, row = y;
                }
                return row;
            };
            EXPECT_LT(headRow(up), headRow(down)) << family;
        }
    }
}

// DefaultCellFormat overwrites what the options held before: TextKind and Decimals go back to 0.
// Data cells take grid.Color, and cells in column 0 or row 0 take FixedColor.
TEST(CellDrawing, DefaultsComeFromTheGrid) {
    TBridgeGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.Color = Qt::white;
    grid.FixedColor = Qt::lightGray;
    TFormatOptions fo;
    fo.TextKind = 2;
    fo.Decimals = 3;
    DefaultCellFormat(fo, grid, 1, 2);
    EXPECT_EQ(fo.TextKind, 0);
    EXPECT_EQ(fo.Decimals, 0);
    EXPECT_EQ(fo.Background, QColor(Qt::white));
    EXPECT_EQ(fo.FixedRowCount, 1);
    DefaultCellFormat(fo, grid, 0, 2);
    EXPECT_EQ(fo.Background, QColor(Qt::lightGray));
    DefaultCellFormat(fo, grid, 2, 0);
    EXPECT_EQ(fo.Background, QColor(Qt::lightGray));

    grid.Columns.resize(3);
    // Once columns are defined, the title of column 1 takes its TitleAlignment and TitleColor.
    grid.Columns[1].TitleAlignment = 1;
    grid.Columns[1].TitleColor = Qt::yellow;
    grid.AlternateColor = Qt::cyan;
    DefaultCellFormat(fo, grid, 1, 0);
    EXPECT_EQ(fo.Alignment, 1);
    EXPECT_EQ(fo.Background, QColor(Qt::yellow));
    // Data rows alternate: row 1 takes Color and row 2 takes AlternateColor.
    DefaultCellFormat(fo, grid, 1, 1);
    EXPECT_EQ(fo.Background, QColor(Qt::white));
    DefaultCellFormat(fo, grid, 1, 2);
    EXPECT_EQ(fo.Background, QColor(Qt::cyan));

    // A column beyond the definitions does not keep the last cell's colour.
    grid.Columns.resize(2);
    fo.Background = Qt::red;
    DefaultCellFormat(fo, grid, 2, 1);
    // Column 2 has no definition now, so the red left in the options is replaced by the grid's
    // Color.
    EXPECT_EQ(fo.Background, QColor(Qt::white));
}

}  // namespace vm
