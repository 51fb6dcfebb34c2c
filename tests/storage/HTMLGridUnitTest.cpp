/*
 * Checks THTMLGrid, which reads the first HTML table of a text into a fixed grid of cells plus one
 * row of column headers, with each cell's tags, entities and white-space runs cleaned away.
 * ParseHTMLTable fills the grid, reports through the messages object it is given and returns a row
 * count; Cell and HtmlHeaders are read afterwards and give empty text for any place nothing
 * filled. Each call starts from an empty grid, so nothing of an earlier table survives. The static
 * helpers CleanCellText and Unquote are tested on their own.
 */
#include "storage/HTMLGridUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingMessages.h"

namespace vm {
namespace {

using Strings = std::vector<std::string>;

// A results table as scoring programs write it: a header row with spans,
// suit symbols as entities, red suits in coloured spans.
const std::string kResults =
    "<html><body><TABLE border=1>\r\n"
    "<tr><th>Names_NS</th><th>N-S</th><th>Names_EW</th><th COLSPAN=3>Contract</th>"
    "<th colspan=\"2\">Score</th><th>MP_NS</th></tr>\r\n"
    "<tr><td>1-Ann Lee;Bo Ek</td><td>2-Cy Ng;Di Oz</td><td>4&spades;</td><td>N</td><td>=</td>"
    "<td>420</td><td>&nbsp;</td><td>2</td></tr>\r\n"
    "<tr><td>3-Ed Al;Fa Bo</td><td>Zed</td><td>4<span style=\"color: red\">&hearts;</span>&times;</td>"
    "<td>S</td><td>&minus;1</td><td></td><td>100</td><td>0</td></tr>\r\n"
    "<tr class=odd><td>5-Gi\r\nCu;Ha   Du</td><td><b>6</b></td><td>3NT</td><td>N</td><td>+1</td><td>430</td>"
    "<td></td><td>1</td></tr>\r\n"
    "</TABLE><table><tr><td>not read</td></tr></table></body></html>";

class HTMLGridTest : public ::testing::Test {
protected:
    Strings headers() const { return {grid.HtmlHeaders.begin(), grid.HtmlHeaders.end()}; }
    // Copies every one of the kHtmlCols columns of row r, so a short row shows up as trailing
    // empty strings.
    Strings row(int r) const {
        Strings cells;
        for (int c = 0; c < kHtmlCols; ++c) cells.push_back(grid.Cell(r, c));
        return cells;
    }
    THTMLGrid grid;
    test::RecordingMessages messages;
};

TEST_F(HTMLGridTest, HeadersSpansAndCellsOfAResultsTable) {
    // Four rows close with a tr end tag but the header row of th cells is not counted, so three is
    // returned.
    ASSERT_EQ(grid.ParseHTMLTable(kResults, messages), 3);
    // N-S takes no column; Contract over three columns names all three.
    Strings expected{"Names_NS", "Names_EW", "Contract", "Declarer", "Result", "Score", "Score", "MP_NS"};
    // Padding to kHtmlCols matches headers(), which copies every header slot including the
    // unfilled ones.
    expected.resize(kHtmlCols);
    EXPECT_EQ(headers(), expected);
    // Entities become letters here: the spades entity gives S and a non-breaking space alone
    // leaves an empty cell.
    Strings first{"1-Ann Lee;Bo Ek", "2-Cy Ng;Di Oz", "4S", "N", "=", "420", "", "2"};
    first.resize(kHtmlCols);
    EXPECT_EQ(row(0), first);
    // The hearts entity inside a coloured span gives H, the times entity X and the minus entity a
    // plain minus sign.
    Strings second{"3-Ed Al;Fa Bo", "Zed", "4HX", "S", "-1", "", "100", "0"};
    second.resize(kHtmlCols);
    EXPECT_EQ(row(1), second);
    // The CR LF inside the cell and the run of three spaces each shrink to a single space.
    EXPECT_EQ(grid.Cell(2, 0), "5-Gi Cu;Ha Du");
    EXPECT_EQ(grid.Cell(2, 1), "6");
    // The second table is not read.
    EXPECT_EQ(grid.Cell(3, 0), "");
    EXPECT_TRUE(messages.shown.empty());

    // Reading another table leaves nothing of the first.
    ASSERT_EQ(grid.ParseHTMLTable("<table><tr><td>x</td></tr>", messages), 1);
    EXPECT_EQ(grid.Cell(0, 0), "x");
    EXPECT_EQ(grid.Cell(0, 1), "");
    EXPECT_EQ(grid.Cell(1, 0), "");
    EXPECT_EQ(grid.HtmlHeaders[0], "");
}

TEST_F(HTMLGridTest, CellTexts) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"<b>4</b><i>S</i>", "4S"},
        {"  a \r\n  b\n\nc  ", "a b c"},
        {"a < b", "a < b"},  // no ">" after it: text, not a tag
        {"x<y", "x<y"},
        {"<", "<"},
        {"<b>a</b> <", "a <"},
        {"<><>", ""},
        {"\t\xc3\xb8 \t", "\xc3\xb8"},
    };
    // A "<" counts as a tag only when a ">" follows it; "<><>" is two empty tags and leaves
    // nothing.
    for (const Case& c : cases) EXPECT_EQ(THTMLGrid::CleanCellText(c.in), c.out) << c.in;
}

