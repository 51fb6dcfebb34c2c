#pragma once
// The 19 ways a grid column can be sorted. Each text is turned into a key
// once per sort and rows are ordered by a stable sort on the keys, so rows
// that compare equal keep their order and every kind is a strict weak order.
#include <QString>
#include <vector>

namespace vm {

// Sort kinds as the grid's owners set them.
enum CellSortKind : int {
    SortTextNoCase0 = 0, SortTextNoCase1 = 1, SortTextNoCase2 = 2, SortTextCase = 3,
    SortNumber4 = 4, SortNumber5 = 5, SortPercent = 6, SortNumber7 = 7, SortNumber8 = 8,
    SortMixed = 9, SortDateTime = 10, SortTime = 11, SortContract = 12, SortLead = 13,
    SortCardsByLength = 14, SortCards = 15, SortNone = 16, SortPair = 17, SortRange = 18,
};
inline constexpr int kSortKindCount = 19;

// Negative when a sorts before b in ascending order, 0 when equal.
int CompareCellTexts(int kind, const QString& a, const QString& b);

// The order (indexes into texts) in which the texts sort; equal texts keep
// their order in both directions.
std::vector<int> SortOrder(int kind, bool descending, const std::vector<QString>& texts);

// The number a numeric kind reads from a cell: "," removed, "." as decimal
// separator whatever the locale, 0 when the text is no number.
double CellNumber(const QString& text);

}  // namespace vm
