/*
 * Checks the conversion both ways between a colour held as an integer with red in its low byte and
 * a QColor.
 */
#include "ui/controls/BgrColor.h"

#include <gtest/gtest.h>

namespace vm {

TEST(BgrColor, LowByteIsRed) {
    struct Case { std::uint32_t bgr; int r, g, b; };
    for (const Case& c : {Case{0x221CA9, 0xA9, 0x1C, 0x22}, Case{0xFF0000, 0, 0, 0xFF}, Case{0x00FFFF, 0xFF, 0xFF, 0},
                          Case{0x02646464, 0x64, 0x64, 0x64}}) {
        const QColor q = ColorFromBGR(c.bgr);
        EXPECT_EQ(q.red(), c.r);
        EXPECT_EQ(q.green(), c.g);
        EXPECT_EQ(q.blue(), c.b);
        // A fourth byte, such as the 0x02 of the last case, is lost on the way back, so only the
        // low 24 bits are compared.
        EXPECT_EQ(BGRFromColor(q), c.bgr & 0xFFFFFFu);
    }
}

}  // namespace vm
