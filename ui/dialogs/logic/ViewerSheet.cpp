/*
 * Keeps a sparse sheet of cells for a viewer. Rows live in fixed-size chunks that are created on
 * first write. Each cell holds plain text or coloured runs parsed from a small subset of HTML,
 * plus an index into a table of distinct formats. A merged range is stored once in merges_ and
 * listed by its index in every row it spans. A dropped merge has Row1 set to -1 and keeps its
 * slot, so the indexes held by rows stay valid. at() grows the row and column counts as needed,
 * while lowering them with SetRowCount or SetColCount cuts the cells and merges that fall outside.
 */
#include "ui/dialogs/logic/ViewerSheet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace vm {

namespace {

// Strings of different lengths never match; otherwise bytes are compared after std::tolower, so
// "FONT" equals "font".
bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A colour as markup names it, as $BBGGRR.
std::optional<std::uint32_t> ColourFromName(std::string_view name) {
    // Names are matched without regard to case, and their values use the same $BBGGRR order as the
    // hex branch's result.
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 6> kNamed{{{"red", 0x0000FF},
                                                                                         {"navy", 0x800000},
                                                                                         {"blue", 0xFF0000},
                                                                                         {"green", 0x008000},
                                                                                         {"black", 0x000000},
                                                                                         {"white", 0xFFFFFF}}};
    for (const auto& [n, c] : kNamed)
        if (EqualsNoCaseAscii(name, n)) return c;
    // Apart from the names, only "#" followed by exactly six hex digits, read as RRGGBB, is
    // accepted; any other character gives nothing.
    if (name.size() == 7 && name[0] == '#') {
        std::uint32_t rgb = 0;
        for (char ch : name.substr(1)) {
            const int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                          : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
                          : (ch >= 'A' && ch <= 'F')                   ? ch - 'A' + 10
                                                                       : -1;
            if (d < 0) return std::nullopt;
            rgb = rgb * 16 + static_cast<std::uint32_t>(d);
        }
        // Red and blue bytes are swapped: "#FF8000" is read as 0xFF8000 and comes out as 0x0080FF.
        return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }
    return std::nullopt;
}

// The value of color="..." in the inside of a tag.
std::optional<std::uint32_t> TagColour(std::string_view tag) {
    // The lowered copy is used only to find "color" and "="; the value is then cut from tag
    // itself, which works because lowering keeps every position.
    std::string lower(tag);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The first "color" anywhere in the tag counts, and so does the first "=" after it.
    const std::size_t at = lower.find("color");
    if (at == std::string::npos) return std::nullopt;
    std::size_t p = lower.find('=', at);
    if (p == std::string::npos) return std::nullopt;
    ++p;
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size()) return std::nullopt;
    std::size_t end;
    // A quoted value runs to its matching quote, or to the end if that quote is missing; an
    // unquoted value runs to the next space. For example, color='red' size=2 gives red.
    if (tag[p] == '"' || tag[p] == '\'') {
        const char quote = tag[p++];
        end = tag.find(quote, p);
        if (end == std::string::npos) end = tag.size();
    } else {
        end = tag.find(' ', p);
        if (end == std::string::npos) end = tag.size();
    }
    return ColourFromName(tag.substr(p, end - p));
}

void Append(std::vector<SheetRun>& runs, std::string_view text, std::optional<std::uint32_t> colour) {
    // Empty text adds nothing, and text in the last run's colour is joined onto that run, so
    // neighbouring runs built here always differ in colour.
    if (text.empty()) return;
    if (!runs.empty() && runs.back().Colour == colour)
        runs.back().Text += text;
    else
        runs.push_back({std::string(text), colour});
}

}  // namespace

void ViewerSheet::Clear() {
    chunks_.clear();
    merges_.clear();
    // formats_ goes back to the single default entry, keeping index 0 valid for every cell; the
    // row count and column widths are left as they are.
    formats_.assign(1, SheetFormat{});
}

const ViewerSheet::Row* ViewerSheet::rowAt(int row) const {
    // Rows past rowCount_ and rows in chunks never made or already freed give nullptr; row r lives
    // in chunk r / kChunkRows at slot r % kChunkRows.
    if (row < 0 || row >= rowCount_) return nullptr;
    const auto chunk = static_cast<std::size_t>(row / kChunkRows);
    if (chunk >= chunks_.size() || !chunks_[chunk]) return nullptr;
    return &(*chunks_[chunk])[static_cast<std::size_t>(row % kChunkRows)];
}

