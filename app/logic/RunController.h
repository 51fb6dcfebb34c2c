#pragma once
// The deal-creation run behind "Create Deals": save the options, check the
// hands, make a fresh work database, deal (and for bidding decisions store)
// the deals, and report. It knows no widgets: the window's parts come
// through RunWindow.
#include <chrono>
#include <cstdint>
#include <string>

#include "app/logic/AppState.h"
#include "app/logic/EndSimFigures.h"
#include "app/logic/RunWindow.h"

namespace vm {

inline constexpr std::int64_t kAttemptsPerLimitUnit = 1'000'000;

class RunController {
public:
    // limitUnit: attempts per unit of the attempt limit (a million; tests use
    // fewer so that the question comes quickly).
    RunController(AppState& state, RunWindow& window, std::int64_t limitUnit = kAttemptsPerLimitUnit);

    // The "Create Deals" button; also what reading a bridge file runs with
    // FromFile set. Does nothing while a run is in progress.
    void CreateDealsBtnClick();

    // Deals until a deal meets every hand's conditions (true) or the run is
    // to stop (Esc, "No" to the attempt-limit question, the window closing).
    bool NewCardsDealt(int attempt = 0);

    void BidLoop();
    // Stops the stopwatch and shows the run's figures; enables the output
    // menu; commits. Also run by "Analyze", also when it was stopped.
    void EndSim(bool stopped = false);
    void MenuEnable(bool on);
    // Every key pressed in the main window.
    void LoopEscape(char key);
    // Closing the main window: true when it may close now; during a run the
    // run is stopped and the window closes when it has ended.
    bool RequestClose();

    // The matched pattern numbers of North, East, South and West, joined by "~".
    std::string PatternNumbersText() const;

    // The largest attempt limit, in units; doubling stops there so that the
    // limit in attempts always fits 64 bits.
    static constexpr std::int64_t kMaxLimitUnits = std::int64_t{1} << 40;
    // The limit after a "Yes": doubled, at most kMaxLimitUnits.
    static constexpr std::int64_t NextLimitUnits(std::int64_t units) {
        return units >= kMaxLimitUnits / 2 ? kMaxLimitUnits : units * 2;
    }

private:
    bool CheckLeadSetup();
    bool CheckBidSetup();
    bool CheckDuplicateCards();
    bool CheckSuitTotals();
    bool PrepareDealer();
    bool CreateBidDeals();
    bool StoreDeal(int number);
    void PumpEventsWhenDue();
    std::string SeatName(int seat) const;

    AppState& state_;
    RunWindow& window_;
    std::int64_t limitUnit_;
    int requestedDeals_ = 0;
    std::chrono::steady_clock::time_point lastPump_{};
    std::string dealText_;  // of the deal being stored; its room serves every deal
};

}  // namespace vm
