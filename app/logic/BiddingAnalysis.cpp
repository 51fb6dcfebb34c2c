#include "app/logic/BiddingAnalysis.h"

#include <atomic>
#include <vector>

#include "app/logic/AppState.h"
#include "app/logic/PassPacer.h"
#include "app/logic/RunWindow.h"
#include "storage/ParResults.h"

namespace vm {

namespace {
constexpr std::uint32_t kBlack = 0;
}

BiddingAnalysis::BiddingAnalysis(AppState& state, RunWindow& window) : state_(state), window_(window) {}

bool BiddingAnalysis::checkContracts(const AnalysisContracts& contracts) {
    switch (CheckContracts(contracts.a.code, contracts.b.code)) {
        case ContractCheck::BNotHigher: state_.Messages.show(Texts.lowcontract); return false;
        case ContractCheck::BLevelTooLow: state_.Messages.show(Texts.lowlevel); return false;
        case ContractCheck::Ok: break;
    }
    return true;
}

std::string BiddingAnalysis::ReadCreatedStamp() {
    std::string value = "xxx";
    if (state_.BridgeINI) state_.BridgeINI->ReadDataValue("0", "Created", value, "xxx");
    return value;
}

BiddingAnalysis::Outcome BiddingAnalysis::Analyze(const AnalysisContracts& contracts) {
    if (!checkContracts(contracts)) return Outcome::Refused;
    if (!state_.BridgeINI || !state_.BridgeINI->IsOpen()) {
        state_.Messages.show("No deal database is open.");
        return Outcome::Refused;
    }
    if (!state_.StopWatch.IsRunning()) state_.StopWatch.Start();
    CreatedStamp = ReadCreatedStamp();
    if (CreatedStamp == state_.Run.AnalysedStamp) return Outcome::Skipped;
    if (!StoreDD()) return Outcome::Stopped;
    if (!StoreResults(contracts)) return Outcome::Stopped;
    return Outcome::Done;
}

bool BiddingAnalysis::StoreDD() {
    RunState& run = state_.Run;
    window_.showProgress(0);
    window_.showLabel(RunLabel::Action, Texts.ddresults, kBlack);
    window_.processEvents();
    // The key that stops the pass reaches the run state while pending
    // events run inside the progress report.
    std::atomic<bool> cancel{false};
    run.CancelRequested = false;
    auto progress = [&](const ProgressInfo& info) {
        if (info.visible) {
            window_.showProgress(static_cast<int>(std::min<std::int64_t>(info.maximum, INT32_MAX)));
            window_.setProgress(static_cast<int>(std::min<std::int64_t>(info.position, INT32_MAX)));
        }
        window_.processEvents();
        if (run.CancelRequested || run.CloseRequested) cancel = true;
    };
    // The counts of what is missing go over every deal before the first
    // report: the window answers during them too.
    PassPacer pacer(&window_, run);
    pacer.Watch(state_.BridgeINI->Connection());
    ParResults pass(*state_.BridgeINI, state_.Solver, cancel, progress);
    pass.Texts = state_.ParMessages;
    // A batch of tables takes the solver a while: the window goes on meanwhile.
    pass.RunSolverCall = [this](const std::function<void()>& call) { window_.runAside(call); };
    const bool ok = pass.FillOptimumResults();
    window_.hideProgress();
    window_.hideLabel(RunLabel::Action);
    if (run.CloseRequested) return false;
    if (cancel || run.CancelRequested) {
        state_.Messages.show(Texts.inputstopped);
        run.CancelRequested = false;
        return false;
    }
    return ok;
}

bool BiddingAnalysis::StoreResults(const AnalysisContracts& contracts) {
    TBridgeINI& db = *state_.BridgeINI;
    window_.showProgress(state_.Run.NumDeals);
    window_.setProgress(0);
    window_.showLabel(RunLabel::Action, Texts.storedata, kBlack);
    histogram_ = {};
    dealsRead_ = 0;
    dealsWithoutTable_ = 0;

    struct Row {
        std::string id, table;
    };
    std::vector<Row> rows;
    PassPacer pacer(&window_, state_.Run);
    pacer.Watch(db.Connection());
    try {
        // Read first: the rows are rewritten below.
        SqlStatement st(db.Connection(),
                        "SELECT Cast(ID as Blob), Cast(OptimumResultTable as Blob) FROM Game ORDER BY ID");
        while (st.step()) rows.push_back({st.columnText(0), st.columnText(1)});
    } catch (const SqlError& e) {
        state_.Messages.show("Database error in " + db.FileName + ":\n" + e.what());
        return false;
    }

    TFillRecord& deal = db.CurrentDeal;
    const XifContext plain;  // never the Invite page here
    // A seat letter, as the files written from these columns need it.
    const std::string declarerLetter = SeatLetter(contracts.b.declarer & 3);
    const bool keepPlayed = state_.Run.FileDeals;
    const std::string contractText = GameContractText(contracts.b.code, true);
    std::int64_t id = 0;
    try {
        SqlStatement update(db.Connection(),
                            "UPDATE Game SET Declarer=?1, Contract=?2, Result=?3, Score=?4 WHERE ID=?5");
        // Esc stops the pass as it stops the dealing; the results stay stale.
        state_.Run.EscPressed = false;
        state_.Run.GameColumnsHoldInvite = false;
        for (const Row& row : rows) {
            pacer.step(dealsRead_);
            if (state_.Run.EscPressed) {
                state_.Messages.show(state_.RunMessages.escaped);
                return false;
            }
            if (!ParseDealID(row.id, id)) continue;
            deal.ID = row.id;
            deal.OptimumResultTable = row.table;
            deal.LoadDDTable();
            ++dealsRead_;
            if (HasDDTable(deal)) {
                for (int d = 0; d < 4; ++d)
                    for (int s = 0; s < 5; ++s)
                        ++histogram_[static_cast<std::size_t>(d)][static_cast<std::size_t>(s)]
                                    [static_cast<std::size_t>(deal.DDTableEntry(d, s))];
            } else {
                ++dealsWithoutTable_;
            }
            const BoxScore a =
                GetBoxScore(deal, contracts.a.code, contracts.a.declarer, false, state_.CurrentVul, plain);
            const BoxScore b =
                GetBoxScore(deal, contracts.b.code, contracts.b.declarer, false, state_.CurrentVul, plain);
            if (!db.StoreDataValue(row.id, "_Result", ResultDataText(contracts.a, a, contracts.b, b))) return false;
            if (keepPlayed) continue;
            const std::string result = b.tricks < 0 ? std::string("?") : std::to_string(b.tricks);
            const std::string score = "NS " + std::to_string(b.score);
            update.bind(1, declarerLetter).bind(2, contractText).bind(3, result).bind(4, score).bind(5, id);
            update.step();
            update.reset();
            deal.Declarer = declarerLetter;
            deal.Contract = contractText;
            deal.Result = result;
            deal.Score = score;
        }
    } catch (const SqlError& e) {
        state_.Messages.show("Database error in " + db.FileName + ":\n" + e.what());
        return false;
    }
    return db.Commit();
}

}  // namespace vm
