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
#include "storage/DealReader.h"
#include "storage/SqliteDb.h"

namespace vm {

class AppState;
class CSVExport;
struct InviteDeal;

struct InviteDealRowsSetup {
    std::string vulCaption;  // the chosen vulnerability, as its item reads
    int keyCardStrain = 4;   // contract A's strain as its box holds it
    AnalysisContracts contracts;
};

class InviteDealRows {
public:
    // Reads InvTable the way the state's PassReading says: one statement
    // stepped along with the pass, or one look-up per deal.
    InviteDealRows(AppState& state, CSVExport& file, InviteDealRowsSetup setup);

    // Prepares the reading of InvTable; false after the message.
    bool Begin();
    // The row of a deal the pass has decided (InviteAnalysis::StoreCSV).
    void Add(const InviteDeal& deal, const std::string& patternNumbers);
    // No row was lost to a database or par failure (reported).
    bool Ok() const { return ok_; }

private:
    bool invColumns(std::int64_t id, std::vector<std::string>& columns);
    void reportError(const SqlError& e);

    AppState& state_;
    CSVExport& file_;
    InviteDealRowsSetup setup_;
    std::string tryCode_;
    DealReader::Mode mode_;
    SqlStatement invRow_;
    static constexpr std::size_t kMaxRealTexts = 1 << 16;
    std::unordered_map<std::uint64_t, std::string> realTexts_;
    bool invPending_ = false;  // invRow_ holds a row not handed out yet
    bool invDone_ = false;
    bool ok_ = true;
};

}  // namespace vm