TEST_F(HTMLGridTest, Unquote) {
    struct Case {
        std::string in, out;
    } cases[] = {{" \"3\" ", "3"}, {"3", "3"}, {"\"", "\""}, {"\"3", ""}, {"", ""}, {"'2'", "'2'"}};
    // Outer spaces are trimmed and one pair of double quotes removed; a lone quote stays, an
    // unclosed opening quote gives empty text, and single quotes are left alone.
    for (const Case& c : cases) EXPECT_EQ(THTMLGrid::Unquote(c.in), c.out) << c.in;
}

TEST_F(HTMLGridTest, SpansThatAreNoDigitCountOne) {
    for (const char* span : {"COLSPAN=x", "COLSPAN=\"", "colspan", "COLSPAN=0", "COLSPAN=-2",
                            "COLSPAN =       2", "COLSPAN=\"\"", "COLSPAN=\"3"}) {
        SCOPED_TRACE(span);
        // Each span below lacks a plain positive digit count, so A takes column 0 alone and B
        // lands in column 1.
        ASSERT_EQ(grid.ParseHTMLTable(std::string("<tr><th ") + span + ">A</th><th>B</th></tr><tr><td>1</td></tr>", messages), 1);
        EXPECT_EQ(grid.HtmlHeaders[0], "A");
        EXPECT_EQ(grid.HtmlHeaders[1], "B");
    }
    // A span of 2 names both columns; 3 under any other name only the first.
    grid.ParseHTMLTable("<tr><th colspan='x'>A</th><th COLSPAN=2>Pairs</th><th COLSPAN=3>Lead</th><th>Z</th>",
                        messages);
    // Worked positions: A at 0, Pairs at 1 and 2, Lead at 3 with 4 and 5 left empty, Z at 6; the
    // row has no closing tr, yet its headers are still stored.
    EXPECT_EQ(headers(), (Strings{"A", "Pairs", "Pairs", "Lead", "", "", "Z", "", "", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HTMLGridTest, TextThatEndsInsideATagOrACell) {
    struct Case {
        std::string html;
        int rows;
        std::string firstCell;
    } cases[] = {
        {"", 0, ""},
        {"<", 0, ""},
        {"<tr><td>1</td><td>2 <", 0, "1"},
        {"<tr><td>1</td></tr><tr><td>2", 1, "1"},
        {"<tr><td>1 < 2</td></tr>", 1, ""},  // the "<" swallows the cell's end
        {"</td></td></tr>", 1, ""},
        {"<td>a</td></tr></tr></tr>", 3, "a"},
        {"<th></th><th>N-S</th><th>E-W</th><th><b></b></th><th>H</th>", 0, ""},
        {"<TD\r\nclass=x>tab</TD>", 0, "tab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(grid.ParseHTMLTable(c.html, messages), c.rows);
        EXPECT_EQ(grid.Cell(0, 0), c.firstCell);
    }
    // An empty header cell after cleaning still takes its column.
    grid.ParseHTMLTable("<th><b></b></th><th>H</th>", messages);
    EXPECT_EQ(grid.HtmlHeaders[0], "");
    EXPECT_EQ(grid.HtmlHeaders[1], "H");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HTMLGridTest, CellsOutsideTheGridAreToldOncePerTable) {
    std::string wide = "<tr>";
    // Twenty headers spanning three columns each ask for 60 columns; Contract names three, so
    // column 15 is the sixth Contract and 14 its Result.
    for (int c = 0; c < 20; ++c) wide += "<th COLSPAN=3>Contract</th>";
    wide += "</tr><tr>";
    for (int c = 0; c < 40; ++c) wide += "<td>" + std::to_string(c) + "</td>";
    wide += "</tr>";
    EXPECT_EQ(grid.ParseHTMLTable(wide, messages), 1);
    // Twenty-four cells fall outside the grid but only one message is shown for the table.
    EXPECT_EQ(messages.shown, (Strings{"Too many cols or rows"}));
    EXPECT_EQ(grid.Cell(0, 15), "15");
    EXPECT_EQ(grid.HtmlHeaders[15], "Contract");
    EXPECT_EQ(grid.HtmlHeaders[14], "Result");

    messages.shown.clear();
    std::string tall;
    for (int r = 0; r < 60; ++r) tall += "<tr><td>" + std::to_string(r) + "</td></tr>";
    // All 60 closed rows are counted even though only rows 0 to 49 are stored.
    EXPECT_EQ(grid.ParseHTMLTable(tall, messages), 60);
    EXPECT_EQ(messages.shown, (Strings{"Too many cols or rows"}));
    EXPECT_EQ(grid.Cell(49, 0), "49");
    EXPECT_EQ(grid.Cell(50, 0), "");
    EXPECT_EQ(grid.Cell(-1, 0), "");

    messages.shown.clear();
    // A new table is allowed its own message again, and this small one needs none.
    EXPECT_EQ(grid.ParseHTMLTable("<tr><td>a</td></tr>", messages), 1);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vm
