#pragma once
// The main window's small computations, kept apart from the widgets.
#include <string>
#include <string_view>

namespace vm {

// "Vellomar - Version 4.07", and "  -  Project: name" after it when a
// project is open.
std::string CaptionText(std::string_view versionText, std::string_view project, std::string_view versionWord,
                        std::string_view projectWord);

// The number of deals typed: 1 when the text is no whole number, at least 1.
int DealNumberFromText(std::string_view text);

// What the user reads when the user guide is missing.
std::string HelpMissingText(const std::string& helpFile);

}  // namespace vm
