/*
 * Reads the score tables stored as Data values of a deal record into that record's fields.
 * ReadScoreTableSetup goes first: from TotalScoreTable it builds the pair-ID-to-name lists, and
 * when that gives no names it falls back to the pair IDs of ScoreTable. ReadScoreTable turns
 * ScoreTable's kept columns into comma-joined rows. ReadHTMLScores parses HTMLScores into the
 * member grid_ through ReadHTMLTable, then takes one row's names, contract, result and score from
 * grid_. ParsePairNames finds names by pair ID in IDsToNames, so it only finds names when the
 * setup has filled that list first.
 */
#include "storage/ScoreTables.h"

#include <algorithm>
#include <cctype>

#include "engine/ContractCodes.h"
#include "engine/TextUtils.h"

namespace vm {

namespace {

// A column kind's name as stored in a table header, and the short label shown for it.
struct KindText {
    std::string_view name;
    std::string_view label;
};

// Indexed by column kind. ColumnName and ColumnLabel clamp to tcEnd, so the entry at tcEnd answers
// any kind outside the range.
constexpr std::array<KindText, kColumnKindCount> kKinds{{
    {"Contract", "Bid"},
    {"Declarer", "Dec"},
    {"Result", "Result"},
    {"Score_NS", "NS"},
    {"Score_EW", "EW"},
    {"MP_NS", "MP_NS"},
    {"MP_EW", "MP_EW"},
    {"IMP_NS", "IMP_NS"},
    {"IMP_South", "IMPs"},
    {"IMP_EW", "IMP_EW"},
    {"Lead", "Lead"},
    {"Made", "Made"},
    {"Scores", "Scores"},
    {"Score", "Score"},
    {"Matchpoints", "MP"},
    {"MP_South", "MP_NS"},
    {"MP_East", "MP_EW"},
    {"Names", "Names"},
    {"Name", "Name"},
    {"Names_NS", "Names_NS"},
    {"Names_EW", "Names_EW"},
    {"PlayerID", "#"},
    {"PlayerID_North", "N#"},
    {"PlayerID_East", "E#"},
    {"PlayerID_South", "#S"},
    {"PlayerID_West", "W#"},
    {"PairID_NS", "NS #"},
    {"PairID_EW", "EW #"},
    {"Pairs", "Pairs"},
    {"Pair", "Pair"},
    {"PairID", "#"},
    {"Section", "Sct"},
    {"Rank", "Rnk"},
    {"Table", "Tbl"},
    {"NrBoards", "Bds"},
    {"Club", "Club"},
    {"Direction", "Dir"},
    {"TotalScoreMP", "Tot_MP"},
    {"TotalScoreIMP", "Tot_IMP"},
    {"TotalPercentage", "Tot_%"},
    {"Strata", "Strata"},
    {"Place", "Place"},
    {"Pris", "Pris"},
    {"HandicapPercentage1", "Hcp-1"},
    {"HandicapPercentage2", "Hcp-2"},
    {"ScoreHandicap", "Hcp-Pair"},
    {"RankWithoutHcp", "Rank no Hcp"},
    {"TotalScoreMPWithoutHcp", "MP no Hcp"},
    {"TotalPercentageWithoutHcp", "% no Hcp"},
    {"?END?", "?End?"},
}};

// Indexed by the tt codes and matched as substrings of lowercased TotalScoreTable headers. A
// header can hold several of them, e.g. "PairID_NS" holds both "pairid_ns" and "pairid".
constexpr std::array<std::string_view, kTTSTCodeCount> kTotalsColumns{
    "pairid_ns", "pairid_ew", "pairid", "playerid", "rank",     "section", "table", "direction",
    "totalscoremp", "totalpercentage", "nrboards", "club", "name", "name1", "name2"};

// Every byte up to the space counts as white space, control characters included; bytes from 128 up
// never do.
bool isSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Only the letters A to Z change, so bytes of multibyte characters pass through unchanged.
std::string lowerASCII(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Case-insensitive ordering, compared byte by byte through tolower; the sorts of the name lists
// use it.
bool lessNoCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Every piece between the delimiters, empty ones too: a column keeps its place.
std::vector<std::string_view> splitAt(std::string_view text, char delimiter) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t d = text.find(delimiter, start);
        // With no delimiter left, the piece runs to the end. E.g. "a;;b" gives "a", "", "b", and
        // an empty text gives one empty piece, so the header line always exists.
        parts.push_back(text.substr(start, d == std::string_view::npos ? std::string_view::npos : d - start));
        if (d == std::string_view::npos) break;
        start = d + 1;
    }
    return parts;
}

// A stored table's lines: split at CR, each without a leading LF.
std::vector<std::string_view> tableLines(std::string_view text) {
    // A CRLF pair therefore ends one line without leaving its LF on the next. A trailing CR yields
    // an empty last line.
    std::vector<std::string_view> lines = splitAt(text, '\r');
    for (auto& line : lines)
        if (!line.empty() && line.front() == '\n') line.remove_prefix(1);
    return lines;
}

// A Data value of the deal; an empty value is stored as "?".
std::string tableValue(const TFillRecord& record, std::string_view key) {
    std::string value = record.DataValue(key);
    // Callers test only for empty, so the stored placeholder must be turned into one.
    if (value == "?") value.clear();
    return value;
}

// A missing column (index -1) or a short row reads as the one static empty string, so the returned
// reference stays valid.
const std::string& valueAt(const std::vector<std::string>& values, int index) {
    static const std::string empty;
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                          : empty;
}

int numberOf(std::string_view text) {
    const auto v = ParseInteger(text);
    // Text that does not parse, or lies outside ±1000000, counts as 0.
    if (!v || *v < -1000000 || *v > 1000000) return 0;
    return static_cast<int>(*v);
}

// With no '=' the key is the whole line and the value is empty.
std::string_view keyOf(std::string_view line) { return line.substr(0, line.find('=')); }
std::string_view valueOf(std::string_view line) {
    const std::size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

}  // namespace

std::string_view ColumnName(int kind) {
    return kKinds[static_cast<std::size_t>(std::clamp(kind, 0, static_cast<int>(tcEnd)))].name;
}

std::string_view ColumnLabel(int kind) {
    return kKinds[static_cast<std::size_t>(std::clamp(kind, 0, static_cast<int>(tcEnd)))].label;
}

// Relies on the kind order: every kind from tcHCP1 on is dropped, and so are three kinds before
// it. Only these kinds reach ScoreColumns and the rows.
bool IsKeptKind(int kind) {
    return kind >= 0 && kind < tcHCP1 && kind != tcPlayerID && kind != tcTable && kind != tcClub;
}

// E.g. "+MP_NS\xyz" drops everything from the backslash and then the sort mark, and it matches
// "MP_NS" whatever its case. A name that matches no kind gives tcEnd.
int ScoreColumnIndex(std::string_view columnName) {
    std::string_view name = columnName.substr(0, columnName.find('\\'));
    // A sort mark tells how the table is ordered; it is no part of the name.
    if (!name.empty() && (name.front() == '+' || name.front() == '-')) name.remove_prefix(1);
    for (int kind = 0; kind < tcEnd; ++kind)
        if (EqualsNoCase(name, kKinds[static_cast<std::size_t>(kind)].name)) return kind;
    return tcEnd;
}

// Splits at runs of white space. A quoted value keeps its spaces, a doubled quote inside it stands
// for one quote, and an unclosed quote runs to the line's end. E.g. `1 "A ""B"" C" x` gives 1, A
// "B" C and x, while `"ab"cd` gives ab and cd.
std::vector<std::string> SplitTableLine(std::string_view line) {
    std::vector<std::string> values;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && isSpace(line[i])) ++i;
        if (i >= n) break;
        std::string value;
        if (line[i] == '"') {
            ++i;
            while (i < n) {
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        value += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += line[i++];
            }
        } else {
            while (i < n && !isSpace(line[i])) value += line[i++];
        }
        values.push_back(std::move(value));
    }
    return values;
}

