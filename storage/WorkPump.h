#pragma once
// What a long loop over a file or a database lets the program do between
// its steps: move the progress bar, let pending window events run, and hear
// that the user asked it to stop. The program implements it; a loop without
// one simply runs.
#include <cstdint>
#include <functional>

namespace vm {

class WorkPump {
public:
    virtual ~WorkPump() = default;
    // Before the loop: its length in steps (deals, bytes of a file).
    virtual void Begin(std::int64_t maximum) = 0;
    // Between two steps, with the steps done so far: cheap when nothing is
    // due. True when the user asked the loop to stop.
    virtual bool Step(std::int64_t position) = 0;
    // Runs work that cannot stop between steps (a commit waiting for the
    // disk) while the window answers; work touches nothing of the window.
    virtual void Aside(const std::function<void()>& work) { work(); }
};

// Runs work on a thread of its own and calls poll on this one every few
// milliseconds until the work is done; what the work throws is thrown here.
// For one long statement that has no steps of its own to pause at: poll
// lets the window answer, and may cut the statement short from here
// (sqlite3_interrupt is safe to call from another thread).
void RunPolling(const std::function<void()>& work, const std::function<void()>& poll);

}  // namespace vm
