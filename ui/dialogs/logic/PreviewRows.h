#pragma once
// The rows of the deal preview as texts: every deal of a deal database,
// either all four hands suit by suit or one seat's hand with its
// evaluations. Plain C++ so that the rows can be built and checked without
// a window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bridge.h"
#include "engine/HandData.h"
#include "engine/Patterns.h"
#include "engine/TotalPoints.h"
#include "engine/UserMessages.h"

namespace vm {

class TBDB;

// Translatable texts of the preview (keys beside each).
struct PreviewTexts {
    std::string length = "Length";  // sb_length
    std::string rank = "Rank";       // sb_rank
    std::string all4 = "All 4";      // sb_all4
    std::string seq = "Seq.";        // sb_seq
    std::string hcp = "HCP";         // sb_hcp
    std::string tp = "TPs";          // sb_tp
    std::string ltc = "LTC";         // sb_ltc
    std::string shape = "Shape";     // sb_shape
};

inline constexpr int kPreviewAllHands = 4;  // the "All 4" choice
inline constexpr int kAllHandsColumns = 18;
inline constexpr int kOneHandColumns = 11;
// Columns of the one-seat view.
inline constexpr int kFirstSuitColumn = 2;
inline constexpr int kLastSuitColumn = 5;
inline constexpr int kHCPColumn = 6;
inline constexpr int kShapeColumn = 10;

using PreviewRow = std::vector<std::string>;

// The title row: "#", the sequence title (the same word as over one hand),
// then per seat the suits spades to clubs as the seat letter, " !" and the
// suit letter (suit markup).
PreviewRow AllHandsTitles(const BridgeTexts& texts, const PreviewTexts& words);
PreviewRow OneHandTitles(int seat, const BridgeTexts& texts, const PreviewTexts& words);

// A number with a fixed count of decimals and "." as decimal separator,
// whatever the locale: the grid reads numbers that way when it sorts them.
std::string FixedText(double value, int decimals);

// Sets the hand's evaluation trump and its choice of dummy or declarer
// points from the deal's stored matched-pattern numbers ("PatNo"), then
// evaluates it. No matched pattern gives no trump and dummy points. Throws
// std::invalid_argument, as THands::PatternTrump does, for an entry that is
// no number.
void EvaluateForPattern(THands& hand, const HandConditions& conditions, std::string_view patternNumbers);

// What the preview reads besides the database.
struct PreviewSource {
    TBDB& Database;
    const SeatConditions& Conditions;
    const AdjustmentValues& Adjustments;
    // Called after each deal read, so a window can keep painting while a
    // large database is read; empty for none.
    std::function<void()> Pump = {};
};

// The spades to clubs of the preview's suit columns.
inline constexpr std::array<int, 4> kPreviewSuits{spade, heart, diamond, club};

// The one message after a reading that names the deals not shown (their IDs
// no whole numbers, their hands incomplete) and those whose pattern numbers
// could not be read; none when there are none.
void ReportUnshownDeals(TBDB& db, const std::vector<std::string>& unreadableIDs,
                        const std::vector<std::string>& incomplete, const std::vector<std::string>& badPatternNumbers);

// One deal of the preview held compactly: its texts are made when a cell is
// drawn or sorted, so that a database of 100,000 deals costs a few megabytes
// rather than an object per cell.
struct PreviewDeal {
    std::string ID;  // as stored; "NULL" for none
    bool Shown = false;  // false: the row shows its ID and number only
    std::array<Holding, 16> Holdings{};  // seat * 4 + suit
    // The evaluations of the seat shown alone.
    int HCP = 0;
    int ShapeCode = 0;
    double TotalPoints = 0;
    double KnR = 0;
    double Losers = 0;
};

// The text of one cell of a compact row: column 0 the ID, column 1 the
// sequence number (the row's place: `position` counts from 0), then the
// hands (seat 0..3 that seat's hand with its HCP, total points,
// Kaplan-Rubens value, losing tricks and shape; kPreviewAllHands all four,
// suit by suit). A deal not shown has its ID and number only.
std::string PreviewCellText(const PreviewDeal& deal, int seat, int col, int position);

// Reads every deal of the database in ID order into compact rows, with one
// query over the deals (each deal's "PatNo" value read with it). The deals
// are read into a record and hand of its own, so the database's current
// deal and the program's hands stay as they were. A deal that cannot be
// shown keeps its row with its ID only; such deals are named in one message
// after the reading. False, after a message, when the database cannot be
// read; the rows read so far are kept.
bool ReadPreviewDeals(PreviewSource& source, int seat, std::vector<PreviewDeal>& deals);

}  // namespace vm