// This reuses the const lookup and casts the result back, since this object is not const here.
ViewerSheet::Row* ViewerSheet::rowAt(int row) { return const_cast<Row*>(std::as_const(*this).rowAt(row)); }

// Creates the chunk, and any empty slots before it, as needed; row is not checked against
// rowCount_, so callers keep it in range.
ViewerSheet::Row& ViewerSheet::makeRow(int row) {
    const auto chunk = static_cast<std::size_t>(row / kChunkRows);
    if (chunk >= chunks_.size()) chunks_.resize(chunk + 1);
    if (!chunks_[chunk]) chunks_[chunk] = std::make_unique<Chunk>();
    return (*chunks_[chunk])[static_cast<std::size_t>(row % kChunkRows)];
}

void ViewerSheet::ClearRows(int first, int last) {
    // The range is clamped to existing rows; when first > last, nothing is cleared.
    first = std::max(first, 0);
    last = std::min(last, rowCount_ - 1);
    for (int r = first; r <= last; ++r) {
        Row* row = rowAt(r);
        if (row == nullptr) continue;
        while (!row->merges.empty()) dropMerge(row->merges.back());
        // The memory goes too: a cleared row holds nothing.
        std::vector<Cell>().swap(row->cells);
        std::vector<std::uint32_t>().swap(row->merges);
    }
    // Chunks that lie wholly in the rows cleared go.
    for (int c = (first + kChunkRows - 1) / kChunkRows; (c + 1) * kChunkRows - 1 <= last; ++c)
        if (static_cast<std::size_t>(c) < chunks_.size()) chunks_[static_cast<std::size_t>(c)].reset();
}

void ViewerSheet::dropMerge(std::uint32_t index) {
    // The index is removed from every row in the range, then the slot is marked dead with Row1 =
    // -1; Merge always appends, so live indexes never shift.
    SheetRange& m = merges_[index];
    for (int r = m.Row1; r <= m.Row2; ++r)
        if (Row* row = rowAt(r)) std::erase(row->merges, index);
    m.Row1 = -1;
}

void ViewerSheet::SetRowCount(int rows) {
    rows = std::max(0, rows);
    if (rows < rowCount_) {
        // Only a lower count cuts merges and cells; raising it, as a fill
        // does, touches none.
        for (std::size_t i = 0; i < merges_.size(); ++i)
            if (merges_[i].Row1 >= 0 && merges_[i].Row2 >= rows) dropMerge(static_cast<std::uint32_t>(i));
        // Rows from the new count to the end of its chunk are reset, and later chunks are cut by
        // the resize. If kChunkRows were 100, going from 350 rows to 120 resets rows 120..199 and
        // keeps chunks 0 and 1.
        for (int r = rows; r < std::min(rowCount_, (rows / kChunkRows + 1) * kChunkRows); ++r)
            if (Row* row = rowAt(r)) *row = Row{};
        chunks_.resize(std::min(chunks_.size(), static_cast<std::size_t>((rows + kChunkRows - 1) / kChunkRows)));
    }
    rowCount_ = rows;
}

void ViewerSheet::SetColCount(int cols) {
    cols = std::max(0, cols);
    // New columns get kDefaultColumnWidth; cells and merges past the new count are cut.
    widths_.resize(static_cast<std::size_t>(cols), kDefaultColumnWidth);
    for (auto& chunk : chunks_)
        if (chunk)
            for (Row& row : *chunk)
                if (static_cast<int>(row.cells.size()) > cols) row.cells.resize(static_cast<std::size_t>(cols));
    for (std::size_t i = 0; i < merges_.size(); ++i)
        if (merges_[i].Row1 >= 0 && merges_[i].Col2 >= cols) dropMerge(static_cast<std::uint32_t>(i));
}

int ViewerSheet::ColumnWidth(int col) const {
    // A column outside the sheet reports the default width instead of throwing.
    return col >= 0 && col < ColCount() ? widths_[static_cast<std::size_t>(col)] : kDefaultColumnWidth;
}

