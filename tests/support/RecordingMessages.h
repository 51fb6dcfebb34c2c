#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/UserMessages.h"

namespace vm::test {

// Records every message and answers questions from a queue (default "No").
class RecordingMessages : public UserMessages {
public:
    std::vector<std::string> shown;
    std::vector<std::string> asked;
    std::deque<bool> answers;

    void show(const std::string& text) override { shown.push_back(text); }
    bool ask(const std::string& text) override {
        asked.push_back(text);
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

}  // namespace vm::test
