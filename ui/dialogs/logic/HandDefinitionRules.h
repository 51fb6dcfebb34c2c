#pragma once
// Rules of the hand-condition editor that need no window: the texts that tell
// whether a hand's conditions changed, the name a definition carries while
// it is edited, and North's invitational contracts.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Diagnostic.h"
#include "engine/MyIniFile.h"
#include "engine/Patterns.h"

namespace vm {

// The name a hand with only the default pattern shows (sb_totran).
inline constexpr std::string_view kTotallyRandom = "Totally Random";
// The name of a definition that is the default and no library entry.
inline constexpr std::string_view kDefaultDefinition = "Default";

// The four typed suits, clubs first, each followed by "/".
std::string AllSuitCards(const std::array<std::string, 4>& useCardsText);
// The pattern strings, one per line.
std::string PatternText(const std::vector<std::string>& patternStrings);
// What the editor compares to tell whether a hand's conditions changed: the
// pattern text in pattern mode, the typed suits in Use Cards mode.
std::string ConditionsText(const HandConditions& hand);

// Field 0 of some pattern string is "0".
bool HasIncludedPattern(const std::vector<std::string>& patternStrings);

// North's Included patterns either all name an invitational contract or none
// does, and every such contract is declared by North or South.
struct InviteContractsResult {
    bool ok = true;
    int NorthPatternCount = 0;
    bool NorthHasContracts = false;
};
InviteContractsResult CheckInviteContracts(const HandConditions& north, Diagnostics& messages);

// The hand's strings are those the library keeps under the name ("Default"
// always counts as the same). Without a library only "Default" is the same.
bool SamePattern(std::string_view name, const std::vector<std::string>& patternStrings, const tMyINIFile* library);

// The definition name after a pattern is shown, after the shown pattern is
// stored (keptText: the pattern text the name belongs to), and after the
// editor leaves a pattern.
std::string NameAfterFill(std::string name, const std::vector<std::string>& patternStrings, int currentPattern);
std::string NameAfterSave(std::string name, const std::vector<std::string>& patternStrings, std::string_view keptText);
std::string NameAfterExit(std::string name, const std::vector<std::string>& patternStrings, const tMyINIFile* library);

}  // namespace vm
