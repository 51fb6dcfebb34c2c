/*
 * Measures the time from Start to Stop with a nesting pause counter. Only the outermost Pause
 * records its moment, and only the matching outermost Resume adds that span to paused_. Stop
 * closes a pause left open, so ElapsedMilliseconds read after Stop excludes it.
 */
#include "engine/StopWatch.h"

#include <utility>

namespace vm {

TStopWatch::TStopWatch(bool startNow, Now now) : now_(std::move(now)) {
    if (startNow) Start();
}

void TStopWatch::Start() {
    startTicks_ = now_();
    paused_ = {};
    pauses_ = 0;
    running_ = true;
}

void TStopWatch::Stop() {
    stopTicks_ = now_();
    // A pause still open at the stop ends there.
    if (pauses_ > 0) paused_ += stopTicks_ - pausedAt_;
    pauses_ = 0;
    running_ = false;
}

void TStopWatch::Pause() {
    if (!running_) return;
    // Inner pauses only raise the count, so Pause, Pause, Resume, Resume leaves out one span.
    if (pauses_++ == 0) pausedAt_ = now_();
}

void TStopWatch::Resume() {
    if (!running_ || pauses_ == 0) return;
    if (--pauses_ == 0) paused_ += now_() - pausedAt_;
}

std::int64_t TStopWatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(stopTicks_ - startTicks_ - paused_).count();
}

}  // namespace vm
