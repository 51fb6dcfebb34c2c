#pragma once
// The rows of "Save deals to CSV" for the bidding decisions: as the invite
// pass decides each deal, its row is made from the deal the pass has loaded,
// North's hand as the pass evaluated it, the par for the chosen
// vulnerability and the deal's InvTable row as the pass has just updated it.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/logic/BiddingAnalysis.h"
#include "storage/SqliteDb.h"

namespace vm {

class AppState;
class CSVExport;
class ReferenceReading;
struct InviteDeal;

struct InviteDealRowsSetup {
    std::string vulCaption;  // the chosen vulnerability, as its item reads
    int keyCardStrain = 4;   // contract A's strain as its box holds it
    AnalysisContracts contracts;
};

class InviteDealRows {
public:
    // Reads InvTable with one statement stepped along with the pass (the
    // tests' reference, when the state has one, looks each row up).
    InviteDealRows(AppState& state, CSVExport& file, InviteDealRowsSetup setup);

    // Prepares the reading of InvTable; false after the message.
    bool Begin();
    // The row of a deal the pass has decided (InviteAnalysis::StoreCSV).
    // The deals before it that the pass cannot decide (not whole deals:
    // no hands, no North's figures, no results) come first, each with its
    // row of what is known of it.
    void Add(const InviteDeal& deal, const std::string& patternNumbers);
    // After the pass: the rows of the undecided deals after its last one.
    void Finish();
    // No row was lost to a database or par failure (reported).
    bool Ok() const { return ok_; }

private:
    bool invColumns(std::int64_t id, std::vector<std::string>& columns);
    // The rows of the undecided deals before the ID (all that are left
    // without one).
    void addUndecided(const std::int64_t* before);
    void reportError(const SqlError& e);

    AppState& state_;
    CSVExport& file_;
    InviteDealRowsSetup setup_;
    std::string tryCode_;
    const ReferenceReading* reference_;
    SqlStatement invRow_;
    static constexpr std::size_t kMaxRealTexts = 1 << 16;
    std::unordered_map<std::uint64_t, std::string> realTexts_;
    bool invPending_ = false;  // invRow_ holds a row not handed out yet
    bool invDone_ = false;
    // The deals without a row of North's figures, in the pass's order.
    SqlStatement undecided_;
    bool undecidedPending_ = false, undecidedDone_ = false;
    bool ok_ = true;
};

}  // namespace vm
