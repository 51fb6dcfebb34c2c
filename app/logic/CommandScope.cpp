/*
 * Nested scopes share RunState.CommandDepth; only the outermost one clears the Esc and cancel
 * requests, at its start and at its end.
 */
#include "app/logic/CommandScope.h"

#include "app/logic/AppState.h"

namespace vm {

namespace {

void dropStopRequest(RunState& run) {
    run.EscPressed = false;
    run.CancelRequested = false;
}

}  // namespace

CommandScope::CommandScope(RunState& run, TStopWatch* watch, Start start) : run_(run), watch_(watch) {
    if (run_.CommandDepth++ == 0 && start == Start::Fresh) dropStopRequest(run_);
}

// Inner scopes return early, so a request stays set for the command's later passes.
CommandScope::~CommandScope() {
    if (--run_.CommandDepth > 0) return;
    dropStopRequest(run_);
    if (watch_ != nullptr && watch_->IsRunning()) watch_->Stop();
}

}  // namespace vm
