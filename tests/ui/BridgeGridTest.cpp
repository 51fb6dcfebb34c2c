/*
 * Sorting, fitting and formatting of TBridgeGrid, tested through its public members. Fill lays out
 * a title row and data rows. Column 1 keeps each row's starting index, so Tags can read the order
 * after a sort as a list of original positions. A fresh grid sorts ascending first: SortByColumn
 * sorts by SortKind and SortDescending, then flips SortDescending and records the direction just
 * used in FormatOptions. Header clicks sort only when Sortable is set and no OnHeaderClick handler
 * takes the click. FitColumns is checked against measured widths at three grid widths.
 */
#include "ui/controls/BridgeGrid.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include "support/GridWidths.h"
#include "ui/controls/CellDrawing.h"

namespace vm {
namespace {

// Column 0 holds the texts to sort, column 1 each row's first position.
void Fill(TBridgeGrid& grid, const std::vector<QString>& texts) {
    // Row 0 is the title row and rows 1 to n hold the data, so n texts need n + 1 rows.
    grid.SetColCount(2);
    grid.SetRowCount(static_cast<int>(texts.size()) + 1);
    grid.SetCells(0, 0, "Key");
    grid.SetCells(1, 0, "Tag");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        grid.SetCells(0, static_cast<int>(i) + 1, texts[i]);
        // The tag is the row's starting index as text, so it moves with the row when the grid
        // sorts.
        grid.SetCells(1, static_cast<int>(i) + 1, QString::number(i));
    }
}

// Starts at row 1 so the title row is skipped. For example, after sorting {"b", "c", "a"}
// ascending it gives {2, 0, 1}.
std::vector<int> Tags(const TBridgeGrid& grid) {
    std::vector<int> tags;
    for (int r = 1; r < grid.RowCount(); ++r) tags.push_back(grid.Cells(1, r).toInt());
    return tags;
}

}  // namespace

// Each case gives the expected tags for both directions. Equal texts keep their input order both
// ways rather than reversing. With kind 0, "A" (1) and "a" (2) sort as equals: up is {1, 2, 0, 3}
// and down is {3, 0, 1, 2}, with 1 still before 2. Kinds 4, 5, 7 and 8 read "1,200" as 1200 and
// sort "-" lowest. Kind 9 puts empty texts first and orders "Row 2" < "Row 12a" < "Row 15" < "Row
// 103". Kind 16 leaves the rows as they are.
TEST(BridgeGrid, SortsEachKindBothWaysKeepingTies) {
    struct Case { int kind; std::vector<QString> texts; std::vector<int> up; std::vector<int> down; };
    const std::vector<Case> cases = {
        {0, {"b", "A", "a", "C"}, {1, 2, 0, 3}, {3, 0, 1, 2}},
        {1, {"b", "A", "a", "C"}, {1, 2, 0, 3}, {3, 0, 1, 2}},
        {2, {"b", "A", "a", "C"}, {1, 2, 0, 3}, {3, 0, 1, 2}},
        {3, {"b", "a", "c", "a"}, {1, 3, 0, 2}, {2, 0, 1, 3}},
        {4, {"1,200", "950", "-", "12.5", "950"}, {2, 3, 1, 4, 0}, {0, 1, 4, 3, 2}},
        {5, {"1,200", "950", "-", "12.5", "950"}, {2, 3, 1, 4, 0}, {0, 1, 4, 3, 2}},
        {6, {"50%", "7.5%", "100%", "7.5% x"}, {1, 3, 0, 2}, {2, 0, 1, 3}},
        {7, {"1,200", "950", "-", "12.5", "950"}, {2, 3, 1, 4, 0}, {0, 1, 4, 3, 2}},
        {8, {"1,200", "950", "-", "12.5", "950"}, {2, 3, 1, 4, 0}, {0, 1, 4, 3, 2}},
        {9, {"Row 103", "Row 15", "", "Row 12a", "Row 2", ""}, {2, 5, 4, 3, 1, 0}, {0, 1, 3, 4, 2, 5}},
        {10, {"2024-03-01 10:00:00", "2023-12-31 23:59:59", "junk", "2024-03-01 09:00:00"}, {2, 1, 3, 0}, {0, 3, 1, 2}},
        {11, {"10:00", "9:30", "23:15:00", "9:30"}, {1, 3, 0, 2}, {2, 0, 1, 3}},
        {12, {"4!C", "3!N", "4!HX", "4!H", "4!H"}, {1, 0, 3, 4, 2}, {2, 3, 4, 0, 1}},
        {13, {"~!Sk", "!Ha", "!Hb", "sK"}, {1, 2, 0, 3}, {0, 3, 2, 1}},
        {14, {"AK5", "T9", "KQJ", "32"}, {3, 1, 2, 0}, {0, 2, 1, 3}},
        {15, {"AKx", "KQJ", "T98", "AKx"}, {2, 1, 0, 3}, {0, 3, 1, 2}},
        {16, {"b", "a", "c"}, {0, 1, 2}, {0, 1, 2}},
        {17, {"3-5", "3-12", "2-40", "4"}, {2, 0, 1, 3}, {3, 1, 0, 2}},
        {18, {"2-4", "1-9", "1-10", "x-3"}, {3, 2, 1, 0}, {0, 1, 2, 3}},
    };
    // Each case gets a fresh grid, so a direction flipped by an earlier case cannot carry over.
    for (const Case& c : cases) {
        TBridgeGrid grid;
        Fill(grid, c.texts);
        grid.SortKind = c.kind;
        grid.SortDescending = 0;
        grid.SortByColumn(0);
        EXPECT_EQ(Tags(grid), c.up) << "kind " << c.kind << " ascending";
        // The title row stays at row 0; only the rows below it are sorted.
        EXPECT_EQ(grid.Cells(0, 0), "Key");
        // The ascending sort has moved the rows, so the grid is refilled and the descending sort
        // starts from the input order.
        Fill(grid, c.texts);
        // Set explicitly rather than relying on the flip left by the ascending call.
        grid.SortDescending = 1;
        grid.SortByColumn(0);
        EXPECT_EQ(Tags(grid), c.down) << "kind " << c.kind << " descending";
    }
}

