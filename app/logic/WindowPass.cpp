#include "app/logic/WindowPass.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "app/logic/AppState.h"
#include "app/logic/RunWindow.h"
#include "storage/DBUnit.h"

namespace vm {

bool CommandsHeld(const RunState& run) { return run.RunInProgress || run.PassDepth > 0; }

bool PassUnderWay(const RunState& run) { return run.PassDepth > 0; }

bool CloseDue(const RunState& run) { return run.CloseRequested && !CommandsHeld(run); }

HeldCommands::HeldCommands(RunState& run, RunWindow& window) : run_(run), window_(window) {
    run_.RunInProgress = true;
    window_.runStateChanged(true);
}

HeldCommands::~HeldCommands() {
    run_.RunInProgress = false;
    window_.runStateChanged(false);
}

WindowPass::WindowPass(RunWindow* window, RunState& run, std::chrono::milliseconds interval)
    : window_(window), run_(run), command_(run, nullptr, CommandScope::Start::KeepRequest), interval_(interval),
      next_(Clock::now() + interval) {
    ++run_.PassDepth;
}

WindowPass::~WindowPass() {
    if (watched_ != nullptr && watched_->isOpen()) watched_->watchProgress(outerWatch_);
    if (shown_) window_->hideProgress();
    --run_.PassDepth;
    if (announced_)
        window_->runStateChanged(false);
    else if (window_ != nullptr && run_.PassDepth == 0)
        window_->passesEnded();
}

void WindowPass::Watch(SqliteDb& db, bool interrupts) {
    if (window_ == nullptr || !db.isOpen()) return;
    watched_ = &db;
    interrupts_ = interrupts;
    // About a millisecond of work between two looks at the clock.
    outerWatch_ = db.watchProgress({&WindowPass::onProgress, this});
}

int WindowPass::onProgress(void* pass) {
    auto* self = static_cast<WindowPass*>(pass);
    // Nothing the events run may use this connection: every command waits
    // while a pass runs.
    if (Clock::now() >= self->next_) self->pump(self->position_);
    // Esc, or the window closing, ends the statement at once: SQLite
    // answers it as interrupted and undoes what it began, and the pass
    // takes that as its stop.
    return self->interrupts_ && (self->run_.EscPressed || self->run_.CloseRequested) ? 1 : 0;
}

bool WindowPass::Commit(TBDB& db) {
    if (window_ == nullptr) return db.Commit();
    const TBDB::AsideCommits aside(db, this);
    return db.Commit();
}

void WindowPass::Begin(std::int64_t maximum) {
    if (window_ == nullptr) return;
    window_->showProgress(static_cast<int>(std::clamp<std::int64_t>(maximum, 0, INT_MAX)));
    shown_ = true;
}

bool WindowPass::Step(std::int64_t position) {
    step(position);
    return window_ != nullptr && (run_.EscPressed || run_.CloseRequested);
}

void WindowPass::Aside(const std::function<void()>& work) {
    if (window_ == nullptr) return work();
    // The commands wait (the pass is counted) without being greyed for
    // what is mostly a moment; the end of the passes tells the window.
    const bool outer = run_.AsideRunning;
    run_.AsideRunning = true;
    try {
        RunBeside(work, [this] { window_->processEvents(); });
    } catch (...) {
        run_.AsideRunning = outer;
        throw;
    }
    run_.AsideRunning = outer;
}

WindowPass::End WindowPass::Lanes(std::size_t lanes,
                                  const std::function<void(std::size_t, const std::atomic<bool>&)>& read,
                                  const std::function<std::int64_t()>& progress) {
    std::atomic<bool> failed{false};
    bool stopped = false;
    try {
        RunBeside(
            lanes,
            [&](std::size_t lane, const std::atomic<bool>& stop) {
                try {
                    read(lane, stop);
                } catch (...) {
                    failed = true;
                }
            },
            [&] {
                step(progress ? progress() : 0);
                stopped = stopped || run_.EscPressed;
                return stopped;
            });
    } catch (const std::system_error&) {
        return End::Failed;
    }
    if (stopped) return End::Stopped;
    return failed ? End::Failed : End::Done;
}

void WindowPass::pump(std::int64_t position) {
    if (window_ != nullptr) {
        // A pass long enough to let events run holds the window's commands
        // back as a run does, so that no click reaches the deals under it
        // (a run has held them already).
        if (!announced_ && !run_.RunInProgress) {
            announced_ = true;
            window_->runStateChanged(true);
        }
        if (movesProgress_) window_->setProgress(static_cast<int>(std::clamp<std::int64_t>(position, 0, INT_MAX)));
        window_->processEvents();
    }
    ++pumps_;
    // Counted from after the events: a slow repaint does not make the next
    // step come at once.
    next_ = Clock::now() + interval_;
}

}  // namespace vm
