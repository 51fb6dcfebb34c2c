#pragma once
// From which point value should North accept the invitation? For every
// candidate threshold (a row per whole value of North's range, and one for
// the best value found) and every total-point count of South (a column
// each), what North gets by accepting from that threshold on; and the best
// threshold in steps of 0.1. Reads the figures the invite pass stored in
// InvTable. Plain C++: the page only shows the texts given here.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/logic/InviteAnalysis.h"
#include "app/logic/WindowPass.h"

namespace vm {

class AppState;
class RunWindow;

// One deal as the accept analysis reads it from InvTable.
struct AcceptDeal {
    double pts = 0;  // North's point value (PTs)
    double tps = 0;  // South's total points
    int a = 0, w = 0, b = 0;  // North-South scores of A, W and B
};

// "Average IMPs", "Average score", "Pct. made", "Total deals".
enum AcceptData : int { adIMPs = 0, adScore = 1, adPctMade = 2, adDeals = 3 };

struct AcceptSettings {
    int kind = gtStrength;
    int data = adIMPs;
    std::int64_t dealCount = 0;
    std::string bText;      // contract B as its box shows it
    std::string caption;    // the accept value's caption
};

// The threshold t = i / 10 (i from lo to hi) whose average IMPs against A
// is best when North bids B with a point value of at least t and W below
// it; the smallest of equal thresholds wins. lo when there are no deals.
double BestAcceptAtLeast(const std::vector<AcceptDeal>& deals, long lo, long hi);
// The same where fewer losers accept (LTC): B with at most t, the largest
// of equal thresholds wins.
double BestAcceptAtMost(const std::vector<AcceptDeal>& deals, long lo, long hi);

struct AcceptCellSums {
    std::int64_t deals = 0, made = 0, imps = 0, scores = 0;
};

struct AcceptGridData {
    bool filled = false;
    // Column titles 0..n: the accept column, "#", South's values, "Totals".
    std::vector<std::string> columnTitles;
    // Rows 1..last, each columns 0..n: label, accept count, the cells.
    std::vector<std::vector<std::string>> rows;
    // Thresholds of rows 1..last.
    std::vector<double> thresholds;
    // [row - 1][column]: the sums behind the cells (columns 2..n).
    std::vector<std::vector<AcceptCellSums>> sums;
    std::vector<std::int64_t> acceptCounts;
    std::string titleLeft, titleRight, resultText, optText;
    NorthRange range;  // what resultText says
    double acceptValue = 0;
    int markedRow = -1;   // grid row of the optimum's threshold, -1 for none
    int optimumRow = -1;  // grid row added for the optimum, -1 for none
};

// The title over the thresholds: "Accept " and contract B as its box shows
// it, and the arrow down to them.
std::string AcceptColumnTitle(const std::string& bText, const InviteTexts& texts);

// The whole page from the deals: ranges, optimum, rows, sums and texts.
// stopRequested is asked now and then while the deals are summed (it may
// let the window answer); when it says yes the page is left unfilled.
AcceptGridData AcceptTable(const std::vector<AcceptDeal>& deals, const AcceptSettings& settings,
                           const InviteTexts& texts, const std::function<bool()>& stopRequested = {});

class AcceptAnalysis {
public:
    // With a window, reading the deals lets it answer at most every 15 ms
    // and Esc stops the reading (the page is then left empty).
    explicit AcceptAnalysis(AppState& state, RunWindow* window = nullptr);

    // Reads InvTable (joined with the deals) and computes the page; nothing
    // when there are no deals or no InvTable.
    AcceptGridData ShowAccept(const AcceptSettings& settings);
    // The deals of InvTable that have a Game row with a double-dummy table,
    // in ID order. False when there are none to read or Esc stopped it.
    bool ReadDeals(std::vector<AcceptDeal>& deals);
    // Esc stopped the last reading: the page has no figures.
    bool Stopped() const { return stopped_; }

    InviteTexts Texts;
    // How often the window's events run while the page is worked out
    // (tests that count them set 0: every step).
    std::chrono::milliseconds PumpInterval = WindowPass::kInterval;

private:
    AppState& state_;
    RunWindow* window_;
    bool stopped_ = false;
};

}  // namespace vm
