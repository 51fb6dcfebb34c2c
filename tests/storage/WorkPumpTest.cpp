#include "storage/WorkPump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace vm {
namespace {

// The work runs on its own thread while the caller polls; whatever either
// throws reaches the caller, and never before the work has ended (it uses
// what the caller's frame holds).
TEST(RunPolling, PollsWhileTheWorkRunsAndHandsOnWhatEitherThrows) {
    using namespace std::chrono_literals;
    {
        std::atomic<int> polls{0};
        bool done = false;
        RunPolling(
            [&] {
                std::this_thread::sleep_for(40ms);
                done = true;
            },
            [&] { ++polls; });
        EXPECT_TRUE(done);
        EXPECT_GT(polls.load(), 0);
    }
    EXPECT_THROW(RunPolling([] { throw std::runtime_error("work"); }, [] {}), std::runtime_error);
    {
        std::atomic<bool> ended{false};
        try {
            RunPolling(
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

}  // namespace
}  // namespace vm
