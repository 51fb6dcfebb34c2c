#pragma once
// What a long loop over a file or a database lets the program do between
// its steps: move the progress bar, let pending window events run, and hear
// that the user asked it to stop. The program implements it (WindowPass,
// app/logic/WindowPass.h, which states who may do what while work runs
// beside the window); a loop without one simply runs.
#include <atomic>
#include <chrono>
#include <cstddef>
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

// The one way the program runs anything on threads of its own: work(i,
// stop) for each i below `threads`, each on a thread of its own, while this
// thread calls poll at once and then every `interval` until every work has
// ended, and once more after. poll returns true to ask the works to stop:
// `stop` is then set for them to see (a work that cannot stop runs on). The
// works are always waited for, since they use what the caller's frame
// holds; then what poll threw, or else the first failure of a work in the
// order of i, is thrown here. A thread that cannot be started stops those
// started and is thrown as std::system_error.
void RunBeside(std::size_t threads, const std::function<void(std::size_t, const std::atomic<bool>&)>& work,
               const std::function<bool()>& poll, std::chrono::milliseconds interval = std::chrono::milliseconds(5));
// One work that does not stop; poll only watches (and may cut a statement
// of the work short itself: sqlite3_interrupt is safe from another thread).
void RunBeside(const std::function<void()>& work, const std::function<void()>& poll);

}  // namespace vm
