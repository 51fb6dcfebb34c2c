/*
 * Tests the library of named pattern definitions stored through tMyINIFile: each name is a section
 * whose keys "1", "2", ... hold the pattern strings. SaveDefinition and DeleteDefinition return
 * nullopt on success or a message, ReadDefinition returns the strings or a problem, and
 * LibraryNames lists the sections. Reopened builds a fresh tMyINIFile from the same path, so
 * assertions against it see what reached the disk rather than in-memory state. The tests cover
 * byte-exact round trips, refused names and strings that leave everything unchanged, failed
 * writes, definitions the editor cannot use, and the cap of kMaxPatterns strings.
 */
#include "ui/dialogs/logic/PatternLibrary.h"

#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/Patterns.h"
#include "support/TestData.h"

namespace vm {
namespace {

// A pattern string whose last field holds the bytes a settings file could
// trip over.
std::string Pattern(const std::string& tail) {
    // Keeps DefaultPattern up to and including its last comma, so the result stays a valid pattern
    // whose last field is the given tail, e.g. tail "a=b".
    const std::string_view pattern = DefaultPattern;
    return std::string(pattern.substr(0, pattern.rfind(',') + 1)) + tail;
}

// Numbered(3) gives three patterns ending in "1", "2" and "3", so each string differs and both
// count and order can be checked.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> list;
    for (int i = 1; i <= count; ++i) list.push_back(Pattern(std::to_string(i)));
    return list;
}

class PatternLibraryTest : public ::testing::Test {
protected:
    tMyINIFile Reopened() const { return tMyINIFile(file); }
    test::TempDir dir;
    std::filesystem::path file = dir / "Library.INI";
    // Starts on a path inside a fresh temp directory where no file exists yet.
    tMyINIFile library{file};
};

TEST_F(PatternLibraryTest, MissingFileIsAnEmptyLibraryAndTheFirstSaveCreatesIt) {
    EXPECT_TRUE(LibraryNames(library).empty());
    EXPECT_TRUE(ReadDefinition(library, "Strong").problem.has_value());
    EXPECT_EQ(SaveDefinition(library, "Strong", Numbered(2)), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ReadDefinition(Reopened(), "Strong").patternStrings, Numbered(2));
}

TEST_F(PatternLibraryTest, NamesAndStringsComeBackByteForByte) {
    // Blanks inside names, heart deck letters, "=" and "]" in names and
    // strings, quotes and semicolons: all plain bytes.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Weak two in hearts", {Pattern("[\\]^_`"), Pattern("a=b"), Pattern(" lead blank")}},
        {"1NT = 15-17", {Pattern("\"quoted\";x")}},
        {"[odd] name]", {Pattern("=")}},
        {";not a comment", {Pattern("trailing blank ")}},
    };
    // All definitions are saved before a single reopen, so each must survive later saves to other
    // sections.
    for (const auto& [name, strings] : cases) ASSERT_EQ(SaveDefinition(library, name, strings), std::nullopt) << name;
    const tMyINIFile again = Reopened();
    for (const auto& [name, strings] : cases) EXPECT_EQ(ReadDefinition(again, name).patternStrings, strings) << name;
    // Sorting ignores case: "[odd] name]" comes before "Weak two in hearts" because 'W' compares
    // as 'w' (119), which is above '[' (91).
    EXPECT_EQ(LibraryNames(again),
              (std::vector<std::string>{"1NT = 15-17", ";not a comment", "[odd] name]", "Weak two in hearts"}));
}

TEST_F(PatternLibraryTest, SavingReplacesTheWholeDefinition) {
    ASSERT_EQ(SaveDefinition(library, "Opener", Numbered(5)), std::nullopt);
    // A name differing only in case hits the same section: keys 3 to 5 of the first save are gone,
    // and the listed name takes the new spelling.
    ASSERT_EQ(SaveDefinition(library, "opener", Numbered(2)), std::nullopt);
    const tMyINIFile again = Reopened();
    EXPECT_EQ(again.ReadSection("Opener"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ReadDefinition(again, "Opener").patternStrings, Numbered(2));
    EXPECT_EQ(LibraryNames(again), std::vector<std::string>{"opener"});
}

TEST_F(PatternLibraryTest, DeleteRemovesOnlyThatDefinition) {
    ASSERT_EQ(SaveDefinition(library, "A", Numbered(1)), std::nullopt);
    ASSERT_EQ(SaveDefinition(library, "B", Numbered(3)), std::nullopt);
    EXPECT_EQ(DeleteDefinition(library, "A"), std::nullopt);
    EXPECT_EQ(LibraryNames(Reopened()), std::vector<std::string>{"B"});
    // A second press on the same name changes nothing.
    EXPECT_EQ(DeleteDefinition(library, "A"), std::nullopt);
    EXPECT_EQ(ReadDefinition(Reopened(), "B").patternStrings, Numbered(3));
}

TEST_F(PatternLibraryTest, NamesAreSortedWithoutRegardToCase) {
    for (const char* name : {"delta", "Alpha", "charlie", "Bravo"}) ASSERT_EQ(SaveDefinition(library, name, Numbered(1)), std::nullopt);
    EXPECT_EQ(LibraryNames(library), (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}));
}

