/*
 * Checks that GatheredMessages holds what is shown while a Scope lives and hands it to the wrapped
 * RecordingMessages as one joined message when the outermost scope ends. Outside any scope, and
 * when a question is asked, the held messages go straight through. A file name that heads several
 * multi-line messages is lifted to the front once.
 */
#include "app/logic/GatheredMessages.h"

#include <gtest/gtest.h>

#include "support/RecordingMessages.h"

namespace vm {
namespace {

TEST(GatheredMessages, ABurstBecomesOneMessageWithTheFirstFiveAndACount) {
    struct Case {
        int count;
        const char* shown;
    };
    // Messages are joined with a blank line, and past five the rest become a count, so eight
    // messages give m1 to m5 followed by "and 3 more".
    for (const Case& c : {Case{1, "m1"}, Case{2, "m1\n\nm2"}, Case{5, "m1\n\nm2\n\nm3\n\nm4\n\nm5"},
                          Case{8, "m1\n\nm2\n\nm3\n\nm4\n\nm5\n\nand 3 more"}}) {
        test::RecordingMessages user;
        GatheredMessages messages(user);
        {
            const GatheredMessages::Scope gathering(messages);
            for (int i = 1; i <= c.count; ++i) messages.show("m" + std::to_string(i));
            // Nothing reaches the user while the scope lives; the joined text appears only when it
            // is destroyed.
            EXPECT_TRUE(user.shown.empty());
        }
        EXPECT_EQ(user.shown, std::vector<std::string>{c.shown}) << c.count;
    }
}

TEST(GatheredMessages, OutsideAGatheringAndBeforeAQuestionNothingWaits) {
    test::RecordingMessages user;
    GatheredMessages messages(user);
    messages.show("alone");
    EXPECT_EQ(user.shown, std::vector<std::string>{"alone"});
    // One queued answer, for the single ask below.
    user.answers = {true};
    {
        const GatheredMessages::Scope outer(messages);
        {
            const GatheredMessages::Scope inner(messages);
            messages.show("first");
        }
        EXPECT_EQ(user.shown.size(), 1u) << "the outer gathering still holds it";
        // Asking passes on what was gathered before the question, even inside the outer scope, so
        // the user reads it before answering.
        EXPECT_TRUE(messages.ask("go on?"));
        EXPECT_EQ(user.shown.back(), "first") << "said before the question";
        // This is held again until the outer scope ends, so it arrives as a message of its own and
        // is not joined to "first".
        messages.show("after");
    }
    EXPECT_EQ(user.shown, (std::vector<std::string>{"alone", "first", "after"}));
    EXPECT_EQ(user.asked, std::vector<std::string>{"go on?"});
}

TEST(GatheredMessages, TheFileSeveralMessagesBeginWithIsNamedOnceAtTheHead) {
    struct Case {
        std::vector<std::string> messages;
        const char* shown;
    };
    const std::vector<Case> cases{
        // Two of three name the file first: it heads the message once.
        {{"other", "/d/f.pbn\r\n\r\nBoard 1\r\nbad", "/d/f.pbn\r\n\r\nBoard 2\r\nbad"},
         "/d/f.pbn\n\nother\n\nBoard 1\r\nbad\n\nBoard 2\r\nbad"},
        // A line that begins one message only stays where it is.
        {{"/d/f.pbn\n\nBoard 1", "# 3\nDeal error"}, "/d/f.pbn\n\nBoard 1\n\n# 3\nDeal error"},
        // Messages of one line each are not headings.
        {{"same", "same"}, "same\n\nsame"},
    };
    for (const Case& c : cases) {
        test::RecordingMessages user;
        GatheredMessages messages(user);
        {
            const GatheredMessages::Scope gathering(messages);
            for (const std::string& m : c.messages) messages.show(m);
        }
        EXPECT_EQ(user.shown, std::vector<std::string>{c.shown});
    }
}

}  // namespace
}  // namespace vm
