#include "ui/dialogs/logic/WindowRect.h"

#include <algorithm>

namespace vm {

Rect FitWindowRect(const Rect& wanted, int minWidth, int minHeight, const Rect& available, const FrameMargins& frame) {
    const int roomWidth = available.right - available.left - frame.left - frame.right;
    const int roomHeight = available.bottom - available.top - frame.top - frame.bottom;
    const int width = std::max(std::min(wanted.right - wanted.left, roomWidth), minWidth);
    const int height = std::max(std::min(wanted.bottom - wanted.top, roomHeight), minHeight);
    // The frame's right and bottom edges inside the area first, then its left
    // and top: a window larger than the area keeps its title bar reachable.
    const int left =
        std::max(std::min(wanted.left, available.right - frame.right - width), available.left + frame.left);
    const int top = std::max(std::min(wanted.top, available.bottom - frame.bottom - height), available.top + frame.top);
    return Rect{left, top, left + width, top + height};
}

}  // namespace vm
