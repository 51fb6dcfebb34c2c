/*
 * Exercises ViewerSheet through its public calls: rich text written into a cell is split into
 * coloured runs and reads back as plain text, escaped text parses back to itself, and per-cell
 * formats, merged ranges and clearing keep the rules checked below. Each test builds its own
 * sheet, so no state is shared between them.
 */
#include "ui/dialogs/logic/ViewerSheet.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(ViewerSheetTest, RichTextKeepsItsColoursAndReadsAsPlainText) {
    ViewerSheet sheet;
    sheet.WriteHtml(2, 3, "4<font color=\"red\">\u2665</font> S &lt;1&gt;");
    EXPECT_TRUE(sheet.IsRich(2, 3));
    EXPECT_EQ(sheet.CellText(2, 3), "4\u2665 S <1>");
    // Colours come back as $BBGGRR values with red in the low byte, so red reads as 0x0000FF. Text
    // outside a font tag has no colour, and the entities in &lt;1&gt; are decoded into the last
    // run.
    EXPECT_EQ(sheet.Runs(2, 3), (std::vector<SheetRun>{{"4", std::nullopt},
                                                        {"\u2665", 0x0000FF},
                                                        {" S <1>", std::nullopt}}));
    // A named colour and a #RRGGBB value in single quotes both parse; #FF8000 turns round into
    // 0x0080FF because the stored order is blue, green, red.
    EXPECT_EQ(ViewerSheet::ParseRichText("3<font color=\"Navy\">NT</font>")[1], (SheetRun{"NT", 0x800000}));
    EXPECT_EQ(ViewerSheet::ParseRichText("<font color='#FF8000'>x</font>")[0], (SheetRun{"x", 0x0080FF}));
    // Unknown tags are left out, a lone "<" or "&" is text.
    EXPECT_EQ(ViewerSheet::ParseRichText("a<b>b</b> & c <"), (std::vector<SheetRun>{{"ab & c <", std::nullopt}}));
    EXPECT_GE(sheet.RowCount(), 3);
    EXPECT_GE(sheet.ColCount(), 4);
}

TEST(ViewerSheetTest, EscapedTextReadsBackUnchanged) {
    // Each text holds quotes, angle brackets or entities that would parse as tags or be decoded
    // unless escaped, so a single plain run coming back shows EscapeHtml covers them.
    for (const char* text : {"<font color=\"red\">x</font>", "a & b", "\"'<>&amp;", "plain"}) {
        const auto runs = ViewerSheet::ParseRichText(ViewerSheet::EscapeHtml(text));
        ASSERT_EQ(runs.size(), 1u) << text;
        EXPECT_EQ(runs[0], (SheetRun{text, std::nullopt}));
    }
}

TEST(ViewerSheetTest, FormatsMergesAndClearing) {
    ViewerSheet sheet;
    sheet.SetColCount(20);
    sheet.SetColumnWidth(0, 2);
    SheetFormat bold;
    bold.Bold = true;
    bold.Colour = 0xFF0000;
    sheet.WriteText(1, 1, "12:");
    sheet.SetFormat(1, 1, bold);
    sheet.SetFormat(1, 2, bold);
    EXPECT_EQ(sheet.Format(1, 1), bold);
    EXPECT_EQ(sheet.Format(1, 2), bold);
    EXPECT_EQ(sheet.Format(1, 3), SheetFormat{});
    EXPECT_EQ(sheet.Format(99, 99), SheetFormat{});
    EXPECT_EQ(sheet.LastWrittenColumn(1), 1);
    // Arguments read as row, column pairs, the order CellText uses, since CellText(2, 3) needed 3
    // rows and 4 columns above. This range is rows 7 to 8 of column 8, so (8, 9) lies outside it.
    sheet.Merge(7, 8, 8, 8);
    ASSERT_NE(sheet.MergeAt(8, 8), nullptr);
    EXPECT_EQ(*sheet.MergeAt(8, 8), (SheetRange{7, 8, 8, 8}));
    EXPECT_EQ(sheet.MergeAt(8, 9), nullptr);
    // A range over another replaces it; dropping rows drops their ranges.
    sheet.Merge(8, 7, 9, 9);
    EXPECT_EQ(sheet.MergeAt(7, 8), nullptr);
    EXPECT_EQ(*sheet.MergeAt(9, 7), (SheetRange{8, 7, 9, 9}));
    sheet.Merge(20, 1, 21, 1);
    EXPECT_EQ(sheet.Merges().size(), 2u);
    // Keeping 21 rows leaves rows 0 to 20, so the range reaching row 21 goes while the one over
    // rows 8 to 9 stays.
    sheet.SetRowCount(21);
    EXPECT_EQ(sheet.Merges(), (std::vector<SheetRange>{{8, 7, 9, 9}}));
    EXPECT_EQ(sheet.MergeAt(20, 1), nullptr);
    // Clear empties texts, formats and merges but keeps the column count and widths set earlier.
    sheet.Clear();
    EXPECT_EQ(sheet.CellText(1, 1), "");
    EXPECT_EQ(sheet.Format(1, 1), SheetFormat{});
    EXPECT_TRUE(sheet.Merges().empty());
    EXPECT_EQ(sheet.ColumnWidth(0), 2);
    EXPECT_EQ(sheet.ColCount(), 20);
}

}  // namespace
}  // namespace vm
