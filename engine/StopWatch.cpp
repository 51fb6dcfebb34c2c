#include "engine/StopWatch.h"

namespace vm {

TStopWatch::TStopWatch(bool startNow) {
    if (startNow) Start();
}

void TStopWatch::Start() {
    startTicks_ = Clock::now();
    running_ = true;
}

void TStopWatch::Stop() {
    stopTicks_ = Clock::now();
    running_ = false;
}

std::int64_t TStopWatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(stopTicks_ - startTicks_).count();
}

}  // namespace vm