TEST_F(PatternLibraryTest, NamesTheFileCannotHoldAreRefusedWithAMessage) {
    ASSERT_EQ(SaveDefinition(library, "Kept", Numbered(2)), std::nullopt);
    // "xx" stands for a hand without a definition in the options file.
    for (const char* name : {"", "   ", "two\nlines", "cr\rhere", "xx", " xx "}) {
        const std::optional<std::string> problem = SaveDefinition(library, name, Numbered(1));
        ASSERT_TRUE(problem.has_value()) << name;
        EXPECT_FALSE(problem->empty());
        EXPECT_EQ(LibraryNameProblem(name)->text, problem);
    }
    EXPECT_EQ(LibraryNames(Reopened()), std::vector<std::string>{"Kept"});
    EXPECT_EQ(ReadDefinition(library, "Kept").patternStrings, Numbered(2));
}

TEST_F(PatternLibraryTest, BlanksAroundANameAreNotKept) {
    EXPECT_EQ(LibraryName("  Strong  "), "Strong");
    // The name is trimmed before saving, so the section is "Strong".
    ASSERT_EQ(SaveDefinition(library, "  Strong  ", Numbered(1)), std::nullopt);
    EXPECT_EQ(LibraryNames(Reopened()), std::vector<std::string>{"Strong"});
}

TEST_F(PatternLibraryTest, AStringTheFileCannotHoldSavesNothing) {
    ASSERT_EQ(SaveDefinition(library, "Kept", Numbered(3)), std::nullopt);
    for (const std::vector<std::string>& strings :
         {std::vector<std::string>{Pattern("a"), Pattern("b\nc")}, std::vector<std::string>{Pattern("a"), ""},
          std::vector<std::string>{}}) {
        // A string with a line break, an empty string or an empty list is refused with a message
        // naming the definition, and both the open file and the disk still hold the three old
        // strings.
        const auto problem = SaveDefinition(library, "Kept", strings);
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find("Kept"), std::string::npos) << *problem;
        EXPECT_EQ(ReadDefinition(library, "Kept").patternStrings, Numbered(3));
        EXPECT_EQ(ReadDefinition(Reopened(), "Kept").patternStrings, Numbered(3));
    }
}

TEST_F(PatternLibraryTest, AFileThatCannotBeWrittenChangesNothing) {
    tMyINIFile nowhere(dir / "no such folder" / "Library.INI");
    // A missing folder gives a message, leaves no names and leaves nothing marked modified in
    // memory.
    const auto problem = SaveDefinition(nowhere, "Strong", Numbered(2));
    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->empty());
    EXPECT_TRUE(LibraryNames(nowhere).empty());
    EXPECT_FALSE(nowhere.modified());

    ASSERT_EQ(SaveDefinition(library, "Strong", Numbered(2)), std::nullopt);
    tMyINIFile moved = library;
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // the file's place is taken: the rename fails
    // The copy's delete fails on disk, and the copy still reads the definition afterwards, so the
    // in-memory change is undone.
    EXPECT_TRUE(DeleteDefinition(moved, "Strong").has_value());
    EXPECT_EQ(ReadDefinition(moved, "Strong").patternStrings, Numbered(2));
}

TEST_F(PatternLibraryTest, ADefinitionTheEditorCannotUseIsRefusedWithAMessage) {
    // These sections are written directly, bypassing SaveDefinition: a second string with the
    // first two characters of DefaultPattern cut off, a section whose only key is "2", and a
    // string that is no pattern; each, like a missing name, gives a problem naming it and no
    // strings.
    library.WriteList("Old", {Pattern("1"), std::string(DefaultPattern).substr(2)});
    library.WriteString("Empty", "2", Pattern("2"));
    library.WriteList("Broken", {Pattern("1"), "no pattern at all"});
    for (const char* name : {"Old", "Empty", "Broken", "Missing"}) {
        const LibraryDefinition read = ReadDefinition(library, name);
        ASSERT_TRUE(read.problem.has_value()) << name;
        EXPECT_NE(read.problem->find(name), std::string::npos) << *read.problem;
        EXPECT_TRUE(read.patternStrings.empty());
    }
}

TEST_F(PatternLibraryTest, ASectionBeyondFiftyStringsGivesItsFirstFifty) {
    // Sixty strings are written directly and flushed with UpdateFile; reading keeps only the first
    // kMaxPatterns.
    library.WriteList("Long", Numbered(60));
    library.UpdateFile();
    EXPECT_EQ(ReadDefinition(Reopened(), "Long").patternStrings, Numbered(kMaxPatterns));
}

}  // namespace
}  // namespace vm
