/*
 * Fills in the double-dummy trick tables and par results that a database's deals lack.
 * FillOptimumResults counts what is missing and runs CalcMissingDDTables first. That pass reads
 * every deal that needs a table and was not refused, groups rows with the same cards, and sends
 * the groups to the solver kBatchSize at a time through slots_, texts_ and outcomes_. storeBatch
 * then writes each table with the par of each dealer and vulnerability, or marks the deal refused
 * with a _DDError row. CalcMissingPar next computes the par of each deal that has a complete table
 * but no par, and both passes stop on the shared cancel flag. ParForCurrentDeal works on one
 * record alone, without the database.
 */
#include "storage/ParResults.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <span>

#include "engine/Bridge.h"
#include "engine/ContractCodes.h"

namespace vm {

namespace {

// A table is complete when it has 20 trick letters; anything else (NULL, "?",
// "x", a cut or damaged text) is no table.
#define VM_COMPLETE_TABLE "CompleteDDTable(OptimumResultTable)"
// A deal needs a table when it has none or only an incomplete text, such as the "?" that
// markRefused writes.
#define VM_NEEDS_TABLE "(OptimumResultTable IS NULL OR NOT " VM_COMPLETE_TABLE ")"
// A deal with a _DDError Data row is left out, so a deal the solver refused is not sent again on
// the next pass even though its table stays incomplete.
#define VM_NOT_REFUSED \
    "NOT EXISTS (SELECT 1 FROM Data WHERE Data.ID=Game.ID AND Data.Key='_DDError')"
// Par is missing when the result is absent, shorter than four characters or "?", or when the score
// does not start with "N", as the "NS …" text of parScoreText does.
#define VM_NEEDS_PAR                                                                                \
    "(OptimumResult IS NULL OR length(OptimumResult)<4 OR OptimumResult='?' OR OptimumScore IS NULL " \
    "OR OptimumScore NOT LIKE 'N%')"

// Only integer IDs are counted and read, because each row's ID is read back with columnInt64.
constexpr const char* kCountTablesSQL =
    "SELECT count(*) FROM Game WHERE typeof(ID)='integer' AND " VM_NEEDS_TABLE " AND " VM_NOT_REFUSED;
// Ordering by Deal puts equal deal texts next to each other; grouping itself happens later, on the
// normalized cards.
constexpr const char* kTableRowsSQL =
    "SELECT ID, Cast(Deal as Blob), Cast(Dealer as Blob), Cast(Vulnerable as Blob) FROM Game "
    "WHERE typeof(ID)='integer' AND " VM_NEEDS_TABLE " AND " VM_NOT_REFUSED " ORDER BY Deal, ID";
constexpr const char* kCountParSQL =
    "SELECT count(*) FROM Game WHERE typeof(ID)='integer' AND " VM_COMPLETE_TABLE " AND " VM_NEEDS_PAR;
// Both counts in one reading of the deals; the second holds only while the
// first is 0 (filling tables makes deals need their par).
constexpr const char* kCountBothSQL =
    "SELECT coalesce(sum(" VM_NEEDS_TABLE " AND " VM_NOT_REFUSED "), 0), "
    "coalesce(sum(" VM_COMPLETE_TABLE " AND " VM_NEEDS_PAR "), 0) FROM Game WHERE typeof(ID)='integer'";
// Reads the stored table with every row, so each par comes from that deal's own 20 trick letters.
constexpr const char* kParRowsSQL =
    "SELECT ID, OptimumResultTable, Cast(Dealer as Blob), Cast(Vulnerable as Blob), Cast(Deal as Blob) "
    "FROM Game WHERE typeof(ID)='integer' AND " VM_COMPLETE_TABLE " AND " VM_NEEDS_PAR " ORDER BY ID";

// The par pass reports (and so lets the window answer) this often, and
// commits after this many rows.
constexpr std::chrono::milliseconds kReportInterval{10};
// With 60000 rows the pass commits after rows 25000 and 50000, and the final commit covers the
// rest.
constexpr std::int64_t kCommitRows = 25000;

// The SQL text spells the key out, so this check keeps the key in the SQL equal to the key that
// markRefused stores.
static_assert(std::string_view(ParResults::kRefusedKey) == "_DDError");

// Bad deals reported one by one; the rest are counted in one message.
constexpr int kReportedBadDeals = 5;

// An empty deal and the unknown value "?" alike hold no cards.
bool HoldsNoDeal(const std::string& text) {
    // Text of only blanks, or empty text, holds no deal.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return true;
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == last && text[first] == '?';
}

// Puts the count in place of the first "%1", so ("%1 more", 3) gives "3 more". Text without "%1"
// gets the count in front, so "more" also gives "3 more".
std::string ReplacedCount(std::string text, int count) {
    const auto at = text.find("%1");
    if (at == std::string::npos) return std::to_string(count) + " " + text;
    return text.replace(at, 2, std::to_string(count));
}

// Keeps the solver's messages of a call whose failure is reported here.
class CollectedMessages : public UserMessages {
public:
    // Only the first message of a call is kept, since it is the one shown or stored as the reason.
    std::string text;
    void show(const std::string& t) override {
        if (text.empty()) text = t;
    }
    // Any question the solver asks is answered no.
    bool ask(const std::string&) override { return false; }
};

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The stored dealer; the deal's first seat when the Dealer column names none.
int dealerOf(std::string_view dealer, std::string_view deal) {
    // Only the first character of Dealer is looked at, in either case, so "s" and "South" both
    // give the seat of "S".
    if (!dealer.empty() && std::string_view("NESWnesw").find(dealer[0]) != std::string_view::npos)
        return SeatFromText(upperAscii(std::string(dealer.substr(0, 1))));
    // Otherwise the seat comes from the first character of the deal text, which the callers pass
    // in upper case.
    return SeatFromText(deal.substr(0, 1));
}

void tableFromText(std::string_view text, DDTable& table) {
    for (int i = 0; i < 20; ++i) {
        const char c = text[static_cast<std::size_t>(i)];
        // Digits give 0 to 9 and capital letters give 10 and up, so "D" gives 13. Character i goes
        // to seat i/5 and strain i%5.
        table[static_cast<std::size_t>(i / 5)][static_cast<std::size_t>(i % 5)] = c <= '9' ? c - '0' : c - 'A' + 10;
    }
}

std::string parScoreText(const std::string& contract, const parResultsDealer& par) {
    // A passed-out par is scored "NS 0" whatever the solver's score.
    return "NS " + std::to_string(contract == "pass" ? 0 : par.score);
}

}  // namespace

ParResults::ParResults(TBridgeINI& db, SolverLink& solver, std::atomic<bool>& cancelRequested,
                       ProgressCallback progress)
    : db_(db), solver_(solver), cancel_(cancelRequested), progress_(std::move(progress)) {
    // One text per slot of a batch, so resizing texts_ in SolveTableBatch does not allocate again.
    texts_.reserve(kBatchSize);
}

void ParResults::failed(const SqlError& e) {
    // A statement cut short by the stop is the pass stopped.
    if (IsInterrupt(e)) cancel_ = true;
    ShowDatabaseError(db_.Messages(), db_.Path, e);
}

void ParResults::report(ProgressKind kind, std::int64_t position, std::int64_t maximum, bool visible) {
    if (progress_) progress_(ProgressInfo{kind, position, maximum, visible});
}

std::optional<std::int64_t> ParResults::count(const char* sql) {
    try {
        SqlStatement st(db_.Connection(), sql);
        // A statement that returns no row counts as 0; only a failure gives no value.
        return st.step() ? st.columnInt64(0) : 0;
    } catch (const SqlError& e) {
        failed(e);
        return std::nullopt;
    }
}

std::int64_t ParResults::CountMissingTables() { return count(kCountTablesSQL).value_or(0); }
std::int64_t ParResults::CountMissingPar() { return count(kCountParSQL).value_or(0); }

bool ParResults::FillOptimumResults() {
    // The flag is cleared here, so a stop pressed before this call does not end the new pass.
    cancel_ = false;
    // A count that failed (told) leaves the pass failed, whatever it could
    // do besides: deals may lack what it did not find.
    bool counted = true;
    // Runs one count and clears counted if it failed, returning 0 so the pass skips what it could
    // not count.
    const auto counting = [this, &counted](const char* sql) {
        const std::optional<std::int64_t> n = count(sql);
        counted = counted && n.has_value();
        return n.value_or(0);
    };
    std::int64_t tables = 0, par = 0;
    try {
        SqlStatement st(db_.Connection(), kCountBothSQL);
        // sum over no rows is NULL, which coalesce turns into 0, so an empty Game table gives two
        // zeros.
        if (st.step()) {
            tables = st.columnInt64(0);
            par = st.columnInt64(1);
        }
    } catch (const SqlError& e) {
        // A file another program holds, or a stop: no other count would
        // read it either.
        if (IsLockError(e) || IsInterrupt(e)) {
            failed(e);
            return false;
        }
        // A file without the tables one count reads (no Data table): each
        // count on its own, as far as it goes, the failure reported there.
        tables = counting(kCountTablesSQL);
        // Par is counted now only when no table is missing, because filling tables adds deals that
        // need par; otherwise it is counted again after the tables.
        if (tables == 0) par = counting(kCountParSQL);
    }
    bool ok = true;
    if (tables > 0) {
        ok = CalcMissingDDTables();
        // The recount sees the par needs of the deals that just got tables; a failed or stopped
        // table pass skips the par pass.
        par = ok && !cancel_ ? counting(kCountParSQL) : 0;
    }
    if (ok && !cancel_ && par > 0) ok = CalcMissingPar(par);
    // Hides the progress bar on every way out past the first count.
    report(ProgressKind::Par, 0, 0, false);
    return ok && counted && !cancel_;
}

bool ParResults::CalcMissingDDTables() {
    if (!solver_.loaded()) {
        db_.Messages().show("Double dummy solver not loaded");
        return false;
    }
    struct Pending {
        std::int64_t id;
        std::string deal, dealer, vul;
    };
    std::vector<Pending> pending;
    // Every row is read before any is written, so marking refusals does not disturb the reading
    // statement.
    try {
        SqlStatement st(db_.Connection(), kTableRowsSQL);
        while (st.step())
            pending.push_back({st.columnInt64(0), st.columnText(1), st.columnText(2), st.columnText(3)});
    } catch (const SqlError& e) {
        failed(e);
        return false;
    }
    const auto total = static_cast<std::int64_t>(pending.size());
    report(ProgressKind::Tables, 0, total, true);

    // Rows are grouped by the cards themselves, so a deal written from
    // another first seat or in other letter case is still solved once.
    std::vector<Slot> groups;
    std::map<std::string, std::size_t> groupOf;
    DealHoldings hands;
    std::string text;
    SolverDealBuffer buffer;
    int bad = 0;
    for (const Pending& p : pending) {
        // Upper case first, so deals that differ only in letter case parse and group alike.
        const std::string deal = upperAscii(p.deal);
        if (!ParseFullDeal(deal, hands)) {
            if (bad++ < kReportedBadDeals)
                db_.Messages().show("# " + std::to_string(p.id) + "\n" + Texts.sb_dealerror + ":\n" +
                                    (HoldsNoDeal(p.deal) ? Texts.sb_nodeal : p.deal));
            // The dealer and vulnerability of this row are never read, because markRefused only
            // uses the ID.
            if (!markRefused({Row{p.id, North, 0}}, "Deal error")) return false;
            continue;
        }
        DealToPBNBuffer(hands, text, buffer);
        // The key is the PBN text rebuilt from the parsed hands, so the same cards written from
        // another first seat fall into one group.
        const auto [it, fresh] = groupOf.emplace(text, groups.size());
        if (fresh) groups.push_back(Slot{text, {}});
        // Each row keeps its own dealer and vulnerability, which storeSlot needs for that row's
        // par.
        groups[it->second].rows.push_back(Row{p.id, dealerOf(p.dealer, deal), VulToSolver(p.vul)});
    }
    // With 8 bad deals, 5 are shown one by one and one message counts the other 3.
    if (bad > kReportedBadDeals)
        db_.Messages().show(ReplacedCount(Texts.sb_moreerrors, bad - kReportedBadDeals));
    // Commits the refusals before the solver runs, so a later failure does not lose them.
    if (!db_.Commit()) return false;
    pending.clear();
    groupOf.clear();

    // Bad deals count as done, so with 100 rows and 3 bad ones progress starts at 3 of 100.
    std::int64_t processed = bad;
    report(ProgressKind::Tables, processed, total, true);
    for (std::size_t g = 0; g < groups.size(); g += kBatchSize) {
        // Checked between batches only, so a stop waits for the current solver call and storeBatch
        // to finish.
        if (cancel_) {
            if (ReportStop) db_.Messages().show(Texts.sb_calcterm);
            return false;
        }
        const int k = static_cast<int>(std::min<std::size_t>(kBatchSize, groups.size() - g));
        std::int64_t rows = 0;
        for (int i = 0; i < k; ++i) {
            // Groups are moved into slots_, where SolveTableBatch and storeBatch read them by
            // index 0 to k-1.
            slots_[static_cast<std::size_t>(i)] = std::move(groups[g + static_cast<std::size_t>(i)]);
            rows += static_cast<std::int64_t>(slots_[static_cast<std::size_t>(i)].rows.size());
        }
        if (!SolveTableBatch(k)) return false;
        processed += rows;
        report(ProgressKind::Tables, processed, total, true);
    }
    return true;
}

bool ParResults::SolveTableBatch(int k) {
    // Slots beyond kBatchSize do not exist, so other values are refused before any slot is
    // touched.
    if (k < 1 || k > kBatchSize) return false;
    texts_.resize(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) texts_[static_cast<std::size_t>(i)] = slots_[static_cast<std::size_t>(i)].deal;
    CollectedMessages batchMessages;
    bool solved = false;
    const auto call = [&] {
        solved = solver_.CalcTables(std::span<const std::string>(texts_.data(), texts_.size()), batchMessages);
    };
    // When RunSolverCall is set, it runs the solver call; otherwise the call runs here.
    if (RunSolverCall)
        RunSolverCall(call);
    else
        call();
    if (solved) {
        // Counts groups solved, not database rows.
        tablesSolved_ += k;
        for (int i = 0; i < k; ++i) {
            const ddTableResults* result = solver_.tableResult(i);
            Outcome& outcome = outcomes_[static_cast<std::size_t>(i)];
            // A batch that succeeded can still give no result for one slot; that slot is refused
            // with the batch's first message.
            outcome.solved = result != nullptr;
            if (outcome.solved)
                outcome.table = *result;
            else
                outcome.reason = batchMessages.text;
        }
        return storeBatch(k);
    }
    // The call failed as a whole; each deal alone shows which the solver refuses.
    int solvedAlone = 0;
    // Solving each deal alone shows which deals the solver refuses.
    for (int i = 0; i < k; ++i) {
        CollectedMessages alone;
        const std::span<const std::string> one(&texts_[static_cast<std::size_t>(i)], 1);
        Outcome& outcome = outcomes_[static_cast<std::size_t>(i)];
        outcome.solved = solver_.CalcTables(one, alone) && solver_.tableResult(0) != nullptr;
        if (outcome.solved) {
            ++tablesSolved_;
            ++solvedAlone;
            outcome.table = *solver_.tableResult(0);
        } else {
            // A deal's own message is preferred, and the batch's message is used when it has none.
            outcome.reason = alone.text.empty() ? batchMessages.text : alone.text;
        }
    }
    // When no deal of a batch of two or more solves alone, the solver is at fault, so no refusals
    // are written and every deal stays for the next pass.
    if (solvedAlone == 0 && k > 1) {
        // Not the deals' fault: they stay without a table for the next pass.
        db_.Commit();
        db_.Messages().show(batchMessages.text);
        return false;
    }
    for (int i = 0; i < k; ++i) {
        Outcome& outcome = outcomes_[static_cast<std::size_t>(i)];
        if (outcome.solved) continue;
        const Slot& slot = slots_[static_cast<std::size_t>(i)];
        db_.Messages().show("# " + std::to_string(slot.rows.front().id) + "\n" + Texts.sb_dealerror + ":\n" +
                            slot.deal + "\n" + outcome.reason);
        // An empty reason is shown as it is, then stored as "Deal error" so the _DDError row still
        // has a value.
        if (outcome.reason.empty()) outcome.reason = "Deal error";
    }
    return storeBatch(k);
}

bool ParResults::storeBatch(int k) {
    // Ends any open transaction first, so BEGIN EXCLUSIVE can start a new one.
    if (!db_.Commit()) return false;
    for (;;) {
        try {
            // An exclusive lock keeps other programs out while the batch's rows are written.
            db_.Connection().exec("BEGIN EXCLUSIVE");
            break;
        } catch (const SqlError& e) {
            if (!IsLockError(e)) {
                failed(e);
                return false;
            }
        }
        // Counts the rows whose tables would be lost, which the lock messages show as %2.
        std::size_t deals = 0;
        for (int i = 0; i < k; ++i)
            if (outcomes_[static_cast<std::size_t>(i)].solved) deals += slots_[static_cast<std::size_t>(i)].rows.size();
        const auto told = [&](const std::string& text) {
            // %2 first: a folder's name may hold "%2" (as "%20"), a count never "%1".
            return ReplaceAll(ReplaceAll(text, "%2", std::to_string(deals)), "%1", db_.Path);
        };
        // Yes tries the lock again, and no gives the batch up after saying what is lost.
        if (!db_.Messages().ask(told(Texts.sb_lockedkeep))) {
            db_.Messages().show(told(Texts.sb_lockedlost));
            return false;
        }
    }
    for (int i = 0; i < k; ++i) {
        const Slot& slot = slots_[static_cast<std::size_t>(i)];
        const Outcome& outcome = outcomes_[static_cast<std::size_t>(i)];
        // Solved slots get their table and par; the rest are marked refused with their reason.
        if (!(outcome.solved ? storeSlot(slot, outcome.table) : markRefused(slot.rows, outcome.reason))) return false;
    }
    return db_.Commit();
}

bool ParResults::storeSlot(const Slot& slot, const ddTableResults& result) {
    // The database's current deal is the record that StoreDDResults writes, so it is filled here
    // with the table and each group's par.
    TFillRecord& deal = db_.CurrentDeal;
    DDTable table;
    FromSolverTable(result, table);
    // Values holds the table by seat and strain, at index 5*seat+strain.
    for (int seat = 0; seat < 4; ++seat)
        for (int strain = 0; strain < 5; ++strain)
            deal.Values[static_cast<std::size_t>(5 * seat + strain)] =
                table[static_cast<std::size_t>(seat)][static_cast<std::size_t>(strain)];
    // Rows with the same cards share the table; the par depends on each
    // row's own dealer and vulnerability.
    std::vector<bool> done(slot.rows.size(), false);
    // Rows (N, vul 0), (E, vul 0), (N, vul 0) give two stores: one for the first and third IDs,
    // then one for the second.
    for (std::size_t i = 0; i < slot.rows.size(); ++i) {
        if (done[i]) continue;
        const Row& first = slot.rows[i];
        deal.EqualDealIDs.clear();
        for (std::size_t j = i; j < slot.rows.size(); ++j) {
            if (done[j] || slot.rows[j].dealer != first.dealer || slot.rows[j].vul != first.vul) continue;
            done[j] = true;
            deal.EqualDealIDs.push_back(std::to_string(slot.rows[j].id));
        }
        CollectedMessages parMessages;
        const parResultsDealer* par =
            solver_.DealerParOf(result, first.dealer, first.vul, parMessages) ? solver_.parResult() : nullptr;
        if (par != nullptr) {
            deal.OptimumResult = PickParContract(*par);
            deal.OptimumScore = parScoreText(deal.OptimumResult, *par);
        } else {
            // The par pass tries again and reports it.
            deal.OptimumResult = "?";
            deal.OptimumScore = "?";
        }
        deal.ParContractCode = ContractFromText(deal.OptimumResult);
        if (!db_.StoreDDResults()) return false;
    }
    // Cleared so the IDs do not stay on the current deal after the batch.
    deal.EqualDealIDs.clear();
    return true;
}

bool ParResults::markRefused(const std::vector<Row>& rows, const std::string& reason) {
    for (const Row& row : rows) {
        const std::string id = std::to_string(row.id);
        // "?" is no complete table, and the _DDError row keeps the deal out of later table passes.
        if (!db_.UpdateGameColumn(id, "OptimumResultTable", "?") || !db_.StoreDataValue(id, kRefusedKey, reason))
            return false;
    }
    return true;
}

bool ParResults::CalcMissingPar(std::int64_t total) {
    if (!solver_.loaded()) {
        db_.Messages().show("Double dummy solver not loaded");
        return false;
    }
    report(ProgressKind::Par, 0, total, true);
    struct Pending {
        std::int64_t id;
        // A complete table has exactly 20 letters, so the fixed array holds all of it.
        char table[20];
        int dealer, vul;
    };
    // Every row is read before the first is written, so no write moves the
    // reading under it; the par of a row is a few microseconds, its write
    // one step of a statement prepared once, and the rows are committed
    // in a handful of transactions.
    std::vector<Pending> pending;
    try {
        SqlStatement st(db_.Connection(), kParRowsSQL);
        while (st.step()) {
            Pending p{};
            p.id = st.columnInt64(0);
            const std::string_view table = st.columnView(1);
            std::copy_n(table.begin(), std::min<std::size_t>(table.size(), 20), p.table);
            // The Dealer column is used when it names a seat; otherwise the first seat of the
            // upper-cased deal text.
            p.dealer = dealerOf(st.columnView(2), upperAscii(st.columnText(4)));
            p.vul = VulToSolver(st.columnText(3));
            pending.push_back(p);
        }
    } catch (const SqlError& e) {
        failed(e);
        return false;
    }
    std::int64_t done = 0;
    int failures = 0;
    std::string firstFailure;
    using Clock = std::chrono::steady_clock;
    auto nextReport = Clock::now() + kReportInterval;
    try {
        // Prepared once and rebound for each row.
        SqlStatement update(db_.Connection(), "UPDATE Game SET OptimumResult=?1, OptimumScore=?2 WHERE ID=?3");
        std::string contract, score;
        for (const Pending& p : pending) {
            // A stop leaves the loop, and what was written is still committed below.
            if (cancel_) break;
            // Each row's par comes from its own table or is not stored.
            DDTable table;
            tableFromText(std::string_view(p.table, 20), table);
            ddTableResults input{};
            ToSolverTable(table, input);
            CollectedMessages parMessages;
            const parResultsDealer* par =
                solver_.DealerParOf(input, p.dealer, p.vul, parMessages) ? solver_.parResult() : nullptr;
            if (par == nullptr) {
                // Only the first failure's text is kept; later failures are only counted for the
                // closing message.
                if (failures++ == 0) firstFailure = "# " + std::to_string(p.id) + ": " + parMessages.text;
            } else {
                contract = PickParContract(*par);
                score = parScoreText(contract, *par);
                // Turns the first "-" that stands before a seat letter into a space, so "4S-NS" is
                // stored as "4S NS".
                for (std::size_t i = 0; i + 1 < contract.size(); ++i)
                    if (contract[i] == '-' && std::strchr("NESW", contract[i + 1]) != nullptr) {
                        contract[i] = ' ';
                        break;
                    }
                // A transaction is opened lazily on the first write after each commit.
                if (!db_.Connection().inTransaction()) db_.Connection().exec("BEGIN");
                update.bind(1, contract, false).bind(2, score, false).bind(3, p.id);
                update.step();
                update.reset();
            }
            // A stopped pass keeps what it wrote.
            if (++done % kCommitRows == 0 && !db_.Commit()) return false;
            // Progress is reported at most once every kReportInterval, and once more after the
            // loop.
            if (Clock::now() >= nextReport) {
                report(ProgressKind::Par, done, total, true);
                nextReport = Clock::now() + kReportInterval;
            }
        }
    } catch (const SqlError& e) {
        failed(e);
        // Keeps the rows written before the error.
        db_.Commit();
        return false;
    }
    if (!db_.Commit()) return false;
    report(ProgressKind::Par, done, total, true);
    if (failures > 0) {
        std::string msg = "Error calculating DD results\n" + firstFailure;
        if (failures > 1) msg += "\n(and " + std::to_string(failures - 1) + " more)";
        db_.Messages().show(msg);
    }
    // Par failures are reported but do not fail the pass; those deals stay without par.
    return true;
}

std::string ParResults::PickParContract(const parResultsDealer& par) {
    std::string best;
    int bestCode = INT_MAX;
    // At most 10 contracts are read, whatever number the solver gives.
    const int n = std::clamp(par.number, 0, 10);
    for (int i = 0; i < n; ++i) {
        const char* c = par.contracts[i];
        // strnlen stops at the end of the entry, so a text without a terminator is still read
        // within its array.
        const std::string text(c, strnlen(c, sizeof par.contracts[i]));
        const int code = UndoubledCode(ContractFromText(text));
        // The contract with the lowest undoubled code wins, and on equal codes the earlier one is
        // kept.
        if (code < bestCode) {
            bestCode = code;
            best = text;
        }
    }
    std::replace(best.begin(), best.end(), '*', 'X');
    // "*" becomes "X" and backslashes are dropped.
    best.erase(std::remove(best.begin(), best.end(), '\\'), best.end());
    return best;
}

void ParResults::ToSolverTable(const DDTable& table, ddTableResults& input) {
    for (int seat = 0; seat < 4; ++seat)
        for (int strain = 0; strain < 5; ++strain)
            input.resTable[ToSolverStrain(strain)][seat] =
                table[static_cast<std::size_t>(seat)][static_cast<std::size_t>(strain)];
}

bool ParResults::ParForCurrentDeal(TFillRecord& deal, SolverLink& solver, UserMessages& messages) {
    DDTable table;
    for (int i = 0; i < 20; ++i)
        table[static_cast<std::size_t>(i / 5)][static_cast<std::size_t>(i % 5)] =
            deal.Values[static_cast<std::size_t>(i)];
    ddTableResults input{};
    ToSolverTable(table, input);
    static constexpr std::array<int, 4> kSolverVul{0, 2, 3, 1};
    // The two low bits of DealVul pick the solver's value: 0 gives 0, 1 gives 2, 2 gives 3 and 3
    // gives 1.
    const int vul = kSolverVul[static_cast<std::size_t>(deal.DealVul & 3)];
    if (!solver.DealerParOf(input, deal.DealerSeat & 3, vul, messages) || solver.parResult() == nullptr)
        return false;
    const parResultsDealer& par = *solver.parResult();
    // The score is stored as a bare number, and the checks of OptimumScore below are never made
    // here.
    deal.OptimumScore = std::to_string(par.score);
    if (par.score != 0) {
        deal.OptimumResult = PickParContract(par);
        const std::string& r = deal.OptimumResult;
        // Level plus 6: "4S-NS-1" starts at 10 tricks.
        deal.ParTricks = (!r.empty() && r[0] >= '1' && r[0] <= '7' ? r[0] - '0' : 0) + 6;
        const std::size_t p = r.find('-');
        std::size_t q = r.find('-', p == std::string::npos ? 0 : p + 1);
        // q is a second "-" after the first, or else a "+", so "4S-NS-1" gives 9 tricks and
        // "4S-NS+1" gives 11, each with ParContract "4S-NS".
        if (q == std::string::npos) q = r.find('+', p == std::string::npos ? 0 : p);
        if (q != std::string::npos) {
            int n = 0;
            for (std::size_t i = q + 1; i < r.size() && r[i] >= '0' && r[i] <= '9'; ++i) n = n * 10 + (r[i] - '0');
            deal.ParTricks += r[q] == '-' ? -n : n;
            deal.ParContract = r.substr(0, q);
        } else {
            deal.ParContract = r;
        }
    } else {
        // A zero score leaves OptimumResult as the deal already holds it, copies that into
        // ParContract, and sets ParTricks to 0.
        deal.ParTricks = 0;
        deal.ParContract = deal.OptimumResult;
    }
    deal.ParContractCode = ContractFromText(deal.OptimumResult);
    return true;
}

}  // namespace vm
