#pragma once
// The answer of the window as the user meets it: a timer on the
// application's own event loop fires every 5 ms; the largest gap between
// two firings is the longest the window left the user's events waiting.
#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include <QObject>
#include <QTimer>

namespace vm::bench {

class AnswerProbe {
public:
    using Clock = std::chrono::steady_clock;

    // `alive`, when given, is told at the start and at each firing (a
    // watchdog that the loop still turns).
    explicit AnswerProbe(std::function<void()> alive = {}) : alive_(std::move(alive)) {
        timer_.setInterval(5);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        longest_ = 0;
        last_ = Clock::now();
        // A stretch at the very start of a command counts as well.
        if (alive_) alive_();
        timer_.start();
    }
    // The longest gap in seconds, the stretch since the last firing included.
    double stop() {
        tick();
        timer_.stop();
        return longest_;
    }

private:
    void tick() {
        if (alive_) alive_();
        const auto now = Clock::now();
        longest_ = std::max(longest_, std::chrono::duration<double>(now - last_).count());
        last_ = now;
    }
    std::function<void()> alive_;
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
};

}  // namespace vm::bench
