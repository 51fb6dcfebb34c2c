/*
 * Checks FitWindowRect against a table of wanted window places, screen areas and frame margins. A
 * window that fits stays put; one that does not is moved and, where needed, shrunk or grown to its
 * minimum so that it and its frame lie inside the available area. The PrintTo overload lets
 * failures show rectangles as left,top,right,bottom.
 */
#include "ui/dialogs/logic/WindowRect.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vm {

// GoogleTest finds this in Rect's namespace and prints a failing rectangle as its four edges
// rather than as raw bytes.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

namespace {

TEST(FitWindowRect, KeptWhereItFitsElseInsideTheAvailableAreaWithItsFrame) {
    const FrameMargins titleBar{0, 20, 0, 0};
    const Rect desk{0, 0, 1920, 1040};
    const Rect laptop{0, 0, 1366, 728};
    const Rect laptopPanelOnTop{0, 40, 1366, 768};
    // The hand editor's kept place at its minimum width, 857 pixels.
    const Rect editor{557, 58, 557 + 857, 58 + 578};
    // One row of the table; most windows share the 760 by 600 minimum, so only cases with their
    // own minimum fill the last two fields.
    struct Case {
        const char* what;
        Rect wanted;
        Rect available;
        FrameMargins frame;
        Rect expected;
        int minWidth = 760;
        int minHeight = 600;
    };
    // Traced: "left off the screen" is 805 wide and 754 high; moving its left edge to 0 gives
    // 0..805, and its bottom 1054 lies 14 below the area's 1040, so it rises to 286..1040. "beyond
    // the right edge" ends at 1414, 48 past 1366, so it moves to 509..1366.
    const Case cases[] = {
        {"fits: kept", {557, 58, 1362, 812}, desk, titleBar, {557, 58, 1362, 812}},
        {"a smaller window kept as small", {100, 80, 1000, 730}, desk, titleBar, {100, 80, 1000, 730}},
        {"too low on a laptop", {557, 58, 1362, 812}, laptop, titleBar, {557, 20, 1362, 728}},
        {"panel on top", {557, 58, 1362, 812}, laptopPanelOnTop, titleBar, {557, 60, 1362, 768}},
        {"frame not yet known", {557, 58, 1362, 812}, laptop, {}, {557, 0, 1362, 728}},
        {"beyond the right edge: moved left", editor, laptop, titleBar, {509, 58, 1366, 636}, 857, 500},
        {"a larger window moved up into the area", {100, 100, 1400, 1050}, desk, titleBar, {100, 90, 1400, 1040}},
        {"larger than the area", {100, 100, 1400, 1050}, laptop, titleBar, {66, 20, 1366, 728}},
        {"left off the screen", {-300, 300, 505, 1054}, desk, titleBar, {0, 286, 805, 1040}},
        {"frame on every side", {0, 0, 400, 300}, laptop, {4, 24, 4, 4}, {4, 24, 404, 324}, 300, 200},
        {"below the minimum: raised to it", {200, 100, 300, 150}, desk, titleBar, {200, 100, 960, 700}},
        // Frames as a window manager draws them: thin borders, a resize
        // edge below, a title bar that a large title font makes tall.
        {"borders and a resize edge", {557, 58, 1362, 812}, laptop, {1, 20, 1, 5}, {557, 20, 1362, 723}},
        {"larger than the area, borders all round", {-100, -50, 1900, 1150}, laptop, {1, 20, 1, 5},
         {1, 20, 1365, 723}},
        {"a tall title bar", {557, 24, 1362, 728}, laptop, {1, 42, 1, 5}, {557, 42, 1362, 723}},
        {"area smaller than the minimum: title bar in reach", {557, 58, 1362, 812}, {0, 0, 700, 500}, titleBar,
         {0, 20, 760, 620}},
    };
    // The case name is streamed into each failure so that a broken row can be told apart from the
    // others.
    for (const Case& c : cases)
        EXPECT_EQ(FitWindowRect(c.wanted, c.minWidth, c.minHeight, c.available, c.frame), c.expected) << c.what;
}

}  // namespace
}  // namespace vm
