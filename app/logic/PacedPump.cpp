/*
 * Drives a storage loop through a pass pacer that moves the progress bar, and tells the loop at
 * each step whether Esc or closing the window asks it to stop.
 */
#include "app/logic/PacedPump.h"

#include <algorithm>
#include <climits>

#include "app/logic/AppState.h"
#include "app/logic/RunWindow.h"

namespace vm {

PacedPump::PacedPump(RunWindow* window, RunState& run, std::chrono::milliseconds interval)
    : window_(window), run_(run), pacer_(window, run, interval) {}

PacedPump::~PacedPump() {
    // Only Begin sets shown_, and only when there is a window.
    if (shown_) window_->hideProgress();
}

void PacedPump::Begin(std::int64_t maximum) {
    if (window_ == nullptr) return;
    // The 64-bit maximum is clamped to 0..INT_MAX to fit the bar's int.
    window_->showProgress(static_cast<int>(std::clamp<std::int64_t>(maximum, 0, INT_MAX)));
    shown_ = true;
}

bool PacedPump::Step(std::int64_t position) {
    pacer_.step(position);
    // Without a window this is always false.
    return window_ != nullptr && (run_.EscPressed || run_.CloseRequested);
}

void PacedPump::Aside(const std::function<void()>& work) { pacer_.Aside(work); }

}  // namespace vm
