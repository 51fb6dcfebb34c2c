#include "app/logic/DisplayCheck.h"

namespace vm {

bool DisplayNamed(const std::function<std::string(const char* name)>& variable) {
    std::string platform = variable("QT_QPA_PLATFORM");
    // "xcb;wayland" lists platforms to try in turn: the first decides here.
    platform = platform.substr(0, platform.find(';'));
    const bool x = !variable("DISPLAY").empty();
    const bool wayland = !variable("WAYLAND_DISPLAY").empty();
    if (platform.empty()) return x || wayland;
    if (platform == "xcb") return x;
    if (platform.rfind("wayland", 0) == 0) return wayland;
    return true;
}

}  // namespace vm