void ViewerSheet::SetColumnWidth(int col, int width) {
    if (col < 0) return;
    if (col >= ColCount()) SetColCount(col + 1);
    // A negative width is stored as 0.
    widths_[static_cast<std::size_t>(col)] = std::max(0, width);
}

int ViewerSheet::TotalWidth() const {
    int sum = 0;
    for (int w : widths_) sum += w;
    return sum;
}

ViewerSheet::Cell& ViewerSheet::at(int row, int col) {
    // Negative coordinates throw; larger ones grow the sheet to include the cell.
    if (row < 0 || col < 0) throw std::out_of_range("sheet cell");
    if (row >= rowCount_) SetRowCount(row + 1);
    if (col >= ColCount()) SetColCount(col + 1);
    auto& cells = makeRow(row).cells;
    // A row's cells reach only to its last touched column; find treats anything beyond that as
    // absent.
    if (static_cast<int>(cells.size()) <= col) cells.resize(static_cast<std::size_t>(col) + 1);
    return cells[static_cast<std::size_t>(col)];
}

const ViewerSheet::Cell* ViewerSheet::find(int row, int col) const {
    const Row* r = col < 0 ? nullptr : rowAt(row);
    if (r == nullptr) return nullptr;
    // Reading never creates rows or cells.
    return col < static_cast<int>(r->cells.size()) ? &r->cells[static_cast<std::size_t>(col)] : nullptr;
}

std::uint16_t ViewerSheet::formatIndex(const SheetFormat& format) {
    // A linear search keeps each distinct format once, because cells store only a 16-bit index
    // into formats_.
    for (std::size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == format) return static_cast<std::uint16_t>(i);
    // More than 0xFFFF entries means indexes 0..65535 are all taken.
    if (formats_.size() > 0xFFFF) throw std::length_error("too many cell formats");
    formats_.push_back(format);
    return static_cast<std::uint16_t>(formats_.size() - 1);
}

void ViewerSheet::WriteText(int row, int col, std::string_view text) {
    Cell& cell = at(row, col);
    // Writing plain text drops any runs left by an earlier HTML write.
    cell.Text = text;
    cell.Rich = false;
    cell.RichRuns.clear();
}

void ViewerSheet::WriteHtml(int row, int col, std::string_view html) {
    Cell& cell = at(row, col);
    // Text holds the runs joined together, without tags or entities, so CellText and
    // LastWrittenColumn see the visible text.
    cell.RichRuns = ParseRichText(html);
    cell.Rich = true;
    cell.Text.clear();
    for (const SheetRun& run : cell.RichRuns) cell.Text += run.Text;
}

void ViewerSheet::SetFormat(int row, int col, const SheetFormat& format) {
    // The index is obtained before at() grows the sheet; if formatIndex throws length_error, no
    // cell is created.
    const std::uint16_t index = formatIndex(format);
    at(row, col).FormatIndex = index;
}

const SheetFormat& ViewerSheet::Format(int row, int col) const {
    const Cell* cell = find(row, col);
    // A cell never written uses format 0.
    return formats_[cell ? cell->FormatIndex : 0];
}

void ViewerSheet::Merge(int row1, int col1, int row2, int col2) {
    // Corners may come in any order; they are normalised to top-left and bottom-right.
    SheetRange range{std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)};
    // This creates the bottom-right cell so that the row and column counts cover the range.
    at(range.Row2, range.Col2);  // the sheet holds the whole range
    // A range it overlaps is replaced by it.
    for (int r = range.Row1; r <= range.Row2; ++r) {
        auto& list = makeRow(r).merges;
        for (std::size_t i = 0; i < list.size();) {
            const SheetRange& m = merges_[list[i]];
            // Every merge in row r's list already shares that row, so only columns are compared;
            // an old merge over columns 3..5 and a new one over 5..8 overlap at 5.
            if (m.Col1 <= range.Col2 && range.Col1 <= m.Col2) {
                dropMerge(list[i]);
                // After a drop, i restarts at 0 because dropMerge has erased entries from this
                // same list.
                i = 0;
            } else {
                ++i;
            }
        }
    }
    // The new merge takes the next slot; dead slots are not reused.
    const auto index = static_cast<std::uint32_t>(merges_.size());
    merges_.push_back(range);
    for (int r = range.Row1; r <= range.Row2; ++r) makeRow(r).merges.push_back(index);
}

