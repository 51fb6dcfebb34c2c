#pragma once
// A run window that ignores every call; tests and benchmarks override what
// they watch. Apart from the test fixtures, so a benchmark takes it without
// the test framework.
#include <cstdint>
#include <string>

#include "app/logic/RunWindow.h"

namespace vm::test {

class QuietRunWindow : public RunWindow {
public:
    void processEvents() override {}
    std::string dealNumberText() override { return {}; }
    void focusDealNumber() override {}
    void setBusy(bool) override {}
    void disableAcceptPage() override {}
    void setAnalyzeEnabled(bool) override {}
    void enableOutputMenu(bool) override {}
    void runStateChanged(bool) override {}
    void showProgress(int) override {}
    void setProgress(int) override {}
    void hideProgress() override {}
    void showLabel(RunLabel, const std::string&, std::uint32_t) override {}
    void hideLabel(RunLabel) override {}
    void clearAllGrids() override {}
    void adjustTrySuit() override {}
    void getBestLeads(RunController&) override {}
    void closeResults() override {}
};

}  // namespace vm::test
