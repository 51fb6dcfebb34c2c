#include "engine/StopWatch.h"

namespace vm {

TStopWatch::TStopWatch(bool startNow) {
    if (startNow) Start();
}

void TStopWatch::Start() {
    startTicks_ = Clock::now();
    paused_ = {};
    pauses_ = 0;
    running_ = true;
}

void TStopWatch::Stop() {
    stopTicks_ = Clock::now();
    // A pause still open at the stop ends there.
    if (pauses_ > 0) paused_ += stopTicks_ - pausedAt_;
    pauses_ = 0;
    running_ = false;
}

void TStopWatch::Pause() {
    if (!running_) return;
    if (pauses_++ == 0) pausedAt_ = Clock::now();
}

void TStopWatch::Resume() {
    if (!running_ || pauses_ == 0) return;
    if (--pauses_ == 0) paused_ += Clock::now() - pausedAt_;
}

std::int64_t TStopWatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(stopTicks_ - startTicks_ - paused_).count();
}

}  // namespace vm