// Checks the callbacks and the state that SortByColumn leaves behind for the next sort and for the
// sort mark.
TEST(BridgeGrid, SortRunsTheEventsAndFlipsTheDirection) {
    TBridgeGrid grid;
    Fill(grid, {"b", "c", "a"});
    std::vector<std::string> events;
    grid.OnBeginSort = [&](TBridgeGrid&, int col) { events.push_back("begin " + std::to_string(col)); };
    grid.OnEndSort = [&](TBridgeGrid&, int col) { events.push_back("end " + std::to_string(col)); };
    // A column past the end is ignored: neither callback runs and nothing moves.
    grid.SortByColumn(5);  // no such column
    EXPECT_TRUE(events.empty());
    grid.SortByColumn(0);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "end 0"}));
    EXPECT_EQ(grid.SortColumn, 0);
    // This ascending sort leaves SortDescending at 1, so the next call would sort the other way.
    EXPECT_EQ(grid.SortDescending, 1);
    EXPECT_TRUE(grid.FormatOptions.SortMarkUp);
    EXPECT_EQ(grid.FormatOptions.SortMarkColumn, 0);
}

// Clicks the title of column 0 under three settings: not sortable, sortable with a handler, and
// sortable without one.
TEST(BridgeGrid, TitleClicksSortOnlyWhenSortable) {
    TBridgeGrid grid;
    grid.resize(300, 200);
    Fill(grid, {"b", "c", "a"});
    int headerClicks = 0;
    grid.OnHeaderClick = [&](TBridgeGrid&, int) { ++headerClicks; };
    grid.show();
    QHeaderView* header = grid.horizontalHeader();
    // A point 5 pixels inside the first section at mid-height, so the click lands on the title and
    // not on a section edge.
    const QPoint title(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    // Not sortable: the handler is not called and the rows keep their order.
    EXPECT_EQ(headerClicks, 0);
    EXPECT_EQ(Tags(grid), (std::vector<int>{0, 1, 2}));

    grid.Sortable = true;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    EXPECT_EQ(headerClicks, 1);
    // With a handler set, the click goes to it instead of sorting.
    EXPECT_EQ(Tags(grid), (std::vector<int>{0, 1, 2}));

    grid.OnHeaderClick = nullptr;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    // With no handler, the first click sorts ascending: "a" (2), "b" (0), "c" (1).
    EXPECT_EQ(Tags(grid), (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(grid.FormatOptions.SortMarkUp);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    // The second click on the same column sorts descending, "c", "b", "a", and the mark points
    // down.
    EXPECT_EQ(Tags(grid), (std::vector<int>{1, 0, 2}));
    EXPECT_FALSE(grid.FormatOptions.SortMarkUp);
}

TEST(BridgeGrid, ClearDataRowsKeepsTheTitles) {
    TBridgeGrid grid;
    Fill(grid, {"b", "c", "a"});
    // Returns the number of data rows cleared. The cells are emptied but the rows stay, so
    // RowCount is still 4.
    EXPECT_EQ(grid.ClearDataRows(), 3);
    EXPECT_EQ(grid.Cells(0, 0), "Key");
    EXPECT_EQ(grid.Cells(1, 0), "Tag");
    for (int r = 1; r < 4; ++r) EXPECT_EQ(grid.Cells(0, r), "");
    EXPECT_EQ(grid.RowCount(), 4);
}

TEST(BridgeGrid, WithoutTitleRowRowZeroIsData) {
    TBridgeGrid grid;
    Fill(grid, {"b", "c", "a"});
    // Dropping the fixed row neither removes nor shifts any row; the titles simply become data in
    // row 0.
    grid.SetFixedRows(0);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cells(0, 0), "Key");
    EXPECT_EQ(grid.Cells(0, 1), "b");
    grid.SetFixedRows(1);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cells(0, 0), "Key");
    EXPECT_EQ(grid.Cells(0, 3), "a");
}

TEST(BridgeGrid, MeasuresAndFitsColumns) {
    TBridgeGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    const std::vector<std::vector<QString>> cells = {
        {"Lead", "Tricks", "%"}, {"!SA", "10.25", "100"}, {"!HKQJT", "9", "55.5"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) grid.SetCells(c, r, cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    // The expected width of a text is its measured width plus 2 pixels.
    auto width = [&](const QString& t) { return MeasureCellText(grid.font(), t) + 2; };
    const int total = grid.CalcColumnWidths();
    const TFormatOptions& fo = grid.FormatOptions;
    // DataWidths leave out the title row and ColumnWidths include it, so "Lead" counts only in the
    // second.
    EXPECT_EQ(fo.DataWidths[0], std::max(width("!SA"), width("!HKQJT")));
    EXPECT_EQ(fo.ColumnWidths[0], std::max({width("Lead"), width("!SA"), width("!HKQJT")}));
    EXPECT_EQ(fo.ColumnWidths[1], std::max({width("Tricks"), width("10.25"), width("9")}));
    // CalcColumnWidths returns the sum of the measured column widths.
    EXPECT_EQ(total, fo.ColumnWidths[0] + fo.ColumnWidths[1] + fo.ColumnWidths[2]);

    // Room to spare: spread evenly, the last column takes the rest.
    grid.resize(400, 200);
    grid.FitColumns();
    const int inner = grid.width() - 2 * grid.frameWidth();
    // Each measured width plus 11 is taken off the inner width, and a third of what is left is the
    // extra share. The first two columns get their measured width plus 10 plus that share. The
    // last column takes whatever remains, so the three fill the inner width exactly.
    const int used = fo.ColumnWidths[0] + fo.ColumnWidths[1] + fo.ColumnWidths[2] + 3 * 11;
    const int extra = (inner - used) / 3;
    EXPECT_EQ(grid.columnWidth(0), fo.ColumnWidths[0] + 10 + extra);
    EXPECT_EQ(grid.columnWidth(1), fo.ColumnWidths[1] + 10 + extra);
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), inner);
    EXPECT_EQ(fo.LastVisibleColumn, 2);

    // Short of the full margins but wide enough for the texts: the columns
    // share the width, every text whole inside its cell margins.
    const int texts = fo.ColumnWidths[0] + fo.ColumnWidths[1] + fo.ColumnWidths[2];
    // Only 6 pixels per column beyond the texts, less than the full margin of 10 that each column
    // gets when there is room.
    grid.resize(texts + 3 * 6 + 2 * grid.frameWidth(), 200);
    grid.FitColumns();
    for (int j = 0; j < 3; ++j)
        EXPECT_GE(grid.columnWidth(j), fo.ColumnWidths[static_cast<std::size_t>(j)] + 4) << j;
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), grid.width() - 2 * grid.frameWidth());

    // Too narrow: every column keeps its measured width plus the margin.
    grid.resize(40, 200);
    grid.FitColumns();
    // When the grid is too narrow, the columns do not shrink below their measured width plus 10
    // and run past the visible width.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(grid.columnWidth(j), fo.ColumnWidths[static_cast<std::size_t>(j)] + 10) << j;
}

