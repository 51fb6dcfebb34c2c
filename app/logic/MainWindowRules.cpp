/*
 * Builds the main window's caption, turns the typed number of deals into a count of at least 1,
 * and words the message shown when the user guide is missing; each is a free function with no
 * shared state.
 */
#include "app/logic/MainWindowRules.h"

#include <charconv>

namespace vm {

std::string CaptionText(std::string_view versionText, std::string_view project, std::string_view versionWord,
                        std::string_view projectWord) {
    std::string caption = "Vellomar - " + std::string(versionWord) + " " + std::string(versionText);
    // With no project open, the caption ends after the version text.
    if (!project.empty()) caption += "  -  " + std::string(projectWord) + ": " + std::string(project);
    return caption;
}

int DealNumberFromText(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Any failure gives 1: "12" gives 12, while "12a", "" and a number too large for int give 1;
    // "0" and "-3" parse but are raised to 1 below.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 1;
    return value < 1 ? 1 : value;
}

std::string HelpMissingText(const std::string& helpFile) { return "The user guide " + helpFile + " was not found."; }

}  // namespace vm
