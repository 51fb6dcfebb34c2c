#include "storage/WorkPump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vm {
namespace {

using namespace std::chrono_literals;

// The work runs on its own thread while the caller polls; whatever either
// throws reaches the caller, and never before the work has ended (it uses
// what the caller's frame holds).
TEST(RunBeside, PollsWhileTheWorkRunsAndHandsOnWhatEitherThrows) {
    {
        std::atomic<int> polls{0};
        bool done = false;
        RunBeside(
            [&] {
                std::this_thread::sleep_for(40ms);
                done = true;
            },
            [&] { ++polls; });
        EXPECT_TRUE(done);
        EXPECT_GT(polls.load(), 1);
    }
    {
        // However soon the work ends, the caller looks at least once before
        // it goes on: a key pressed meanwhile is never missed.
        int polls = 0;
        RunBeside([] {}, [&] { ++polls; });
        EXPECT_GE(polls, 1);
    }
    EXPECT_THROW(RunBeside([] { throw std::runtime_error("work"); }, [] {}), std::runtime_error);
    {
        std::atomic<bool> ended{false};
        try {
            RunBeside(
                [&] {
                    std::this_thread::sleep_for(40ms);
                    ended = true;
                },
                [] { throw std::logic_error("poll"); });
            ADD_FAILURE() << "the poll's failure was lost";
        } catch (const std::logic_error&) {
            EXPECT_TRUE(ended.load()) << "the work was left running";
        }
    }
}

// Several works at once: each on a thread of its own, all waited for; a
// poll that asks them to stop is heard by every one; the first failure in
// their order is the one thrown, once every work has ended.
TEST(RunBeside, SeveralWorksAreStoppedTogetherAndTheirFirstFailureIsThrown) {
    constexpr std::size_t kWorks = 4;
    {
        std::vector<std::thread::id> ids(kWorks);
        RunBeside(
            kWorks, [&](std::size_t i, const std::atomic<bool>&) { ids[i] = std::this_thread::get_id(); },
            [] { return false; });
        for (std::size_t i = 0; i < kWorks; ++i) {
            EXPECT_NE(ids[i], std::thread::id()) << i;
            EXPECT_NE(ids[i], std::this_thread::get_id()) << i;
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]);
        }
    }
    {
        std::atomic<int> stopped{0};
        int polls = 0;
        RunBeside(
            kWorks,
            [&](std::size_t, const std::atomic<bool>& stop) {
                while (!stop.load()) std::this_thread::sleep_for(1ms);
                ++stopped;
            },
            [&] { return ++polls == 3; });
        EXPECT_EQ(stopped.load(), static_cast<int>(kWorks));
    }
    {
        std::atomic<int> ended{0};
        try {
            RunBeside(
                kWorks,
                [&](std::size_t i, const std::atomic<bool>&) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10 * (kWorks - i)));
                    ++ended;
                    if (i % 2 == 1) throw std::runtime_error("work " + std::to_string(i));
                },
                [] { return false; });
            ADD_FAILURE() << "the works' failures were lost";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "work 1");
            EXPECT_EQ(ended.load(), static_cast<int>(kWorks));
        }
    }
}

}  // namespace
}  // namespace vm
