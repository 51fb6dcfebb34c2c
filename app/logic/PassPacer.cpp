#include "app/logic/PassPacer.h"

#include <algorithm>
#include <climits>

#include "app/logic/AppState.h"
#include "app/logic/RunWindow.h"
#include "storage/DBUnit.h"
#include "storage/SqliteDb.h"


namespace vm {

PassPacer::PassPacer(RunWindow* window, RunState& run, std::chrono::milliseconds interval)
    : window_(window), run_(run), command_(run, nullptr, CommandScope::Start::KeepRequest), interval_(interval),
      next_(Clock::now() + interval) {
    ++run_.PassDepth;
}

PassPacer::~PassPacer() {
    if (watched_ != nullptr && watched_->isOpen()) watched_->watchProgress(outerWatch_);
    --run_.PassDepth;
    if (announced_)
        window_->runStateChanged(false);
    else if (window_ != nullptr && run_.PassDepth == 0)
        window_->passesEnded();
}

void PassPacer::Watch(SqliteDb& db, bool interrupts) {
    if (window_ == nullptr || !db.isOpen()) return;
    watched_ = &db;
    interrupts_ = interrupts;
    // About a millisecond of work between two looks at the clock.
    outerWatch_ = db.watchProgress({&PassPacer::onProgress, this});
}

int PassPacer::onProgress(void* pacer) {
    auto* self = static_cast<PassPacer*>(pacer);
    // Nothing the events run may use this connection: every command waits
    // while a pass runs (RunState::PassDepth).
    if (Clock::now() >= self->next_) self->pump(self->position_);
    // Esc, or the window closing, ends the statement at once: SQLite
    // answers it as interrupted and undoes what it began, and the pass
    // takes that as its stop.
    return self->interrupts_ && (self->run_.EscPressed || self->run_.CloseRequested) ? 1 : 0;
}

bool PassPacer::Commit(TBDB& db) {
    SqliteDb& connection = db.Connection();
    if (window_ != nullptr && connection.isOpen() && connection.inTransaction()) {
        // Nothing may let events run from the worker: the watch rests.
        const SqliteDb::ProgressWatch watch = connection.watchProgress({});
        Aside([&connection] {
            try {
                connection.exec("COMMIT");
            } catch (const SqlError&) {
                // Still in its transaction: tried again and reported below.
            }
        });
        connection.watchProgress(watch);
    }
    return db.Commit();
}

void PassPacer::Aside(const std::function<void()>& work) {
    if (window_ == nullptr) return work();
    // The commands wait (RunState::PassDepth) without being greyed for what
    // is mostly a moment; the end of the passes tells the window.
    window_->runAside(work);
}

void PassPacer::pump(std::int64_t position) {
    if (window_ != nullptr) {
        // A pass long enough to let events run holds the window's commands
        // back as a run does, so that no click reaches the deals under it.
        if (!announced_) {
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
