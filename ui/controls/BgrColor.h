#pragma once
// Colours are kept as 24-bit $BBGGRR values (options files, window layouts);
// this is the one place that turns them into Qt colours.
#include <QColor>
#include <cstdint>

namespace vm {

// Low byte red, then green, then blue; any flag byte above bit 23 is ignored.
QColor ColorFromBGR(std::uint32_t bbggrr);
std::uint32_t BGRFromColor(const QColor& color);

}  // namespace vm
