#pragma once
// The pattern library "Library.INI": named hand definitions, each a section
// whose keys "1".."n" hold the definition's pattern strings in order. Every
// reader and writer of the file goes through here, so that a saved definition
// holds exactly the strings written, byte for byte.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Diagnostic.h"
#include "engine/MyIniFile.h"

namespace vm {

// The definition name the options file keeps for a hand without a valid
// definition: a hand of that name is given the default pattern when the
// options are read.
inline constexpr std::string_view kNoDefinitionName = "xx";

// The name a typed name is kept under: the settings file cannot keep blanks
// at either end of a section name.
std::string LibraryName(std::string_view typed);

// Why the name cannot name a definition (empty, only blanks, a line break,
// or the name of no definition, under which a hand would lose its patterns
// at the next start); nothing when it can.
std::optional<Diagnostic> LibraryNameProblem(std::string_view name);

// The definitions' names, sorted without regard to ASCII case.
std::vector<std::string> LibraryNames(const tMyINIFile& library);

struct LibraryDefinition {
    std::vector<std::string> patternStrings;
    // Why the definition cannot be used (missing, empty, a string that is no
    // pattern); the strings are then empty.
    std::optional<std::string> problem;
};

// The definition's pattern strings, at most the editor's 50: a longer section
// (only a file changed by other means holds one) gives its first 50.
LibraryDefinition ReadDefinition(const tMyINIFile& library, std::string_view name);

// Replaces the definition of that name (or adds it) and writes the file at
// once. On failure the message to show comes back and neither the file nor
// the library in memory has changed.
std::optional<std::string> SaveDefinition(tMyINIFile& library, std::string_view name,
                                          const std::vector<std::string>& patternStrings);

// Removes the definition and writes the file at once; a name that is not in
// the library changes nothing. On failure the message to show comes back and
// nothing has changed.
std::optional<std::string> DeleteDefinition(tMyINIFile& library, std::string_view name);

}  // namespace vm
