/*
 * Checks three text helpers of the main window. The first is the caption, whose project part
 * appears only for a non-empty project name and whose version word is passed in translated. The
 * others are the deal count read from the deal box and the message naming a missing help file.
 */
#include "app/logic/MainWindowRules.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(CaptionText, WithoutAndWithProject) {
    EXPECT_EQ(CaptionText("4.07", "", "Version", "Project"), "Vellomar - Version 4.07");
    EXPECT_EQ(CaptionText("4.07", "P1", "Version", "Project"), "Vellomar - Version 4.07  -  Project: P1");
    EXPECT_EQ(CaptionText("4.07", "P1", "Versie", "Project"), "Vellomar - Versie 4.07  -  Project: P1");
}

TEST(DealNumberFromText, AtLeastOneAndOneForNoNumber) {
    // Only digits forming a whole number of at least 1 that fits an int are taken. Zero, empty
    // text, letters, trailing text, a sign, a leading space and 99999999999 all give 1.
    const std::pair<const char*, int> cases[] = {
        {"25", 25}, {"1", 1}, {"0", 1}, {"", 1}, {"abc", 1}, {"12x", 1}, {"-5", 1}, {" 7", 1},
        {"999999999", 999999999}, {"99999999999", 1}};
    for (const auto& [text, deals] : cases) EXPECT_EQ(DealNumberFromText(text), deals) << text;
}

TEST(HelpMissingText, NamesTheFile) {
    EXPECT_NE(HelpMissingText("qrc:/guide/user-guide.html").find("qrc:/guide/user-guide.html"), std::string::npos);
}

}  // namespace
}  // namespace vm
