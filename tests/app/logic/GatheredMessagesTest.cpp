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
    for (const Case& c : {Case{1, "m1"}, Case{2, "m1\n\nm2"}, Case{5, "m1\n\nm2\n\nm3\n\nm4\n\nm5"},
                          Case{8, "m1\n\nm2\n\nm3\n\nm4\n\nm5\n\nand 3 more"}}) {
        test::RecordingMessages user;
        GatheredMessages messages(user);
        {
            const GatheredMessages::Scope gathering(messages);
            for (int i = 1; i <= c.count; ++i) messages.show("m" + std::to_string(i));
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
    user.answers = {true};
    {
        const GatheredMessages::Scope outer(messages);
        {
            const GatheredMessages::Scope inner(messages);
            messages.show("first");
        }
        EXPECT_EQ(user.shown.size(), 1u) << "the outer gathering still holds it";
        EXPECT_TRUE(messages.ask("go on?"));
        EXPECT_EQ(user.shown.back(), "first") << "said before the question";
        messages.show("after");
    }
    EXPECT_EQ(user.shown, (std::vector<std::string>{"alone", "first", "after"}));
    EXPECT_EQ(user.asked, std::vector<std::string>{"go on?"});
}

}  // namespace
}  // namespace vm
