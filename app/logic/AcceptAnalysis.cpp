/*
 * Builds the accept-invitation grid from the deals that an earlier pass stored in InvTable.
 * ReadDeals loads each deal's North and South values and its three North-South scores. ShowAccept
 * hands them to AcceptTable, which finds the best threshold through bestThreshold, lays out a row
 * per threshold and a column per whole South value plus totals, and sums each deal under each row.
 * Reading and summing both watch RunState::EscPressed through a WindowPass, and a stop drops the
 * results.
 */
#include "app/logic/AcceptAnalysis.h"

#include <algorithm>
#include <cmath>

#include "app/logic/AppState.h"
#include "app/logic/WindowPass.h"
#include "app/logic/RunWindow.h"
#include "app/logic/TrickTables.h"
#include "engine/Scoring.h"
#include "engine/TextUtils.h"

namespace vm {

namespace {

// Both choices are measured against contract A, as the grid's cells are:
// accepting gives B, declining W. Worked out once per deal, not once per
// deal and threshold.
struct DealIMPs {
    std::int64_t accept = 0, decline = 0;
};

// Index i matches deals[i], so callers that sort keep the original indices to look the values up.
std::vector<DealIMPs> impsAgainstA(const std::vector<AcceptDeal>& deals) {
    std::vector<DealIMPs> imps(deals.size());
    for (std::size_t i = 0; i < deals.size(); ++i)
        imps[i] = {PointsToIMPs(deals[i].b - deals[i].a), PointsToIMPs(deals[i].w - deals[i].a)};
    return imps;
}

// Asks about a stop after every this many deals of a loop.
constexpr std::size_t kStopCheckDeals = 4096;

// The deals in order of their point value, with the IMP sums of those
// before and after each place: the sum at a threshold is then one look-up,
// the same whole numbers as adding deal by deal.
double bestThreshold(const std::vector<AcceptDeal>& deals, long lo, long hi, bool atMost) {
    // The default is the first threshold the loop tries (hi for at most, lo for at least), and it
    // is what an empty list returns.
    double bestValue = -99.0;
    double best = (atMost ? hi : lo) / 10.0;
    if (deals.empty()) return best;
    const std::vector<DealIMPs> imps = impsAgainstA(deals);
    std::vector<std::size_t> order(deals.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&deals](std::size_t x, std::size_t y) { return deals[x].pts < deals[y].pts; });
    std::vector<double> pts(order.size());
    // below[k]: the first k deals (lowest values) as declining, or as
    // accepting where fewer points accept; above[k]: the rest the other way.
    std::vector<std::int64_t> below(order.size() + 1, 0), above(order.size() + 1, 0);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const DealIMPs& d = imps[order[k]];
        pts[k] = deals[order[k]].pts;
        below[k + 1] = below[k] + (atMost ? d.accept : d.decline);
    }
    for (std::size_t k = order.size(); k-- > 0;) {
        const DealIMPs& d = imps[order[k]];
        above[k] = above[k + 1] + (atMost ? d.decline : d.accept);
    }
    const double n = static_cast<double>(deals.size());
    const long step = atMost ? -1 : 1;
    for (long i = atMost ? hi : lo; atMost ? i >= lo : i <= hi; i += step) {
        const double t = static_cast<double>(i) / 10.0;
        // At least t accepts: the deals below t decline. At most t accepts:
        // the deals up to t accept.
        const auto k = static_cast<std::size_t>(
            (atMost ? std::upper_bound(pts.begin(), pts.end(), t) : std::lower_bound(pts.begin(), pts.end(), t)) -
            pts.begin());
        // Example (at least): with sorted values 10.5, 12.0, 13.0 and t = 12.0, lower_bound gives
        // k = 1, so the sum is the decline IMPs of 10.5 plus the accept IMPs of 12.0 and 13.0; at
        // most, upper_bound gives k = 2.
        const std::int64_t sum = below[k] + above[k];
        // Averages are compared after rounding to two decimals, and the strict > keeps the first
        // tried: the smallest threshold when walking up, the largest when walking down.
        const double v = RoundHalfAway(static_cast<double>(sum) / n, 2);
        if (v > bestValue) {
            bestValue = v;
            best = t;
        }
    }
    return best;
}

