#include "app/PassPacer.h"

#include <algorithm>
#include <climits>

#include "app/AppState.h"
#include "app/RunWindow.h"

namespace vm {

PassPacer::PassPacer(RunWindow* window, RunState& run, std::chrono::milliseconds interval)
    : window_(window), run_(run), interval_(interval), next_(Clock::now() + interval) {
    ++run_.PassDepth;
}

PassPacer::~PassPacer() { --run_.PassDepth; }

void PassPacer::pump(std::int64_t position) {
    if (window_ != nullptr) {
        window_->setProgress(static_cast<int>(std::clamp<std::int64_t>(position, 0, INT_MAX)));
        window_->processEvents();
    }
    ++pumps_;
    // Counted from after the events: a slow repaint does not make the next
    // step come at once.
    next_ = Clock::now() + interval_;
}

}  // namespace vm
