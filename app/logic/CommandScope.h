#pragma once
// One command of the user (a button, a menu item, a page switch) from its
// start to its end, however many passes over the deals it runs. Esc stops
// the whole command: the stop request stays set through all of its passes
// and is dropped only when the outermost command ends, so that an Esc
// pressed between two passes stops the second. A request left from before
// is dropped when a command starts: it was not meant for this one.
#include "engine/StopWatch.h"

namespace vm {

struct RunState;

class CommandScope {
public:
    enum class Start {
        // A command the user started: nothing asked before is for it.
        Fresh,
        // A pass over the deals that may run outside any command (tests,
        // benchmarks): a request made before it still stops it.
        KeepRequest,
    };

    // watch: the command's stopwatch, stopped at the end of the outermost
    // command when the command left it running (it ended before its
    // figures), so that "Total time" never runs on while the window is idle.
    explicit CommandScope(RunState& run, TStopWatch* watch = nullptr, Start start = Start::Fresh);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    RunState& run_;
    TStopWatch* watch_;
};

}  // namespace vm
