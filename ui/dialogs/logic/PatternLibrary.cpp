/*
 * Reads, checks, saves and deletes the named pattern definitions held in a tMyINIFile library.
 * LibraryName trims the blanks off a typed name, and LibraryNameProblem decides whether a name may
 * be saved. SaveDefinition and DeleteDefinition make their edits on a copy of the library and pass
 * it to Commit. ReadDefinition parses every stored string before it returns any of them, so a
 * caller gets either all the strings or a problem, never both.
 */
#include "ui/dialogs/logic/PatternLibrary.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/Patterns.h"
#include "engine/TextUtils.h"

namespace vm {
namespace {

// Each byte is lowered with std::tolower before it is compared, so "apple" sorts before "Banana",
// because 'a' is less than 'b' once both are lowered.
bool LessNoCase(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
}

// Changes are made on a copy and written from it; only a written copy
// replaces the library, so a failure leaves memory and file as they were.
std::optional<std::string> Commit(tMyINIFile& library, tMyINIFile& changed) {
    try {
        changed.UpdateFile();
    } catch (const std::exception& e) {
        // The exception's text becomes the returned message; std::nullopt from this function means
        // the write succeeded.
        return std::string(e.what());
    }
    library = std::move(changed);
    return std::nullopt;
}

}  // namespace

// Only blanks at either end are removed and inner blanks stay, so "  My Hand " is kept as "My
// Hand".
std::string LibraryName(std::string_view typed) { return std::string(TrimBlanks(typed)); }

std::optional<Diagnostic> LibraryNameProblem(std::string_view name) {
    const std::string_view kept = TrimBlanks(name);
    // The check runs after trimming, so a name made only of blanks is reported as empty.
    if (kept.empty()) return Diagnostic{{}, {}, "A hand pattern needs a name."};
    // Only CR and LF are looked for here.
    if (kept.find_first_of("\r\n") != std::string_view::npos)
        return Diagnostic{{}, {}, "The name \"" + std::string(kept) + "\" cannot be used: a name must be on one line."};
    // This comparison also runs after trimming, so " xx " is refused as well.
    if (kept == kNoDefinitionName)
        return MakeDiagnostic("sb_nodefinitionname",
                              "The name \"%s\" cannot be used: it stands for a hand without a definition, and a hand of "
                              "that name would lose its patterns at the next start.",
                              {std::string(kept)});
    return std::nullopt;
}

std::vector<std::string> LibraryNames(const tMyINIFile& library) {
    std::vector<std::string> names = library.ReadSections();
    // stable_sort keeps names that differ only in case in the order ReadSections returned them.
    std::stable_sort(names.begin(), names.end(), LessNoCase);
    return names;
}

LibraryDefinition ReadDefinition(const tMyINIFile& library, std::string_view name) {
    LibraryDefinition result;
    // shown is used only in the messages; the lookup below uses name exactly as it was passed.
    const std::string shown = LibraryName(name);
    std::vector<std::string> strings = library.ReadList(name);
    // This message covers both cases it names: the section is absent, or it holds no strings.
    if (strings.empty()) {
        result.problem = "The hand pattern \"" + shown + "\" is not in the pattern library or holds no patterns.";
        return result;
    }
    // Strings beyond kMaxPatterns are dropped before the check, so a bad string past the limit
    // does not stop the reading.
    if (strings.size() > static_cast<std::size_t>(kMaxPatterns)) strings.resize(kMaxPatterns);
    // A file changed by other means may hold anything; a string the dealer
    // cannot parse would otherwise reach the hand unnoticed.
    for (std::size_t i = 0; i < strings.size(); ++i) {
        tDealRecord record;
        Diagnostics ignored;
        // Parse messages are thrown away; only the 1-based position of the first string that fails
        // is reported, so a bad third string gives "its pattern 3".
        if (!ParsePatternString(strings[i], shown, static_cast<int>(i) + 1, record, ignored)) {
            result.problem = "The hand pattern \"" + shown + "\" cannot be read: its pattern " +
                             std::to_string(i + 1) + " is not a hand pattern.";
            return result;
        }
    }
    // The strings are set only when all of them parsed, so the strings and problem are never both
    // filled.
    result.patternStrings = std::move(strings);
    return result;
}

std::optional<std::string> SaveDefinition(tMyINIFile& library, std::string_view name,
                                          const std::vector<std::string>& patternStrings) {
    // LibraryNameProblem trims the name itself; only the Diagnostic's text reaches the caller.
    if (const auto problem = LibraryNameProblem(name)) return problem->text;
    // Reading stops at the first missing or empty key, so an empty string
    // would silently cut the definition short when it is read back.
    if (patternStrings.empty() ||
        std::any_of(patternStrings.begin(), patternStrings.end(), [](const std::string& s) { return s.empty(); }))
        return "The hand pattern \"" + LibraryName(name) + "\" was not saved: it holds an empty pattern.";
    // Every edit goes to the copy, so if EraseSection or WriteList throws, library is unchanged
    // and nothing is written.
    tMyINIFile changed = library;
    try {
        // Erasing first turns the save into a replace: saving 5 strings over a definition of 8
        // leaves no stale keys 6..8 behind.
        changed.EraseSection(name);
        changed.WriteList(name, patternStrings);
    } catch (const std::exception& e) {
        return "The hand pattern \"" + LibraryName(name) + "\" was not saved: " + e.what();
    }
    return Commit(library, changed);
}

std::optional<std::string> DeleteDefinition(tMyINIFile& library, std::string_view name) {
    // For an absent name, no copy is made, nothing is written, and the call reports success.
    if (!library.SectionExists(name)) return std::nullopt;
    tMyINIFile changed = library;
    changed.EraseSection(name);
    return Commit(library, changed);
}

}  // namespace vm
