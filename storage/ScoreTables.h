#pragma once
// The tournament score tables stored with a deal: "ScoreTable" (the results
// of every table that played the board), "TotalScoreTable" (the event's
// totals, with the pairs' names and IDs) and "HTMLScores" (a results table
// as HTML). They are read into the current deal while it loads. No row of a
// score table is the deal's own result, so reading one resets the deal's
// own result; of an HTML table the one row without names becomes it.
//
// Every table is outside input: whatever it holds, reading ends, stays
// inside the record's fixed arrays and reports at most once per table.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "storage/FillUnit.h"
#include "storage/HTMLGridUnit.h"

namespace vm {

// Column kinds of score tables; 0..22 fill the left half of a shown table,
// 23..49 the right half.
enum tCols : int {
    tcContract, tcDec, tcResult, tcScore_NS, tcScore_EW, tcMP_NS, tcMP_EW, tcIMP_NS, tcIMP_S, tcIMP_EW,
    tcLead, tcMade, tcScores, tcScore, tcMP, tcMP_S, tcMP_E, tcNames, tcName, tcNames_NS, tcNames_EW,
    tcPlayerID, tcPlayerID_N,
    tcPlayerID_E, tcPlayerID_S, tcPlayerID_W, tcPairID_NS, tcPairID_EW, tcPairs, tcPair, tcPairID, tcSect,
    tcRank, tcTable, tcBoards, tcClub, trDir, tcTotMP, tcTotIMP, tcTotPct, tcStrata, tcPlace, tcPris,
    tcHCP1, tcHCP2, tcScoreHCP, tcRankNoHCP, tcMPScoreNoHCP, tcPctNoHCP, tcEnd
};
inline constexpr int kColumnKindCount = tcEnd + 1;
inline constexpr int kLeftHalfKinds = tcPlayerID_N + 1;
// The score table's column kinds and values per row are kept for this many columns.
inline constexpr int kScoreTableColumns = 31;

// The column name a table uses for the kind, and the short label shown.
std::string_view ColumnName(int kind);
std::string_view ColumnLabel(int kind);
// Kinds shown in score-table rows: all but the player ID, table, club and
// handicap columns (and tcEnd).
bool IsKeptKind(int kind);

// The kind of a column name: the name before its first "\" (the width),
// without a leading sort mark "+" or "-", compared without regard to case;
// tcEnd for any other name.
int ScoreColumnIndex(std::string_view columnName);

// Columns of a totals table looked for, with the text the lower-cased
// column name must contain.
enum TTSTCode : int {
    ttPairIDNS, ttPairIDEW, ttPairID, ttPlayerID, ttRank, ttSection, ttTable, ttDirection, ttTotMP, ttTotPct,
    ttBoards, ttClub, ttName, ttName1, ttName2
};
inline constexpr int kTTSTCodeCount = ttName2 + 1;

// The values of one table line: separated by blanks; a value in double
// quotes (inner quotes doubled) keeps its blanks and loses its quotes.
std::vector<std::string> SplitTableLine(std::string_view line);

class TScoreTables : public ScoreTableReader {
public:
    // Part of loading a deal with its Data rows: the pairs' names and IDs of
    // the totals table, or, without one, the pair IDs of the score table.
    void ReadScoreTableSetup(TFillRecord& record) override;
    // Part of loading the deal's row: the HTML table, then the score table.
    void ReadHTMLScores(TFillRecord& record) override;
    // True when the deal has a score table; its rows are then in ScoreRows,
    // its shown columns in ScoreColumns, and the deal's own result is reset.
    bool ReadScoreTable(TFillRecord& record) override;

    static void ParseTotalScoreTable(TFillRecord& record, std::string_view text);
    static void AddPairName(TFillRecord& record, const std::string& pairID, std::string_view name, int boards);
    static void ParseScoreTableIDs(TFillRecord& record, std::string_view text);
    // Reads the HTML table into the grid, maps its headers to ColumnKinds
    // and adds four player names (North, East, South, West) per data row and
    // names column to names. Gives the number of data rows.
    int ReadHTMLTable(TFillRecord& record, std::string_view html, std::vector<std::string>& names);
    // side 0 fills North and South, 1 East and West.
    static void ParsePairNames(TFillRecord& record, std::string_view cell, int side);

    // The last HTML table read.
    const THTMLGrid& Grid() const { return grid_; }

private:
    THTMLGrid grid_;
};

}  // namespace vm
