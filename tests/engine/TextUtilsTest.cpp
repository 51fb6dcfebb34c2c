/*
 * Checks the text helpers against fixed expectations, mostly by running a table of cases through
 * one helper and printing the input on failure, so a single bad row is easy to spot. The encoding
 * tests are built in layers: UTF-8 validation and repair come first, then Windows-1252 and UTF-16
 * conversion, and then LoadTextAsUTF8 reading whole files. UTF16Bytes builds one text in each byte
 * order, with or without a mark, so that every form can be compared with the same UTF-8.
 * LoadTextTest writes the raw bytes to a temporary file before each read, so line ends and stray
 * bytes reach the loader exactly as given.
 */
#include "engine/TextUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/FileUtils.h"
#include "support/FixedClock.h"
#include "support/TestData.h"

namespace vm {
namespace {

// The fixed moment keeps the expected texts stable; both formats read that same moment, so their
// date parts must agree.
TEST(TextUtils, LocalTimeTextWritesTheLocalMoment) {
    EXPECT_EQ(LocalTimeText(test::FixedMoment(), "%Y.%m.%d"), "2026.12.13");
    EXPECT_EQ(LocalTimeText(test::FixedMoment(), "%Y %m %d %H:%M"), "2026 12 13 14:35");
}

TEST(TextUtils, PadWithBlanks) {
    struct Case {
        const char* text;
        int width;
        bool left;
        const char* expected;
    };
    // With left true the blanks go in front, so the text is right-aligned. A width no larger than
    // the text, including zero or a negative one, returns the text unchanged, and empty text
    // becomes width blanks.
    const Case cases[] = {
        {"42", 5, true, "   42"}, {"42", 5, false, "42   "}, {"12345", 3, true, "12345"},
        {"abc", 3, false, "abc"}, {"", 2, false, "  "},        {"x", 0, true, "x"},
        {"x", -4, false, "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadWithBlanks(c.text, c.width, c.left), c.expected) << c.text << " " << c.width;
}

// Leading, trailing and doubled separators give empty pieces, and these are dropped, so an empty
// or all-separator text gives an empty list.
TEST(TextUtils, SplitToListKeepsOnlyNonEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitToList(',', "a,b,c"), (V{"a", "b", "c"}));
    EXPECT_EQ(SplitToList(',', ",,a,,b,"), (V{"a", "b"}));
    EXPECT_EQ(SplitToList(',', ""), V{});
    EXPECT_EQ(SplitToList(',', ",,,"), V{});
    EXPECT_EQ(SplitToList(' ', "NS 420"), (V{"NS", "420"}));
    // The separator can be any byte; the punctuation before it is kept byte for byte.
    EXPECT_EQ(SplitToList('|', "[\\]^_`|x"), (V{"[\\]^_`", "x"}));
}

TEST(TextUtils, ByteInSetAndPositiveDiff) {
    ByteSet set;
    // Bytes 0 and 255 test both ends of the byte range, and 254 checks the neighbour of a set bit.
    set.set('A').set(0).set(255).set('`');
    EXPECT_TRUE(ByteInSet('A', set));
    EXPECT_TRUE(ByteInSet(0, set));
    EXPECT_TRUE(ByteInSet(255, set));
    EXPECT_TRUE(ByteInSet('`', set));
    EXPECT_FALSE(ByteInSet('B', set));
    EXPECT_FALSE(ByteInSet(254, set));

    // PositiveDiff is a minus b clamped at zero: 7-3 gives 4, 3-7 gives 0 rather than -4, and
    // -3-(-7) gives 4.
    EXPECT_EQ(PositiveDiff(7, 3), 4);
    EXPECT_EQ(PositiveDiff(3, 7), 0);
    EXPECT_EQ(PositiveDiff(-3, -7), 4);
    EXPECT_DOUBLE_EQ(PositiveDiff(1.5, 2.0), 0.0);
}

TEST(TextUtils, RoundToDigits) {
    struct Case {
        int n;
        double x;
        float expected;
    };
    // n is the power of ten to round to: -2 keeps hundredths (1.005 gives 1.01), 1 rounds to tens
    // (14.9 gives 10) and 2 to hundreds (1250 gives 1300). Halves go away from zero: 2.5 gives 3,
    // -2.5 gives -3, and -0.25 at n=-1 gives -0.3.
    const Case cases[] = {
        {-2, 1.005, 1.01f},  {0, -2.5, -3.0f},  {1, 14.9, 10.0f},   {0, 2.5, 3.0f},  {0, 2.49, 2.0f},
        {-1, 0.25, 0.3f},    {-1, -0.25, -0.3f}, {0, 0.0, 0.0f},    {2, 1250, 1300}, {-2, 33.3333, 33.33f},
        {0, 0.4999, 0.0f},   {1, -15, -20},     {-1, 3.04, 3.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RoundToDigits(static_cast<std::int8_t>(c.n), c.x), c.expected) << c.n << " " << c.x;
}

TEST(TextUtils, ExpandSeatLetters) {
    BridgeTexts english;
    BridgeTexts german;
    german.seatLetters = {"N", "O", "S", "W"};
    BridgeTexts french;
    french.seatLetters = {"N", "E", "S", "O"};
    struct Case {
        const char* text;
        const BridgeTexts* texts;
        const char* expected;
    };
    // Only the text after the first blank is rewritten. Each of N, E, S and W becomes the table's
    // seatLetters entry at the same seat, so German turns EW into OW and French turns it into EO,
    // while the contract before the blank keeps its S or N.
    const Case cases[] = {
        {"4!S NS", &german, "4!S NS"},
        {"4!S EW", &german, "4!S OW"},
        {"4!S EW", &french, "4!S EO"},
        {"3!N W", &french, "3!N O"},
        {"3!N W extra", &french, "3!N O extra"},  // what follows the last letter stays
        {"NoBlank", &german, "NoBlank"},
        {"4!S ", &german, "4!S "},
        {"4!S x", &german, "4!S x"},             // no seat letter: rest unchanged
        {"4!S N", &english, "4!S N"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandSeatLetters(c.text, *c.texts), c.expected) << c.text;
}

// The decimal point and the thousands comma are fixed whatever the locale. FormatFixed rounds
// -0.125 to "-0.1", FormatShortest drops trailing zeros and writes negative zero as "0", and
// FormatNumber groups the integer part in threes.
TEST(TextUtils, NumberFormattingIgnoresTheLocale) {
    EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
    EXPECT_EQ(FormatFixed(-0.125, 1), "-0.1");
    EXPECT_EQ(FormatFixed(7, 0), "7");
    EXPECT_EQ(FormatShortest(12.37), "12.37");
    EXPECT_EQ(FormatShortest(-50), "-50");
    EXPECT_EQ(FormatShortest(-0.0), "0");
    EXPECT_EQ(FormatNumber(1234.5, 1), "1,234.5");
    EXPECT_EQ(FormatNumber(-1234567.0, 0), "-1,234,567");
    EXPECT_EQ(FormatNumber(999, 0), "999");
    EXPECT_EQ(FormatNumber(100000, 2), "100,000.00");
}

TEST(TextUtils, ParseFloat) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Blanks around the number, a sign, a leading dot and an exponent are accepted. A decimal
    // comma, trailing text, a lone sign, and inf or nan all give no value.
    const Case cases[] = {
        {"420", 420},    {" -3.5 ", -3.5},     {"+0.25", 0.25},        {".5", 0.5},
        {"1e3", 1000},   {"3,5", std::nullopt}, {"", std::nullopt},    {"abc", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1.2.3", std::nullopt}, {"-", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseFloat(c.text), c.expected) << c.text;
}

TEST(TextUtils, ParseInteger) {
    struct Case {
        const char* text;
        std::optional<long long> expected;
    };
    // Hex can be written with '$' or "0x", and a sign may come before '$'. The full long long
    // range parses, but one past the maximum gives no value instead of wrapping.
    const Case cases[] = {
        {"12", 12},
        {" -7 ", -7},
        {"$221CA9", 0x221CA9},
        {"0xff", 255},
        {"-$10", -16},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.expected) << c.text;
}

TEST(TextUtils, TrimBlanksDropsBlanksAndTabsAtBothEnds) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Only blanks and tabs are trimmed; a newline inside the text stays.
    const Case cases[] = {
        {"12", "12"},       {"  12 ", "12"}, {"\t12\t", "12"}, {" \t1 2\t ", "1 2"},
        {"", ""},           {"   ", ""},     {"\t \t", ""},     {"a\nb", "a\nb"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimBlanks(c.text), c.expected) << c.text;
}

// A text passes only when every sequence is well-formed UTF-8 up to U+10FFFF. Each case below
// breaks one rule.
TEST(TextUtils, Utf8Validation) {
    EXPECT_TRUE(IsValidUTF8("plain"));
    EXPECT_TRUE(IsValidUTF8("\u2663\u2660 caf\u00e9 \U0001F0A1"));
    EXPECT_FALSE(IsValidUTF8("caf\xe9"));        // Latin-1 e acute
    EXPECT_FALSE(IsValidUTF8("\xc0\xaf"));       // overlong
    EXPECT_FALSE(IsValidUTF8("\xed\xa0\x80"));   // surrogate
    EXPECT_FALSE(IsValidUTF8("\xe2\x99"));       // cut short
    EXPECT_FALSE(IsValidUTF8("\xf4\x90\x80\x80"));  // above U+10FFFF
}

TEST(TextUtils, Windows1252Conversion) {
    // Bytes 0x80 to 0x9F follow the Windows-1252 table rather than Latin-1. A byte the table
    // leaves unassigned, such as 0x81, becomes the code point of the same value, and ASCII is
    // unchanged.
    EXPECT_EQ(Windows1252ToUTF8("caf\xe9"), "caf\u00e9");
    EXPECT_EQ(Windows1252ToUTF8("\x80 \x97 \x9f \x81"), "\u20ac \u2014 \u0178 \u0081");
    EXPECT_EQ(Windows1252ToUTF8("[\\]^_`"), "[\\]^_`");
}

TEST(TextUtils, EachSequenceIsDecodedForItself) {
    // Well-formed UTF-8 sequences are kept, and each other byte is read as Windows-1252, so one
    // line can mix both. MakeValidUTF8 converts in place and returns true only when it changed
    // something.
    EXPECT_EQ(ToValidUTF8("Zo\xc3\xab Caf\xe9 \xe2\x82\xac\x80"), "Zo\u00eb Caf\u00e9 \u20ac\u20ac");
    std::string text = "Zo\xc3\xab";
    EXPECT_FALSE(MakeValidUTF8(text));
    EXPECT_EQ(text, "Zo\u00eb");
    text = "Zo\xc3\xab T\xf8nnessen";
    EXPECT_TRUE(MakeValidUTF8(text));
    EXPECT_EQ(text, "Zo\u00eb T\u00f8nnessen");
}

// The bytes of a text in UTF-16, little or big end first, as Windows
// editors save "Unicode" files.
std::string UTF16Bytes(std::u16string_view text, bool little, bool mark) {
    std::string bytes;
    // The byte order mark is written in the same byte order as the code units.
    if (mark) bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t c : text) {
        // Each code unit is split into a low and a high byte. A character above U+FFFF is two
        // units in the u16string, so it comes out as four bytes.
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

TEST(TextUtils, UTF16TextsReadAsUTF8) {
    const std::u16string text = u"[North]\r\nCnvt=Z\u00f6e \u2663 \U0001F0A1\r\n";
    const std::string utf8 = "[North]\r\nCnvt=Z\u00f6e \u2663 \U0001F0A1\r\n";
    // All four combinations must decode to the same UTF-8; without a mark, the byte order has to
    // be found from the bytes themselves.
    for (bool little : {true, false})
        for (bool mark : {true, false}) {
            SCOPED_TRACE(std::string(little ? "little" : "big") + (mark ? " with mark" : " without mark"));
            EXPECT_EQ(UTF16ToUTF8(UTF16Bytes(text, little, mark)), utf8);
        }
    // A lone half of a surrogate pair stands for a character that is not there.
    EXPECT_EQ(UTF16ToUTF8(UTF16Bytes(u"a\xD800" u"b", true, true)), "a\uFFFDb");
    // Texts of other kinds are no UTF-16.
    for (std::string_view other : {std::string_view("[Options]\nDeals=10\n"), std::string_view("\xEF\xBB\xBF[Options]"),
                                   std::string_view(""), std::string_view("x"), std::string_view("\x00\x00\x00\x01", 4)})
        EXPECT_EQ(UTF16ToUTF8(other), std::nullopt) << other;
}

class LoadTextTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path write(const std::string& bytes) {
        const auto name = dir / "text.pbn";
        // The file is written in binary mode, so CR and LF reach the loader as given; each call
        // overwrites the same file.
        std::ofstream(name, std::ios::binary) << bytes;
        return name;
    }
};

TEST_F(LoadTextTest, DetectsEncodingAndSplitsLines) {
    using V = std::vector<std::string>;
    struct Case {
        std::string bytes;
        V expected;
    };
    // CRLF, LF and a lone CR each end one line, so "\r\r" gives an empty line between them. A
    // final break adds no empty line, and the UTF-8 mark is dropped.
    const Case cases[] = {
        {"a\r\nb\r\n", V{"a", "b"}},
        {"a\nb", V{"a", "b"}},
        {"a\rb\r\rc", V{"a", "b", "", "c"}},
        {"\xEF\xBB\xBF[Event \"Club\"]\n", V{"[Event \"Club\"]"}},
        {"\u2660AKQ\n", V{"\u2660AKQ"}},
        {"Jos\xe9 \x96 M\xfcller\r\n", V{"Jos\u00e9 \u2013 M\u00fcller"}},
        // Two files put together: each sequence is decoded for itself.
        {"Zo\xc3\xab\nT\xf8nnessen\n", V{"Zo\u00eb", "T\u00f8nnessen"}},
        {"", V{}},
        {"\n\n", V{"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadTextAsUTF8(write(c.bytes)), c.expected) << c.bytes;
}

TEST_F(LoadTextTest, MissingFileIsAFileError) {
    EXPECT_THROW(LoadTextAsUTF8(dir / "absent.pbn"), FileError);
    // A directory is unreadable as text and throws the same FileError as an absent file.
    std::filesystem::create_directory(dir / "folder.pbn");
    EXPECT_THROW(LoadTextAsUTF8(dir / "folder.pbn"), FileError);
}

}  // namespace
}  // namespace vm