// A long table whose few texts come back in many cells, the same text in
// several fonts (the owner's per cell, or a column's own), suit markup in
// a language that writes no trump its own way, scrolled down, and changed
// between two fits: each fit gives the widths of measuring every cell on
// its own.
TEST(BridgeGrid, FitsToTheWidthsOfEveryCellMeasuredOnItsOwn) {
    // Includes a blank, an empty text, suit markup, a thousands comma and a semicolon text, so the
    // fit meets every kind of measurement.
    const std::vector<QString> texts{"100.00%", " ", " 12.50%", "!S", "3!N", "!NT", "1,024", "", "7;!HAKQJT98"};
    for (const bool columnFonts : {false, true}) {
        SCOPED_TRACE(columnFonts ? "column definitions" : "owner's fonts");
        TBridgeGrid grid;
        // A no-trump word other than the default, so "!N" markup is measured with the text this
        // grid actually shows.
        grid.NoTrumpText = QStringLiteral("SA");
        grid.SetColCount(4);
        grid.SetRowCount(200);
        grid.resize(420, 300);
        if (columnFonts) {
            grid.Columns.resize(4);
            for (std::size_t c = 0; c < 4; ++c) {
                // Each column gets its own font: a bold 9-point title font and data sizes of 8,
                // 10, 12 and 14 points.
                grid.Columns[c].TitleFont.setPointSize(9);
                grid.Columns[c].TitleFont.setBold(true);
                grid.Columns[c].Font.setPointSize(8 + 2 * static_cast<int>(c));
            }
        } else {
            // The same text is larger in every other row, and bold in the
            // title row: measured once for one font, it would be cut in the other.
            grid.OnGetCellFormat = [](TBridgeGrid&, int col, int row, CellState, TFormatOptions& fo) {
                // Row 0 is 12 points. Other cells alternate between 8 and 14 points by the parity
                // of row + col, so a repeated text appears in both sizes.
                fo.Font.setPointSize(row == 0 ? 12 : (row + col) % 2 == 0 ? 8 : 14);
                fo.Font.setBold(row == 0 || col == 0);
            };
        }
        // Row r, column c shows text (r * 3 + c + shift) mod 9, so nine texts repeat across 200
        // rows. Calling it with shift 4 changes every cell.
        const auto fill = [&](std::size_t shift) {
            for (int c = 0; c < 4; ++c) grid.SetCells(c, 0, texts[(static_cast<std::size_t>(c) + shift) % texts.size()]);
            for (int r = 1; r < grid.RowCount(); ++r)
                for (int c = 0; c < 4; ++c)
                    grid.SetCells(c, r, texts[(static_cast<std::size_t>(r * 3 + c) + shift) % texts.size()]);
        };
        fill(0);
        grid.show();
        // Waits until the grid is on screen, so the scrolling and rowAt below work on a laid-out
        // view.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        grid.FitColumns();
        // The widths of the fit must equal the widths found by measuring every cell separately.
        EXPECT_EQ(test::FittedWidths(grid), test::MeasureEveryCell(grid));
        // Further down the rows are others; a text changed is measured anew.
        grid.scrollToItem(grid.item(20, 0), QAbstractItemView::PositionAtTop);
        // Makes sure the view really scrolled, so the next fit runs with rows off screen above.
        ASSERT_GT(grid.rowAt(0), 0);
        fill(4);
        // A long text two rows below the top visible row, in a row the first fit measured with
        // another text.
        grid.SetCells(2, grid.rowAt(0) + 2, QStringLiteral("a text far wider than any other in its column"));
        grid.FitColumns();
        const test::GridWidths widths = test::MeasureEveryCell(grid);
        EXPECT_EQ(test::FittedWidths(grid), widths);
        // The long text must have made column 2 wider than column 1.
        EXPECT_GT(widths.data[2], widths.data[1]);
    }
}

TEST(BridgeGrid, OwnerFormatsEachCell) {
    TBridgeGrid grid;
    Fill(grid, {"12345", "x"});
    std::vector<std::pair<int, int>> asked;
    grid.OnGetCellFormat = [&](TBridgeGrid&, int col, int row, CellState, TFormatOptions& fo) {
        asked.emplace_back(col, row);
        fo.TextKind = 2;
        fo.Alignment = 3;
    };
    // For a cell that exists, PrepareCellFormat calls the handler and keeps its changes in
    // FormatOptions.
    grid.PrepareCellFormat(0, 1, CellState());
    EXPECT_EQ(grid.FormatOptions.TextKind, 2);
    // For a row past the end the handler is not called. FormatOptions is reset to defaults, which
    // clears the Alignment the earlier handler set.
    grid.PrepareCellFormat(0, 9, CellState());  // no such row: defaults only
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(grid.FormatOptions.Alignment, 0);
}

}  // namespace vm
