#pragma once
// What a deal-creation run needs of the main window: letting pending events
// run, the progress bar and labels, and the steps that belong to the
// analyses' own pages. Tests implement it without any window.
#include <cstdint>
#include <functional>
#include <string>

namespace vm {

class RunController;

enum class RunLabel { Filter, Time, PlayTime, Result, Action };

class RunWindow {
public:
    virtual ~RunWindow() = default;

    // Lets pending window events run: repaint, the progress bar, and key
    // presses, which reach RunController::LoopEscape.
    virtual void processEvents() = 0;

    // The text of the number-of-deals entry.
    virtual std::string dealNumberText() = 0;
    virtual void focusDealNumber() = 0;

    virtual void setBusy(bool busy) = 0;
    virtual void disableAcceptPage() = 0;
    virtual void setAnalyzeEnabled(bool enabled) = 0;
    // The output menu items: save and print deals and output, preview, view.
    virtual void enableOutputMenu(bool enabled) = 0;
    // A run began or ended: the commands a run holds back change state
    // (AppState::CommandEnabled tells which).
    virtual void runStateChanged(bool inProgress) = 0;
    // The last pass under way ended without having held the commands back:
    // events it let run aside (a commit, a copy) may have left a click or a
    // close waiting for its end.
    virtual void passesEnded() {}

    virtual void showProgress(int maximum) = 0;
    virtual void setProgress(int position) = 0;
    virtual void hideProgress() = 0;
    virtual void showLabel(RunLabel label, const std::string& text, std::uint32_t colour) = 0;
    virtual void hideLabel(RunLabel label) = 0;

    // Steps of the analyses that the run calls at its seams.
    // Bidding pages: empty the result grids.
    virtual void clearAllGrids() = 0;
    // Invite page: set the game-try controls and rebuild InvTable unless the
    // run state says to skip it.
    virtual void adjustTrySuit() = 0;
    // Opening leads: list South's leads, then deal, solve, count and store
    // through the controller's NewCardsDealt.
    virtual void getBestLeads(RunController& run) = 0;
    // Sets the run-wide Game columns of every row and commits.
    virtual void closeResults() = 0;
};

// The busy cursor for as long as a command runs, however it ends.
class BusyGuard {
public:
    explicit BusyGuard(RunWindow& window) : window_(window) { window_.setBusy(true); }
    ~BusyGuard() { window_.setBusy(false); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    RunWindow& window_;
};

}  // namespace vm
