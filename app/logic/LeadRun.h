#pragma once
// The opening-lead part of a deal-creation run, between the run controller
// and the lead analysis: the run's deals go to the analysis, its progress to
// the window, and the contract, vulnerability and texts come from the
// application state. No widgets: the lead grid comes in through callbacks.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/logic/LeadAnalysis.h"
#include "engine/Patterns.h"
#include "engine/TotalPoints.h"

namespace vm {

class AppState;
class RunController;
class RunWindow;

class LeadRun : private LeadRunHooks {
public:
    LeadRun(AppState& state, SolverLink& solver);

    // The lead grid: a new run's leads, and the figures after each batch.
    std::function<void(const std::vector<std::string>& leadList)> ShowLeads;
    std::function<void(const LeadAnalysis& analysis)> ShowProgress;

    // GetBestLeads: the current deal's contract fields, South's evaluation,
    // the candidate leads, then the batches (LeadLoop). The run controller
    // calls it through RunWindow::getBestLeads.
    LeadRunEnd GetBestLeads(RunController& run, RunWindow& window);

    // The analysis of the last run: its figures and its stored rows, which
    // exports and later passes go through.
    const LeadAnalysis& Analysis() const { return analysis_; }

    // Whether the last run's figures still answer the question the window
    // now asks: its deals were dealt under the hands' definitions and the
    // adjustments the state now holds (a project read may bring others).
    bool DealtUnder(const SeatConditions& hands, const AdjustmentValues& adjustments) const;

private:
    bool NextDeal(LeadDeal& deal) override;
    void DealDealt(int dealCount) override;
    void SolveBatch(const std::function<void()>& solve) override;
    void BatchDone(const LeadAnalysis& analysis) override;

    // A hand as the user defines it: its patterns, or its cards in Use
    // Cards mode. The records parsed from the definition follow it.
    struct GivenHand {
        bool usesPatterns = false;
        std::vector<std::string> patternStrings;
        std::array<std::string, 4> useCardsText;
        static GivenHand Of(const HandConditions& hand);
        bool operator==(const GivenHand&) const = default;
    };

    AppState& state_;
    LeadAnalysis analysis_;
    // What the last run dealt under.
    std::array<GivenHand, 4> hands_{};
    AdjustmentValues adjustments_{};
    RunController* run_ = nullptr;
    RunWindow* window_ = nullptr;
};

// The run-wide Game columns as the application state gives them.
RunWideColumns RunWideColumnsFrom(const AppState& state);

}  // namespace vm