// Truncates toward zero: 12.0 gives "12" and -3.7 gives "-3".
std::string wholeText(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

double BestAcceptAtLeast(const std::vector<AcceptDeal>& deals, long lo, long hi) {
    return bestThreshold(deals, lo, hi, false);
}

double BestAcceptAtMost(const std::vector<AcceptDeal>& deals, long lo, long hi) {
    return bestThreshold(deals, lo, hi, true);
}

std::string AcceptColumnTitle(const std::string& bText, const InviteTexts& texts) {
    std::string title = texts.acceptb;
    // Only the first %s is replaced; a title without one stays as it is.
    if (const std::size_t p = title.find("%s"); p != std::string::npos) title.replace(p, 2, bText);
    return title + " \u2193";
}

AcceptGridData AcceptTable(const std::vector<AcceptDeal>& deals, const AcceptSettings& settings,
                           const InviteTexts& texts, const std::function<bool()>& stopRequested) {
    AcceptGridData g;
    if (settings.dealCount <= 0) return g;
    const bool ltc = settings.kind == gtLTC;
    PointRange s, n;
    if (!deals.empty()) {
        // The opposite extremes let the first deal set both ends; with no deals, the ranges keep
        // their default values.
        s = n = PointRange{1e300, -1e300};
        for (const AcceptDeal& d : deals) {
            s = {std::min(s.min, d.tps), std::max(s.max, d.tps)};
            n = {std::min(n.min, d.pts), std::max(n.max, d.pts)};
        }
    }
    const long sLow = static_cast<long>(std::trunc(s.min));
    // Example: South values 20.4 to 25.9 give sLow 20 and cols 8, so column 0 holds the
    // thresholds, column 1 the accept count, columns 2..7 the values 20..25, and column 8 the
    // totals.
    const long cols = static_cast<long>(std::trunc(s.max)) - sLow + 3;  // the last column's index
    g.columnTitles.resize(static_cast<std::size_t>(cols + 1));
    g.columnTitles[0] = AcceptColumnTitle(settings.bText, texts);
    g.columnTitles[1] = "#";
    for (long c = 2; c < cols; ++c) g.columnTitles[static_cast<std::size_t>(c)] = std::to_string(c + sLow - 2);
    g.columnTitles[static_cast<std::size_t>(cols)] = texts.totals;
    g.titleLeft = NorthValueCaption(settings.kind, texts);
    g.titleRight = texts.sexact;

    // LTC gives North's range from high to low; the other kinds give it low to high.
    if (settings.kind == gtCoverCards)
        g.range = {true, n.min, n.max, 0};
    else if (ltc)
        g.range = {false, n.max, n.min, 1};
    else
        g.range = {false, n.min, n.max, 1};
    g.resultText = NorthRangeText(g.range, settings.caption, texts);

    // The stop question is also asked here and after the optimum, and a yes at any point returns
    // an unfilled grid.
    if (stopRequested && stopRequested()) return AcceptGridData{};
    // Thresholds are tried in tenths: North values 10.04 to 14.96 give i from 100 to 150, so t
    // runs from 10.0 to 15.0.
    const auto lo = static_cast<long>(RoundHalfAway(n.min * 10, 0));
    const auto hi = static_cast<long>(RoundHalfAway(n.max * 10, 0));
    g.acceptValue = RoundHalfAway(ltc ? BestAcceptAtMost(deals, lo, hi) : BestAcceptAtLeast(deals, lo, hi), 1);
    if (stopRequested && stopRequested()) return AcceptGridData{};
    g.optText = texts.optval;
    if (const std::size_t p = g.optText.find("x.x"); p != std::string::npos)
        g.optText.replace(p, 3, FormatNumber(g.acceptValue, 1));

    const double frac = std::fabs(g.acceptValue - RoundHalfAway(g.acceptValue, 0));
    const long r = std::max(0L, static_cast<long>(RoundHalfAway(n.max, 0)) - static_cast<long>(RoundHalfAway(n.min, 0)));
    // A row for every whole threshold at which some deal accepts: from the
    // lowest value up to the highest (at most: from the highest down to the
    // lowest), so the top values keep their rows however the ends round.
    const long whole = ltc ? static_cast<long>(std::trunc(n.max)) - static_cast<long>(std::ceil(n.min)) + 1
                           : static_cast<long>(std::trunc(n.max)) - static_cast<long>(std::trunc(n.min)) + 1;
    const long wholeRows = std::max(1L, whole);
    long rowCount = wholeRows;
    // The extra row needs a span of at least 3 and an optimum that is not whole. The 0.09 bound
    // lets 12.1, whose distance from 12 computes just under 0.1, count as fractional.
    if (r >= 3 && frac >= 0.09) {
        // Example (at least): values from 10.2 with optimum 12.4 give 12 − 10 + 2 = 4, so the rows
        // are 10, 11, 12, 12.4, 13 and so on. Example (LTC): values from 14.8 down with optimum
        // 12.4 give 14 − 12 + 1 = 3, so the rows are 14, 13, 12.4, 12.
        const long opt = ltc ? static_cast<long>(std::trunc(n.max)) - static_cast<long>(std::trunc(g.acceptValue)) + 1
                             : static_cast<long>(std::trunc(g.acceptValue)) - static_cast<long>(std::trunc(n.min)) + 2;
        // When opt falls outside this range, the grid keeps only the whole rows and optimumRow
        // stays -1.
        if (opt >= 1 && opt <= wholeRows + 1) {
            rowCount = wholeRows + 1;
            g.optimumRow = static_cast<int>(opt);
        }
    }
    // next is not advanced on the optimum row, so the whole values stay consecutive around it.
    double next = std::trunc(ltc ? n.max : n.min);
    for (long i = 1; i <= rowCount; ++i) {
        if (i == g.optimumRow) {
            g.thresholds.push_back(g.acceptValue);
        } else {
            g.thresholds.push_back(next);
            next += ltc ? -1 : 1;
        }
    }
    // markedRow is 1-based and takes the first row within 0.01 of the optimum: the added row, or
    // the whole row when the optimum is whole. It stays -1 when no row is that close.
    for (std::size_t i = 0; i < g.thresholds.size(); ++i)
        if (g.markedRow < 0 && std::fabs(g.thresholds[i] - g.acceptValue) <= 0.01) g.markedRow = static_cast<int>(i) + 1;

    const std::size_t rowsN = g.thresholds.size();
    const auto colsN = static_cast<std::size_t>(cols + 1);
    g.sums.assign(rowsN, std::vector<AcceptCellSums>(colsN));
    g.acceptCounts.assign(rowsN, 0);
    const std::vector<DealIMPs> imps = impsAgainstA(deals);
    for (std::size_t k = 0; k < deals.size(); ++k) {
        // The question comes at deals 0, 4096, 8192 and so on, so even a short list asks once.
        if (k % kStopCheckDeals == 0 && stopRequested && stopRequested()) return AcceptGridData{};
        const AcceptDeal& d = deals[k];
        // Example: South value 23.7 with sLow 20 goes to column 5.
        const auto col = static_cast<std::size_t>(static_cast<long>(std::trunc(d.tps)) - sLow + 2);
        for (std::size_t i = 0; i < rowsN; ++i) {
            const double t = g.thresholds[i];
            const bool accepts = ltc ? d.pts <= t : d.pts >= t;
            const int score = accepts ? d.b : d.w;
            const std::int64_t imp = accepts ? imps[k].accept : imps[k].decline;
            if (accepts) ++g.acceptCounts[i];
            // Each deal is added to its South column and to the totals column colsN − 1. Whether
            // it accepts is decided per row.
            for (const std::size_t c : {col, colsN - 1}) {
                AcceptCellSums& cell = g.sums[i][c];
                ++cell.deals;
                if (score > 0) ++cell.made;
                cell.imps += imp;
                cell.scores += score;
            }
        }
    }

    const std::string sense = " " + (ltc ? texts.orless : texts.andup);
    g.rows.assign(rowsN, std::vector<std::string>(colsN));
    for (std::size_t i = 0; i < rowsN; ++i) {
        std::vector<std::string>& row = g.rows[i];
        // Only the added optimum row shows tenths; whole thresholds print without a fraction.
        row[0] = (static_cast<int>(i) + 1 == g.optimumRow ? FormatNumber(g.acceptValue, 1) : wholeText(g.thresholds[i])) +
                 sense;
        row[1] = std::to_string(g.acceptCounts[i]);
        for (std::size_t c = 2; c < colsN; ++c) {
            const AcceptCellSums& cell = g.sums[i][c];
            if (cell.deals == 0) {
                row[c] = "--";
                continue;
            }
            const double k = static_cast<double>(cell.deals);
            // Any data value other than score, percent made or deal count shows average IMPs.
            switch (settings.data) {
                case adScore: row[c] = FormatFixed(static_cast<double>(cell.scores) / k, 0); break;
                case adPctMade: row[c] = FormatFixed(static_cast<double>(cell.made) * 100.0 / k, 2) + "%"; break;
                case adDeals: row[c] = std::to_string(cell.deals); break;
                default: row[c] = FormatFixed(static_cast<double>(cell.imps) / k, 2); break;
            }
        }
    }
    // filled is set only here, so each early return leaves it false.
    g.filled = true;
    return g;
}

AcceptAnalysis::AcceptAnalysis(AppState& state, RunWindow* window) : state_(state), window_(window) {}

bool AcceptAnalysis::ReadDeals(std::vector<AcceptDeal>& deals) {
    deals.clear();
    stopped_ = false;
    if (!state_.BridgeINI || !state_.BridgeINI->IsOpen() || !state_.BridgeINI->TableExists("InvTable")) return false;
    RunState& run = state_.Run;
    if (window_ != nullptr) window_->showProgress(run.DealCount);
    // Hides the progress display on every way out, including the Esc return and the caught
    // database error.
    struct HideProgress {
        RunWindow* window;
        ~HideProgress() {
            if (window != nullptr) window->hideProgress();
        }
    } hide{window_};
    WindowPass pacer(window_, run, PumpInterval);
    // The sort by ID comes before the first row.
    pacer.Watch(state_.BridgeINI->Connection());
    try {
        SqlStatement st(state_.BridgeINI->Connection(),
                        "SELECT Cast(PTs as Blob), Cast(TPS as Blob), Cast(AScore as Blob), Cast(WScore as Blob), "
                        "Cast(BScore as Blob) FROM InvTable INNER JOIN Game ON ID = IDNo WHERE " +
                            std::string(kHasDDTableSQL) + " ORDER BY IDNo");
        // A column whose text does not parse reads as 0; scores are rounded to the nearest whole
        // number.
        auto real = [&st](int col) { return ParseFloat(st.columnText(col)).value_or(0); };
        auto whole = [&](int col) { return static_cast<int>(std::llround(real(col))); };
        while (st.step()) {
            pacer.step(static_cast<std::int64_t>(deals.size()));
            if (run.EscPressed) {
                deals.clear();
                stopped_ = true;
                return false;
            }
            // The SELECT's order PTs, TPS, AScore, WScore, BScore matches the fields pts, tps, a,
            // w, b.
            deals.push_back({real(0), real(1), whole(2), whole(3), whole(4)});
        }
    } catch (const SqlError& e) {
        // The sort cut short by Esc stops the reading as Esc between rows does.
        if (IsInterrupt(e)) {
            deals.clear();
            stopped_ = true;
        }
        // Any database error, including an interrupt, ends the reading with the result of
        // ShowDatabaseError.
        return ShowDatabaseError(state_.Messages, state_.BridgeINI->Path, e);
    }
    return true;
}

AcceptGridData AcceptAnalysis::ShowAccept(const AcceptSettings& settings) {
    std::vector<AcceptDeal> deals;
    if (settings.dealCount <= 0 || !ReadDeals(deals)) return {};
    // Every deal is summed under every threshold: the window answers
    // meanwhile and Esc stops it, leaving the page as it was.
    RunState& run = state_.Run;
    WindowPass pacer(window_, run, PumpInterval);
    std::int64_t position = 0;
    return AcceptTable(deals, settings, Texts, [&] {
        // Each ask advances the position by kStopCheckDeals, including the two asks made before
        // the summing.
        pacer.step(position += static_cast<std::int64_t>(kStopCheckDeals));
        if (!run.EscPressed) return false;
        // The Esc flag is cleared once it has stopped the summing.
        run.EscPressed = false;
        return true;
    });
}

}  // namespace vm
