#pragma once
// The one rule by which the program places every window it opens (the main
// window, the dialogs, the guide, message boxes): inside the available area
// of its screen (the screen less its panels), frame included. A window keeps
// the place and size it asks for where they fit; otherwise it is moved in,
// and made smaller only down to its minimum size.
#include <QRect>

#include "engine/MyIniFile.h"

class QWidget;

namespace vm {

class WindowPlacement {
public:
    // Places the window at `wanted` (its client area in global coordinates)
    // on the screen that holds the middle of `wanted`, else the one that
    // holds any of it, else its parent's screen, else the primary screen.
    // Until the window manager has framed the window, a title bar is
    // assumed; once the real frame is known the window is fitted again when
    // that frame sticks out of the area.
    static void Place(QWidget& window, const QRect& wanted);
    // The window where it stands now (put there by Qt or by the program).
    static void Keep(QWidget& window);
    // A window rectangle kept in the options: where the window opens, else
    // where it stands now when the options hold no usable rectangle.
    static void PlaceAt(QWidget& window, const Rect& kept);

    static QRect ToQRect(const Rect& r);
    static Rect FromQRect(const QRect& r);
};

}  // namespace vm
