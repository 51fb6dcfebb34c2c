#include "engine/StopWatch.h"

#include <gtest/gtest.h>

#include <thread>

namespace vm {
namespace {

using namespace std::chrono_literals;

// A clock the test moves by hand, so that every figure is exact however
// busy the machine is.
class HandClock {
public:
    TStopWatch::Now now() {
        return [this] { return at_; };
    }
    void pass(std::chrono::milliseconds d) { at_ += d; }

private:
    TStopWatch::Clock::time_point at_{std::chrono::hours(1)};
};

TEST(StopWatch, StartsOnlyWhenAsked) {
    EXPECT_FALSE(TStopWatch().IsRunning());
    EXPECT_FALSE(TStopWatch(false).IsRunning());
    EXPECT_TRUE(TStopWatch(true).IsRunning());
}

TEST(StopWatch, MeasuresFromStartToStop) {
    HandClock clock;
    TStopWatch watch(false, clock.now());
    watch.Start();
    EXPECT_TRUE(watch.IsRunning());
    clock.pass(15ms);
    watch.Stop();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedMilliseconds(), 15);
    // Reading again changes nothing once stopped.
    clock.pass(2ms);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 15);
    // Start and stop within the same tick give 0.
    watch.Start();
    watch.Stop();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
}

TEST(StopWatch, TheSteadyClockMeasuresAtLeastTheTimeThatPassed) {
    TStopWatch watch(true);
    std::this_thread::sleep_for(15ms);
    watch.Stop();
    EXPECT_GE(watch.ElapsedMilliseconds(), 15);
}

TEST(StopWatch, WhileRunningTheLastStopCounts) {
    HandClock clock;
    TStopWatch fresh(true, clock.now());
    clock.pass(5ms);
    EXPECT_LE(fresh.ElapsedMilliseconds(), 0);  // no Stop yet

    TStopWatch watch(false, clock.now());
    watch.Start();
    clock.pass(3ms);
    watch.Stop();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 3);
    clock.pass(2ms);
    watch.Start();
    EXPECT_EQ(watch.ElapsedMilliseconds(), -2);  // the old Stop lies before the new Start
}

TEST(StopWatch, SecondStartRestartsTheMeasurement) {
    HandClock clock;
    TStopWatch whole(true, clock.now());
    TStopWatch restarted(true, clock.now());
    clock.pass(20ms);
    restarted.Start();
    clock.pass(7ms);
    whole.Stop();
    restarted.Stop();
    EXPECT_EQ(whole.ElapsedMilliseconds(), 27);
    EXPECT_EQ(restarted.ElapsedMilliseconds(), 7);
}

TEST(StopWatch, PausesAreLeftOut) {
    HandClock clock;
    TStopWatch whole(true, clock.now());
    TStopWatch paused(true, clock.now());
    clock.pass(10ms);
    paused.Pause();
    paused.Pause();  // nested: the outer pause decides
    clock.pass(60ms);
    paused.Resume();
    clock.pass(60ms);
    paused.Resume();
    clock.pass(5ms);
    whole.Stop();
    paused.Stop();
    EXPECT_EQ(whole.ElapsedMilliseconds(), 135);
    EXPECT_EQ(paused.ElapsedMilliseconds(), 15);
    // A pause open at the stop ends there; a new Start forgets the pauses.
    paused.Start();
    clock.pass(4ms);
    paused.Pause();
    clock.pass(30ms);
    paused.Stop();
    EXPECT_EQ(paused.ElapsedMilliseconds(), 4);
    paused.Start();
    clock.pass(20ms);
    paused.Stop();
    EXPECT_EQ(paused.ElapsedMilliseconds(), 20);
    // A Resume without a Pause changes nothing.
    paused.Start();
    paused.Resume();
    clock.pass(8ms);
    paused.Stop();
    EXPECT_EQ(paused.ElapsedMilliseconds(), 8);
    // Not running: nothing to pause.
    TStopWatch idle(false, clock.now());
    idle.Pause();
    idle.Start();
    clock.pass(20ms);
    idle.Stop();
    EXPECT_EQ(idle.ElapsedMilliseconds(), 20);
}

}  // namespace
}  // namespace vm