// UserPairID is cleared here and set again only by ParseScoreTableIDs, to the last ScoreTable
// row's East-West ID.
void TScoreTables::ReadScoreTableSetup(TFillRecord& record) {
    record.UserPairID.clear();
    const std::string total = tableValue(record, "TotalScoreTable");
    if (!total.empty()) ParseTotalScoreTable(record, total);
    if (record.NamesToIDs.empty()) ParseScoreTableIDs(record, tableValue(record, "ScoreTable"));
}

void TScoreTables::ParseTotalScoreTable(TFillRecord& record, std::string_view text) {
    // Names of an earlier table must not be found for this one's pair IDs.
    record.Lines.clear();
    record.IDsToClubs.clear();
    record.NamesToIDs.clear();
    record.IDsToNames.clear();
    record.IDsToNamesSorted.clear();
    record.IDsToPercent.clear();
    const std::vector<std::string_view> lines = tableLines(text);
    // A header line and at least one row are needed; otherwise the lists stay empty.
    if (lines.size() < 2) return;

    // -1 marks a column the header lacks. valueAt reads it as empty.
    std::array<int, kTTSTCodeCount> column;
    column.fill(-1);
    const std::vector<std::string_view> names = splitAt(lines[0], ';');
    for (std::size_t c = 0; c < names.size(); ++c) {
        const std::string name = lowerASCII(names[c]);
        // Every code is tested against every header, so a code ends at the last header holding it.
        // With "PairID_NS;PairID_EW" the "pairid" code points at column 1.
        for (int code = 0; code < kTTSTCodeCount; ++code)
            if (name.find(kTotalsColumns[static_cast<std::size_t>(code)]) != std::string::npos)
                column[static_cast<std::size_t>(code)] = static_cast<int>(c);
    }
    // PairID is preferred as the ID column; PlayerID is used only without it.
    if (column[ttPairID] < 0 && column[ttPlayerID] < 0) {
        record.Messages().show("Error: TotalScoreTable does not have a column for \"PairID\" or \"PlayerID\"");
        return;
    }
    const int idColumn = column[ttPairID] >= 0 ? column[ttPairID] : column[ttPlayerID];

    for (std::size_t l = 1; l < lines.size(); ++l) {
        // A row must be longer than 30 characters to count; shorter lines, blank ones among them,
        // add nothing.
        if (lines[l].size() <= 30) continue;
        const std::vector<std::string> values = SplitTableLine(lines[l]);
        const std::string& name = valueAt(values, column[ttName]);
        const std::string& pairID = valueAt(values, idColumn);
        const int boards = numberOf(valueAt(values, column[ttBoards]));
        // "Ann Lee - Bo Kim" with ID 7 adds "7=Ann Lee" and then "7=Bo Kim" to IDsToNames.
        // ParsePairNames relies on that adjacency to find the partner.
        const std::size_t dash = name.find(" - ");
        if (dash != std::string::npos) {
            AddPairName(record, pairID, std::string_view(name).substr(0, dash), boards);
            AddPairName(record, pairID, std::string_view(name).substr(dash + 3), boards);
        } else {
            AddPairName(record, pairID, name, boards);
        }
        // One line per row, even when the cell is empty, as long as the column exists.
        if (column[ttTotPct] >= 0) record.IDsToPercent.push_back(pairID + "=" + valueAt(values, column[ttTotPct]));
        if (column[ttClub] >= 0) record.IDsToClubs.push_back(pairID + "=" + valueAt(values, column[ttClub]));
    }
    // The comparison covers the whole "name=id" line. Being stable, the sort keeps equal lines in
    // table order.
    std::stable_sort(record.NamesToIDs.begin(), record.NamesToIDs.end(),
                     [](const auto& a, const auto& b) { return lessNoCase(a.line, b.line); });
    // Only this copy is sorted; IDsToNames keeps the table order that partner lookup needs.
    std::stable_sort(record.IDsToNamesSorted.begin(), record.IDsToNamesSorted.end(), lessNoCase);
}

