/*
 * Turns the HTML of a results table into the THTMLGrid's cell texts and column headers.
 * ParseHTMLTable first swaps entities and suit-colour spans for plain letters, then walks the text
 * tag by tag. A TD or TH marks where a cell begins, and its closing tag cuts the cell out and
 * strips it with CleanCellText. TR starts a row at column 0, and /TABLE or a '<' without a '>'
 * ends the walk. Header cells go to HtmlHeaders, spread over their COLSPAN columns, and only rows
 * whose last cell was a data cell move the grid on to its next row.
 */
#include "storage/HTMLGridUnit.h"

#include <algorithm>
#include <utility>

#include "engine/Bridge.h"

namespace vm {

namespace {

// Every control character counts as a blank, as does the space; the cast keeps bytes above 127
// from reading as negative and so as blanks.
bool isSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string upperASCII(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Entities and the colour markup of suit symbols as plain letters.
constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
    {"&nbsp;", ""},   {"&thinsp;", ""},  {"&hearts;", "H"},
    {"&spades;", "S"}, {"&diams;", "D"},  {"&clubs;", "C"},
    {"<span style=\"color: red\">", ""}, {"</span>", ""},
    {"&minus;", "-"}, {"&times;", "X"},
};

// The span of a TH, TD or TR tag: the digit of its COLSPAN value, 1 when
// there is none or it does not begin with a digit 1..9.
int spanOf(std::string_view tagText) {
    // The tag text arrives upper-cased, so COLSPAN is found in any case. For TD COLSPAN="3" the 12
    // characters from COLSPAN hold ="3", the value unquotes to 3 and the span is 3; only the first
    // digit counts, so COLSPAN="12" reads as 1.
    const std::size_t p = tagText.find("COLSPAN");
    if (p == std::string_view::npos) return 1;
    const std::string_view attribute = tagText.substr(p, 12);
    const std::size_t eq = attribute.find('=');
    if (eq == std::string_view::npos) return 1;
    const std::string value = THTMLGrid::Unquote(attribute.substr(eq + 1, 5));
    if (value.empty() || value[0] < '1' || value[0] > '9') return 1;
    return value[0] - '0';
}

}  // namespace

const std::string& THTMLGrid::Cell(int row, int column) const {
    // Calls outside the grid get a reference to this one static empty string, so the returned
    // reference stays valid after the call.
    static const std::string empty;
    if (row < 0 || row >= kHtmlRows || column < 0 || column >= kHtmlCols) return empty;
    return HtmlGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::string THTMLGrid::CleanCellText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            const std::size_t gt = text.find('>', i + 1);
            if (gt == std::string_view::npos) {
                // Not a tag: what follows is the cell's text.
                out.append(text.substr(i));
                break;
            }
            i = gt + 1;
            continue;
        }
        // Line breaks become blanks so words split across lines keep a gap, and the runs are
        // merged below; e.g. 7<br> then CR LF then NT gives "7  NT", then "7 NT".
        out += (c == '\r' || c == '\n') ? ' ' : c;
        ++i;
    }
    std::string single;
    single.reserve(out.size());
    for (char c : out)
        if (!(c == ' ' && !single.empty() && single.back() == ' ')) single += c;
    return std::string(trimmed(single));
}

std::string THTMLGrid::Unquote(std::string_view text) {
    text = trimmed(text);
    // For "3" in quotes this gives 3. Only the first character is checked, whatever the last one
    // is.
    if (text.size() > 1 && text.front() == '"') text = text.substr(1, text.size() - 2);
    return std::string(text);
}

int THTMLGrid::ParseHTMLTable(std::string_view html, UserMessages& messages) {
    // The grid and headers of any earlier table are emptied first, so cells this table does not
    // reach read as empty.
    for (auto& row : HtmlGrid)
        for (auto& cell : row) cell.clear();
    for (auto& header : HtmlHeaders) header.clear();

    std::string text(html);
    // Each pair replaces over the whole text in list order, before any tag is read, so the red
    // span tags are gone before the walk and suit entities reach the cells as single letters.
    for (const auto& [from, to] : kReplacements) text = ReplaceAll(std::move(text), from, to);

    int row = 0, column = 0, span = 1;
    std::string lastCellTag;
    std::size_t cellStart = 0, pos = 0;
    bool tooMany = false;
    // A header past the last grid column is not stored and marks the table as too wide.
    const auto setHeader = [&](int c, const std::string& h) {
        if (c < kHtmlCols)
            HtmlHeaders[static_cast<std::size_t>(c)] = h;
        else
            tooMany = true;
    };
    // Columns past the grid are never stored: counting stops there.
    const auto advance = [&](int by) { column = std::min(column + by, kHtmlCols); };

    while (true) {
        const std::size_t lt = text.find('<', pos);
        if (lt == std::string::npos) break;
        const std::size_t gt = text.find('>', lt + 1);
        if (gt == std::string::npos) break;
        pos = gt + 1;
        // Tag text is trimmed and upper-cased, and the tag name is what comes before the first
        // blank, so <td class=x> and <TD> both read as TD.
        const std::string tagText = upperASCII(trimmed(std::string_view(text).substr(lt + 1, gt - lt - 1)));
        const auto blank = std::find_if(tagText.begin(), tagText.end(), isSpace);
        const std::string tag(tagText.begin(), blank);

        // A span is read from every cell and row tag, but only a header cell's closing tag uses
        // it; a data cell always takes one column.
        if (tag == "TH" || tag == "TD" || tag == "TR") span = spanOf(tagText);
        if (tag == "TR") {
            column = 0;
        } else if (tag == "TD" || tag == "TH") {
            lastCellTag = tag;
            // The cell's text starts right after this tag's '>' and runs to the '<' of its closing
            // tag.
            cellStart = pos;
        } else if (tag == "/TD") {
            const std::string_view cell = std::string_view(text).substr(cellStart, lt - std::min(cellStart, lt));
            if (row < kHtmlRows && column < kHtmlCols)
                HtmlGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = CleanCellText(cell);
            else
                tooMany = true;
            advance(1);
        } else if (tag == "/TH") {
            const std::string_view cell = std::string_view(text).substr(cellStart, lt - std::min(cellStart, lt));
            // The raw cell text is tested here, after entity replacement but before cleaning;
            // empty cells and the side labels N-S and E-W take no column at all.
            if (!cell.empty() && cell != "N-S" && cell != "E-W") {
                const std::string h = CleanCellText(cell);
                if (!h.empty() && h != " ") {
                    setHeader(column, h);
                    if (span == 2) setHeader(column + 1, h);
                    // A Contract header spanning three columns names the two columns beside it
                    // Declarer and Result.
                    if (span == 3 && cell == "Contract") {
                        setHeader(column + 1, "Declarer");
                        setHeader(column + 2, "Result");
                    }
                }
                advance(span);
            }
            // The span is used up by this header cell.
            span = 1;
        } else if (tag == "/TR") {
            // A row whose last cell was a header cell is the header row and takes no grid row;
            // every other closed row moves on, so the count returned is the number of data rows
            // closed.
            if (lastCellTag != "TH") ++row;
        } else if (tag == "/TABLE") {
            break;
        }
    }
    // The message is shown at most once per call, however many cells were dropped.
    if (tooMany) messages.show("Too many cols or rows");
    return row;
}

}  // namespace vm
