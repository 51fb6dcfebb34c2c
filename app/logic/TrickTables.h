#pragma once
// The figures of the pages "Made exactly", "Made at least", "Compare Bids"
// and "RKC Slam Try" as texts for their grids, with the sums behind them.
// Plain C++: the pages only display what these give.
#include <array>
#include <cstdint>
#include <string>

#include "app/logic/BiddingAnalysis.h"

namespace vm {

class AppState;
class RunWindow;

// Rows 0..13 tricks, columns clubs..no trump.
struct TrickTable {
    std::array<std::array<std::string, 5>, 14> cells;
    // Cells of exactly the tricks contract A or B needs in its strain.
    std::array<std::array<bool, 5>, 14> marked{};
};

// Percentages of dealCount; a cell without deals is a single blank.
TrickTable ExactTable(const TrickHistogram& histogram, int declarer, std::int64_t dealCount, ContractCode a,
                      ContractCode b);
TrickTable AtLeastTable(const TrickHistogram& histogram, int declarer, std::int64_t dealCount, ContractCode a,
                        ContractCode b);

// printf's "%W.Df" with a decimal point whatever the locale: padded with
// blanks on the left to the width.
std::string FixedWidth(double value, int width, int decimals);

struct RowSums {
    std::int64_t deals = 0, made = 0, scores = 0, impsA = 0, impsPar = 0;
};

struct CompareTable {
    std::string impsTitle;                 // title of column 3
    std::array<std::string, 5> titles;     // column 0 of rows 1..5
    std::array<RowSums, 5> sums{};
    std::array<std::array<std::string, 4>, 5> cells;  // columns 1..4 of rows 1..5
    std::int64_t deals = 0;                // deals scored (the divisor)
    std::int64_t leftOut = 0;              // deals without a double-dummy table
    bool filled = false;
    int lanes = 1;                         // the lanes its deals were read on
};

// Contract A, A doubled, B, B doubled, B doubled when two down, over the
// first dealCount deals in ID order that have a double-dummy table; each
// dealt deal's Game columns take A's result.
// The window, when given, is kept answering while the deals are read.
CompareTable CompareBids(AppState& state, const AnalysisContracts& contracts, std::int64_t dealCount,
                         const XifContext& xif, const BiddingTexts& texts, RunWindow* window = nullptr);

struct SlamChoice {
    int keysNeeded = 0;      // "Keys needed for slam"
    bool queenNeeded = false;  // "Trump Q needed for slam": "Yes"
};

struct SlamTable {
    std::string impsTitle;
    std::array<std::string, 6> titles;
    std::array<RowSums, 6> sums{};
    std::array<std::array<std::string, 5>, 6> cells;
    bool filled = false;
};

// A, B bid directly, B doubled if two down, and the contract a key-card
// ask reaches (B, or one level below when North lacks the keys or the
// trump queen). aText: contract A's displayed text.
SlamTable SlamTry(AppState& state, const AnalysisContracts& contracts, std::int64_t dealCount, const XifContext& xif,
                  const SlamChoice& choice, const std::string& aText, const BiddingTexts& texts,
                  RunWindow* window = nullptr);

}  // namespace vm
