#pragma once
// "Analyze" of the bidding decisions, without any window: every deal of the
// open database gets its double-dummy table and par, the trick counts of
// every declarer and strain are gathered, and each deal keeps the results
// of contracts A and B ("_Result" and the Game columns of B).
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "app/logic/BiddingScores.h"
#include "app/logic/WindowPass.h"

namespace vm {

class AppState;
class RunWindow;

// [declarer][strain][tricks]: deals on which the declarer takes exactly
// that many tricks double dummy in the strain.
using TrickHistogram = std::array<std::array<std::array<std::int32_t, 14>, 5>, 4>;

// Program texts of the analysis; the language switch replaces them.
struct BiddingTexts {
    std::string lowcontract = "B Contract must be higher than A Contract";                      // sb_lowcontract
    std::string lowlevel = "B Contract level must be higher than 1";                            // sb_lowlevel
    std::string storedata = "Storing data";                                                     // sb_storedata
    std::string ddresults = "Calculating DD Results";                                           // sb_ddresults
    std::string inputstopped = "DD calculations terminated";                                    // sb_inputstopped
    std::string trumpmismatch = "Alert: North's total points based on %s as trump, not %s";  // sb_trumpmismatch
    std::string impsvs = "IMPs vs.";                                                            // sb_impsvs
    std::string if2 = "if -2";                                                                  // sb_if2
    std::string trump = "Trump";                                                                // sb_trump
    std::string blast = "Blast to";                                                             // sb_blast
    std::string rkcask = "Use RKC";                                                             // sb_rkcask
    std::string leftout = "%d of %d deals have no double-dummy results and are left out";
    // Under a page whose figures a stop left out.
    std::string stopped = "No figures: Esc stopped their calculation before the last deal.";
};

struct AnalysisContracts {
    BoxContract a, b;
};

class BiddingAnalysis {
public:
    enum class Outcome {
        Refused,   // the contracts cannot be compared (reported)
        Stopped,   // the double-dummy pass was stopped or failed
        Skipped,   // the stored figures are current: nothing was recomputed
        Done,
    };

    BiddingAnalysis(AppState& state, RunWindow& window);

    // Steps up to the per-deal pass: the contract checks, the stopwatch, the
    // double-dummy pass and the per-deal pass (skipped when the invite
    // figures stored with the deals are current).
    Outcome Analyze(const AnalysisContracts& contracts);

    // False after "DD calculations terminated" when a key stopped the pass
    // (or it failed); the deals solved so far keep their tables.
    bool StoreDD();
    // The per-deal pass: histogram, "_Result" and B's Game columns.
    bool StoreResults(const AnalysisContracts& contracts);

    // Set when the invite pass runs right after the per-deal pass and writes
    // the Game columns of every deal it covers (the window's Analyze): the
    // per-deal pass then only owes B's Game columns to those deals instead
    // of writing each of them twice. SettleOwedGameColumns after the invite
    // pass writes them when that pass did not end (stopped, refused, failed).
    bool GameColumnsFollow = false;
    bool SettleOwedGameColumns();
    // Writes the Game rows an invite pass handed over (AppState::
    // OwedGameRows) when no Compare Bids pass took them: stopped, failed
    // or not run. The window answers; the writing is not cut short.
    bool SettleOwedGameRows();
    // The lanes StoreResults last read its deals on (1 when in one): the
    // state's lane choice when every ID is a whole number found once.
    int LanesRun = 0;

    // The Data value "Created" of deal 0 ("xxx" when there is none); read
    // is set false when the database could not be read (told).
    std::string ReadCreatedStamp(bool* read = nullptr);

    // The deals of the open database and those of them that have a
    // double-dummy table: the deals every figure is over. False when the
    // database cannot tell (reported).
    struct DealsCovered {
        std::int64_t deals = 0, withTable = 0;
        std::int64_t leftOut() const { return deals - withTable; }
    };
    bool CountDealsCovered(DealsCovered& covered);
    // How often a count over every deal lets the window's events run
    // (tests shorten it).
    std::chrono::milliseconds PumpInterval = WindowPass::kInterval;

    const TrickHistogram& Histogram() const { return histogram_; }
    // Rows the last per-deal pass read, and those of them without a
    // double-dummy table (counted nowhere).
    std::int64_t DealsRead() const { return dealsRead_; }
    std::int64_t DealsWithoutTable() const { return dealsWithoutTable_; }
    std::int64_t DealsWithTable() const { return dealsRead_ - dealsWithoutTable_; }

    std::string CreatedStamp;
    BiddingTexts Texts;

private:
    bool checkContracts(const AnalysisContracts& contracts);
    bool storeResults(const AnalysisContracts& contracts);

    AppState& state_;
    RunWindow& window_;
    TrickHistogram histogram_{};
    std::int64_t dealsRead_ = 0;
    std::int64_t dealsWithoutTable_ = 0;
    // B's Game columns owed to the deals the invite pass covers.
    struct OwedGame {
        std::int64_t number = 0;
        BoxScore b;
    };
    std::vector<OwedGame> owed_;
    std::string owedDeclarer_, owedContract_;
};

}  // namespace vm
