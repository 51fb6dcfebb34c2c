#pragma once
// Small text and number helpers shared across the program. Texts are bytes;
// widths and positions count bytes.
#include <bitset>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bridge.h"

namespace vm {

// Blanks added in front (left) or behind until the text is width bytes long;
// a longer text is returned unchanged.
std::string PadWithBlanks(std::string_view text, int width, bool left);

// The non-empty pieces of the text between delimiters.
std::vector<std::string> SplitToList(char delimiter, std::string_view text);

using ByteSet = std::bitset<256>;
inline bool ByteInSet(unsigned char byte, const ByteSet& set) { return set.test(byte); }

// a - b, or 0 when that is negative.
template <class T>
constexpr T PositiveDiff(T a, T b) {
    return a > b ? a - b : T{};
}

// x rounded to a multiple of 10^n (n = -2 gives hundredths), halves away from
// zero. The bias is a little over one half so that a value stored just below
// a half (1.005 is 1.00499999...) still rounds up.
float RoundToDigits(std::int8_t n, double x);

// "4!S NS" -> "4!S " + the user's letters for North and South: after the first
// blank, every fixed seat letter found (looked for in the order N, E, S, W) is
// replaced by the translated one; what follows the last one found is kept.
std::string ExpandSeatLetters(std::string_view text, const BridgeTexts& texts);

// The file's lines in UTF-8, a byte-order mark at its start left out. Every
// well-formed UTF-8 sequence is taken as it is and every other byte is read
// as Windows-1252, the code page of bridge files written on Windows, so that
// files of either encoding put one after the other both read right. Lines end
// at CR LF, LF or CR.
// Throws FileError (engine/FileUtils.h) when the file cannot be read.
std::vector<std::string> LoadTextAsUTF8(const std::filesystem::path& fileName);
// Lines as a string list holds them: CR LF, LF or CR end a line; a last line
// break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool IsValidUTF8(std::string_view bytes);
// Windows-1252 bytes to UTF-8; the five unassigned bytes map to the C1
// controls of the same value, as Windows itself converts them.
std::string Windows1252ToUTF8(std::string_view bytes);
// The bytes as well-formed UTF-8: every well-formed sequence kept, every
// other byte read as Windows-1252.
std::string ToValidUTF8(std::string_view bytes);
// The text made well-formed UTF-8 in place as ToValidUTF8 makes it; true
// when a byte had to be converted.
bool MakeValidUTF8(std::string& text);

// The text of a file written in UTF-16 (after its byte-order mark, or
// without one when its start is plain ASCII with every other byte zero), as
// UTF-8; nullopt for a file of any other kind. A lone surrogate becomes
// U+FFFD.
std::optional<std::string> UTF16ToUTF8(std::string_view bytes);
// Whether UTF16ToUTF8 takes the bytes for UTF-16.
bool IsUTF16Text(std::string_view bytes);

// Numbers in files and database texts never follow the user's locale: the
// decimal separator is "." and the thousands separator ",".
// "%.*f": 1234.5 with 2 decimals gives "1234.50".
std::string FormatFixed(double value, int decimals);
// "%.*n": 1234.5 with 1 decimal gives "1,234.5".
std::string FormatNumber(double value, int decimals);
// The shortest text with "." that reads back as the value; never "-0".
std::string FormatShortest(double value);
// A moment in the computer's local time, written with strftime's format.
std::string LocalTimeText(std::chrono::system_clock::time_point when, const char* format);
// A decimal number with "." as separator, optional sign and exponent, blanks
// around it allowed; nullopt when the text is not one.
std::optional<double> ParseFloat(std::string_view text);
// A decimal integer, or hexadecimal after "$" or "0x" (colours are written
// $BBGGRR); optional sign, blanks around it allowed; nullopt when the text is
// not one or does not fit.
std::optional<long long> ParseInteger(std::string_view text);

std::string_view TrimBlanks(std::string_view text);

}  // namespace vm
