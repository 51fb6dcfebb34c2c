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

}  // namespace
}  // namespace vm
