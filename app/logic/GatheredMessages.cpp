#include "app/logic/GatheredMessages.h"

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
    if (depth_ > 0 && --depth_ == 0) flush();
}

void GatheredMessages::flush() {
    if (gathered_.empty()) return;
    std::vector<std::string> messages;
    messages.swap(gathered_);
    shownBy_.show(Combined(messages, MoreText));
}

std::string GatheredMessages::Combined(const std::vector<std::string>& messages, const std::string& moreText) {
    std::string text;
    for (std::size_t i = 0; i < messages.size() && i < kShown; ++i) {
        if (i > 0) text += "\n\n";
        text += messages[i];
    }
    if (messages.size() > kShown) {
        std::string more = moreText;
        const std::string count = std::to_string(messages.size() - kShown);
        const auto at = more.find("%1");
        more = at == std::string::npos ? more + " " + count : more.replace(at, 2, count);
        text += "\n\n" + more;
    }
    return text;
}

}  // namespace vm
