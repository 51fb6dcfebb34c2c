#include "app/logic/InviteDealRows.h"

#include <sqlite3.h>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/logic/AppState.h"
#include "app/logic/CSVExport.h"
#include "app/logic/InviteAnalysis.h"
#include "engine/TextUtils.h"
#include "storage/BridgeINIunit.h"
#include "storage/ParResults.h"

namespace vm {

namespace {

// SQLite writes a real with 15 significant digits, worked out in long
// double; a value whose 16th and 17th digits are "49" or "50" lies so near
// the middle between two 15-digit texts that only SQLite's own arithmetic
// says which one it writes. Any other value is written as correctly
// rounded.
bool ClearOfTheMiddle(double x) {
    if (!std::isfinite(x)) return false;
    char buf[64];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 19);
    if (error != std::errc()) return false;
    char digits[32];
    std::size_t count = 0;
    for (const char* p = buf; p != end && *p != 'e' && count < sizeof digits; ++p)
        if (*p >= '0' && *p <= '9') digits[count++] = *p;
    if (count < 17) return false;
    const std::string_view next(digits + 15, 2);
    return next != "49" && next != "50";
}

// An InvTable value as text: the reals without trailing zeros, with the
// file's decimal point, as SQLite's own text of the real reads back.
std::string InvColumnText(const SqlStatement& st, int col, char decimalPoint) {
    if (st.columnType(col) != SQLITE_FLOAT) return st.columnText(col);
    char buf[64];
    std::string text;
    // The text SQLite would write, read back and written with 15 digits,
    // is the value's own 15-digit text: written straight from the value.
    const double stored = st.columnDouble(col);
    if (ClearOfTheMiddle(stored)) {
        const auto [end, error] = std::to_chars(buf, buf + sizeof buf, stored, std::chars_format::general, 15);
        if (error == std::errc()) text.assign(buf, end);
    }
    if (text.empty()) {
        // The C library's number texts follow the user's locale once Qt has
        // set it; these must not.
        const std::optional<double> value = ParseFloat(st.columnText(col));
        if (!value) return st.columnText(col);
        const auto [end, error] = std::to_chars(buf, buf + sizeof buf, *value, std::chars_format::general, 15);
        text = error == std::errc() ? std::string(buf, end) : st.columnText(col);
    }
    if (decimalPoint != '.') std::replace(text.begin(), text.end(), '.', decimalPoint);
    return text;
}

std::string InvColumnsQuery() {
    std::string sql = "SELECT IDNo";
    for (const char* name : kInvFieldNames) sql += std::string(",") + name;
    return sql + " FROM InvTable ORDER BY IDNo";
}

// A contract without a result on the deal has neither tricks nor a score:
// both fields stay empty.
CSVContractResult ContractResult(int code, int declarer, const BoxScore& score) {
    if (score.tricks < 0) return {CSVBidText(code, declarer), {}, {}};
    return {CSVBidText(code, declarer), std::to_string(score.tricks), std::to_string(score.score)};
}

// The InvTable score columns the pass could not know for the deal: its
// stored 0 is no score. Each index is one of the 23 columns in table order.
void BlankUnknownScores(std::vector<std::string>& columns, const InviteDeal& d, bool hasTable) {
    const bool a = d.a.tricks >= 0, w = d.w.tricks >= 0, b = d.b.tricks >= 0;
    const std::array<std::pair<int, bool>, 7> known{{{dbA, a},
                                                    {dbW, w},
                                                    {dbB, b},
                                                    {dbImp, a && b},
                                                    {dbIMPA, a && hasTable},
                                                    {dbIMPW, w && hasTable},
                                                    {dbIMPB, b && hasTable}}};
    for (const auto& [column, isKnown] : known)
        if (!isKnown && static_cast<std::size_t>(column) < columns.size())
            columns[static_cast<std::size_t>(column)].clear();
}

}  // namespace

InviteDealRows::InviteDealRows(AppState& state, CSVExport& file, InviteDealRowsSetup setup)
    : state_(state), file_(file), setup_(std::move(setup)), reference_(state.Reference) {
    tryCode_ = std::string(1, static_cast<char>('A' + std::clamp(state_.Opts.GameTry, 0, 4))) +
               std::to_string(state_.Opts.TrySuit & 3);
}

void InviteDealRows::reportError(const SqlError& e) {
    ShowDatabaseError(state_.Messages, state_.BridgeINI->Path, e);
    ok_ = false;
}

bool InviteDealRows::Begin() {
    try {
        if (reference_ == nullptr) invRow_ = SqlStatement(state_.BridgeINI->Connection(), InvColumnsQuery());
        undecided_ = SqlStatement(state_.BridgeINI->Connection(),
                                  "SELECT Cast(g.ID as Blob), Cast(g.Deal as Blob), (SELECT Cast(Value as Blob) FROM "
                                  "Data WHERE Data.ID = g.ID AND lower(Data.Key) = 'patno' LIMIT 1) FROM Game g "
                                  "WHERE NOT EXISTS (SELECT 1 FROM InvTable WHERE IDNo = g.ID) ORDER BY g.ID");
    } catch (const SqlError& e) {
        reportError(e);
        return false;
    }
    return true;
}

