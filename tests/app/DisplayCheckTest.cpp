/*
 * Tests DisplayNamed, which judges from QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY whether a
 * display is named. It is checked first on a table of environments, then by starting the built
 * program in shells without a usable display.
 */
#include "app/logic/DisplayCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <sys/wait.h>

namespace vm {
namespace {

TEST(DisplayCheck, TheDisplayThePlatformNeeds) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        bool named;
    };
    // An empty platform is expected true with either variable set. xcb is expected true only with
    // DISPLAY, and wayland only with WAYLAND_DISPLAY. xcb;offscreen with neither set is expected
    // false, while offscreen and minimal need none.
    for (const Case& c : {Case{"", "", "", false}, Case{"", ":0", "", true}, Case{"", "", "wayland-0", true},
                          Case{"xcb", "", "wayland-0", false}, Case{"xcb", ":1", "", true},
                          Case{"wayland", ":0", "", false}, Case{"wayland-egl", "", "wayland-0", true},
                          Case{"xcb;offscreen", "", "", false}, Case{"offscreen", "", "", true},
                          Case{"minimal", "", "", true}}) {
        // env.at throws for any name outside these three, so DisplayNamed may ask only for them.
        const std::map<std::string, std::string> env{
            {"QT_QPA_PLATFORM", c.platform}, {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", c.wayland}};
        EXPECT_EQ(DisplayNamed([&](const char* name) { return env.at(name); }), c.named)
            << c.platform << " / " << c.display << " / " << c.wayland;
    }
}

// Started from a shell without a display, or with one it cannot reach, the
// program says in one line what it needs and ends with a failure.
TEST(DisplayCheck, TheProgramWithoutADisplaySaysWhatItNeeds) {
    for (const char* env : {"env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
                            "env -u WAYLAND_DISPLAY DISPLAY=:97 QT_QPA_PLATFORM=xcb"}) {
        // XDG_DATA_HOME names a folder that does not exist, and 2>&1 folds standard error into the
        // captured output.
        const std::string command = std::string(env) + " XDG_DATA_HOME=/nonexistent '" VELLOMAR_PROGRAM "' 2>&1";
        FILE* out = popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string text;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), out)) text += buffer.data();
        // pclose returns the shell's wait status, which the macros below decode into a normal exit
        // with code 1.
        const int status = pclose(out);
        EXPECT_EQ(text, std::string(kNoDisplayText) + "\n") << env;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << env << ": " << status;
    }
}

}  // namespace
}  // namespace vm
