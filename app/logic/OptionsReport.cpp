/*
 * Turns an OptionsReport into the text the user reads. OptionsReportText picks the header for an
 * options or project file and adds one line per problem; lineOf words each problem by its kind,
 * acceptedText states what the key accepts, and PatternFieldName names a field of a pattern
 * string. Every word comes from OptionsReportTexts and BridgeTexts, so a translation only replaces
 * those, and fill puts the values into their %1 to %9 marks.
 */
#include "app/logic/OptionsReport.h"

#include <algorithm>

#include "app/logic/LanguageTable.h"
#include "engine/Patterns.h"
#include "engine/TextUtils.h"

namespace vm {

namespace {

// "%1" ... "%9" of a text replaced in one pass, so that a value that holds
// such a mark is kept as it is; a translation may put them in any order.
std::string fill(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // n is the mark's digit less one. A '%' in last place, or one followed by a character
        // below '1', gives an index at or past values.size() (a negative difference wraps to a
        // huge size_t), and the '%' is copied as plain text. Example: fill("[%1] %2", {"Options",
        // "Deals"}) gives "[Options] Deals", while "%3" with two values stays "%3".
        const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && n < values.size()) {
            out += values[n];
            // Skips the digit so it is not copied after the value.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The numbers of the languages the menu offers, from the lowest: "0, 4, 5".
std::string LanguageNumbers() {
    std::vector<int> numbers;
    for (const MenuLanguage& language : kMenuLanguages) numbers.push_back(language.index);
    // Sorted so the message lists the numbers from the lowest, whatever order kMenuLanguages holds
    // them in.
    std::sort(numbers.begin(), numbers.end());
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
    return text;
}

std::string acceptedText(const OptionProblem& p, const OptionsReportTexts& t) {
    const std::string low = std::to_string(p.low), high = std::to_string(p.high);
    switch (p.accepted) {
        case OptionAccepted::Choice: return fill(t.choice, {low, high});
        case OptionAccepted::WholeNumber: return t.wholeNumber;
        case OptionAccepted::AtLeast: return fill(t.atLeast, {low});
        case OptionAccepted::Language: return fill(t.language, {LanguageNumbers()});
        case OptionAccepted::Rectangle: return t.rectangle;
        case OptionAccepted::Adjustments: return fill(t.adjustments, {low, high});
        case OptionAccepted::Contract: return fill(t.contract, {low});
        case OptionAccepted::LeadContract: return t.leadContract;
        case OptionAccepted::PatternFields: return t.patternFields;
        case OptionAccepted::Range: return fill(t.range, {low, high});
        case OptionAccepted::TopHonours: return t.topHonours;
        case OptionAccepted::Cards: return t.cards;
        case OptionAccepted::CombinedPoints: return t.combinedPoints;
        case OptionAccepted::PatternContract: return t.patternContract;
        // Missing keys and sections have no value to judge; lineOf words them before it would call
        // this, so this empty result never reaches their lines.
        case OptionAccepted::Missing:
        case OptionAccepted::MissingSection: break;
    }
    return {};
}

std::string lineOf(const OptionProblem& p, const OptionsReportTexts& t, const BridgeTexts& bridge) {
    if (p.accepted == OptionAccepted::MissingSection) return fill(t.missingSection, {p.section});
    if (p.accepted == OptionAccepted::Missing) return fill(t.missingKey, {p.section, p.key});
    std::string key = p.key;
    // A problem inside a pattern string names the field after the key, as "3 (HCP)" for the HCP
    // field of the third pattern.
    if (p.patternField >= 0) key += " (" + PatternFieldName(p.patternField, t, bridge) + ")";
    return fill(t.badValue, {p.section, key, p.value, acceptedText(p, t)});
}

}  // namespace

std::string PatternFieldName(int field, const OptionsReportTexts& t, const BridgeTexts& bridge) {
    const auto suit = [&](int first) {
        // (field - first) & 3 is the suit's place within its group of four fields, used as the
        // index into suitNames.
        return bridge.suitNames[static_cast<std::size_t>((field - first) & 3)];
    };
    const auto pair = [&](int first) {
        // kSuitPairs gives the two suits of each of the six pair fields, joined as "name-name".
        const auto& suits = kSuitPairs[static_cast<std::size_t>(field - first)];
        return bridge.suitNames[static_cast<std::size_t>(suits[0])] + "-" +
               bridge.suitNames[static_cast<std::size_t>(suits[1])];
    };
    switch (field) {
        case pf::Rule: return t.rule;
        case pf::HCP: return t.hcp;
        case pf::LTC: return t.ltc;
        case pf::Zar: return t.zar;
        case pf::TotalPoints: return t.totalPoints;
        case pf::KnR: return t.kaplanRubens;
        case pf::KeyCards: return t.keyCards;
        case pf::Aces: return t.aces;
        case pf::Kings: return t.kings;
        case pf::Controls: return t.controls;
        case pf::DistTrump: return t.trump;
        case pf::Allowances: return t.allowances;
        case pf::Contract: return t.contractField;
        default: break;
    }
    if (field >= pf::Lengths && field < pf::Lengths + 4) return t.length + " " + suit(pf::Lengths);
    if (field >= pf::TopHonours && field < pf::TopHonours + 4) return t.topHonors + " " + suit(pf::TopHonours);
    if (field >= pf::Always && field < pf::Always + 4) return t.alwaysDeal + " " + suit(pf::Always);
    if (field >= pf::Never && field < pf::Never + 4) return t.neverDeal + " " + suit(pf::Never);
    if (field >= pf::Relative && field < pf::Relative + 6) return t.relativeLengths + " " + pair(pf::Relative);
    if (field >= pf::Combined && field < pf::Combined + 6) return t.combinedHCP + " " + pair(pf::Combined);
    // A field outside every named group is shown by its 1-based number.
    return std::to_string(field + 1);
}

std::string OptionsReportText(const OptionsReport& report, const std::string& fileName, bool project,
                              const OptionsReportTexts& texts, const BridgeTexts& bridge) {
    // A project file with no known section is reported as no project even when no problems are
    // listed. An options file in that state gives only its problem lines, if it has any.
    if (project && report.holdsNoOptions) return fill(texts.noProject, {fileName});
    if (report.problems.empty()) return {};
    std::string text = fill(project ? texts.projectHeader : texts.optionsHeader, {fileName});
    // Each problem goes on its own line under the header, in the order the reader found them.
    for (const OptionProblem& p : report.problems) text += "\n" + lineOf(p, texts, bridge);
    return text;
}

}  // namespace vm
