// "Save deals to CSV" for the bidding decisions: the invite pass recomputes
// every deal and, as it decides each one, the deal's row is added with
// North's hand as the pass evaluated it.
#include <QSignalBlocker>
#include <QTabWidget>
#include <sqlite3.h>
#include <algorithm>
#include <charconv>
#include <optional>

#include "app/BiddingController.h"
#include "app/BiddingPages.h"
#include "app/logic/CSVExport.h"
#include "app/logic/InviteAnalysis.h"
#include "app/InviteController.h"
#include "app/VMMain.h"

#include "engine/TextUtils.h"
#include "storage/ParResults.h"
#include "storage/SqliteDb.h"
#include "ui/controls/BidBox.h"

namespace vm {

namespace {

// An InvTable value as text: the reals without trailing zeros, with the
// file's decimal point.
std::string InvColumnText(const SqlStatement& st, int col, char decimalPoint) {
    if (st.columnType(col) != SQLITE_FLOAT) return st.columnText(col);
    // The C library's number texts follow the user's locale once Qt has set
    // it; these must not.
    const std::optional<double> value = ParseFloat(st.columnText(col));
    if (!value) return st.columnText(col);
    char buf[64];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, *value, std::chars_format::general, 15);
    std::string text = error == std::errc() ? std::string(buf, end) : st.columnText(col);
    if (decimalPoint != '.') std::replace(text.begin(), text.end(), '.', decimalPoint);
    return text;
}

std::string InvColumnsQuery() {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < kInvFieldNames.size(); ++i) sql += (i ? "," : "") + std::string(kInvFieldNames[i]);
    return sql + " FROM InvTable WHERE IDNo=?1";
}

CSVContractResult ContractResult(int code, int declarer, const BoxScore& score) {
    return {CSVBidText(code, declarer), score.tricks < 0 ? std::string("?") : std::to_string(score.tricks),
            std::to_string(score.score)};
}

}  // namespace

bool TVMMainUnit::writeInviteDeals(CSVExport& file) {
    RunState& run = state_.Run;
    if (run.DealCount <= 0) return true;
    InviteAnalysis& invite = invite_->Invite();
    if (!invite.InvTableExists()) {
        state_.Messages.show("The deals have no invite figures yet: analyze them first.");
        return false;
    }
    TBridgeINI& db = *state_.BridgeINI;
    TFillRecord& deal = db.CurrentDeal;
    const char decimalPoint = file.Format().decimalPoint;
    const std::string vul = vulCaption(state_.Opts.Vul);
    const int keyCardStrain = bidding_->aBox()->Trp();
    const AnalysisContracts contracts = biddingResults_->Contracts();
    const std::string tryCode =
        std::string(1, static_cast<char>('A' + std::clamp(state_.Opts.GameTry, 0, 4))) +
        std::to_string(state_.Opts.TrySuit & 3);

    bool rowsOk = true;
    SqlStatement invRow;
    try {
        invRow = SqlStatement(db.Connection(), InvColumnsQuery());
    } catch (const SqlError& e) {
        state_.Messages.show(std::string("Database error in ") + db.FileName + ":\n" + e.what());
        return false;
    }
    invite.StoreCSV = [&](const InviteDeal& d, const std::string& patternNumbers) {
        if (!rowsOk) return;
        const std::size_t end = deal.Deal.find_last_not_of(' ');
        // The pass reads the deal's pattern numbers with its row.
        DealRowStart start{d.id, deal.Deal.substr(0, end == std::string::npos ? 0 : end + 1), patternNumbers, vul};
        if (start.patterns == "?") start.patterns.clear();
        std::vector<std::string> fields =
            CommonDealFields(start, state_.Hands[North], keyCardStrain, decimalPoint, true);

        BiddingRowFigures figures;
        figures.invite = ContractResult(d.reached, d.declarer, d.current);
        const int ntNorth = deal.DDTableEntry(North, NT), ntEast = deal.DDTableEntry(East, NT);
        if (ntNorth <= 0 && ntEast <= 0) {
            // No table: there is no par to give.
            figures.par = {"0", "0", "0"};
        } else {
            // The par is worked out for the vulnerability the user chose, on
            // the loaded record; what the stored deal says is put back after.
            const int storedVul = deal.DealVul;
            const std::string result = deal.OptimumResult, score = deal.OptimumScore, contract = deal.ParContract;
            const int tricks = deal.ParTricks, code = deal.ParContractCode;
            deal.DealVul = state_.Opts.Vul;
            rowsOk = ParResults::ParForCurrentDeal(deal, state_.Solver, state_.Messages);
            figures.par = {deal.ParContract, std::to_string(deal.ParTricks), deal.OptimumScore};
            deal.DealVul = storedVul;
            deal.OptimumResult = result;
            deal.OptimumScore = score;
            deal.ParContract = contract;
            deal.ParTricks = tricks;
            deal.ParContractCode = code;
            if (!rowsOk) return;
        }
        figures.a = ContractResult(contracts.a.code, contracts.a.declarer, d.a);
        figures.w = ContractResult(d.wCode, contracts.b.declarer, d.w);
        const ContractCode b = d.b.doubled && DoubledState(contracts.b.code) == 0 ? contracts.b.code + 36
                                                                                   : contracts.b.code;
        figures.b = ContractResult(b, contracts.b.declarer, d.b);
        figures.tryCode = tryCode;
        try {
            // The row the pass has just updated, inside its own transaction.
            std::int64_t id = 0;
            ParseDealID(d.id, id);
            invRow.bind(1, id);
            if (invRow.step())
                for (int c = 0; c < static_cast<int>(kInvFieldNames.size()); ++c)
                    figures.invColumns.push_back(InvColumnText(invRow, c, decimalPoint));
            invRow.reset();
        } catch (const SqlError& e) {
            state_.Messages.show(std::string("Database error in ") + db.FileName + ":\n" + e.what());
            rowsOk = false;
            return;
        }
        AppendBiddingFields(fields, figures);
        file.StoreCSV(fields);
    };

    // A key pressed before the command is no request to stop it.
    run.EscPressed = false;
    run.AnalysedStamp.clear();
    // The figures are those of the "Invite" page whatever page is shown: B
    // counts as doubled by "X if -2" only there.
    QTabWidget* tab = bidding_->tab();
    const int page = tab->currentIndex();
    {
        const QSignalBlocker block(tab);
        tab->setCurrentIndex(BiddingPages::Invite);
        invite_->ShowInvite();
        tab->setCurrentIndex(page);
    }
    invite.StoreCSV = nullptr;
    if (!rowsOk) return false;
    // The pass writes its stamp only when it went through every deal; a
    // database error was reported by the pass itself.
    if (run.AnalysedStamp.empty()) {
        if (run.EscPressed) state_.Messages.show("The invite analysis was stopped before the last deal.");
        return false;
    }
    return true;
}

}  // namespace vm
