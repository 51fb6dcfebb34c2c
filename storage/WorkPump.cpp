#include "storage/WorkPump.h"

#include <chrono>
#include <exception>
#include <future>
#include <thread>

namespace vm {

void RunPolling(const std::function<void()>& work, const std::function<void()>& poll) {
    std::exception_ptr failure;
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        finished.set_value();
    });
    try {
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) poll();
    } catch (...) {
        // The work uses what this frame holds: it is waited for first.
        worker.join();
        throw;
    }
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vm
