#pragma once
// The sheet of cells the hand viewer lays its diagrams out in: texts (plain
// or with font-colour markup), each with its font, colour, alignment and
// borders, column widths and merged ranges. The screen view and the printed
// pages are both drawn from it. Plain C++: the layout can be built and
// checked without a window.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

enum class SheetHAlign : std::uint8_t { Default, Left, Centre, Right };
enum class SheetVAlign : std::uint8_t { Default, Top, Centre, Bottom };

// Border sides of a cell.
enum SheetBorder : std::uint8_t { BorderTop = 1, BorderRight = 2, BorderBottom = 4, BorderLeft = 8 };
enum class SheetLine : std::uint8_t { Thin, Thick };

struct SheetFormat {
    std::string FontName;  // empty: the sheet's font
    double FontSize = 0;   // points; 0: the sheet's size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::optional<std::uint32_t> Colour;  // $BBGGRR; none: the sheet's colour
    SheetHAlign HAlign = SheetHAlign::Default;
    SheetVAlign VAlign = SheetVAlign::Default;
    std::uint8_t Borders = 0;  // SheetBorder bits
    SheetLine Line = SheetLine::Thin;
    bool operator==(const SheetFormat&) const = default;
};

// A piece of a rich text in one colour (none: the cell's colour).
struct SheetRun {
    std::string Text;
    std::optional<std::uint32_t> Colour;
    bool operator==(const SheetRun&) const = default;
};

struct SheetRange {
    int Row1 = 0, Col1 = 0, Row2 = 0, Col2 = 0;
    bool Contains(int row, int col) const { return row >= Row1 && row <= Row2 && col >= Col1 && col <= Col2; }
    bool operator==(const SheetRange&) const = default;
};

class ViewerSheet {
public:
    static constexpr int kDefaultColumnWidth = 32;
    static constexpr int kDefaultRowHeight = 22;

    // Empties every cell and merge; column widths and counts stay.
    void Clear();
    // Empties the cells of the rows and the merges that reach into them.
    void ClearRows(int first, int last);

    int RowCount() const { return rowCount_; }
    int ColCount() const { return static_cast<int>(widths_.size()); }
    // Raising the row count keeps every cell; lowering it drops the rows below.
    void SetRowCount(int rows);
    void SetColCount(int cols);
    int ColumnWidth(int col) const;
    void SetColumnWidth(int col, int width);
    // The sum of all column widths.
    int TotalWidth() const;

    // Writes the text as it is; rows and columns grow to hold the cell.
    void WriteText(int row, int col, std::string_view text);
    // Writes a text with font-colour markup (ParseRichText).
    void WriteHtml(int row, int col, std::string_view html);
    void SetFormat(int row, int col, const SheetFormat& format);
    // The format of a cell as written; the default format for any other.
    const SheetFormat& Format(int row, int col) const;
    // Joins the cells into one; the first cell's text and format stand for it.
    void Merge(int row1, int col1, int row2, int col2);
    std::vector<SheetRange> Merges() const;
    const SheetRange* MergeAt(int row, int col) const;

    // The cell's text as a reader sees it: a rich text without its markup.
    std::string CellText(int row, int col) const;
    bool IsRich(int row, int col) const;
    // The cell's text in runs of one colour (one run for a plain text).
    std::vector<SheetRun> Runs(int row, int col) const;
    // The highest column written in the row, -1 when none.
    int LastWrittenColumn(int row) const;

    // A text as rich-text markup shows it literally.
    static std::string EscapeHtml(std::string_view text);
    // The markup the viewer writes: <font color="...">...</font> (a colour
    // name red, navy, blue, green, black or #RRGGBB) and the entities &amp;
    // &lt; &gt; &quot; &#39;. Other tags are left out; an unknown colour or
    // entity is read as no colour or as plain text.
    static std::vector<SheetRun> ParseRichText(std::string_view html);

private:
    struct Cell {
        std::string Text;  // plain text, or the runs' texts joined
        std::uint16_t FormatIndex = 0;
        bool Rich = false;
        std::vector<SheetRun> RichRuns;
    };
    struct Row {
        std::vector<Cell> cells;  // up to the last written column
        // The merged ranges that cover the row, so that finding the range
        // of a cell does not grow with the number of diagrams.
        std::vector<std::uint32_t> merges;
    };
    static constexpr int kChunkRows = 64;
    using Chunk = std::array<Row, kChunkRows>;

    Cell& at(int row, int col);
    const Cell* find(int row, int col) const;
    const Row* rowAt(int row) const;
    Row* rowAt(int row);
    Row& makeRow(int row);
    std::uint16_t formatIndex(const SheetFormat& format);
    void dropMerge(std::uint32_t index);

    int rowCount_ = 0;
    std::vector<int> widths_;
    // Rows come in chunks made when one of their rows is first written: a
    // sheet of a great many rows costs nothing for the rows not written.
    std::vector<std::unique_ptr<Chunk>> chunks_;
    // Formats in use; index 0 is the default. Cells keep an index, since a
    // layout repeats a handful of formats thousands of times.
    std::vector<SheetFormat> formats_{SheetFormat{}};
    // Merged ranges; a range joined into a later one is left dead (Row1 -1).
    std::vector<SheetRange> merges_;
};

}  // namespace vm
