#pragma once
// The program's side of a loop in the storage layer (reading a bridge file,
// checking a database): the pass pacer lets window events run at most
// every 15 ms and moves the progress bar; Esc, or closing the window, asks
// the loop to stop. Holds the window's commands back while it lives, as a
// pass does.
#include <cstdint>

#include "app/logic/PassPacer.h"
#include "storage/WorkPump.h"

namespace vm {

class PacedPump : public WorkPump {
public:
    // Without a window nothing is pumped and nothing stops the loop.
    PacedPump(RunWindow* window, RunState& run, std::chrono::milliseconds interval = PassPacer::kInterval);
    ~PacedPump() override;
    PacedPump(const PacedPump&) = delete;
    PacedPump& operator=(const PacedPump&) = delete;

    void Begin(std::int64_t maximum) override;
    bool Step(std::int64_t position) override;
    void Aside(const std::function<void()>& work) override;

    std::int64_t Pumps() const { return pacer_.Pumps(); }

private:
    RunWindow* window_;
    RunState& run_;
    PassPacer pacer_;
    bool shown_ = false;  // the progress bar was shown
};

}  // namespace vm