// Empty names after trimming are passed over. The boards count goes only into the NamesToIDs
// entry.
void TScoreTables::AddPairName(TFillRecord& record, const std::string& pairID, std::string_view name, int boards) {
    name = trimmed(name);
    if (name.empty()) return;
    record.IDsToNames.push_back(pairID + "=" + std::string(name));
    record.IDsToNamesSorted.push_back(record.IDsToNames.back());
    record.NamesToIDs.push_back({std::string(name) + "=" + pairID, boards});
}

// With no names to go by, each row's North-South and East-West IDs are entered as their own names
// ("5=5"), with 0 boards; repeated IDs are added again. Both ID columns must exist.
void TScoreTables::ParseScoreTableIDs(TFillRecord& record, std::string_view text) {
    if (text.empty()) return;
    const std::vector<std::string_view> lines = tableLines(text);
    int ns = -1, ew = -1;
    const std::vector<std::string_view> names = splitAt(lines[0], ';');
    for (std::size_t c = 0; c < names.size(); ++c) {
        const std::string name = lowerASCII(names[c]);
        if (name.find("pairid_ns") != std::string::npos) ns = static_cast<int>(c);
        if (name.find("pairid_ew") != std::string::npos) ew = static_cast<int>(c);
    }
    if (ns < 0 || ew < 0) return;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        // A row must be longer than 10 characters to count.
        if (lines[l].size() <= 10) continue;
        const std::vector<std::string> values = SplitTableLine(lines[l]);
        const std::string& nsID = valueAt(values, ns);
        const std::string& ewID = valueAt(values, ew);
        record.NamesToIDs.push_back({nsID + "=" + nsID, 0});
        record.NamesToIDs.push_back({ewID + "=" + ewID, 0});
        record.UserPairID = ewID;
    }
}

