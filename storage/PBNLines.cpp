#include "storage/PBNLines.h"

#include "engine/TextUtils.h"

namespace vm {

namespace {

bool preAt(const std::string& line, std::string_view tag) {
    const std::size_t p = line.find(tag);
    return p != std::string::npos && p < 3;
}

}  // namespace

PBNLines::PBNLines(Source source) : source_(std::move(source)) {}

bool PBNLines::mayEnd(const std::string& line) { return TrimBlanks(line).empty() || preAt(line, "</pre>"); }

bool PBNLines::ensure() {
    std::string line;
    while (confirmed_ == 0 && !sourceDone_) {
        if (!source_(line)) {
            sourceDone_ = true;
            break;
        }
        if (!started_) {
            if (TrimBlanks(line).empty() || preAt(line, "<pre>")) continue;
            started_ = true;
        }
        if (mayEnd(line)) {
            if (!held_.empty() && held_.back().line == line)
                ++held_.back().count;
            else
                held_.push_back({std::move(line), 1});
            continue;
        }
        held_.push_back({std::move(line), 1});
        confirmed_ = 0;
        for (const Run& run : held_) confirmed_ += run.count;
    }
    return confirmed_ > 0;
}

bool PBNLines::next(std::string& line) {
    if (!ensure()) return false;
    Run& front = held_.front();
    --confirmed_;
    if (--front.count == 0) {
        line = std::move(front.line);
        held_.pop_front();
    } else {
        line = front.line;
    }
    return true;
}

const std::string* PBNLines::peek() { return ensure() ? &held_.front().line : nullptr; }

}  // namespace vm
