#include "engine/StopWatch.h"

#include <gtest/gtest.h>

#include <thread>

namespace vm {
namespace {

using namespace std::chrono_literals;

TEST(StopWatch, StartsOnlyWhenAsked) {
    EXPECT_FALSE(TStopWatch().IsRunning());
    EXPECT_FALSE(TStopWatch(false).IsRunning());
    EXPECT_TRUE(TStopWatch(true).IsRunning());
}

TEST(StopWatch, MeasuresFromStartToStop) {
    TStopWatch watch;
    watch.Start();
    EXPECT_TRUE(watch.IsRunning());
    std::this_thread::sleep_for(15ms);
    watch.Stop();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_GE(watch.ElapsedMilliseconds(), 15);
    // Reading again changes nothing once stopped.
    const auto first = watch.ElapsedMilliseconds();
    std::this_thread::sleep_for(2ms);
    EXPECT_EQ(watch.ElapsedMilliseconds(), first);
}

TEST(StopWatch, WhileRunningTheLastStopCounts) {
    TStopWatch fresh(true);
    EXPECT_LE(fresh.ElapsedMilliseconds(), 0);  // no Stop yet

    TStopWatch watch;
    watch.Start();
    watch.Stop();
    const auto done = watch.ElapsedMilliseconds();
    EXPECT_GE(done, 0);
    std::this_thread::sleep_for(2ms);
    watch.Start();
    EXPECT_LT(watch.ElapsedMilliseconds(), 0);  // the old Stop lies before the new Start
}

TEST(StopWatch, SecondStartRestartsTheMeasurement) {
    TStopWatch whole(true);
    TStopWatch restarted(true);
    std::this_thread::sleep_for(20ms);
    restarted.Start();
    whole.Stop();
    restarted.Stop();
    EXPECT_GE(whole.ElapsedMilliseconds(), 20);
    EXPECT_LT(restarted.ElapsedMilliseconds(), whole.ElapsedMilliseconds());
}

TEST(StopWatch, PausesAreLeftOut) {
    TStopWatch whole(true);
    TStopWatch paused(true);
    paused.Pause();
    paused.Pause();  // nested: the outer pause decides
    std::this_thread::sleep_for(60ms);
    paused.Resume();
    std::this_thread::sleep_for(60ms);
    paused.Resume();
    whole.Stop();
    paused.Stop();
    EXPECT_GE(whole.ElapsedMilliseconds(), 120);
    EXPECT_LT(paused.ElapsedMilliseconds(), 120);
    // A pause open at the stop ends there; a new Start forgets the pauses.
    paused.Start();
    paused.Pause();
    paused.Stop();
    EXPECT_LE(paused.ElapsedMilliseconds(), 1);
    paused.Start();
    std::this_thread::sleep_for(20ms);
    paused.Stop();
    EXPECT_GE(paused.ElapsedMilliseconds(), 20);
    // Not running: nothing to pause.
    TStopWatch idle;
    idle.Pause();
    idle.Start();
    std::this_thread::sleep_for(20ms);
    idle.Stop();
    EXPECT_GE(idle.ElapsedMilliseconds(), 20);
}

}  // namespace
}  // namespace vm