// Returns false and changes nothing when there is no ScoreTable. Otherwise the deal's own result
// fields are reset to "?" before the rows are read.
bool TScoreTables::ReadScoreTable(TFillRecord& record) {
    const std::string text = tableValue(record, "ScoreTable");
    if (text.empty()) return false;
    record.HasScoreTable = true;

    // The table holds every table's result; none of them is this deal's own.
    // The Game row's other texts (event, deal, dealer, ...) stay as read.
    for (int k : {tpWest, tpNorth, tpEast, tpSouth, tpDeclarer, tpContract, tpResult, tpPlay, tpScore, tpScoreIMP,
                  tpScoreMP, tpScorePct, tpDDLead})
        record.GameRecord[static_cast<std::size_t>(k)] = "?";
    record.PlayerNames = {};
    record.North = record.East = record.South = record.West = "?";
    record.Lead.clear();
    record.Play.clear();
    record.PlayItems.clear();
    record.ScorePercentage = "0";
    record.Result = record.Score = record.ScoreIMP = record.ScoreMP = record.Contract = record.Declarer = "?";

    // Every LF is dropped here, not just the one after a CR as tableLines does, so values never
    // hold line feeds.
    std::string noLF;
    noLF.reserve(text.size());
    for (char c : text)
        if (c != '\n') noLF += c;
    const std::vector<std::string_view> lines = splitAt(noLF, '\r');

    record.ScoreRows.clear();
    // Columns beyond the header, or past kScoreTableColumns, stay tcEnd and are skipped in every
    // row.
    record.ColumnKinds.fill(tcEnd);
    record.ScoreColumns.clear();
    const std::vector<std::string_view> names = splitAt(lines[0], ';');
    for (std::size_t c = 0; c < names.size() && c < kScoreTableColumns; ++c) {
        const int kind = ScoreColumnIndex(trimmed(names[c]));
        record.ColumnKinds[c] = kind;
        // ScoreColumns lists the kept kinds in header order, one for each value in a row string.
        if (IsKeptKind(kind)) record.ScoreColumns.push_back({std::string(ColumnLabel(kind)), kind});
    }
    record.UserPairID.clear();

    for (std::size_t l = 1; l < lines.size(); ++l) {
        std::vector<std::string> values = SplitTableLine(lines[l]);
        // A blank line is no table's result.
        if (values.empty()) continue;
        std::string row;
        // RowKinds[i] is the kind of a row's i-th kept value.
        record.RowKinds.fill(tcEnd);
        std::size_t kept = 0;
        for (std::size_t k = 0; k < values.size() && k < kScoreTableColumns; ++k) {
            const int kind = record.ColumnKinds[k];
            if (kind == tcEnd) continue;
            std::string value = std::move(values[k]);
            std::erase(value, '"');
            // E.g. "4S" becomes "4!S". A declarer is only upper-cased, and a lead such as "sk"
            // becomes "!SK"; a one-letter lead gets no mark.
            if (kind == tcContract && value.size() >= 2) {
                value.insert(1, "!");
            } else if (kind == tcDec || kind == tcLead) {
                for (char& c : value) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                if (kind == tcLead && value.size() > 1) value.insert(0, "!");
            }
            if (IsKeptKind(kind)) {
                record.RowKinds[kept++] = kind;
                row += ",";
                row += value;
            }
        }
        // Each value was added with a leading comma, dropped here: "4!S,N,10". A row with no kept
        // value still adds an empty string, so rows stay one per table line.
        record.ScoreRows.push_back(row.empty() ? row : row.substr(1));
    }
    return true;
}

