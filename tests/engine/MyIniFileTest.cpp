/*
 * Tests tMyINIFile, which loads a settings file at construction, serves reads and writes from
 * memory by section and key names compared without case, and writes back only when UpdateFile is
 * called. The tests cover UTF-8 and UTF-16 byte-order marks and every mix of CR and LF line ends.
 * They check that values and unchanged files round-trip byte for byte, and exercise the readers
 * for integers, booleans, lists and rectangles. They also cover refusal of names and values that
 * could not be read back, and failed saves that leave files as they were. The fixture gives each
 * test its own temporary folder.
 */
#include "engine/MyIniFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/FileUtils.h"
#include "engine/TextUtils.h"
#include "support/TestData.h"

namespace vm {
namespace {

class IniTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path name = dir / "Vellomar Options.INI";

    // Binary mode puts the bytes on disk exactly as given, so CR, CR LF and byte-order marks
    // survive.
    void writeFile(const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }
    std::string readFile() {
        // Reading in binary returns the saved bytes untranslated, so line endings can be compared
        // exactly.
        std::ifstream in(name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// A missing file reads as defaults everywhere, and constructing the object creates no file.
TEST_F(IniTest, MissingFileReadsAsEmpty) {
    tMyINIFile ini(name);
    EXPECT_TRUE(ini.ReadSections().empty());
    EXPECT_EQ(ini.ReadString("Options", "Deals", "100"), "100");
    EXPECT_EQ(ini.ReadInteger("Options", "Deals", 7), 7);
    EXPECT_TRUE(ini.ReadBool("Options", "Sound", true));
    EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(IniTest, ValuesRoundTripByteForByte) {
    // Each value holds bytes an INI reader could take as syntax: quotes, outer blanks, '=', ';',
    // '#', brackets or UTF-8. All must come back unchanged, and the empty value as empty, not the
    // "?" default.
    const std::vector<std::pair<std::string, std::string>> values{
        {"Pattern", "0,10-12,5+,-,-,3,4-5"},
        {"Quoted", "\"Club, Tuesday\" said \"it's\""},
        {"Blanks", "  leading and trailing  "},
        {"Hearts", "[\\]^_`abcdefg"},
        {"Equals", "a=b==c="},
        {"Semicolon", ";not a comment"},
        {"Brackets", "[Section]"},
        {"Utf8", "\u2660AKQ \u2665 caf\u00e9"},
        {"Empty", ""},
        {"Hash", "#1"},
    };
    {
        // The inner scope ends this object before a second one reads the file afresh.
        tMyINIFile ini(name);
        for (const auto& [key, value] : values) ini.WriteString("North", key, value);
        ini.UpdateFile();
    }
    tMyINIFile again(name);
    for (const auto& [key, value] : values) EXPECT_EQ(again.ReadString("North", key, "?"), value) << key;
    std::vector<std::string> keys;
    for (const auto& kv : values) keys.push_back(kv.first);
    EXPECT_EQ(again.ReadSection("North"), keys);  // key order kept
}

TEST_F(IniTest, UnchangedFileIsRewrittenAsItWas) {
    // The text holds a comment, a line that is not a key and a blank line; with nothing changed,
    // UpdateFile writes it back byte for byte.
    const std::string text =
        "[Options]\nDeals=1000\nSeparator=,\n; a comment\nnot a key line\n\n[North]\n1=0,10-12,[\\]^_`\n";
    writeFile(text);
    tMyINIFile ini(name);
    EXPECT_FALSE(ini.modified());
    ini.UpdateFile();
    EXPECT_EQ(readFile(), text);
}

TEST_F(IniTest, ReadsWindowsFiles) {
    // After a UTF-8 mark, with CR LF endings, the key and section name are trimmed on both sides
    // but the value keeps its trailing blank.
    writeFile("\xEF\xBB\xBF[Options]\r\nDeals=500\r\n  Spaced Key  =value with blank \r\n\r\n[ South ]\r\nHCP=12\r\n");
    tMyINIFile ini(name);
    EXPECT_EQ(ini.ReadInteger("Options", "Deals", 0), 500);
    EXPECT_EQ(ini.ReadString("Options", "Spaced Key", ""), "value with blank ");
    EXPECT_EQ(ini.ReadString("South", "HCP", ""), "12");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Options", "South"}));
}

// Saved as "Unicode" by a Windows editor: the same settings, written back
// in UTF-8 when the file is next saved.
TEST_F(IniTest, ReadsUTF16Files) {
    const std::u16string text = u"[Options]\r\nDeals=500\r\n[North]\r\nCnvt=Z\u00f6e\r\n";
    // Both byte orders are tried: FF FE marks little-endian, FE FF big-endian.
    for (bool little : {true, false}) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char16_t c : text) {
            // Each UTF-16 unit is split into its low and high byte, and the little-endian form
            // writes the low byte first.
            const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
            bytes += little ? low : high;
            bytes += little ? high : low;
        }
        writeFile(bytes);
        tMyINIFile ini(name);
        EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Options", "North"}));
        EXPECT_EQ(ini.ReadInteger("Options", "Deals", 0), 500);
        EXPECT_EQ(ini.ReadString("North", "Cnvt", ""), "Z\u00f6e");
        ini.WriteInteger("Options", "Deals", 600);
        ini.UpdateFile();
        // The save is UTF-8 with LF endings and no mark, with a blank line before each later
        // section header.
        EXPECT_EQ(readFile(), "[Options]\nDeals=600\n\n[North]\nCnvt=Z\u00f6e\n");
    }
}

TEST_F(IniTest, AByteOrderMarkInsideTheFileHidesNoSection) {
    // Two files joined, the second with its own mark; a mark after blanks;
    // a mark in front of a key.
    for (const char* text : {"[Options]\nDeals=500\n\xEF\xBB\xBF[North]\n1=0,12-14\n",
                             "[Options]\r\nDeals=500\r\n  \xEF\xBB\xBF[North]\r\n\xEF\xBB\xBF" "1=0,12-14\r\n",
                             "\xEF\xBB\xBF[Options]\nDeals=500\n\xEF\xBB\xBF\xEF\xBB\xBF[North]\n1=0,12-14\n"}) {
        writeFile(text);
        tMyINIFile ini(name);
        // A mark at a header's start, after blanks or doubled, still lets the header open its
        // section.
        EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Options", "North"}));
        EXPECT_EQ(ini.ReadInteger("Options", "Deals", 0), 500);
        EXPECT_EQ(ini.ReadString("North", "1", ""), "0,12-14");
        // Key "1" is found only under North, so the North header was not swallowed into Options.
        EXPECT_EQ(ini.ReadString("Options", "1", "none"), "none");
    }
}

// A file that begins with a blank line and then bytes that would be a
// UTF-16 mark at its start (FF FE, FE FF) is read as the text it is; a
// save keeps those bytes on their line, behind a blank line, so that the
// next reading does not take the whole file for UTF-16 and lose every
// setting.
TEST_F(IniTest, ASaveNeverMakesAFileReadAsUTF16) {
    // Each stray pair follows a blank, CR LF or blank-only first line, so it never sits at the
    // file's start.
    for (const std::string stray : {"\xFF\xFE", "\xFE\xFF", "\xFF\xFEnotes", "\xFE\xFF;"}) {
        for (const std::string start : {"\n", "\r\n", "  \n"}) {
            SCOPED_TRACE(::testing::PrintToString(start + stray));
            writeFile(start + stray + "\n[Options]\nDeals=500\n[North]\nCnvt=Mine\n");
            // Each round reopens the file, reads the previous round's value and saves a new one,
            // so every save must leave a file the next round reads the same way.
            for (int save = 1; save <= 2; ++save) {
                tMyINIFile ini(name);
                EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Options", "North"}));
                EXPECT_EQ(ini.ReadInteger("Options", "Deals", 0), 500 + save - 1);
                EXPECT_EQ(ini.ReadString("North", "Cnvt", ""), "Mine");
                ini.WriteInteger("Options", "Deals", 500 + save);
                ini.UpdateFile();
                const std::string saved = readFile();
                EXPECT_FALSE(IsUTF16Text(saved)) << save;
                EXPECT_NE(saved.find(stray + "\n"), std::string::npos) << "the line is kept";
            }
            tMyINIFile again(name);
            EXPECT_EQ(again.ReadInteger("Options", "Deals", 0), 502);
            EXPECT_EQ(again.ReadString("North", "Cnvt", ""), "Mine");
        }
    }
}

TEST_F(IniTest, CarriageReturnsEndLinesWhateverTheirNumber) {
    // A CR LF file converted once more ends its lines with CR CR LF; old files
    // may end them with CR alone. Either way every line is read, and a value
    // saved afterwards is the one read next time (before, the doubled CR hid
    // the section: defaults were read, and after saving the old value came
    // back in front of the new one).
    for (const char* text : {"[Options]\r\r\nDeals=100\r\r\n[North]\r\r\n1=0,12-14\r\r\n",
                             "[Options]\rDeals=100\r[North]\r1=0,12-14\r"}) {
        writeFile(text);
        {
            tMyINIFile ini(name);
            EXPECT_EQ(ini.ReadInteger("Options", "Deals", 10), 100);
            EXPECT_EQ(ini.ReadString("North", "1", ""), "0,12-14");
            ini.WriteInteger("Options", "Deals", 500);
            ini.UpdateFile();
        }
        // Whatever the input endings, the save uses LF, and the new value replaces the old one in
        // place.
        EXPECT_EQ(readFile(), "[Options]\nDeals=500\n\n[North]\n1=0,12-14\n");
        tMyINIFile again(name);
        EXPECT_EQ(again.ReadInteger("Options", "Deals", 10), 500);
    }
}

TEST_F(IniTest, NamesCompareWithoutCase) {
    tMyINIFile ini(name);
    ini.WriteString("Options", "LastFolder", "/a");
    EXPECT_EQ(ini.ReadString("OPTIONS", "lastfolder", ""), "/a");
    ini.WriteString("options", "LASTFOLDER", "/b");
    // Writing under another casing reuses the existing section and key and keeps the first
    // spelling.
    EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"Options"});
    EXPECT_EQ(ini.ReadSection("Options"), std::vector<std::string>{"LastFolder"});
    EXPECT_EQ(ini.ReadString("Options", "LastFolder", ""), "/b");
    EXPECT_TRUE(ini.SectionExists("oPtIoNs"));
    EXPECT_TRUE(ini.ValueExists("Options", "lastFOLDER"));
    EXPECT_FALSE(ini.ValueExists("Options", "Other"));
}

TEST_F(IniTest, IntegersAndBooleans) {
    writeFile("[O]\nColour=$221CA9\nBad=12a\nBig=99999999999\nNeg=-4\nT=1\nF=0\nE=\nWord=yes\n");
    tMyINIFile ini(name);
    struct Case {
        const char* key;
        int expected;
    };
    // A '$' prefix reads as hex. Trailing characters, a value too large for int, an empty value
    // and a missing key all give the default -1, while "-4" reads as negative.
    const Case ints[] = {{"Colour", 0x221CA9}, {"Bad", -1}, {"Big", -1}, {"Neg", -4}, {"E", -1}, {"None", -1}};
    for (const Case& c : ints) EXPECT_EQ(ini.ReadInteger("O", c.key, -1), c.expected) << c.key;
    EXPECT_TRUE(ini.ReadBool("O", "T", false));
    EXPECT_FALSE(ini.ReadBool("O", "F", true));
    // An empty value gives whichever default is passed, and "yes" reads as true.
    EXPECT_TRUE(ini.ReadBool("O", "E", true));
    EXPECT_FALSE(ini.ReadBool("O", "E", false));
    EXPECT_TRUE(ini.ReadBool("O", "Word", false));

    // WriteBool stores "0" or "1", and WriteInteger accepts values wider than int, stored as plain
    // decimal text.
    ini.WriteBool("O", "T", false);
    ini.WriteBool("O", "F", true);
    ini.WriteInteger("O", "Neg", -12345678901LL);
    EXPECT_EQ(ini.ReadString("O", "T", ""), "0");
    EXPECT_EQ(ini.ReadString("O", "F", ""), "1");
    EXPECT_EQ(ini.ReadString("O", "Neg", ""), "-12345678901");
}

TEST_F(IniTest, BooleansEditedByHandWithBlanks) {
    // Classic INI style puts blanks around "="; the value's first byte is then
    // a blank. "Sound = 0" is off, as ReadInteger already reads it as 0; a
    // value of blanks alone is as good as empty and gives the default.
    writeFile("[O]\nOff = 0\nOn = 1\nTab=\t0\nBlank=   \n");
    tMyINIFile ini(name);
    EXPECT_FALSE(ini.ReadBool("O", "Off", true));
    EXPECT_TRUE(ini.ReadBool("O", "On", false));
    EXPECT_FALSE(ini.ReadBool("O", "Tab", true));
    EXPECT_FALSE(ini.ReadBool("O", "Blank", false));
    EXPECT_TRUE(ini.ReadBool("O", "Blank", true));
}

TEST_F(IniTest, EraseSectionAndDeleteKey) {
    writeFile("[Options]\nA=1\n[North]\n1=x\n2=y\n[South]\nB=2\n");
    tMyINIFile ini(name);
    // Names match without case here too, and erasing an absent section changes nothing.
    ini.EraseSection("NORTH");
    ini.DeleteKey("South", "b");
    ini.EraseSection("Absent");
    EXPECT_TRUE(ini.modified());
    ini.UpdateFile();
    // The emptied South keeps its header, still preceded by a blank line.
    EXPECT_EQ(readFile(), "[Options]\nA=1\n\n[South]\n");
    tMyINIFile again(name);
    EXPECT_FALSE(again.SectionExists("North"));
    EXPECT_TRUE(again.SectionExists("South"));
    EXPECT_TRUE(again.ReadSection("South").empty());
}

// Sections and keys are found by name however many there are: after a
// section or a key goes, every other is still found, written and erased by
// its name; a header met again adds to its section, and of keys met twice
// the first counts.
TEST_F(IniTest, NamesAreFoundAfterSectionsAndKeysGo) {
    writeFile("[A]\nk=1\n[B]\nk=2\nK=dup\n[C]\nk=3\n[a]\nj=4\n[D]\nk=5\n");
    tMyINIFile ini(name);
    // "[a]" adds j=4 to A instead of starting a new section, and B's "K=dup" is ignored because
    // "k" came first.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(ini.ReadString("a", "J", ""), "4");
    EXPECT_EQ(ini.ReadString("b", "k", ""), "2");
    ini.EraseSection("b");
    for (const auto& [section, value] : std::vector<std::pair<std::string, std::string>>{{"A", "1"}, {"C", "3"}, {"D", "5"}})
        EXPECT_EQ(ini.ReadString(section, "K", ""), value) << section;
    EXPECT_FALSE(ini.SectionExists("B"));
    // "d" writes into the existing D, while the new E and the re-created B go to the end.
    ini.WriteString("d", "k", "6");
    ini.WriteString("E", "k", "7");
    ini.EraseSection("C");
    ini.WriteString("B", "k", "8");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A", "D", "E", "B"}));
    EXPECT_EQ(ini.ReadString("D", "k", ""), "6");
    EXPECT_EQ(ini.ReadString("E", "k", ""), "7");
    EXPECT_EQ(ini.ReadString("B", "k", ""), "8");
    ini.EraseSection("E");
    EXPECT_EQ(ini.ReadString("B", "k", ""), "8");
    EXPECT_EQ(ini.ReadString("E", "k", "none"), "none");

    writeFile("[S]\nk=1\nx=2\nK=3\ny=4\n");
    tMyINIFile keys(name);
    EXPECT_EQ(keys.ReadString("S", "k", ""), "1");
    // Deleting by name removes both lines, "k" and "K", so neither appears in the key list.
    keys.DeleteKey("S", "K");
    EXPECT_EQ(keys.ReadSection("S"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(keys.ReadString("S", "y", ""), "4");
    // A key written after deletion goes to the end of the section, while x keeps its place.
    keys.WriteString("S", "k", "5");
    keys.WriteString("S", "x", "6");
    EXPECT_EQ(keys.ReadSection("S"), (std::vector<std::string>{"x", "y", "k"}));
    EXPECT_EQ(keys.ReadString("S", "X", ""), "6");
    EXPECT_EQ(keys.ReadString("S", "K", ""), "5");
}

TEST_F(IniTest, ReadListStopsAtTheFirstGap) {
    // ReadList reads keys "1", "2", "3" and on by number. A missing key or an empty value ends the
    // list, and the keys' order in the file does not matter.
    writeFile("[Gap]\n1=a\n2=b\n4=d\n[Empty]\n1=a\n2=\n3=c\n[Unordered]\n2=b\n1=a\n");
    tMyINIFile ini(name);
    using V = std::vector<std::string>;
    EXPECT_EQ(ini.ReadList("Gap"), (V{"a", "b"}));
    EXPECT_EQ(ini.ReadList("Empty"), V{"a"});
    EXPECT_EQ(ini.ReadList("Unordered"), (V{"a", "b"}));
    EXPECT_EQ(ini.ReadList("Absent"), V{});
}

TEST_F(IniTest, WriteListRoundTripsPatternStrings) {
    const std::vector<std::string> patterns{
        "0,12-14,5+,-,-,\"quoted\", blanks ,[\\]^_`,a=b",
        "1,0-37,0-13,0-13,0-13,0-13",
        "only one",
    };
    {
        tMyINIFile ini(name);
        // WriteList stores entry i under key i + 1, the text unchanged.
        ini.WriteList("My Definition", patterns);
        ini.UpdateFile();
    }
    EXPECT_EQ(readFile(),
              "[My Definition]\n1=0,12-14,5+,-,-,\"quoted\", blanks ,[\\]^_`,a=b\n2=1,0-37,0-13,0-13,0-13,0-13\n"
              "3=only one\n");
    tMyINIFile again(name);
    EXPECT_EQ(again.ReadList("My Definition"), patterns);
}

TEST_F(IniTest, WriteListLeavesHigherKeysUnlessTheSectionIsErased) {
    tMyINIFile ini(name);
    ini.WriteList("Def", {"a", "b", "c"});
    ini.WriteList("Def", {"x"});
    // WriteList overwrites only keys 1 to n, so a shorter list leaves the older higher keys for
    // ReadList to return after it.
    EXPECT_EQ(ini.ReadList("Def"), (std::vector<std::string>{"x", "b", "c"}));
    ini.EraseSection("Def");
    ini.WriteList("Def", {"x"});
    EXPECT_EQ(ini.ReadList("Def"), std::vector<std::string>{"x"});
}

TEST_F(IniTest, Rectangles) {
    writeFile("[W]\nThree=1,2,3\nWords=a,b,c,d\nMixed=5,x,y,40\nBlanks= 1, 2 ,3,4\nFive=1,2,3,4,5\nEmpty=\n");
    tMyINIFile ini(name);
    const Rect def{1, 2, 3, 4};
    struct Case {
        const char* key;
        Rect expected;
    };
    // A rectangle is four comma-separated integers, blanks allowed. Any other count, or an empty
    // or missing value, gives the passed default. A part that is not a number takes 10, 10, 100 or
    // 100 by its place instead of the default's part.
    const Case cases[] = {
        {"Three", def},
        {"Words", Rect{10, 10, 100, 100}},
        {"Mixed", Rect{5, 10, 100, 40}},
        {"Blanks", Rect{1, 2, 3, 4}},
        {"Five", def},
        {"Empty", def},
        {"Missing", def},
    };
    for (const Case& c : cases) EXPECT_EQ(ini.ReadRect("W", c.key, def), c.expected) << c.key;

    ini.WriteRect("W", "Main", Rect{-8, 0, 1928, 1040});
    EXPECT_EQ(ini.ReadString("W", "Main", ""), "-8,0,1928,1040");
    EXPECT_EQ(ini.ReadRect("W", "Main", def), (Rect{-8, 0, 1928, 1040}));
}

TEST_F(IniTest, RefusesWhatCouldNotBeReadBack) {
    tMyINIFile ini(name);
    // Line breaks in any name or value, empty names, and keys holding '=' or starting with '[' or
    // ';' are refused with invalid_argument.
    EXPECT_THROW(ini.WriteString("S", "K", "two\nlines"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("S", "K", "cr\r"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("S", "a=b", "v"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("S", "", "v"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("S", "[K]", "v"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("S", ";K", "v"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("", "K", "v"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A\nB", "K", "v"), std::invalid_argument);
    EXPECT_THROW(ini.WriteList("S", {"fine", "not\nfine"}), std::invalid_argument);
    // One bad entry stops WriteList from writing any, so no section appears and modified() stays
    // false.
    EXPECT_FALSE(ini.SectionExists("S"));
    EXPECT_FALSE(ini.modified());
}

TEST_F(IniTest, SectionNamesWithOddBytes) {
    {
        tMyINIFile ini(name);
        // Brackets inside a section name, even a ']' before its end, survive a save and reload.
        ini.WriteString("Weak 2[\\] ^_`", "1", "x");
        ini.WriteString("a]b", "1", "y");
        ini.UpdateFile();
    }
    tMyINIFile again(name);
    EXPECT_EQ(again.ReadSections(), (std::vector<std::string>{"Weak 2[\\] ^_`", "a]b"}));
    EXPECT_EQ(again.ReadString("a]b", "1", ""), "y");
}

TEST_F(IniTest, FailedUpdateKeepsTheOldFile) {
    writeFile("[Options]\nA=1\n");
    tMyINIFile ini(dir / "missing folder" / "x.ini");
    ini.WriteString("S", "K", "v");
    // The target folder does not exist, so UpdateFile throws FileError and the object stays
    // modified with its changes kept.
    EXPECT_THROW(ini.UpdateFile(), FileError);
    EXPECT_TRUE(ini.modified());

    // The target became a folder: the rename fails and the folder is untouched.
    tMyINIFile library(dir / "Library.INI");
    library.WriteString("Def", "1", "x");
    // A folder at the target's path makes the save fail and is left in place.
    std::filesystem::create_directory(dir / "Library.INI");
    EXPECT_THROW(library.UpdateFile(), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Library.INI"));
    // The settings file written at the start still holds its first contents.
    EXPECT_EQ(readFile(), "[Options]\nA=1\n");
}

TEST_F(IniTest, UnreadableFileIsAFileError) {
    // A folder at the file's path makes the constructor throw FileError, unlike a missing file,
    // which reads as empty.
    std::filesystem::create_directory(name);
    EXPECT_THROW(tMyINIFile{name}, FileError);
}

TEST_F(IniTest, ChangesReachTheDiskOnlyThroughUpdateFile) {
    writeFile("[Options]\nA=1\n");
    {
        tMyINIFile ini(name);
        ini.WriteString("Options", "A", "2");
        EXPECT_TRUE(ini.modified());
    }
    // Destroying a modified object saves nothing, so the file keeps the old value.
    EXPECT_EQ(readFile(), "[Options]\nA=1\n");
    tMyINIFile ini(name);
    ini.WriteString("Options", "A", "1");  // the same value changes nothing
    EXPECT_FALSE(ini.modified());
}

}  // namespace
}  // namespace vm
