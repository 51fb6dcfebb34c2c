#pragma once
// Messages that arrive in a burst (reading a bridge file with problems) are
// shown as one: while a gathering is open, messages are kept, and closing it
// shows the first few and how many more there were. Questions are never
// held back: what was gathered so far is shown first, then the question.
#include <string>
#include <vector>

#include "engine/UserMessages.h"

namespace vm {

class GatheredMessages : public UserMessages {
public:
    // Messages shown in full in one gathered message.
    static constexpr std::size_t kShown = 5;

    explicit GatheredMessages(UserMessages& shownBy) : shownBy_(shownBy) {}

    void show(const std::string& text) override;
    bool ask(const std::string& text) override;
    const MessageTexts& texts() const override { return Texts; }

    // Gatherings nest; the outermost one's end shows what was gathered.
    void open() { ++depth_; }
    void close();

    // The text of one message standing for `messages`: the first kShown,
    // separated by blank lines, then MoreText with %1 the count of the rest.
    // A first line that begins several of them (the file they are about)
    // heads the text once instead of standing before each.
    static std::string Combined(const std::vector<std::string>& messages,
                                const std::string& moreText = "and %1 more");

    // Closes a gathered message that holds only the first few; set in the
    // user's language.
    std::string MoreText = "and %1 more";
    // The words of the messages that the engine and storage layers put
    // together: every message of the program passes here, so the language
    // switch sets them here once.
    MessageTexts Texts;

    // Opens a gathering for the lifetime of the object.
    class Scope {
    public:
        explicit Scope(GatheredMessages& messages) : messages_(messages) { messages_.open(); }
        ~Scope() { messages_.close(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        GatheredMessages& messages_;
    };

private:
    void flush();

    UserMessages& shownBy_;
    int depth_ = 0;
    std::vector<std::string> gathered_;
};

}  // namespace vm
