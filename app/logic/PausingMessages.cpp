/*
 * Forwards each message and question to the wrapped shower while a scoped guard pauses the run's
 * stopwatch, so the time a box stands open, even one that throws, is left out of the run's total.
 */
#include "app/logic/PausingMessages.h"

namespace vm {

namespace {

// Resumes the watch however the box ends.
class Paused {
public:
    explicit Paused(TStopWatch& watch) : watch_(watch) { watch_.Pause(); }
    ~Paused() { watch_.Resume(); }
    Paused(const Paused&) = delete;
    Paused& operator=(const Paused&) = delete;

private:
    TStopWatch& watch_;
};

}  // namespace

void PausingMessages::show(const std::string& text) {
    const Paused paused(watch_);
    shownBy_.show(text);
}

bool PausingMessages::ask(const std::string& text) {
    const Paused paused(watch_);
    return shownBy_.ask(text);
}

}  // namespace vm
