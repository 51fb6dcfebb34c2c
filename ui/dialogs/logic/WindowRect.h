#pragma once
// Where a window opens on the screen, worked out without the widgets.
#include "engine/MyIniFile.h"

namespace vm {

// What the window system puts around a window's client area, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The client rectangle a window opens at: the one it asks for (a kept
// place, or where the program put it) wherever that lies inside the
// available area (the screen less its panels) with the frame around it.
// Otherwise it is made no larger than the area, though never smaller than
// the window's minimum, and moved as little as brings the frame inside: its
// title bar last of all, so that the window can always be taken and moved.
Rect FitWindowRect(const Rect& wanted, int minWidth, int minHeight, const Rect& available, const FrameMargins& frame);

}  // namespace vm