void TScoreTables::ReadHTMLScores(TFillRecord& record) {
    const std::string html = tableValue(record, "HTMLScores");
    if (html.empty()) return;
    record.HasScoreTable = true;
    // ReadHTMLTable appends four names per stored grid row for each names column it finds.
    record.Lines.clear();
    const int rows = ReadHTMLTable(record, html, record.Lines);

    const std::size_t stored = static_cast<std::size_t>(std::min(rows, kHtmlRows));
    // Several names columns make Lines longer than four names per stored row.
    const std::size_t collected = record.Lines.size() / 4;
    std::size_t own = collected;
    // The deal's own row is taken as the first group of four holding an empty name. With none, or
    // with no stored rows, the deal's fields are left as they were.
    for (std::size_t i = 0; i < collected * 4; ++i)
        if (record.Lines[i].empty()) {
            own = i / 4;
            break;
        }
    if (own == collected || stored == 0) return;
    // With several names columns the names go round the rows again.
    const int r = static_cast<int>(own % stored);

    for (int seat = 0; seat < 4; ++seat)
        record.PlayerNames[static_cast<std::size_t>(seat)] = record.Lines[own * 4 + static_cast<std::size_t>(seat)];
    record.North = record.PlayerNames[North];
    record.East = record.PlayerNames[East];
    record.South = record.PlayerNames[South];
    record.West = record.PlayerNames[West];
    // These start empty, and Tricks at 0, so a table lacking a column leaves no value from before.
    record.Contract.clear();
    record.Declarer.clear();
    record.ScoreMP.clear();
    record.Tricks = 0;
    record.ScoreContractCode = ContractFromText("");

    const std::string* resultCell = nullptr;
    bool scoreSet = false;
    // The row's cell in each column feeds the field its kind names. Later Contract, Declarer,
    // Result or Made columns replace earlier ones.
    for (int i = 0; i < kHtmlCols; ++i) {
        const std::string& cell = grid_.Cell(r, i);
        switch (record.ColumnKinds[static_cast<std::size_t>(i)]) {
            case tcContract:
                record.Contract = cell;
                record.ScoreContractCode = ContractFromText(cell);
                break;
            case tcDec:
                record.Declarer = cell;
                break;
            case tcResult:
            case tcMade:
                resultCell = &cell;
                break;
            case tcMP_NS:
                record.ScoreMP = cell;
                break;
            case tcScores:
            case tcScore: {
                // A pair of score columns under one header holds the
                // North-South score in the first and the East-West score in
                // the second; the deal's score is seen from North-South.
                if (scoreSet) break;
                scoreSet = true;
                record.Score = cell;
                const std::string& header = grid_.HtmlHeaders[static_cast<std::size_t>(i)];
                // E.g. an empty North-South cell with "420" in the next column under the same
                // header makes the score -420. An East-West value of zero, or one that does not
                // parse, leaves it empty.
                if (cell.empty() && i + 1 < kHtmlCols && grid_.HtmlHeaders[static_cast<std::size_t>(i + 1)] == header) {
                    const auto ew = ParseFloat(grid_.Cell(r, i + 1));
                    if (ew && *ew != 0) record.Score = FormatShortest(-*ew);
                }
                break;
            }
            default:
                break;
        }
    }
    if (resultCell != nullptr) {
        // "4" made is four over the book, "9" no level but nine tricks;
        // "-1", "=" and "+1" count from the contract.
        const std::string_view result = trimmed(*resultCell);
        // With 4S (level 4): "=" parses to 0 and gives 10 tricks; "-1" gives 9; "4" gives 4+6=10;
        // "10" is over 7 and is taken as 10 tricks. Results are clamped to 0..13.
        const int v = numberOf(result);
        const int level = ContractLevel(record.ScoreContractCode);
        if (!result.empty() && (result.front() == '+' || result.front() == '='))
            record.Tricks = level + 6 + v;
        else if (v > 7)
            record.Tricks = v;
        else
            record.Tricks = v > 0 ? v + 6 : level + 6 + v;
        record.Tricks = std::clamp(record.Tricks, 0, 13);
        record.Result = std::to_string(record.Tricks);
    }

    // An MP text that does not parse counts as 0. With 5 rows, 3 MP gives 3*100/4 = 75.
    const double mp = ParseFloat(record.ScoreMP).value_or(0);
    // A board played once has no one to be compared with: it scores the average.
    record.ScorePercentage = rows > 1 ? FormatFixed(mp * 100 / (rows - 1), 4) : FormatFixed(50, 4);
    record.ScoreValue = TFillRecord::RoundedScore(record.Score);
    record.CopyNamedToGameRecord();
}

