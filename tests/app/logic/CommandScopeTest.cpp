/*
 * Tests how a command scope governs stop requests on the shared run state. The controller's escape
 * handler turns key 27 into EscPressed and CancelRequested only while a scope is open. The request
 * lasts through window passes and nested scopes, and is dropped when the outermost scope ends.
 * Opening a scope clears a request left from before, and a stopwatch given to the scopes stops
 * only when the outermost one ends.
 */
#include "app/logic/CommandScope.h"

#include <gtest/gtest.h>

#include "app/logic/AppState.h"
#include "app/logic/WindowPass.h"
#include "app/logic/RunController.h"
#include "support/RecordingMessages.h"
#include "tests/app/logic/QuietRunWindow.h"

namespace vm {
namespace {

class CommandScopeTest : public ::testing::Test {
protected:
    test::RecordingMessages messages;
    // Members start in the order they are declared, so messages exists before state takes it, and
    // state exists before the controller takes it.
    AppState state{messages};
    test::QuietRunWindow window;
    RunController controller{state, window};
    // This is a reference into state, so the tests read and set the same RunState that the
    // controller and scopes change.
    RunState& run = state.Run;
};

TEST_F(CommandScopeTest, OnlyEscAskedWhileACommandWorksIsAStopRequest) {
    // 27 is the Esc character code. With no scope open, it sets nothing.
    controller.LoopEscape(27);
    EXPECT_FALSE(run.EscPressed) << "nothing at work: nothing to stop";
    const CommandScope command(run);
    // The null character, a letter, a digit and a space are never stop requests.
    for (char key : {'\0', 'a', '1', ' '}) {
        controller.LoopEscape(key);
        EXPECT_FALSE(run.EscPressed) << int(key);
        EXPECT_FALSE(run.CancelRequested) << int(key);
    }
    controller.LoopEscape(27);
    EXPECT_TRUE(run.EscPressed);
    EXPECT_TRUE(run.CancelRequested);
    // Another key after it takes nothing back.
    controller.LoopEscape('a');
    EXPECT_TRUE(run.EscPressed);
}

TEST_F(CommandScopeTest, TheRequestLastsThroughEveryPassOfTheCommand) {
    {
        const CommandScope command(run);
        {
            // The first pass ends; Esc comes after its last look.
            const WindowPass first(nullptr, run);
        }
        // Esc comes between passes while the command is still open.
        controller.LoopEscape(27);
        {
            const WindowPass second(nullptr, run);
            EXPECT_TRUE(run.EscPressed) << "the second pass is stopped as well";
        }
        {
            const CommandScope inner(run);
            EXPECT_TRUE(run.EscPressed) << "a command inside the command is part of it";
        }
        EXPECT_TRUE(run.EscPressed);
    }
    EXPECT_FALSE(run.EscPressed) << "dropped when the command ends";
    EXPECT_FALSE(run.CancelRequested);
    // Depth is back to zero once both nested scopes have closed.
    EXPECT_EQ(run.CommandDepth, 0);
}

TEST_F(CommandScopeTest, ARequestLeftFromBeforeIsNotForTheNextCommand) {
    // A request left over from an earlier run.
    run.EscPressed = run.CancelRequested = true;
    {
        // A pass on its own keeps it: a caller asked it to stop at once.
        const WindowPass pass(nullptr, run);
        EXPECT_TRUE(run.EscPressed);
    }
    run.EscPressed = run.CancelRequested = true;
    const CommandScope command(run);
    EXPECT_FALSE(run.EscPressed);
    EXPECT_FALSE(run.CancelRequested);
}

TEST_F(CommandScopeTest, AWatchTheCommandLeftRunningStopsWithIt) {
    TStopWatch watch;
    {
        const CommandScope command(run, &watch);
        watch.Start();
        {
            // The inner scope ends with the watch still running, because the outer command goes
            // on.
            const CommandScope inner(run, &watch);
        }
        EXPECT_TRUE(watch.IsRunning()) << "the command goes on";
    }
    EXPECT_FALSE(watch.IsRunning());
}

}  // namespace
}  // namespace vm
