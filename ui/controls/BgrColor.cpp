/*
 * Splits a 24-bit value with red in the low byte into a QColor and packs one back; 0x0080FF gives
 * red 255, green 128, blue 0.
 */
#include "ui/controls/BgrColor.h"

namespace vm {

QColor ColorFromBGR(std::uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFFu), static_cast<int>((bbggrr >> 8) & 0xFFu),
                  static_cast<int>((bbggrr >> 16) & 0xFFu));
}

std::uint32_t BGRFromColor(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

}  // namespace vm
