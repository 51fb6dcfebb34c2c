#pragma once
// What reading the options file or a project file found that it could not
// use, and the message that tells the user: each value by its section and
// key, with what the key accepts. Plain C++; the texts come translated from
// the window.
#include <array>
#include <string>
#include <vector>

#include "engine/Bridge.h"

namespace vm {

// What a key of the file accepts.
enum class OptionAccepted {
    Choice,           // a whole number from low to high
    WholeNumber,      // any whole number
    AtLeast,          // a whole number from low up
    Language,         // the number of a language the Language menu offers
    Rectangle,        // four whole numbers: left, top, right, bottom
    Adjustments,      // 40 whole numbers from low to high
    Contract,         // a level from low to 7, a strain and a declarer, X or XX
    LeadContract,     // the same, declared by East
    PatternFields,    // a pattern string of its 48 fields
    Range,            // a pattern field: a range within low to high
    TopHonours,       // a pattern field: "-" or cn
    Cards,            // rank letters, each once ("-" in a pattern field)
    CombinedPoints,   // a pattern field: "-", a or a-b
    PatternContract,  // a pattern field: "-" or a contract
    Missing,          // a key the section needs is not there
    MissingSection,   // the whole section is not there
};

struct OptionProblem {
    std::string section;
    std::string key;
    // The field of a pattern string that cannot be used; -1 for none.
    int patternField = -1;
    std::string value;
    OptionAccepted accepted = OptionAccepted::Choice;
    int low = 0;
    int high = 0;
    bool operator==(const OptionProblem&) const = default;
};

struct OptionsReport {
    // Not one section of the options is in the file: it is empty, or no
    // settings file of this program at all.
    bool holdsNoOptions = false;
    std::vector<OptionProblem> problems;
};

// The words of the message, in the user's language.
struct OptionsReportTexts {
    // %1 the file. The options file's values are replaced by the defaults,
    // a project's keep the settings they stand for as they were.
    std::string optionsHeader = "These values of the options file %1 cannot be used; the default is taken for each:";
    std::string projectHeader =
        "These values of the project file %1 cannot be used; each setting they stand for stays as it was:";
    // %1 the section, %2 the key, %3 the value, %4 what the key accepts.
    std::string badValue = "[%1] %2 = %3: accepted is %4";
    // %1 the section, %2 the key.
    std::string missingKey = "[%1] %2 is missing";
    // %1 the section.
    std::string missingSection = "[%1] is not in the file";
    // %1 the file.
    std::string noProject = "The file %1 holds no project of Vellomar; nothing was changed.";
    // What the keys accept; %1 and %2 the lowest and highest value.
    std::string choice = "a whole number from %1 to %2";
    std::string wholeNumber = "a whole number";
    std::string atLeast = "a whole number of at least %1";
    // %1 the numbers of the languages, as "0, 4, 5".
    std::string language = "one of %1, the languages the Language menu offers";
    std::string rectangle = "four whole numbers separated by commas (left, top, right, bottom)";
    std::string adjustments = "40 whole numbers from %1 to %2, separated by commas";
    std::string contract =
        "a contract such as 4SN: a level from %1 to 7, a strain C, D, H, S or N, a declarer N, E, S or W, "
        "then X or XX when doubled or redoubled";
    std::string leadContract =
        "a contract declared by East such as 4SE: a level from 1 to 7, a strain C, D, H, S or N, the declarer E, "
        "then X or XX when doubled or redoubled";
    std::string patternFields = "a pattern of 48 fields separated by commas";
    std::string range = "a range within %1 to %2, written a-b, a+ or a";
    std::string topHonours = "- or two digits cn: at least c of the n highest cards, c from 1 to n, n at most 5";
    std::string cards = "rank letters 2 to 9, T, J, Q, K and A, each once";
    std::string combinedPoints = "-, or a or a-b with a at most 20 and b not below a";
    std::string patternContract = "- or a contract such as 4SN";
    // The names of a pattern's fields, as the hand-condition editor shows
    // them; the suits' and pairs' fields add the suit names.
    std::string rule = "Must meet";
    std::string hcp = "HCP";
    std::string ltc = "LTC";
    std::string zar = "ZAR";
    std::string totalPoints = "TP";
    std::string kaplanRubens = "K-R";
    std::string keyCards = "Key Cards";
    std::string aces = "Aces";
    std::string kings = "Kings";
    std::string controls = "Controls";
    std::string trump = "Trump for distribution points";
    std::string length = "Length";
    std::string topHonors = "Top Honors";
    std::string alwaysDeal = "Always Deal";
    std::string neverDeal = "Never Deal";
    std::string allowances = "Balanced Allowances";
    std::string contractField = "Tech mode bid";
    std::string relativeLengths = "Relative Lengths";
    std::string combinedHCP = "Combined HCP";
};

// The message for what the report holds: a header naming the file, then a
// line per problem. Empty when there is nothing to tell.
std::string OptionsReportText(const OptionsReport& report, const std::string& fileName, bool project,
                              const OptionsReportTexts& texts, const BridgeTexts& bridge);

// The name of field i of a pattern string in the message.
std::string PatternFieldName(int field, const OptionsReportTexts& texts, const BridgeTexts& bridge);

}  // namespace vm
