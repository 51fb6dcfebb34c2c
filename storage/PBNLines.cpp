#include "storage/PBNLines.h"

#include <algorithm>

#include "engine/TextUtils.h"

namespace vm {

namespace {

// Whether the tag starts at one of the line's first three bytes.
bool preAt(std::string_view line, std::string_view tag) {
    for (std::size_t p = 0; p < 3 && p < line.size(); ++p)
        if (line.substr(p).starts_with(tag)) return true;
    return false;
}

}  // namespace

PBNLines::PBNLines(Source source) : source_(std::move(source)) {}

bool PBNLines::mayEnd(std::string_view line) { return TrimBlanks(line).empty() || preAt(line, "</pre>"); }

void PBNLines::hold() {
    if (heldCount_ == runs_.size()) {
        // Full: the ring is laid out from its front before it grows.
        std::rotate(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(head_), runs_.end());
        head_ = 0;
        runs_.emplace_back();
    }
    Run& run = held(heldCount_++);
    run.line.swap(incoming_);
    run.count = 1;
}

bool PBNLines::ensure() {
    while (confirmed_ == 0 && !sourceDone_) {
        if (!source_(incoming_)) {
            sourceDone_ = true;
            break;
        }
        if (!started_) {
            if (TrimBlanks(incoming_).empty() || preAt(incoming_, "<pre>")) continue;
            started_ = true;
        }
        if (mayEnd(incoming_)) {
            if (heldCount_ > 0 && held(heldCount_ - 1).line == incoming_)
                ++held(heldCount_ - 1).count;
            else
                hold();
            continue;
        }
        hold();
        confirmed_ = 0;
        for (std::size_t i = 0; i < heldCount_; ++i) confirmed_ += held(i).count;
    }
    return confirmed_ > 0;
}

bool PBNLines::next(std::string& line) {
    if (!ensure()) return false;
    Run& front = held(0);
    --confirmed_;
    if (--front.count == 0) {
        line.swap(front.line);
        head_ = (head_ + 1) % runs_.size();
        --heldCount_;
    } else {
        line = front.line;
    }
    return true;
}

const std::string* PBNLines::peek() { return ensure() ? &held(0).line : nullptr; }

}  // namespace vm
