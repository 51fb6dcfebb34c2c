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

bool PBNLines::pull() {
    while (!sourceDone_) {
        if (!source_(incoming_)) {
            sourceDone_ = true;
            break;
        }
        if (!started_) {
            if (TrimBlanks(incoming_).empty() || preAt(incoming_, "<pre>")) continue;
            started_ = true;
        }
        ++heldLines_;
        if (mayEnd(incoming_)) {
            if (heldCount_ > 0 && held(heldCount_ - 1).line == incoming_) {
                ++held(heldCount_ - 1).count;
                // A look past the last run looks past the line added to it.
                if (cursorRun_ == heldCount_) ++cursorLine_;
            } else {
                hold();
            }
            return true;
        }
        hold();
        confirmed_ = heldLines_;
        return true;
    }
    return false;
}

bool PBNLines::ensure() {
    while (confirmed_ == 0 && pull()) {
    }
    return confirmed_ > 0;
}

bool PBNLines::next(std::string& line) {
    if (!ensure()) return false;
    Run& front = held(0);
    --confirmed_;
    --heldLines_;
    ++given_;
    if (--front.count == 0) {
        line.swap(front.line);
        head_ = (head_ + 1) % runs_.size();
        --heldCount_;
        if (cursorRun_ > 0) --cursorRun_;
    } else {
        line = front.line;
    }
    if (cursorRun_ == 0) cursorLine_ = given_;
    return true;
}

const std::string* PBNLines::peek() { return ensure() ? &held(0).line : nullptr; }

const std::string* PBNLines::at(std::size_t index) {
    if (index < given_) return nullptr;
    if (index < cursorLine_) {
        cursorRun_ = 0;
        cursorLine_ = given_;
    }
    while (true) {
        if (cursorRun_ == heldCount_) {
            // The line drawn next may lengthen the last run: the look goes on
            // from that run's start.
            if (heldCount_ > 0) cursorLine_ -= held(--cursorRun_).count;
            if (!pull()) return nullptr;
            continue;
        }
        const Run& run = held(cursorRun_);
        if (index < cursorLine_ + run.count) return &run.line;
        cursorLine_ += run.count;
        ++cursorRun_;
    }
}

}  // namespace vm