bool InviteDealRows::invColumns(std::int64_t id, std::vector<std::string>& columns) {
    const char decimalPoint = file_.Format().decimalPoint;
    // The columns hold few distinct values: each real's text is made once.
    const auto take = [&] {
        for (int c = 1; c <= static_cast<int>(kInvFieldNames.size()); ++c) {
            if (invRow_.columnType(c) != SQLITE_FLOAT) {
                columns.push_back(invRow_.columnText(c));
                continue;
            }
            const std::uint64_t bits = std::bit_cast<std::uint64_t>(invRow_.columnDouble(c));
            const auto known = realTexts_.find(bits);
            if (known != realTexts_.end()) {
                columns.push_back(known->second);
                continue;
            }
            columns.push_back(InvColumnText(invRow_, c, decimalPoint));
            if (realTexts_.size() < kMaxRealTexts) realTexts_.emplace(bits, columns.back());
        }
    };
    if (reference_ != nullptr) {
        reference_->InvColumns(state_.BridgeINI->Connection(), id, decimalPoint, columns);
        return true;
    }
    // The pass visits the deals in rising ID order and has updated this
    // deal's row just before: the statement, stepped no further than this
    // ID, reads the row as it now stands.
    while (!invDone_) {
        if (!invPending_) {
            if (!invRow_.step()) {
                invDone_ = true;
                break;
            }
            invPending_ = true;
        }
        const std::int64_t rowID = invRow_.columnInt64(0);
        if (rowID > id) break;
        invPending_ = false;
        if (rowID == id) {
            take();
            break;
        }
    }
    return true;
}

void InviteDealRows::addUndecided(const std::int64_t* before) {
    const char decimalPoint = file_.Format().decimalPoint;
    const AnalysisContracts& c = setup_.contracts;
    try {
        while (ok_ && !file_.Failed() && !undecidedDone_) {
            if (!undecidedPending_) {
                if (!undecided_.step()) {
                    undecidedDone_ = true;
                    break;
                }
                undecidedPending_ = true;
            }
            // The pass goes in the same order; an ID that is no whole
            // number comes after every one that is.
            std::int64_t id = 0;
            if (before != nullptr && (!ParseDealID(undecided_.columnView(0), id) || id >= *before)) break;
            undecidedPending_ = false;
            std::string deal(undecided_.columnView(1));
            deal.erase(deal.find_last_not_of(' ') + 1);
            if (deal == "?") deal.clear();  // the column's "nothing set"
            DealRowStart start{std::string(undecided_.columnView(0)), std::move(deal),
                               std::string(undecided_.columnView(2)), setup_.vulCaption};
            if (start.patterns == "?") start.patterns.clear();
            // Nothing of North's hand is known: only the deal's own fields
            // and the contracts of the analysis.
            std::vector<std::string> fields = CommonDealFields(start, nullptr, 0, decimalPoint, false);
            BiddingRowFigures figures;
            figures.a.bid = CSVBidText(c.a.code, c.a.declarer);
            figures.w.bid = CSVBidText(GetWimpBid(c.a.code, c.b.code), c.b.declarer);
            figures.b.bid = CSVBidText(c.b.code, c.b.declarer);
            figures.tryCode = tryCode_;
            AppendBiddingFields(fields, figures);
            file_.StoreCSV(fields);
        }
    } catch (const SqlError& e) {
        reportError(e);
    }
}

void InviteDealRows::Finish() { addUndecided(nullptr); }

void InviteDealRows::Add(const InviteDeal& d, const std::string& patternNumbers) {
    std::int64_t number = 0;
    if (ParseDealID(d.id, number)) addUndecided(&number);
    if (!ok_ || file_.Failed()) return;
    TBridgeINI& db = *state_.BridgeINI;
    TFillRecord& deal = db.CurrentDeal;
    const char decimalPoint = file_.Format().decimalPoint;
    const std::size_t end = deal.Deal.find_last_not_of(' ');
    // The pass reads the deal's pattern numbers with its row.
    DealRowStart start{d.id, deal.Deal.substr(0, end == std::string::npos ? 0 : end + 1), patternNumbers,
                       setup_.vulCaption};
    if (start.patterns == "?") start.patterns.clear();
    std::vector<std::string> fields =
        CommonDealFields(start, &state_.Hands[North], setup_.keyCardStrain, decimalPoint, true);

    BiddingRowFigures figures;
    figures.invite = ContractResult(d.reached, d.declarer, d.current);
    const bool hasTable = HasDDTable(deal);
    if (!hasTable) {
        // No table: there is no par to give.
        figures.par = {};
    } else {
        // The par is worked out for the vulnerability the user chose, on
        // the loaded record; what the stored deal says is put back after.
        const int storedVul = deal.DealVul;
        const std::string result = deal.OptimumResult, score = deal.OptimumScore, contract = deal.ParContract;
        const int tricks = deal.ParTricks, code = deal.ParContractCode;
        deal.DealVul = state_.Opts.Vul;
        ok_ = ParResults::ParForCurrentDeal(deal, state_.Solver, state_.Messages);
        figures.par = {deal.ParContract, std::to_string(deal.ParTricks), deal.OptimumScore};
        deal.DealVul = storedVul;
        deal.OptimumResult = result;
        deal.OptimumScore = score;
        deal.ParContract = contract;
        deal.ParTricks = tricks;
        deal.ParContractCode = code;
        if (!ok_) return;
    }
    const AnalysisContracts& contracts = setup_.contracts;
    figures.a = ContractResult(contracts.a.code, contracts.a.declarer, d.a);
    figures.w = ContractResult(d.wCode, contracts.b.declarer, d.w);
    figures.b = ContractResult(ScoredCode(contracts.b.code, d.b), contracts.b.declarer, d.b);
    figures.tryCode = tryCode_;
    try {
        std::int64_t id = 0;
        ParseDealID(d.id, id);
        figures.invColumns.reserve(kInvFieldNames.size());
        invColumns(id, figures.invColumns);
        BlankUnknownScores(figures.invColumns, d, hasTable);
    } catch (const SqlError& e) {
        reportError(e);
        return;
    }
    AppendBiddingFields(fields, figures);
    file_.StoreCSV(fields);
}

}  // namespace vm
