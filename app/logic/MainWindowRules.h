#pragma once
// The main window's small computations, kept apart from the widgets.
#include <string>
#include <string_view>

#include "engine/MyIniFile.h"

namespace vm {

// What the window system puts around a window's client area, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The client rectangle the main window opens at: the saved one, at least
// firstWidth x firstHeight, made smaller where the available area (the
// screen less its panels) cannot hold it with its frame, but never below the
// minimum, and moved so that the frame lies inside the area.
Rect FitWindowRect(const Rect& saved, int firstWidth, int firstHeight, int minWidth, int minHeight,
                   const Rect& available, const FrameMargins& frame);

// "Vellomar - Version 4.07", and "  -  Project: name" after it when a
// project is open.
std::string CaptionText(std::string_view versionText, std::string_view project, std::string_view versionWord,
                        std::string_view projectWord);

// The number of deals typed: 1 when the text is no whole number, at least 1.
int DealNumberFromText(std::string_view text);

// What the user reads when the help file cannot be shown.
std::string HelpMissingText(const std::string& helpFile, bool exists);

}  // namespace vm
