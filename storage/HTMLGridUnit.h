#pragma once
// A results table written as HTML (the "HTMLScores" value of a deal) read
// into a grid of cell texts and a row of column headers. Whatever the text
// holds, reading ends and stays inside the grid: cells that do not fit are
// dropped and the overflow is told once per table.
#include <array>
#include <string>
#include <string_view>

#include "engine/UserMessages.h"

namespace vm {

inline constexpr int kHtmlRows = 50;  // data rows 0..49
inline constexpr int kHtmlCols = 16;  // columns 0..15

class THTMLGrid {
public:
    using tHTMLgrid = std::array<std::array<std::string, kHtmlCols>, kHtmlRows>;
    using tHeaders = std::array<std::string, kHtmlCols>;

    // The last table read.
    tHTMLgrid HtmlGrid;
    tHeaders HtmlHeaders;

    // Empties every cell and header, then reads the table's header cells
    // (TH) into the headers and its data cells (TD) into the grid, one grid
    // row per table row that is not a header row. Gives the number of data
    // rows. "Too many cols or rows" is shown once when cells do not fit.
    int ParseHTMLTable(std::string_view html, UserMessages& messages);

    // The cell's text; empty outside the grid.
    const std::string& Cell(int row, int column) const;

    // The text without tags, line breaks as blanks, runs of blanks as one,
    // trimmed. A "<" without a ">" after it is text, not a tag.
    static std::string CleanCellText(std::string_view text);
    // Trimmed; a text of two or more characters that begins with a double
    // quote loses its first and last character.
    static std::string Unquote(std::string_view text);
};

}  // namespace vm
