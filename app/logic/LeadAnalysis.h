#pragma once
// The opening-lead analysis without a window: South's candidate leads, the
// run's deals solved in batches with South on lead, the counts per lead, and
// every solved deal stored with its per-lead results. Plain C++ on the engine
// and the deal database, so the window, tests and benchmarks drive it alike.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bridge.h"
#include "engine/ContractCodes.h"
#include "engine/SolverLink.h"
#include "engine/UserMessages.h"

namespace vm {

class TBDB;
class TFillRecord;

// A hand has at most 13 leads (no two of its cards touching).
inline constexpr int kMaxLeads = 13;

// One candidate lead: the highest card of a group of touching cards.
struct LeadCard {
    int suit = club;  // ours, clubs 0 .. spades 3
    int rank = 0;     // 2..14
    friend bool operator==(const LeadCard&, const LeadCard&) = default;
};

// The leads of a hand ([suit] holdings), suits clubs to spades, each suit
// from its highest card down; a card one rank below the card before it is
// no new lead (KQJ74 gives K, 7 and 4).
std::vector<LeadCard> CandidateLeads(const std::array<Holding, 4>& hand);
// The grid's text of a lead: rank letter, "!" and suit letter ("K!S").
std::string LeadItem(const LeadCard& lead);

// Deals per solver call: a tenth of the run, within 20..200.
int LeadBatchSize(int numDeals);
// Full batches plus one for a remainder.
int LeadBatchCount(int numDeals, int batchSize);

// One deal for the analysis: the four hands and the matched pattern
// numbers of North, East, South and West as the run writes them (1~3~1~2).
struct LeadDeal {
    DealHoldings hands{};
    std::string patternNumbers;
};

class LeadAnalysis;

// What the run around the analysis provides: the deals and the display.
class LeadRunHooks {
public:
    virtual ~LeadRunHooks() = default;
    // Deals until a deal meets every hand's conditions; false when the run
    // is to stop (Esc, or "No" to the attempt-limit question).
    virtual bool NextDeal(LeadDeal& deal) = 0;
    // After a deal is dealt: the run's deal count (progress bar).
    virtual void DealDealt(int dealCount) { (void)dealCount; }
    // Runs the solver call of a batch (which only touches the solver) to its
    // end; a hook may run it aside while the window goes on.
    virtual void SolveBatch(const std::function<void()>& solve) { solve(); }
    // After a batch is counted and stored: the figures may be shown.
    virtual void BatchDone(const LeadAnalysis& analysis) { (void)analysis; }
};

// The run's fixed values, taken from the window when the run starts.
struct LeadRunSetup {
    int level = 1;                    // the lead contract, declared by East, undoubled
    int strain = club;
    int numDeals = 1;
    int dealer = North;               // the dealer choice
    int vul = VulNone;                // the vulnerability choice
    std::array<Holding, 4> south{};   // South's 13 fixed cards, [suit]
    std::string event = "Vellomar - Opening Leads";
    std::string site;                 // the computer's name
    std::string date;                 // the run's date text
    std::array<std::string, 4> seatNames{"North", "East", "South", "West"};  // localised
};

// One stored deal, as written to the Game table.
struct LeadRow {
    std::int64_t id = 0;
    std::string deal;     // the solver's deal text, 80 bytes from "N:"
    std::string result;   // declarer's tricks against the best lead
    std::string lead;     // per-lead results, "KS_5,7H_4,4D_4"
    std::string score;    // "NS -420"
    // Defence tricks per candidate lead (index as in LeadList()).
    std::array<std::int8_t, kMaxLeads> tricks{};
};

enum class LeadRunEnd {
    Completed,      // every deal solved, counted and stored; the run-wide columns set
    Stopped,        // the deal source ended the run (Esc, "No")
    SolverFailed,   // the solver refused a batch; its message was shown
    InternalError,  // the solver's answer did not fit the candidate leads; reported
    StoreFailed,    // the database refused a deal; reported
};

class LeadAnalysis {
public:
    LeadAnalysis(SolverLink& solver, UserMessages& messages);

    // The candidate leads of South's hand and counts of zero.
    void Prepare(const LeadRunSetup& setup);

    // Deals, solves, counts and stores until the run ends. Only whole
    // batches count: a batch that is stopped, refused by the solver or not
    // stored leaves the figures and the stored rows as after the batch
    // before it. A complete run ends with the run-wide columns (CloseResults).
    LeadRunEnd Run(LeadRunHooks& hooks, TBDB& db, TFillRecord& record);

    const LeadRunSetup& Setup() const { return setup_; }
    int LeadCount() const { return static_cast<int>(leads_.size()); }
    const std::vector<LeadCard>& Leads() const { return leads_; }
    const std::vector<std::string>& LeadList() const { return leadList_; }
    int SetCount(int lead) const { return setCount_[static_cast<std::size_t>(lead)]; }
    int TrickSum(int lead) const { return trickSum_[static_cast<std::size_t>(lead)]; }
    // Deals solved, counted and stored; the figures are over these.
    int SolvedDeals() const { return static_cast<int>(rows_.size()); }
    // Deals dealt in this run, the unsolved ones of a stopped batch included.
    int DealtDeals() const { return dealt_; }
    int BatchSize() const { return batchSize_; }
    int BatchCount() const { return batchCount_; }
    // The lead grid's two figures, "%5.2f" of the percentage of deals the
    // lead defeats and of its average tricks; empty before any deal.
    std::string SetPercentText(int lead) const;
    std::string AverageTricksText(int lead) const;
    // The stored deals, in ID order: what exports and later passes go through.
    const std::vector<LeadRow>& StoredRows() const { return rows_; }

    // Tricks the defence needs to defeat the contract.
    int TricksToSet() const { return 8 - setup_.level; }

private:
    bool MapBatch(int size);
    bool StoreBatch(int size, TBDB& db, TFillRecord& record);
    bool StoreDeal(int slot, const LeadRow& row, TBDB& db, TFillRecord& record);
    void CountBatch(std::size_t firstRow);
    void internalError(const std::string& what);

    SolverLink& solver_;
    UserMessages& messages_;
    LeadRunSetup setup_;
    ContractCode contract_ = kPassCode;
    std::string contractText_;
    std::vector<LeadCard> leads_;
    std::vector<std::string> leadList_;
    std::array<std::int32_t, kMaxLeads> setCount_{};
    std::array<std::int32_t, kMaxLeads> trickSum_{};
    std::vector<LeadRow> rows_;
    int dealt_ = 0;
    int batchSize_ = 0;
    int batchCount_ = 0;

    // The batch being dealt and solved.
    std::array<SolverDealBuffer, kMaxLeadBatch> buffers_{};
    std::array<std::string, kMaxLeadBatch> patternNumbers_;
    // Per board of the batch: the lead index of each card the solver listed.
    std::array<std::array<std::int8_t, kMaxLeads>, kMaxLeadBatch> leadOf_{};
    LeadDeal deal_;
    std::string text_;
};

// The run-wide columns a finished run sets in every row of the Game table.
struct RunWideColumns {
    std::string site;                          // the computer's name
    std::string date;                          // "yyyy.mm.dd"
    std::array<std::string, 4> seatNames;      // localised
    int dealer = North;
    int vul = VulNone;
    int declarer = East;
};

// Sets Event, Site, Date, Scoring, Room, the four player names, Dealer,
// Vulnerable and Declarer of every row of the Game table, then commits.
// Every value is bound. False after a message when the database refused it.
bool CloseResults(TBDB& db, const RunWideColumns& values);

}  // namespace vm
