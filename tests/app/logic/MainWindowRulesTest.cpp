#include "app/logic/MainWindowRules.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(CaptionText, WithoutAndWithProject) {
    EXPECT_EQ(CaptionText("4.07", "", "Version", "Project"), "Vellomar - Version 4.07");
    EXPECT_EQ(CaptionText("4.07", "P1", "Version", "Project"), "Vellomar - Version 4.07  -  Project: P1");
    EXPECT_EQ(CaptionText("4.07", "P1", "Versie", "Project"), "Vellomar - Versie 4.07  -  Project: P1");
}

TEST(FitWindowRect, TheFirstSizeOrTheAvailableAreaWithTheFrameInside) {
    // The options' first rectangle, and a title bar of 20 pixels.
    const Rect first{557, 58, 1362, 696};
    const FrameMargins titleBar{0, 20, 0, 0};
    const Rect desk{0, 0, 1920, 1040};
    const Rect laptop{0, 0, 1366, 728};
    const Rect laptopPanelOnTop{0, 40, 1366, 768};
    struct Case {
        const char* what;
        Rect saved;
        Rect available;
        FrameMargins frame;
        Rect expected;
    };
    const Case cases[] = {
        {"first start on a large screen", first, desk, titleBar, {557, 58, 1362, 812}},
        {"first start on a laptop", first, laptop, titleBar, {557, 20, 1362, 728}},
        {"first start on a laptop, panel on top", first, laptopPanelOnTop, titleBar, {557, 60, 1362, 768}},
        {"first start, frame not yet known", first, laptop, {}, {557, 0, 1362, 728}},
        {"a larger window kept", {100, 60, 1400, 1010}, desk, titleBar, {100, 60, 1400, 1010}},
        {"a larger window moved up into the area", {100, 100, 1400, 1050}, desk, titleBar, {100, 90, 1400, 1040}},
        {"a larger window on a laptop", {100, 100, 1400, 1050}, laptop, titleBar, {66, 20, 1366, 728}},
        {"left off the screen", {-300, 300, 505, 1054}, desk, titleBar, {0, 286, 805, 1040}},
        {"smaller than the minimum area", first, {0, 0, 700, 500}, titleBar, {0, 20, 760, 620}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitWindowRect(c.saved, 805, 754, 760, 600, c.available, c.frame), c.expected) << c.what;
}

TEST(DealNumberFromText, AtLeastOneAndOneForNoNumber) {
    const std::pair<const char*, int> cases[] = {
        {"25", 25}, {"1", 1}, {"0", 1}, {"", 1}, {"abc", 1}, {"12x", 1}, {"-5", 1}, {" 7", 1},
        {"999999999", 999999999}, {"99999999999", 1}};
    for (const auto& [text, deals] : cases) EXPECT_EQ(DealNumberFromText(text), deals) << text;
}

TEST(HelpMissingText, NamesTheFile) {
    EXPECT_NE(HelpMissingText("/d/Vellomar4.chm", false).find("/d/Vellomar4.chm"), std::string::npos);
    EXPECT_NE(HelpMissingText("/d/Vellomar4.chm", true), HelpMissingText("/d/Vellomar4.chm", false));
}

}  // namespace
}  // namespace vm
