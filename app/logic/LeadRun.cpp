#include "app/logic/LeadRun.h"

#include "app/logic/AppState.h"
#include "app/logic/RunController.h"
#include "app/logic/RunWindow.h"
#include "app/logic/WindowPass.h"
#include "engine/FileUtils.h"
#include "engine/TextUtils.h"
#include "engine/TotalPoints.h"
#include "storage/BridgeINIunit.h"

namespace vm {

LeadRun::LeadRun(AppState& state, SolverLink& solver) : state_(state), analysis_(solver, state.Messages) {}

LeadRunEnd LeadRun::GetBestLeads(RunController& run, RunWindow& window) {
    if (!state_.BridgeINI) {
        state_.Messages.show("No deal database is open.");
        return LeadRunEnd::StoreFailed;
    }
    RunState& rs = state_.Run;
    const ContractChoice& contract = state_.Opts.Contracts[LeadContractBox];

    LeadRunSetup setup;
    setup.level = contract.level;
    setup.strain = contract.strain;
    setup.dealer = state_.Opts.Dealer;
    setup.vul = state_.Opts.Vul;
    for (char letter : state_.Conditions[South].FixedCards)
        setup.south[static_cast<std::size_t>(DeckLetterSuit(letter) & 3)] |= Holding{1} << DeckLetterRank(letter);
    setup.site = state_.BridgeINI->CurrentDeal.Site.empty() ? GetComputerNameText() : state_.BridgeINI->CurrentDeal.Site;
    setup.date = state_.BridgeINI->CurrentDeal.Date;
    setup.seatNames = state_.Texts.seatNames;
    // The number in the deal-number entry; 1 when it is not one.
    const auto number = ParseInteger(window.dealNumberText());
    setup.numDeals = number && *number >= 1 && *number <= INT32_MAX ? static_cast<int>(*number) : 1;
    rs.NumDeals = setup.numDeals;

    rs.TotalGenerated = 0;
    window.hideLabel(RunLabel::Filter);
    window.hideLabel(RunLabel::Time);

    // South is evaluated in the contract's strain, as the exports show it.
    THands& south = state_.Hands[South];
    for (int suit = club; suit <= spade; ++suit)
        south.Suits[static_cast<std::size_t>(suit)].Holding = setup.south[static_cast<std::size_t>(suit)];
    south.EvalTrump = setup.strain;
    south.EvaluateHand();
    south.TotalPts = TotalPoints(south, state_.Opts.Adjustments);

    analysis_.Prepare(setup);
    for (std::size_t seat = 0; seat < hands_.size(); ++seat) hands_[seat] = GivenHand::Of(state_.Conditions[seat]);
    adjustments_ = state_.Opts.Adjustments;
    if (ShowLeads) ShowLeads(analysis_.LeadList());

    window.showProgress(setup.numDeals);
    window.setProgress(0);
    window.hideLabel(RunLabel::PlayTime);
    rs.DealCount = 0;
    rs.LeadDealID = 0;

    run_ = &run;
    window_ = &window;
    const LeadRunEnd end = analysis_.Run(*this, *state_.BridgeINI, state_.BridgeINI->CurrentDeal);
    run_ = nullptr;
    window_ = nullptr;
    rs.LeadDealID = analysis_.SolvedDeals();
    // A run that ended early stands for the deals it solved, not for those
    // dealt into a batch that was never solved: otherwise a failure in the
    // last batch would count as a complete run, and exports would look for
    // rows that were never stored.
    if (end != LeadRunEnd::Completed) rs.DealCount = analysis_.SolvedDeals();
    if (end == LeadRunEnd::Completed) window.hideProgress();
    return end;
}

LeadRun::GivenHand LeadRun::GivenHand::Of(const HandConditions& hand) {
    if (hand.UsesPatterns) return {true, hand.PatternStrings, {}};
    return {false, {}, hand.UseCardsText};
}

bool LeadRun::DealtUnder(const SeatConditions& hands, const AdjustmentValues& adjustments) const {
    if (adjustments != adjustments_) return false;
    for (std::size_t seat = 0; seat < hands.size(); ++seat)
        if (GivenHand::Of(hands[seat]) != hands_[seat]) return false;
    return true;
}

bool LeadRun::NextDeal(LeadDeal& deal) {
    if (!run_->NewCardsDealt()) return false;
    for (int seat = North; seat <= West; ++seat)
        for (int suit = club; suit <= spade; ++suit)
            deal.hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)] =
                state_.Hands[static_cast<std::size_t>(seat)].Suits[static_cast<std::size_t>(suit)].Holding;
    deal.patternNumbers = run_->PatternNumbersText();
    return true;
}

void LeadRun::DealDealt(int dealCount) {
    state_.Run.DealCount = dealCount;
    window_->setProgress(dealCount);
}

// A batch takes the solver seconds: the window goes on meanwhile, so that it
// paints and Esc is heard at once.
void LeadRun::SolveBatch(const std::function<void()>& solve) {
    WindowPass batch(window_, state_.Run);
    batch.Aside(solve);
}

void LeadRun::BatchDone(const LeadAnalysis& analysis) {
    state_.Run.LeadDealID = analysis.SolvedDeals();
    if (ShowProgress) ShowProgress(analysis);
}

RunWideColumns RunWideColumnsFrom(const AppState& state) {
    RunWideColumns values;
    values.site = GetComputerNameText();
    values.date = state.TodayText();
    values.seatNames = state.Texts.seatNames;
    values.dealer = state.Opts.Dealer;
    values.vul = state.CurrentVul;
    values.declarer = state.BridgeINI ? state.BridgeINI->CurrentDeal.DeclarerSeat : North;
    return values;
}

}  // namespace vm
