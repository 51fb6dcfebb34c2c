#include "app/logic/RunController.h"

#include <algorithm>
#include <ctime>
#include <functional>

#include "app/logic/CommandScope.h"
#include "app/logic/WindowPass.h"
#include "engine/FileUtils.h"
#include "engine/PatternChecks.h"
#include "engine/PatternMatch.h"
#include "engine/TextUtils.h"
#include "storage/SqliteDb.h"


namespace vm {

namespace {

// The number in the deal-number entry; nullopt when it is not a whole number.
std::optional<long long> wholeNumber(const std::string& text) {
    const std::string_view t = TrimBlanks(text);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return ParseInteger(t);
}

}  // namespace

RunController::RunController(AppState& state, RunWindow& window, std::int64_t limitUnit)
    : state_(state), window_(window), limitUnit_(std::clamp<std::int64_t>(limitUnit, 1, kAttemptsPerLimitUnit)) {}

std::string RunController::SeatName(int seat) const { return state_.Texts.seatNames[static_cast<std::size_t>(seat & 3)]; }

void RunController::CreateDealsBtnClick() {
    RunState& run = state_.Run;
    if (run.RunInProgress) return;
    const CommandScope command(run, &state_.StopWatch);
    const HeldCommands inProgress(run, window_);
    // A close asked for during an earlier run has been carried out by now.
    run.CloseRequested = false;

    const bool startedWatch = !state_.StopWatch.IsRunning();
    if (startedWatch) state_.StopWatch.Start();
    // A run that stops before dealing must not leave the watch running into
    // the next one.
    auto stopEarly = [&] {
        if (startedWatch) state_.StopWatch.Stop();
    };
    window_.disableAcceptPage();

    state_.SaveOptionsToDataFolder();
    run.ResultsStale = true;

    const std::string numberText = window_.dealNumberText();
    const std::optional<long long> number = wholeNumber(numberText);
    if (!number || *number > INT32_MAX) {
        state_.Messages.show(FillMessage(state_.RunMessages.notanumber, {numberText}));
        return stopEarly();
    }
    // An opening-lead run deals deals of its own, into a fresh work
    // database: the deals of a file that was read are never mixed with them.
    if (state_.Opts.PgmType == 0) run.FromFile = false;
    if (!run.FromFile) run.DealCount = 0;
    if (*number == 0) {
        state_.Messages.show(state_.RunMessages.atleast1);
        window_.focusDealNumber();
        return stopEarly();
    }
    requestedDeals_ = static_cast<int>(*number);

    // The dealer is prepared last: it takes the hands' length and point
    // bounds that the suit-total check has just worked out.
    if (!CheckDuplicateCards()) return stopEarly();
    if (state_.Opts.PgmType == 0 && !CheckLeadSetup()) return stopEarly();
    if (state_.Opts.PgmType == 1 && !CheckBidSetup()) return stopEarly();
    if (!CheckSuitTotals()) return stopEarly();
    if (!PrepareDealer()) return stopEarly();

    BusyGuard busy(window_);
    run.AStrain = state_.Opts.Contracts[AContractBox].strain;
    run.BStrain = state_.Opts.Contracts[BContractBox].strain;

    if (!run.FromFile) {
        // Old and new deals must never mix: when the old work database cannot
        // be deleted the run ends here.
        if (!state_.RecreateWorkDatabase()) {
            run.DealsReady = false;
            window_.setAnalyzeEnabled(false);
            return stopEarly();
        }
    }
    if (!state_.BridgeINI) {
        state_.Messages.show("No deal database is open.");
        return stopEarly();
    }

    TFillRecord& deal = state_.BridgeINI->CurrentDeal;
    deal.ClearDDTable();
    for (int i = 0; i < 20; ++i) deal.Values[static_cast<std::size_t>(i)] = -1;
    run.LeadDealID = 0;
    window_.hideLabel(RunLabel::Filter);
    window_.hideLabel(RunLabel::Time);
    window_.hideLabel(RunLabel::PlayTime);
    window_.hideLabel(RunLabel::Result);
    MenuEnable(false);
    deal.Site = GetComputerNameText();
    deal.Date = state_.TodayText();
    run.AnalysedStamp.clear();

    if (state_.Opts.PgmType == 0) {
        window_.getBestLeads(*this);
    } else {
        BidLoop();
        run.SkipInvTable = !run.DealsReady;
        // The end of the deals and the start of North's figures (dropping the
        // old ones) each take a while: the window answers between them.
        PumpEventsWhenDue();
        window_.adjustTrySuit();
    }

    window_.hideProgress();
    if ((run.DealCount > 0 && !run.FromFile) || !run.DealsReady) EndSim();
}

bool RunController::CheckDuplicateCards() {
    Diagnostics diagnostics;
    const bool ok = vm::CheckDuplicateCards(state_.Conditions, state_.CheckTexts(), diagnostics);
    state_.ShowDiagnostics(diagnostics);
    return ok;
}

bool RunController::CheckSuitTotals() {
    Diagnostics diagnostics;
    const bool ok = vm::CheckSuitTotals(state_.Conditions, state_.CheckTexts(), diagnostics);
    state_.ShowDiagnostics(diagnostics);
    return ok;
}

bool RunController::PrepareDealer() { return state_.PrepareDealer(); }

bool RunController::CheckLeadSetup() {
    const HandConditions& south = state_.Conditions[South];
    if (!HasThirteenFixedCards(south)) {
        state_.Messages.show(FillMessage(state_.RunMessages.need13, {SeatName(South)}));
        return false;
    }
    if (state_.Opts.Contracts[LeadContractBox].level == 0) {
        state_.Messages.show(state_.RunMessages.makesure);
        return false;
    }
    if (south.UsesPatterns) {
        state_.Messages.show(state_.RunMessages.nopatterns);
        return false;
    }
    return true;
}

bool RunController::CheckBidSetup() {
    if (state_.Opts.Contracts[AContractBox].level == 0 || state_.Opts.Contracts[BContractBox].level == 0) {
        state_.Messages.show(state_.RunMessages.makesure);
        return false;
    }
    return true;
}

void RunController::PumpEventsWhenDue() {
    const auto now = std::chrono::steady_clock::now();
    // As often as a pass lets them run: rarely enough that millions of
    // attempts are not spent in the event loop.
    if (now - lastPump_ < WindowPass::kInterval) return;
    lastPump_ = now;
    window_.processEvents();
}

bool RunController::NewCardsDealt(int /*attempt*/) {
    RunState& run = state_.Run;
    run.TriesCount = 0;
    const int strain = state_.ContractStrain();
    bool accepted = false;
    for (;;) {
        PumpEventsWhenDue();
        if (run.EscPressed) {
            state_.Messages.show(state_.RunMessages.escaped);
            return false;
        }
        if (run.CloseRequested) return false;

        const DealStatus status = state_.Dealer.DealOneDeal(state_.Random);
        ++run.TriesCount;
        run.TotalGenerated += state_.Dealer.AttemptFactor();
        if (status == DealStatus::InternalError) {
            state_.Messages.show("The dealer did not produce a complete deal; the run stops.");
            return false;
        }
        accepted = status == DealStatus::Dealt && state_.MatchDealtCards(strain);

        if (run.TriesCount >= run.MaxTriesMillions * limitUnit_) {
            const std::string question =
                ReplaceAll(state_.RunMessages.maxed, "XXX", std::to_string(run.MaxTriesMillions));
            if (state_.Messages.ask(question)) run.MaxTriesMillions = NextLimitUnits(run.MaxTriesMillions);
        }
        if (accepted || run.TriesCount >= run.MaxTriesMillions * limitUnit_) return accepted;
    }
}

void RunController::BidLoop() {
    RunState& run = state_.Run;
    window_.clearAllGrids();
    run.TotalGenerated = 0;
    window_.hideLabel(RunLabel::Filter);
    window_.hideLabel(RunLabel::Time);
    window_.showProgress(requestedDeals_);
    window_.setProgress(0);
    window_.hideLabel(RunLabel::PlayTime);
    run.DealsReady = run.FromFile ? true : CreateBidDeals();
    window_.setAnalyzeEnabled(run.DealsReady);
    if (!run.DealsReady) {
        window_.hideLabel(RunLabel::Action);
        window_.hideProgress();
    }
}

std::string RunController::PatternNumbersText() const {
    std::string text;
    for (int seat = North; seat <= West; ++seat) {
        if (seat > North) text += '~';
        // A hand given by its cards matches no pattern: its number would
        // otherwise be whatever an earlier run with patterns left there.
        const std::size_t s = static_cast<std::size_t>(seat);
        text += std::to_string(state_.Conditions[s].UsesPatterns ? state_.Hands[s].MatchedPattern : 0);
    }
    return text;
}

bool RunController::StoreDeal(int number) {
    TBridgeINI& db = *state_.BridgeINI;
    TFillRecord& deal = db.CurrentDeal;
    const std::string id = std::to_string(number);
    deal.ID = id;
    // The dealer and vulnerability the run started with, even when the
    // window's choices change while it deals.
    const int dealer = deal.DealerSeat;
    DealTextInto(state_.Hands, dealer, dealText_);

    THands& north = state_.Hands[North];
    north.ComputeShape();
    north.KnRValue = north.KnRHandValue();

    // Every row carries its site, date, dealer and vulnerability, so that the
    // rows of a stopped run are complete too (a complete run's closing update
    // sets the same values in every row).
    const std::string vulnerable = kVulTexts[static_cast<std::size_t>(deal.DealVul & 3)];
    return db.StoreGameTag(id, tpContract, deal, deal.Contract) && db.StoreGameTag(id, tpSite, deal, deal.Site) &&
           db.StoreGameTag(id, tpDate, deal, deal.Date) && db.StoreGameTag(id, tpDealer, deal, SeatLetter(dealer)) &&
           db.StoreGameTag(id, tpDeal, deal, dealText_) && db.StoreGameTag(id, tpBoard, deal, id) &&
           db.StoreGameTag(id, tpVulnerable, deal, vulnerable) &&
           db.StoreGameTag(id, tpDDLead, deal, FormatFixed(north.KnRValue, 2)) &&
           db.StoreDataValue(id, "PatNo", PatternNumbersText());
}

bool RunController::CreateBidDeals() {
    RunState& run = state_.Run;
    TBridgeINI& db = *state_.BridgeINI;
    TFillRecord& deal = db.CurrentDeal;
    run.NumDeals = requestedDeals_;
    deal.DealerSeat = state_.Opts.Dealer;
    deal.Dealer = SeatLetter(state_.Opts.Dealer);
    deal.DealVul = state_.Opts.Vul;
    run.DealCount = 0;
    window_.showLabel(RunLabel::Action, state_.RunMessages.createdeals, kLabelBlack);
    window_.setProgress(0);

    for (int i = 1; i <= run.NumDeals; ++i) {
        if (!NewCardsDealt(i)) {
            // The deals already made stay: the last one's row is still
            // pending and is written now rather than lost.
            db.WriteGameRow(std::to_string(run.DealCount), deal, true);
            return false;
        }
        window_.setProgress(i);
        run.DealCount = i;
        if (!StoreDeal(i)) return false;
    }
    if (!db.WriteGameRow(std::to_string(run.NumDeals), deal, true)) return false;
    {
        // Every row is updated once more: the window keeps answering
        // meanwhile, and the update, once begun, ends.
        WindowPass pass(&window_, run);
        pass.LeaveProgress();
        pass.Watch(db.Connection(), false);
        window_.closeResults();
    }
    // Its commit takes a while of its own, and InvTable comes next.
    PumpEventsWhenDue();
    run.DealCount = run.NumDeals;
    return true;
}

void RunController::EndSim(bool stopped) {
    RunState& run = state_.Run;
    state_.StopWatch.Stop();
    run.EndFigures = EndSimInput{state_.Opts.PgmType,
                                 run.DealCount,
                                 run.NumDeals,
                                 run.TotalGenerated,
                                 state_.StopWatch.ElapsedMilliseconds(),
                                 state_.Opts.BruteForce,
                                 stopped};
    const EndSimFigures figures = ComputeEndSim(*run.EndFigures, state_.RunMessages);
    if (figures.filterText) window_.showLabel(RunLabel::Filter, *figures.filterText, figures.labelColour);
    MenuEnable(true);
    window_.showLabel(RunLabel::Time, figures.timeText, figures.labelColour);
    window_.hideLabel(RunLabel::Action);
    if (figures.playTimeText)
        window_.showLabel(RunLabel::PlayTime, *figures.playTimeText, figures.labelColour);
    else if (stopped)
        window_.hideLabel(RunLabel::PlayTime);  // a rate of the former command
    // A stopped run keeps its deals too, so they are committed either way.
    if (state_.BridgeINI) state_.BridgeINI->Commit();
}

void RunController::MenuEnable(bool on) {
    state_.Run.OutputMenuEnabled = on;
    window_.enableOutputMenu(on);
}

void RunController::LoopEscape(char key) {
    // Only Esc stops: a modifier or any other key typed while work goes on
    // (Shift to see a tooltip, a digit in an entry) changes nothing.
    if (key != 27) return;
    RunState& run = state_.Run;
    // Pressed while nothing is at work, it has nothing to stop; it must
    // not stop the next command either.
    if (run.CommandDepth == 0 && !CommandsHeld(run)) return;
    run.EscPressed = true;
    run.CancelRequested = true;
    // The run stops at its next deal, after the deals being solved: say so
    // now, not when it has happened.
    if (run.RunInProgress) window_.showLabel(RunLabel::Action, state_.RunMessages.stopping, kLabelBlack);
}

bool RunController::RequestClose() {
    RunState& run = state_.Run;
    if (!CommandsHeld(run)) return true;
    run.CloseRequested = true;
    // The window waits for the deals being solved: say so now, as Esc does.
    if (run.RunInProgress) window_.showLabel(RunLabel::Action, state_.RunMessages.closing, kLabelBlack);
    return false;
}

}  // namespace vm
