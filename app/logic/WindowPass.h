#pragma once
// Work beside the window: how the program does long work while the main
// window keeps answering. Every pass over the deals, the file commands and
// the CSV export do their long work inside a WindowPass, and nothing else
// of the program starts threads or lets window events run from inside
// work (apart from the dealing loop of a run, which lets them run between
// its attempts, the solver's own threads, and the hand viewer and the deal
// preview, dialogs of their own that let their repaints and their Stop run
// while they read deals for themselves).
//
// Threads. All work runs on the window's thread except:
//  - aside work (Aside): one step that cannot pause between steps (a commit
//    waiting for the disk, the copy of a database, a batch of the solver,
//    the sync of a CSV file) runs on a thread of its own while the window's
//    thread lets events run until it ends;
//  - lanes (Lanes): a pass reads runs of the deals at once, each lane on a
//    thread and a read-only connection of its own.
// The one place that starts these threads is RunBeside (storage/WorkPump.h);
// storage's own loops reach the program through the WorkPump a WindowPass is.
//
// Who writes. Only the window's thread writes, through the open database's
// connection, and in a pass only once its lanes are done. Lanes write
// nothing: each gathers the writes of its deals, and the messages its deal
// records would show, for the window's thread to take up in the order of
// the deals. A lane reads only what is committed: lanes open only on a
// connection that holds no uncommitted write (PassLanes::Open). Aside work
// may use the connection that its pass would: while it runs the window's
// thread touches no database (RunState::AsideRunning), since no command
// can start.
//
// Stop. Esc, pressed while a command or pass is at work, sets
// RunState::EscPressed and CancelRequested; the request lasts until the
// outermost command ends (CommandScope). A pass looks at it after every
// step; lanes stop at their next deal; a watched statement is cut short
// (SQLite undoes it) and fails as IsInterrupt tells. Aside work cannot be
// stopped: it ends, and the pass stops after it. A pass that hands out
// such work one piece after another (the solver's batches of the
// double-dummy pass) lets events run at the step before each piece
// (NextStepAnswers), however soon it comes: a stop asked for up to then
// keeps the piece from beginning.
//
// Close. Closing the window while any pass or run is at work only sets
// RunState::CloseRequested (RequestClose); storage loops and watched
// statements take it as a stop, a pass's own steps run on. The window
// closes when the outermost pass has ended.
//
// Held commands. While a pass lives or a run deals (CommandsHeld), no
// command may start: each command checks AppState::CommandEnabled, and a
// choice that would change the deals or figures under the pass is held
// (RunState::ChangeDuringPass, the invite page's clicks). The window greys
// its commands only once a pass first lets events run between its steps; a
// moment of aside work leaves them as they are. When the outermost pass
// ends the window is told (RunWindow::passesEnded): it brings its commands
// up to date, carries out a close asked for meanwhile, and takes up the
// clicks held.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "app/logic/CommandScope.h"
#include "storage/SqliteDb.h"
#include "storage/WorkPump.h"

namespace vm {

class RunWindow;
class TBDB;
struct RunState;

// A pass, or a run, is at work: commands wait.
bool CommandsHeld(const RunState& run);
// A pass is at work: the deals and figures are its own, and a change of
// the choices waits for its end.
bool PassUnderWay(const RunState& run);
// A close asked for while work went on is now due.
bool CloseDue(const RunState& run);

// Holds the window's commands back, greyed, for as long as it lives: for
// work that lets events run without a WindowPass of its own (a run's
// dealing), and for a command held as one from its start to its end, its
// passes and what it does between them (Analyze, the solving of a file's
// deals, a save to a bridge file).
class HeldCommands {
public:
    HeldCommands(RunState& run, RunWindow& window);
    ~HeldCommands();
    HeldCommands(const HeldCommands&) = delete;
    HeldCommands& operator=(const HeldCommands&) = delete;

private:
    RunState& run_;
    RunWindow& window_;
};

class WindowPass : public WorkPump {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{15};

    // Counts itself in the run state's passes while it lives. Without a
    // window (a pass run by a test or benchmark) nothing is pumped, aside
    // work runs on the caller's thread and storage loops are not stopped.
    WindowPass(RunWindow* window, RunState& run, std::chrono::milliseconds interval = kInterval);
    ~WindowPass() override;
    WindowPass(const WindowPass&) = delete;
    WindowPass& operator=(const WindowPass&) = delete;

    // Called once per deal with the deals done so far: at most every
    // interval the progress bar moves and pending events run, so that a key
    // press reaches the run state while the pass goes on.
    void step(std::int64_t position) {
        position_ = position;
        if (Clock::now() >= next_) pump(position);
    }

    // The progress bar stays where it is (a pass of a few statements after
    // one that moved it).
    void LeaveProgress() { movesProgress_ = false; }
    // The next step lets events run however soon it comes: a save that
    // answers before its first deal, a step before aside work that cannot
    // stop (so that a stop asked for up to then keeps it from beginning).
    void NextStepAnswers() { next_ = Clock::time_point{}; }

    // Lets events run also while one statement of the connection works (a
    // sort of every deal before its first row), until the pass ends. A stop
    // request (or a close of the window) made meanwhile interrupts the
    // statement: it fails with an error IsInterrupt tells apart. A
    // statement that must end once begun (what keeps a file's own tables
    // from being trusted) is watched with interrupts off.
    void Watch(SqliteDb& db, bool interrupts = true);

    // Commits the database's transaction aside (the commit waits for the
    // disk) as TBDB::Commit does through this pump, a failure reported there.
    bool Commit(TBDB& db);

    // WorkPump, for a loop of the storage layer (reading a bridge file,
    // opening a database): the bar shows its length until the pass ends,
    // and Esc or a close asks it to stop.
    void Begin(std::int64_t maximum) override;
    bool Step(std::int64_t position) override;
    // Runs work (which touches nothing of the window) on a thread of its
    // own while the window's events run; what it throws is thrown here.
    void Aside(const std::function<void()>& work) override;

    enum class End { Done, Stopped, Failed };
    // Runs read(lane, stop) for each lane on a thread of its own while this
    // thread steps the pass with progress() (deals done); Esc sets stop. A
    // lane that throws fails the whole; none of its work counts then.
    End Lanes(std::size_t lanes, const std::function<void(std::size_t, const std::atomic<bool>&)>& read,
              const std::function<std::int64_t()>& progress);

    // Times events were let run between steps (for tests).
    std::int64_t Pumps() const { return pumps_; }

private:
    void pump(std::int64_t position);
    static int onProgress(void* pass);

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
    bool shown_ = false;  // Begin showed the progress bar
};

}  // namespace vm
