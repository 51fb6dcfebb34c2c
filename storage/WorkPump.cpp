/*
 * Runs works on new threads while the calling thread keeps polling, and waits for every thread
 * before returning or throwing, since the threads capture this frame's locals by reference. Each
 * thread stores its exception in its own slot and counts itself finished under the mutex; the loop
 * wakes on that notice or after interval.
 */
#include "storage/WorkPump.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vm {

void RunBeside(std::size_t threads, const std::function<void(std::size_t, const std::atomic<bool>&)>& work,
               const std::function<bool()>& poll, std::chrono::milliseconds interval) {
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t finished = 0;
    std::vector<std::exception_ptr> failures(threads);
    std::vector<std::thread> started;
    started.reserve(threads);
    const auto joinAll = [&] {
        for (std::thread& t : started) t.join();
    };
    try {
        for (std::size_t i = 0; i < threads; ++i)
            started.emplace_back([&, i] {
                try {
                    work(i, stop);
                } catch (...) {
                    failures[i] = std::current_exception();
                }
                const std::lock_guard<std::mutex> lock(mutex);
                ++finished;
                ended.notify_one();
            });
    } catch (const std::system_error&) {
        stop = true;
        joinAll();
        throw;
    }
    try {
        for (;;) {
            bool allEnded = false;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                allEnded = finished == threads;
            }
            // Polled once more after the end: what the works handed over
            // last is then taken up.
            if (poll && poll()) stop = true;
            if (allEnded) break;
            std::unique_lock<std::mutex> lock(mutex);
            ended.wait_for(lock, interval, [&] { return finished == threads; });
        }
    } catch (...) {
        stop = true;
        joinAll();
        throw;
    }
    joinAll();
    // Failures are rethrown in order of i: with works 2 and 0 failing, work 0's exception is
    // thrown.
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

void RunBeside(const std::function<void()>& work, const std::function<void()>& poll) {
    RunBeside(
        1, [&work](std::size_t, const std::atomic<bool>&) { work(); },
        [&poll] {
            if (poll) poll();
            return false;
        });
}

}  // namespace vm
