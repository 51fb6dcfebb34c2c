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
    shownBy_.show(Combined(messages));
}

std::string GatheredMessages::Combined(const std::vector<std::string>& messages) {
    std::string text;
    for (std::size_t i = 0; i < messages.size() && i < kShown; ++i) {
        if (i > 0) text += "\n\n";
        text += messages[i];
    }
    if (messages.size() > kShown) text += "\n\nand " + std::to_string(messages.size() - kShown) + " more";
    return text;
}

}  // namespace vm
