/*
 * Holds back messages while one or more gatherings are open and later shows them through shownBy_
 * as a single text. open and close move depth_. The close that brings depth_ to zero, and any ask,
 * call flush, which empties gathered_ into one Combined text. Combined keeps the first kShown
 * messages and turns a first line repeated among them into a shared head.
 */
#include "app/logic/GatheredMessages.h"

#include <algorithm>
#include <string_view>

namespace vm {

void GatheredMessages::show(const std::string& text) {
    if (depth_ > 0)
        gathered_.push_back(text);
    else
        shownBy_.show(text);
}

bool GatheredMessages::ask(const std::string& text) {
    flush();
    return shownBy_.ask(text);
}

void GatheredMessages::close() {
    // A close without a matching open leaves depth_ at zero, and only the outermost close flushes.
    if (depth_ > 0 && --depth_ == 0) flush();
}

void GatheredMessages::flush() {
    if (gathered_.empty()) return;
    std::vector<std::string> messages;
    // gathered_ is emptied before anything is shown, so a later flush cannot show these messages
    // again.
    messages.swap(gathered_);
    shownBy_.show(Combined(messages, MoreText));
}

namespace {

// The first line of a message, without its line break.
std::string_view firstLine(std::string_view text) {
    std::string_view line = text.substr(0, text.find('\n'));
    // A CRLF break leaves '\r' at the end of the line; dropping it lets heads compare equal
    // whichever line break a message uses.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The message without its first line and the blank lines after it.
std::string_view withoutFirstLine(std::string_view text) {
    const std::size_t end = text.find('\n');
    // A one-line message has no body, so sharedHead and Combined leave it whole.
    if (end == std::string_view::npos) return {};
    std::size_t at = end + 1;
    for (;;) {
        if (text.substr(at, 1) == "\n") {
            at += 1;
        } else if (text.substr(at, 2) == "\r\n") {
            at += 2;
        } else {
            break;
        }
    }
    return text.substr(at);
}

// The line that begins several of the messages (the file they are about),
// told once at the head instead of before each; empty when none repeats.
std::string sharedHead(const std::vector<std::string>& messages, std::size_t shown) {
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string_view head = firstLine(messages[i]);
        if (head.empty() || withoutFirstLine(messages[i]).empty()) continue;
        for (std::size_t j = i + 1; j < shown; ++j)
            if (firstLine(messages[j]) == head && !withoutFirstLine(messages[j]).empty()) return std::string(head);
    }
    return {};
}

}  // namespace

std::string GatheredMessages::Combined(const std::vector<std::string>& messages, const std::string& moreText) {
    const std::size_t shown = std::min(messages.size(), kShown);
    const std::string head = sharedHead(messages, shown);
    std::string text = head;
    for (std::size_t i = 0; i < shown; ++i) {
        if (!text.empty()) text += "\n\n";
        const std::string_view m = messages[i];
        if (!head.empty() && firstLine(m) == head && !withoutFirstLine(m).empty())
            text += withoutFirstLine(m);
        else
            text += m;
    }
    if (messages.size() > kShown) {
        std::string more = moreText;
        const std::string count = std::to_string(messages.size() - kShown);
        const auto at = more.find("%1");
        // With moreText "and %1 more" and 8 messages, 3 are left over, giving "and 3 more"; a
        // moreText without %1 gets the count after a space.
        more = at == std::string::npos ? more + " " + count : more.replace(at, 2, count);
        text += "\n\n" + more;
    }
    return text;
}

}  // namespace vm