// Returns the grid's row count, which can exceed the kHtmlRows it stores. A names column's cell
// gives side 0's names and the cell to its right side 1's.
int TScoreTables::ReadHTMLTable(TFillRecord& record, std::string_view html, std::vector<std::string>& names) {
    const int rows = grid_.ParseHTMLTable(html, record.Messages());
    const int stored = std::min(rows, kHtmlRows);
    for (int i = 0; i < kHtmlCols; ++i) {
        const int kind = ScoreColumnIndex(grid_.HtmlHeaders[static_cast<std::size_t>(i)]);
        record.ColumnKinds[static_cast<std::size_t>(i)] = kind;
        if (kind != tcNames_NS && kind != tcPairs && kind != tcPair) continue;
        for (int r = 0; r < stored; ++r) {
            // Names are not cleared between rows: an empty cell repeats the row before.
            ParsePairNames(record, grid_.Cell(r, i), 0);
            ParsePairNames(record, grid_.Cell(r, i + 1), 1);
            for (const std::string& name : record.PlayerNames) names.push_back(name);
        }
    }
    // Kinds past the HTML columns are reset, so a ScoreTable read earlier leaves no column kinds
    // behind.
    for (std::size_t i = kHtmlCols; i < record.ColumnKinds.size(); ++i) record.ColumnKinds[i] = tcEnd;
    return rows;
}

void TScoreTables::ParsePairNames(TFillRecord& record, std::string_view cell, int side) {
    if (cell.empty()) return;
    // "12-Smith;Jones": the pair's number goes.
    if (cell.size() > 1 && cell[1] == '-')
        cell.remove_prefix(2);
    else if (cell.size() > 2 && cell[2] == '-')
        cell.remove_prefix(3);
    std::string first, second;
    // A ';' divides the two players' names, and '&' is tried only when there is no ';'.
    std::size_t p = cell.find(';');
    if (p == std::string_view::npos) p = cell.find('&');
    if (p != std::string_view::npos) {
        first = trimmed(cell.substr(0, p));
        second = trimmed(cell.substr(p + 1));
    } else {
        // Without a divider the cell is taken as a pair ID and looked up in IDsToNames, with the
        // key compared case-insensitively.
        const std::string_view id = trimmed(cell);
        const auto& list = record.IDsToNames;
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const std::string& line) { return EqualsNoCase(keyOf(line), id); });
        if (found != list.end()) {
            first = valueOf(*found);
            // The partner's name is the next line of the same pair, when there is one.
            const auto next = found + 1;
            if (next != list.end() && EqualsNoCase(keyOf(*next), id)) second = valueOf(*next);
        } else {
            // An ID not found keeps the untrimmed cell as the second name and leaves the first
            // empty.
            second = std::string(cell);
        }
    }
    // Side 0 fills PlayerNames slots 0 and 2, and side 1 fills slots 1 and 3.
    record.PlayerNames[static_cast<std::size_t>(side)] = std::move(first);
    record.PlayerNames[static_cast<std::size_t>(side + 2)] = std::move(second);
}

}  // namespace vm
