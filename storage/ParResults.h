#pragma once
// Double-dummy tables and par results for every deal of a deal database. The
// table pass hands the solver up to 32 different deals per call, stores each
// table under every row that holds the same deal and commits after each
// batch, so a stopped pass goes on where it stopped. The par pass fills the
// par of rows that have a table but no par.
#include <dds/dll.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/SolverLink.h"
#include "storage/BridgeINIunit.h"

namespace vm {

struct ParResultsTexts {
    std::string sb_calcterm = "Calculation terminated";
    std::string sb_dealerror = "Deal error";
    // Said in place of a deal text that holds nothing, so that the message
    // never ends at "Deal error:" as if something were missing from it.
    std::string sb_nodeal = "(the deal has no cards)";
    // %1: how many more deals with errors, beyond those reported one by one.
    std::string sb_moreerrors = "%1 more deals with errors were left without a table";
    // %1 the file, %2 how many deals the tables are of.
    std::string sb_lockedkeep =
        "The file %1 is locked: another program, or another copy of this one, is writing it. The double-dummy "
        "tables just solved for %2 deals are kept. Store them now? Answer Yes once the other program has finished, "
        "No to give them up.";
    std::string sb_lockedlost =
        "The double-dummy tables solved for %2 deals were not stored: the file %1 is locked. The next pass solves "
        "them again.";
};

class ParResults {
public:
    // A deal the solver cannot take gets this Data row (the reason as its
    // value): it is reported once and passed over by later passes.
    static constexpr const char* kRefusedKey = "_DDError";
    static constexpr int kBatchSize = 32;

    ParResults(TBridgeINI& db, SolverLink& solver, std::atomic<bool>& cancelRequested,
               ProgressCallback progress = {});

    // Both passes. True when they ran to their end; false when stopped by
    // the cancel flag or a failure (reported).
    bool FillOptimumResults();
    // Rows that need a table (and can have one); rows that have a table but
    // no par result. 0 when the count failed (told).
    std::int64_t CountMissingTables();
    std::int64_t CountMissingPar();
    // The table pass.
    bool CalcMissingDDTables();
    // Solves the first k slots of the batch and stores their results.
    bool SolveTableBatch(int k);
    // The par pass over the `total` deals CountMissingPar found.
    bool CalcMissingPar(std::int64_t total);

    // The par output's contract with the lowest undoubled code (the first of
    // equal ones), "*" written "X" and "\" removed; empty when none is listed.
    static std::string PickParContract(const parResultsDealer& par);
    static void ToSolverTable(const DDTable& table, ddTableResults& input);
    // Par of the record's own table, dealer and vulnerability into its par
    // fields. False (reported) when the solver gives none.
    static bool ParForCurrentDeal(TFillRecord& deal, SolverLink& solver, UserMessages& messages);

    // Different deals handed to the solver by this object.
    std::int64_t TablesSolved() const { return tablesSolved_; }

    ParResultsTexts Texts;
    // Whether a stopped table pass says so itself; a caller that tells the
    // user of the stop in its own words clears it, so that one stop is
    // told once.
    bool ReportStop = true;
    // How a batch's solver call is run: to its end, touching nothing but the
    // solver and its own messages; a window may run it on a worker thread
    // while it goes on painting. Empty: the call runs here.
    std::function<void(const std::function<void()>& call)> RunSolverCall;

private:
    struct Row {
        std::int64_t id = 0;
        int dealer = North;
        int vul = 0;  // solver code
    };
    struct Slot {
        std::string deal;  // the solver's text
        std::vector<Row> rows;
    };

    // What the solver gave for a slot of the batch: its table, or why it
    // refused the deal.
    struct Outcome {
        bool solved = false;
        ddTableResults table{};
        std::string reason;
    };

    // Stores the outcomes of the batch's first k slots in one transaction
    // whose write lock is taken first: another program holding the file is
    // met there, before anything is written, and the tables are kept until
    // the user has it try again or gives them up (told as lost).
    bool storeBatch(int k);
    bool storeSlot(const Slot& slot, const ddTableResults& result);
    bool markRefused(const std::vector<Row>& rows, const std::string& reason);
    void report(ProgressKind kind, std::int64_t position, std::int64_t maximum, bool visible);
    // Tells a failed statement; one cut short by the stop stops the pass.
    void failed(const SqlError& e);
    // None when the count failed (told).
    std::optional<std::int64_t> count(const char* sql);

    TBridgeINI& db_;
    SolverLink& solver_;
    std::atomic<bool>& cancel_;
    ProgressCallback progress_;
    std::array<Slot, kBatchSize> slots_;
    std::array<Outcome, kBatchSize> outcomes_;
    std::vector<std::string> texts_;
    std::int64_t tablesSolved_ = 0;
};

}  // namespace vm
