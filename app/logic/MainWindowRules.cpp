#include "app/logic/MainWindowRules.h"

#include <algorithm>
#include <charconv>

namespace vm {

std::string CaptionText(std::string_view versionText, std::string_view project, std::string_view versionWord,
                        std::string_view projectWord) {
    std::string caption = "Vellomar - " + std::string(versionWord) + " " + std::string(versionText);
    if (!project.empty()) caption += "  -  " + std::string(projectWord) + ": " + std::string(project);
    return caption;
}

Rect FitWindowRect(const Rect& saved, int firstWidth, int firstHeight, int minWidth, int minHeight,
                   const Rect& available, const FrameMargins& frame) {
    const int roomWidth = available.right - available.left - frame.left - frame.right;
    const int roomHeight = available.bottom - available.top - frame.top - frame.bottom;
    const int width = std::max(std::min(std::max(saved.right - saved.left, firstWidth), roomWidth), minWidth);
    const int height = std::max(std::min(std::max(saved.bottom - saved.top, firstHeight), roomHeight), minHeight);
    // The frame's right and bottom edges inside the area first, then its left
    // and top: a window larger than the area keeps its title bar reachable.
    const int left = std::max(std::min(saved.left, available.right - frame.right - width), available.left + frame.left);
    const int top = std::max(std::min(saved.top, available.bottom - frame.bottom - height), available.top + frame.top);
    return Rect{left, top, left + width, top + height};
}

int DealNumberFromText(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 1;
    return value < 1 ? 1 : value;
}

std::string HelpMissingText(const std::string& helpFile, bool exists) {
    if (!exists) return "The user guide " + helpFile + " was not found.";
    return "The user guide " + helpFile + " could not be opened: no program to show it was found.";
}

}  // namespace vm
