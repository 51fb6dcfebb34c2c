#pragma once
// Wall-clock time of a run, in milliseconds, for the main window's display.
#include <chrono>
#include <cstdint>

namespace vm {

class TStopWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit TStopWatch(bool startNow = false);

    // A second Start without Stop begins the measurement anew.
    void Start();
    void Stop();
    bool IsRunning() const { return running_; }
    // Time from the last Start to the last Stop, truncated to milliseconds.
    // Read it after Stop: while running it still uses the previous Stop (the
    // clock's epoch before the first Stop, which gives a negative value).
    std::int64_t ElapsedMilliseconds() const;

private:
    bool running_ = false;
    Clock::time_point startTicks_{};
    Clock::time_point stopTicks_{};
};

}  // namespace vm
