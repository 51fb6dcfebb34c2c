#pragma once
// Feeds one text of any origin to every reader of stored score tables, as a
// deal's "ScoreTable", "TotalScoreTable" and "HTMLScores" values at once and
// to each parse step by itself. Robustness tests and fuzz targets call it;
// it must end and touch nothing outside the record whatever the text holds.
// Needs the storage library.
#include <string>
#include <string_view>
#include <vector>

#include "storage/FillUnit.h"
#include "storage/HTMLGridUnit.h"
#include "storage/ScoreTables.h"

namespace vm::test {

inline void ReadScoreTableInput(std::string_view text, UserMessages& messages) {
    const std::string value(text);
    TFillRecord record(messages);
    TScoreTables reader;
    record.DataRows = {"TotalScoreTable=" + value, "ScoreTable=" + value, "HTMLScores=" + value};
    reader.ReadScoreTableSetup(record);
    reader.ReadHTMLScores(record);
    reader.ReadScoreTable(record);
    TScoreTables::ParseScoreTableIDs(record, text);
    std::vector<std::string> names;
    reader.ReadHTMLTable(record, text, names);
    TScoreTables::ParsePairNames(record, text, 0);
    TScoreTables::ParsePairNames(record, text, 1);
    (void)THTMLGrid::CleanCellText(text);
    (void)THTMLGrid::Unquote(text);
    (void)ScoreColumnIndex(text);
    (void)SplitTableLine(text);
}

}  // namespace vm::test