std::vector<SheetRange> ViewerSheet::Merges() const {
    std::vector<SheetRange> live;
    // Dead slots, those with Row1 = -1, are left out.
    for (const SheetRange& m : merges_)
        if (m.Row1 >= 0) live.push_back(m);
    return live;
}

const SheetRange* ViewerSheet::MergeAt(int row, int col) const {
    const Row* r = rowAt(row);
    if (r == nullptr) return nullptr;
    // Only merges listed in this row are tested, and each is checked by column through Contains.
    for (std::uint32_t i : r->merges)
        if (merges_[i].Contains(row, col)) return &merges_[i];
    return nullptr;
}

std::string ViewerSheet::CellText(int row, int col) const {
    const Cell* cell = find(row, col);
    return cell ? cell->Text : std::string();
}

bool ViewerSheet::IsRich(int row, int col) const {
    const Cell* cell = find(row, col);
    return cell && cell->Rich;
}

std::vector<SheetRun> ViewerSheet::Runs(int row, int col) const {
    const Cell* cell = find(row, col);
    // Empty text gives no runs, even for a rich cell; a plain cell gives one run with no colour.
    if (!cell || cell->Text.empty()) return {};
    if (cell->Rich) return cell->RichRuns;
    return {SheetRun{cell->Text, std::nullopt}};
}

int ViewerSheet::LastWrittenColumn(int row) const {
    const Row* r = rowAt(row);
    if (r == nullptr) return -1;
    const auto& cells = r->cells;
    // Trailing cells with empty text, such as cells that only carry a format, are not counted.
    for (int c = static_cast<int>(cells.size()) - 1; c >= 0; --c)
        if (!cells[static_cast<std::size_t>(c)].Text.empty()) return c;
    return -1;
}

// Escapes exactly the five characters that ParseRichText decodes, so parsing the escaped text
// gives back the original.
std::string ViewerSheet::EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::vector<SheetRun> ViewerSheet::ParseRichText(std::string_view html) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEntities{
        {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}}};
    std::vector<SheetRun> runs;
    // Open font tags; each holds the colour in force inside it.
    std::vector<std::optional<std::uint32_t>> colours;
    // Outside every font tag, a run has no colour.
    auto current = [&] { return colours.empty() ? std::optional<std::uint32_t>() : colours.back(); };
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            // A '<' with no '>' after it is kept as literal text to the end.
            if (end == std::string_view::npos) {
                Append(runs, html.substr(i), current());
                break;
            }
            std::string_view tag = html.substr(i + 1, end - i - 1);
            const bool closing = !tag.empty() && tag[0] == '/';
            if (closing) tag.remove_prefix(1);
            // The tag name ends at the first space; any tag other than font, such as <b>, is
            // skipped and adds no text.
            const std::size_t nameEnd = std::min(tag.find(' '), tag.size());
            if (EqualsNoCaseAscii(tag.substr(0, nameEnd), "font")) {
                if (closing) {
                    // A closing tag with nothing open is ignored.
                    if (!colours.empty()) colours.pop_back();
                } else {
                    const auto colour = TagColour(tag.substr(nameEnd));
                    // A font tag without a readable colour repeats the enclosing colour, so that
                    // its closing tag pops the right level.
                    colours.push_back(colour ? colour : current());
                }
            }
            i = end + 1;
            continue;
        }
        if (c == '&') {
            bool matched = false;
            // Only these five entities are decoded; any other '&' falls through and is kept as
            // literal text.
            for (const auto& [entity, plain] : kEntities) {
                if (html.substr(i, entity.size()) == entity) {
                    Append(runs, plain, current());
                    i += entity.size();
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
        }
        // Searching from i + 1 makes progress even when c is an unmatched '&'; the text up to the
        // next '<' or '&' goes out as one piece.
        const std::size_t next = html.find_first_of("<&", i + 1);
        const std::size_t stop = next == std::string_view::npos ? html.size() : next;
        Append(runs, html.substr(i, stop - i), current());
        i = stop;
    }
    return runs;
}

}  // namespace vm
