#pragma once
// A window program started where no window can be shown (a shell without a
// display, a script) must say so plainly, in one line, instead of Qt's advice
// to reinstall it.
#include <functional>
#include <string>

namespace vm {

// The line the program prints when it cannot show its window.
inline constexpr const char* kNoDisplayText =
    "Vellomar needs a display: start it in a desktop session (DISPLAY or WAYLAND_DISPLAY set), "
    "or set QT_QPA_PLATFORM=offscreen for scripts.";

// True when the environment (read through `variable`, empty for a variable
// that is not set) names a display for the platform Qt would use. A platform
// chosen with QT_QPA_PLATFORM that needs no display (offscreen, vnc, ...)
// always has one.
bool DisplayNamed(const std::function<std::string(const char* name)>& variable);

}  // namespace vm
