/*
 * Window-free rules of the hand-condition editor. Pattern strings are comma-separated, and only
 * field 0 is read here, tested against "0" and "1". ConditionsText picks the text whose change
 * marks an edit, and the NameAfter functions carry a definition name across editor steps using two
 * fixed names. CheckInviteContracts checks North's patterns and appends one diagnostic for each
 * rule that fails.
 */
#include "ui/dialogs/logic/HandDefinitionRules.h"

namespace vm {

std::string AllSuitCards(const std::array<std::string, 4>& useCardsText) {
    std::string text;
    // {"AK", "Q", "", "J"} gives "AK/Q//J/", so an empty suit still keeps its place.
    for (const std::string& suit : useCardsText) text += suit + "/";
    return text;
}

std::string PatternText(const std::vector<std::string>& patternStrings) {
    std::string text;
    // Every line ends with a newline, the last included.
    for (const std::string& s : patternStrings) text += s + "\n";
    return text;
}

std::string ConditionsText(const HandConditions& hand) {
    return hand.UsesPatterns ? PatternText(hand.PatternStrings) : AllSuitCards(hand.UseCardsText);
}

bool HasIncludedPattern(const std::vector<std::string>& patternStrings) {
    for (const std::string& s : patternStrings)
        if (std::string_view(s).substr(0, s.find(',')) == "0") return true;
    return false;
}

InviteContractsResult CheckInviteContracts(const HandConditions& north, Diagnostics& messages) {
    InviteContractsResult result;
    int withContract = 0;
    bool wrongDeclarer = false;
    for (std::size_t i = 0; i < north.PatternStrings.size(); ++i) {
        const std::string& s = north.PatternStrings[i];
        // Patterns whose field 0 is "1" are skipped; every other one counts toward
        // NorthPatternCount.
        if (std::string_view(s).substr(0, s.find(',')) == "1") continue;
        ++result.NorthPatternCount;
        const PatternContractResult contract = PatternContract(north, static_cast<int>(i));
        // Only patterns past this test count as having a contract and have their declarer checked.
        if (contract.code == 2) continue;
        ++withContract;
        if (contract.hasDeclarer && (contract.declarer == East || contract.declarer == West)) wrongDeclarer = true;
    }
    result.NorthHasContracts = withContract > 0;
    // With 3 counted patterns, 0 or 3 with contracts pass, and 2 fails; both messages may be
    // added.
    result.ok = withContract == 0 || withContract == result.NorthPatternCount;
    if (!result.ok)
        messages.push_back(Diagnostic{"sb_patternerror", {},
            "If one pattern defines an invitational contract, all patterns for that hand must."});
    if (wrongDeclarer) {
        messages.push_back(Diagnostic{"sb_notnsdec", {}, "Declarer must be North or South"});
        result.ok = false;
    }
    return result;
}

bool SamePattern(std::string_view name, const std::vector<std::string>& patternStrings, const tMyINIFile* library) {
    // "Default" matches any strings; otherwise the library's list under the name must equal them
    // element by element, in order.
    if (name == kDefaultDefinition) return true;
    if (library == nullptr) return false;
    return library->ReadList(name) == patternStrings;
}

std::string NameAfterFill(std::string name, const std::vector<std::string>& patternStrings, int currentPattern) {
    // "Default" is dropped only while pattern 0 is shown; a hand holding only the default pattern
    // then becomes Totally Random whatever its name.
    if (currentPattern == 0 && name == kDefaultDefinition) name.clear();
    if (HasOnlyDefaultPattern(patternStrings)) name = kTotallyRandom;
    return name;
}

std::string NameAfterSave(std::string name, const std::vector<std::string>& patternStrings, std::string_view keptText) {
    if (HasOnlyDefaultPattern(patternStrings)) return std::string(kTotallyRandom);
    // The name survives only if it is not Totally Random and the pattern text still equals
    // keptText; any edit to the patterns blanks it.
    if (name == kTotallyRandom || PatternText(patternStrings) != keptText) name.clear();
    return name;
}

std::string NameAfterExit(std::string name, const std::vector<std::string>& patternStrings, const tMyINIFile* library) {
    // Falls back to Default only for a default-only hand whose name does not match the library; a
    // name of "Default" already matches and stays.
    if (HasOnlyDefaultPattern(patternStrings) && !SamePattern(name, patternStrings, library))
        name = kDefaultDefinition;
    return name;
}

}  // namespace vm
