#pragma once
// Wall-clock time of a run, in milliseconds, for the main window's display.
#include <chrono>
#include <cstdint>
#include <functional>

namespace vm {

class TStopWatch {
public:
    using Clock = std::chrono::steady_clock;
    // Where the watch reads the time: the steady clock, or a clock the
    // caller moves itself.
    using Now = std::function<Clock::time_point()>;

    explicit TStopWatch(bool startNow = false, Now now = &Clock::now);

    // A second Start without Stop begins the measurement anew.
    void Start();
    void Stop();
    bool IsRunning() const { return running_; }
    // Time between Pause and the matching Resume is left out of the
    // measurement (the user reading a message, not the work). Pauses nest;
    // they are ignored while the watch is not running.
    void Pause();
    void Resume();
    // Time from the last Start to the last Stop without the pauses between,
    // truncated to milliseconds.
    // Read it after Stop: while running it still uses the previous Stop (the
    // clock's epoch before the first Stop, which gives a negative value).
    std::int64_t ElapsedMilliseconds() const;

private:
    Now now_;
    bool running_ = false;
    Clock::time_point startTicks_{};
    Clock::time_point stopTicks_{};
    Clock::duration paused_{};  // left out of the measurement since Start
    Clock::time_point pausedAt_{};
    int pauses_ = 0;
};

}  // namespace vm
