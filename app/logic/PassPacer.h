#pragma once
// Keeps the window answering during a pass over every deal: at most every
// 15 ms the progress bar moves and pending window events run, so a key
// press (Esc) reaches the run state while the pass goes on; the pass reads
// the run state after each step.
#include <chrono>
#include <cstdint>
#include <functional>

#include "app/logic/CommandScope.h"
#include "storage/SqliteDb.h"

namespace vm {

class RunWindow;
class TBDB;
struct RunState;

class PassPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{15};

    // Counts itself in the run state's passes while it lives. Without a
    // window (a pass run by a test or benchmark) nothing is pumped.
    PassPacer(RunWindow* window, RunState& run, std::chrono::milliseconds interval = kInterval);
    ~PassPacer();
    PassPacer(const PassPacer&) = delete;
    PassPacer& operator=(const PassPacer&) = delete;

    // Called once per deal with the deals done so far.
    void step(std::int64_t position) {
        position_ = position;
        if (Clock::now() >= next_) pump(position);
    }

    // The progress bar stays where it is (a pacer of a few statements
    // after a pass that moved it).
    void LeaveProgress() { movesProgress_ = false; }

    // Lets events run also while one statement of the connection works
    // (a sort of every deal before its first row), until the pacer ends.
    // A stop request (or a close of the window) made meanwhile interrupts
    // the statement: it fails with an error IsInterrupt tells apart. A
    // statement that must end once begun (what keeps a file's own tables
    // from being trusted) is watched with interrupts off.
    void Watch(SqliteDb& db, bool interrupts = true);

    // Commits the database's transaction while the window answers (the
    // commit waits for the disk); a failure is reported as TBDB::Commit
    // reports it.
    bool Commit(TBDB& db);

    // Runs work that cannot stop between steps (a copy or a commit waiting
    // for the disk) on another thread while the window answers, its
    // commands waiting as in any pass; work touches nothing of the window.
    // Without a window it simply runs.
    void Aside(const std::function<void()>& work);

    // Times events were let run (for tests).
    std::int64_t Pumps() const { return pumps_; }

private:
    void pump(std::int64_t position);
    static int onProgress(void* pacer);

    RunWindow* window_;
    RunState& run_;
    // A pass is work that Esc stops, also when no command opened it.
    CommandScope command_;
    std::chrono::milliseconds interval_;
    Clock::time_point next_;
    std::int64_t pumps_ = 0;
    std::int64_t position_ = 0;
    SqliteDb* watched_ = nullptr;
    bool interrupts_ = true;
    SqliteDb::ProgressWatch outerWatch_;  // a pass this one runs inside
    bool announced_ = false;  // the window was told that commands wait
    bool movesProgress_ = true;
};

}  // namespace vm
