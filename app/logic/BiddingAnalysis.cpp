#include "app/logic/BiddingAnalysis.h"

#include <sqlite3.h>

#include <atomic>
#include <vector>

#include "app/logic/AppState.h"
#include "app/logic/CommandScope.h"
#include "app/logic/PassLanes.h"
#include "app/logic/WindowPass.h"
#include "app/logic/RunWindow.h"
#include "storage/ParResults.h"
#include "storage/StagedInsert.h"
#include "storage/StagedUpdate.h"

namespace vm {

namespace {

constexpr std::uint32_t kBlack = 0;

constexpr const char* kUpdateGameColumns = "UPDATE Game SET Declarer=?1, Contract=?2, Result=?3, Score=?4 WHERE ID=?5";

// B's result into the Game columns of one deal.
void WriteGameColumns(SqlStatement& update, const std::string& declarer, const std::string& contract,
                      const BoxScore& b, std::int64_t id) {
    update.bind(1, declarer).bind(2, contract).bind(3, GameResultText(b)).bind(4, GameScoreText(b)).bind(5, id);
    update.step();
    update.reset();
}

}  // namespace

BiddingAnalysis::BiddingAnalysis(AppState& state, RunWindow& window) : state_(state), window_(window) {}

bool BiddingAnalysis::checkContracts(const AnalysisContracts& contracts) {
    switch (CheckContracts(contracts.a.code, contracts.b.code)) {
        case ContractCheck::BNotHigher: state_.Messages.show(Texts.lowcontract); return false;
        case ContractCheck::BLevelTooLow: state_.Messages.show(Texts.lowlevel); return false;
        case ContractCheck::Ok: break;
    }
    return true;
}

std::string BiddingAnalysis::ReadCreatedStamp(bool* read) {
    std::string value = "xxx";
    const bool ok = !state_.BridgeINI || state_.BridgeINI->ReadDataValue("0", "Created", value, "xxx");
    if (read != nullptr) *read = ok;
    return value;
}

bool BiddingAnalysis::CountDealsCovered(DealsCovered& covered) {
    covered = {};
    if (!state_.BridgeINI || !state_.BridgeINI->IsOpen()) return true;
    // The count reads every deal: the window answers meanwhile. An Esc
    // then stops the command after it, not the count.
    WindowPass pacer(&window_, state_.Run, PumpInterval);
    pacer.LeaveProgress();
    pacer.Watch(state_.BridgeINI->Connection(), false);
    try {
        SqlStatement st(state_.BridgeINI->Connection(),
                        std::string("SELECT COUNT(*), TOTAL(") + kHasDDTableSQL + ") FROM Game");
        if (st.step()) covered = {st.columnInt64(0), static_cast<std::int64_t>(st.columnDouble(1))};
    } catch (const SqlError& e) {
        return ShowDatabaseError(state_.Messages, state_.BridgeINI->Path, e);
    }
    return true;
}

BiddingAnalysis::Outcome BiddingAnalysis::Analyze(const AnalysisContracts& contracts) {
    if (!checkContracts(contracts)) return Outcome::Refused;
    if (!state_.BridgeINI || !state_.BridgeINI->IsOpen()) {
        state_.Messages.show("No deal database is open.");
        return Outcome::Refused;
    }
    // "Analyze" as one command: an Esc in any of its passes stops the rest.
    const CommandScope command(state_.Run, &state_.StopWatch);
    if (!state_.StopWatch.IsRunning()) state_.StopWatch.Start();
    bool stampRead = true;
    CreatedStamp = ReadCreatedStamp(&stampRead);
    // A file that cannot be read now (another program holds it) has been
    // told of once: no pass below could read it either.
    if (!stampRead) return Outcome::Stopped;
    if (CreatedStamp == state_.Run.AnalysedStamp) return Outcome::Skipped;
    if (!StoreDD()) return Outcome::Stopped;
    if (!StoreResults(contracts)) return Outcome::Stopped;
    return Outcome::Done;
}

bool BiddingAnalysis::StoreDD() {
    RunState& run = state_.Run;
    window_.showProgress(0);
    window_.showLabel(RunLabel::Action, Texts.ddresults, kBlack);
    // The reports below move the bar, the tables and then the par each
    // over a length of their own.
    WindowPass pacer(&window_, run);
    pacer.LeaveProgress();
    // The label shows before the counts, and a key pressed by then is heard.
    pacer.NextStepAnswers();
    pacer.step(0);
    std::atomic<bool> cancel{false};
    auto progress = [&](const ProgressInfo& info) {
        if (info.visible) {
            window_.showProgress(static_cast<int>(std::min<std::int64_t>(info.maximum, INT32_MAX)));
            window_.setProgress(static_cast<int>(std::min<std::int64_t>(info.position, INT32_MAX)));
        }
        // A report of the tables comes before each batch, which goes to the
        // solver aside and cannot stop: a stop asked for by then is heard
        // before it begins.
        if (info.kind == ProgressKind::Tables) pacer.NextStepAnswers();
        if (pacer.Step(info.position) || run.CancelRequested) cancel = true;
    };
    // The counts of what is missing go over every deal before the first
    // report: the window answers during them too.
    pacer.Watch(state_.BridgeINI->Connection());
    ParResults pass(*state_.BridgeINI, state_.Solver, cancel, progress);
    pass.Texts = state_.ParMessages;
    // The stop is said once, below, in the analysis's own words.
    pass.ReportStop = false;
    // A batch of tables takes the solver a while, and the commit of its
    // tables waits for the disk: the window goes on meanwhile.
    pass.RunSolverCall = [&pacer](const std::function<void()>& call) { pacer.Aside(call); };
    const TBDB::AsideCommits commitsAside(*state_.BridgeINI, &pacer);
    const bool ok = pass.FillOptimumResults();
    window_.hideProgress();
    window_.hideLabel(RunLabel::Action);
    if (run.CloseRequested) return false;
    if (cancel || run.CancelRequested) {
        state_.Messages.show(Texts.inputstopped);
        return false;
    }
    return ok;
}

bool BiddingAnalysis::StoreResults(const AnalysisContracts& contracts) {
    // A stopped pass owes nothing: its results are not taken as current.
    if (storeResults(contracts)) return true;
    owed_.clear();
    return false;
}

bool BiddingAnalysis::storeResults(const AnalysisContracts& contracts) {
    TBridgeINI& db = *state_.BridgeINI;
    window_.showProgress(state_.Run.NumDeals);
    window_.setProgress(0);
    window_.showLabel(RunLabel::Action, Texts.storedata, kBlack);
    histogram_ = {};
    dealsRead_ = 0;
    dealsWithoutTable_ = 0;

    // What a deal needs written once every deal is read: the rows are read
    // first, so that no write moves the reading under it. A deal whose
    // "_Result" or Game columns already hold what the pass would write is
    // left alone (Analyze again, or after the invite pass where it reached
    // B); the tests' reference writes every deal.
    struct Write {
        std::string id;
        std::int64_t number = 0;
        bool result = false, game = false;
        BoxScore a, b;
    };
    // A statement the stop cut short ends the pass as Esc between two deals
    // does (SQLite has rolled its writes back); anything else is a fault.
    const auto failed = [&](const SqlError& e) {
        if (IsInterrupt(e)) state_.Messages.show(state_.RunMessages.escaped);
        return ShowDatabaseError(state_.Messages, db.Path, e);
    };
    const bool reference = state_.Reference != nullptr;
    WindowPass pacer(&window_, state_.Run);
    pacer.Watch(db.Connection());

    TFillRecord& deal = db.CurrentDeal;
    const XifContext plain;  // never the Invite page here
    // A seat letter, as the files written from these columns need it.
    const std::string declarerLetter = SeatLetter(contracts.b.declarer & 3);
    const bool keepPlayed = state_.Run.FileDeals;
    const std::string contractText = GameContractText(contracts.b.code, true);
    enum { cID, cTable, cWhole, cDeclarer, cContract, cResult, cScore, cStored, cCovered };
    // The deals the invite pass will write: a whole-number ID with its row
    // of North's figures.
    owed_.clear();
    const bool defer = GameColumnsFollow && !reference && !keepPlayed && db.TableExists("InvTable");
    owedDeclarer_ = declarerLetter;
    owedContract_ = contractText;
    // Esc stops the pass as it stops the dealing; the results stay stale.
    state_.Run.GameColumnsHoldInvite = false;
    // What a run of the deals gives, in ID order.
    struct Reading {
        TrickHistogram histogram{};
        std::int64_t read = 0, withoutTable = 0;
        std::vector<Write> writes;
        std::vector<OwedGame> owed;
    };
    const std::string select =
        std::string("SELECT Cast(ID as Blob), Cast(OptimumResultTable as Blob), ID, Declarer, Contract, "
                    "Result, Score, (SELECT Value FROM Data WHERE Data.ID = Game.ID AND Data.Key = '_Result'), ") +
        (defer ? "typeof(ID) = 'integer' AND EXISTS (SELECT 1 FROM InvTable WHERE IDNo = Game.ID)" : "0") +
        " FROM Game";
    // One deal of the statement's row, read into `record`.
    const auto readDeal = [&](const SqlStatement& st, TFillRecord& record, Reading& into) {
        // A cell holds exactly the text the pass would write.
        const auto holds = [&st](int col, std::string_view text) {
            return st.columnType(col) == SQLITE_TEXT && st.columnView(col) == text;
        };
        std::int64_t id = 0;
        const std::string_view rowID = st.columnView(cID);
        if (!ParseDealID(rowID, id)) return;
        record.ID.assign(rowID);
        record.OptimumResultTable.assign(st.columnView(cTable));
        record.LoadDDTable();
        ++into.read;
        if (HasDDTable(record)) {
            for (int d = 0; d < 4; ++d)
                for (int s = 0; s < 5; ++s)
                    ++into.histogram[static_cast<std::size_t>(d)][static_cast<std::size_t>(s)]
                                    [static_cast<std::size_t>(record.DDTableEntry(d, s))];
        } else {
            ++into.withoutTable;
        }
        Write w;
        w.a = GetBoxScore(record, contracts.a.code, contracts.a.declarer, false, state_.CurrentVul, plain);
        w.b = GetBoxScore(record, contracts.b.code, contracts.b.declarer, false, state_.CurrentVul, plain);
        // The row a write of this ID reaches is the one read only when
        // the stored ID is that whole number.
        const bool sameRow = !reference && st.columnType(cWhole) == SQLITE_INTEGER && st.columnInt64(cWhole) == id;
        w.result = !sameRow || !holds(cStored, ResultDataText(contracts.a, w.a, contracts.b, w.b));
        if (!keepPlayed) {
            const std::string result = GameResultText(w.b);
            const std::string score = GameScoreText(w.b);
            w.game = !sameRow || !holds(cDeclarer, declarerLetter) || !holds(cContract, contractText) ||
                     !holds(cResult, result) || !holds(cScore, score);
            record.Declarer = declarerLetter;
            record.Contract = contractText;
            record.Result = result;
            record.Score = score;
            if (w.game && st.columnInt64(cCovered) != 0) {
                into.owed.push_back({id, w.b});
                w.game = false;
            }
        }
        if (!w.result && !w.game) return;
        w.id = record.ID;
        w.number = id;
        into.writes.push_back(std::move(w));
    };
    Reading reading;
    LanesRun = 1;
    try {
        // Read on lanes, every deal but the last is read when the pass's
        // own reading begins: it reads the last one, as it is left in the
        // window.
        std::optional<PassLanes::Opened> lanes;
        if (!reference && !state_.Run.EscPressed)
            lanes = PassLanes::Open(db.Connection(), state_.Lanes, state_.Run.NumDeals, -1);
        if (lanes) {
            std::vector<Reading> parts;
            const WindowPass::End end =
                PassLanes::Read(pacer, *lanes, select, parts, [&](std::size_t, SqliteDb&) {
                    return [&](SqlStatement& st, TFillRecord& record, Reading& part) {
                        readDeal(st, record, part);
                        return true;
                    };
                });
            if (end == WindowPass::End::Stopped) {
                state_.Messages.show(state_.RunMessages.escaped);
                return false;
            }
            if (end == WindowPass::End::Done) {
                LanesRun = static_cast<int>(parts.size());
                for (Reading& part : parts) {
                    for (std::size_t i = 0; i < reading.histogram.size(); ++i)
                        for (std::size_t j = 0; j < reading.histogram[i].size(); ++j)
                            for (std::size_t k = 0; k < reading.histogram[i][j].size(); ++k)
                                reading.histogram[i][j][k] += part.histogram[i][j][k];
                    reading.read += part.read;
                    reading.withoutTable += part.withoutTable;
                    reading.writes.insert(reading.writes.end(), std::make_move_iterator(part.writes.begin()),
                                          std::make_move_iterator(part.writes.end()));
                    reading.owed.insert(reading.owed.end(), part.owed.begin(), part.owed.end());
                }
            } else {
                lanes.reset();
            }
        }
        SqlStatement st(db.Connection(), select + (lanes ? " WHERE ID >= ?1" : "") + " ORDER BY ID");
        if (lanes) st.bind(1, lanes->runs.last);
        while (st.step()) {
            pacer.step(reading.read);
            if (state_.Run.EscPressed) {
                state_.Messages.show(state_.RunMessages.escaped);
                return false;
            }
            readDeal(st, deal, reading);
        }
    } catch (const SqlError& e) {
        return failed(e);
    }
    histogram_ = reading.histogram;
    dealsRead_ = reading.read;
    dealsWithoutTable_ = reading.withoutTable;
    owed_ = std::move(reading.owed);
    std::vector<Write>& writes = reading.writes;
    try {
        SqlStatement update(db.Connection(), kUpdateGameColumns);
        // One transaction for the lot, as the stored values open it.
        if (!writes.empty() && !db.Connection().inTransaction()) db.Connection().exec("BEGIN");
        // The "_Result" values go in as StoreDataValue puts each, all in
        // one statement.
        StagedInsert results(db.Connection(), "INSERT OR REPLACE INTO Data", "s.k, '_Result', s.c0", 1);
        std::int64_t written = 0;
        std::string text;
        for (const Write& w : writes) {
            pacer.step(written++);
            if (state_.Run.EscPressed) {
                state_.Messages.show(state_.RunMessages.escaped);
                return false;
            }
            if (w.result) {
                text = ResultDataText(contracts.a, w.a, contracts.b, w.b);
                results.Row().bind(1, text.empty() ? std::string_view("?") : std::string_view(text));
                results.Add(w.number);
            }
            if (w.game) WriteGameColumns(update, declarerLetter, contractText, w.b, w.number);
        }
        try {
            results.Apply();
        } catch (const SqlError& e) {
            // Everything stored since the last commit goes, as when one
            // value cannot be stored: a run must not keep deals whose
            // values are partly missing.
            if (db.Connection().inTransaction() && !IsInterrupt(e)) db.Connection().exec("ROLLBACK");
            throw;
        }
    } catch (const SqlError& e) {
        return failed(e);
    }
    return pacer.Commit(db);
}

bool BiddingAnalysis::SettleOwedGameRows() {
    std::unique_ptr<StagedRows> owed = std::move(state_.OwedGameRows);
    if (!owed || !state_.BridgeINI || !state_.BridgeINI->IsOpen()) return true;
    TBridgeINI& db = *state_.BridgeINI;
    WindowPass pacer(&window_, state_.Run);
    pacer.LeaveProgress();
    pacer.Watch(db.Connection(), false);
    try {
        if (!db.Commit()) return false;
        SqlTransaction transaction(db.Connection());
        StagedUpdate update(db.Connection(), "Game", "ID", AppState::kGameResultColumns);
        update.Take(*owed);
        update.Apply();
        return pacer.Commit(db);
    } catch (const SqlError& e) {
        return ShowDatabaseError(state_.Messages, db.Path, e);
    }
}

bool BiddingAnalysis::SettleOwedGameColumns() {
    std::vector<OwedGame> owed;
    owed.swap(owed_);
    // The invite pass wrote every deal it covers: nothing is owed then.
    if (owed.empty() || state_.Run.GameColumnsHoldInvite || !state_.BridgeINI || !state_.BridgeINI->IsOpen())
        return true;
    TBridgeINI& db = *state_.BridgeINI;
    try {
        SqlStatement update(db.Connection(), kUpdateGameColumns);
        if (!db.Connection().inTransaction()) db.Connection().exec("BEGIN");
        for (const OwedGame& o : owed) WriteGameColumns(update, owedDeclarer_, owedContract_, o.b, o.number);
    } catch (const SqlError& e) {
        return ShowDatabaseError(state_.Messages, db.Path, e);
    }
    return db.Commit();
}

}  // namespace vm
