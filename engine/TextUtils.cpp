/*
 * Byte-level text helpers: padding, splitting, rounding, seat-letter translation, encoding
 * detection and conversion to UTF-8, line splitting, and number formatting and parsing that ignore
 * the locale. utf8SequenceAt is the shared core. IsValidUTF8 uses it to accept a text, and
 * ToValidUTF8 uses it to keep each well-formed sequence while every other byte goes through
 * appendWindows1252 and AppendUTF8. LoadTextAsUTF8 chains reading the file, dropping the mark,
 * converting only when needed and SplitLines. The parsers take the sign off themselves, after
 * TrimBlanks, before calling from_chars.
 */
#include "engine/TextUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>

#include "engine/FileUtils.h"

namespace vm {

std::string LocalTimeText(std::chrono::system_clock::time_point when, const char* format) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // localtime_r fills the caller's local rather than a shared static result.
    localtime_r(&t, &local);
    char text[64];
    // strftime returns 0 when the result does not fit the 64 bytes, so an over-long result gives
    // an empty string.
    const std::size_t n = std::strftime(text, sizeof text, format, &local);
    return std::string(text, n);
}

std::string PadWithBlanks(std::string_view text, int width, bool left) {
    std::string result(text);
    // A width of zero or less leaves the text as it is; "ab" with width 5 and left gives "   ab".
    if (width > 0 && result.size() < static_cast<std::size_t>(width)) {
        const std::size_t blanks = static_cast<std::size_t>(width) - result.size();
        if (left)
            result.insert(0, blanks, ' ');
        else
            result.append(blanks, ' ');
    }
    return result;
}

std::vector<std::string> SplitToList(char delimiter, std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The loop runs while start equals the size too, so the piece after the last delimiter is
    // seen. Empty pieces are skipped, so ",a,,b," split at ',' gives "a" and "b".
    while (start <= text.size()) {
        std::size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

float RoundToDigits(std::int8_t n, double x) {
    // For n = -2, p is 0.01. x = 1.005 gives q = 100.4999... + 0.50001 = 101.00000..., truncated
    // to 101, so the result is 1.01. A negative q is biased downward and trunc cuts toward zero,
    // so halves go away from zero.
    const double p = std::pow(10.0, static_cast<double>(n));
    double q = x / p;
    q = q >= 0 ? q + 0.50001 : q - 0.50001;
    return static_cast<float>(p * std::trunc(q));
}

std::string ExpandSeatLetters(std::string_view text, const BridgeTexts& texts) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::string(text);
    const std::string_view rest = text.substr(blank + 1);
    std::string result(text.substr(0, blank + 1));
    std::size_t tail = 0;  // where the kept part of rest begins
    // Each seat letter is looked for in the whole of rest, so the letters come out in the order N,
    // E, S, W whatever their order in the text. tail ends after the letter of the last seat found
    // in that order. For "4!S NS", N sets tail to 1 and S sets it to 2, so nothing of rest is
    // appended.
    for (int seat = North; seat <= West; ++seat) {
        const std::size_t at = rest.find(kSeatLetters[seat][0]);
        if (at == std::string_view::npos) continue;
        result += texts.seatLetters[seat];
        tail = at + 1;
    }
    result.append(rest.substr(tail));
    return result;
}

namespace {

// The length of the well-formed UTF-8 sequence at bytes[i]; 0 when none
// starts there.
std::size_t utf8SequenceAt(std::string_view bytes, std::size_t i) {
    const std::size_t n = bytes.size();
    // cont checks the index against the size, so a sequence cut off at the end of the bytes gives
    // 0 instead of reading past them.
    auto cont = [&](std::size_t k) { return k < n && (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80; };
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    // Lone continuation bytes (0x80..0xBF), the leads 0xC0 and 0xC1, which could only start
    // overlong forms, and leads from 0xF5 on all reach the final return 0.
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(i + 1) || !cont(i + 2)) return 0;
        const unsigned char c1 = static_cast<unsigned char>(bytes[i + 1]);
        if (c == 0xE0 && c1 < 0xA0) return 0;  // overlong
        if (c == 0xED && c1 > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        const unsigned char c1 = static_cast<unsigned char>(bytes[i + 1]);
        if (c == 0xF0 && c1 < 0x90) return 0;  // overlong
        if (c == 0xF4 && c1 > 0x8F) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

bool IsValidUTF8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // Runs of plain ASCII, the bulk of any bridge file, are passed over
        // eight bytes at a time.
        std::uint64_t word = 0;
        // memcpy reads the eight bytes without needing any alignment. The mask tests the top bit
        // of each byte.
        if (i + sizeof word <= bytes.size()) {
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += sizeof word;
                continue;
            }
        }
        // This handles a tail shorter than eight bytes, or a word that holds a non-ASCII byte but
        // starts with an ASCII one.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t k = utf8SequenceAt(bytes, i);
        if (k == 0) return false;
        i += k;
    }
    return true;
}

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; the rest of the upper
// half equals Latin-1.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes the code point as 1 to 4 bytes chosen by its range; 0xE9 becomes 0xC3 (0xC0 | 3) followed
// by 0xA9 (0x80 | 0x29).
void AppendUTF8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

namespace {

// Bytes from 0xA0 on are their own Latin-1 code points, so 0xE9 becomes the two bytes C3 A9.
void appendWindows1252(std::string& out, unsigned char c) {
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0xA0)
        AppendUTF8(out, kCp1252High[c - 0x80]);
    else
        AppendUTF8(out, c);
}

}  // namespace

std::string Windows1252ToUTF8(std::string_view bytes) {
    std::string out;
    // A quarter extra is reserved for bytes that grow when encoded; the string still grows past
    // this when needed.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) appendWindows1252(out, static_cast<unsigned char>(ch));
    return out;
}

std::string ToValidUTF8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    // A byte that starts no well-formed sequence is converted alone, and the scan resumes at the
    // very next byte. A truncated lead followed by ASCII thus gives one converted character and
    // then the ASCII unchanged.
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t k = utf8SequenceAt(bytes, i);
        if (k > 0) {
            out.append(bytes.substr(i, k));
            i += k;
        } else {
            appendWindows1252(out, static_cast<unsigned char>(bytes[i]));
            ++i;
        }
    }
    return out;
}

bool MakeValidUTF8(std::string& text) {
    // An already valid text is left untouched and nothing is copied.
    if (IsValidUTF8(text)) return false;
    text = ToValidUTF8(text);
    return true;
}

namespace {

// Whether the bytes are UTF-16, and in which order; the mark is taken off.
std::optional<bool> UTF16Order(std::string_view& bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        bytes.remove_prefix(2);
        return true;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        bytes.remove_prefix(2);
        return false;
    }
    // Without a mark: a start of eight plain ASCII characters (a section's
    // name in brackets), each with its zero byte on the same side; no text
    // in a one-byte encoding holds such zeros.
    const std::size_t probe = std::min<std::size_t>(bytes.size(), 16) & ~std::size_t{1};
    if (probe < 2) return std::nullopt;
    const bool little = bytes[1] == '\0';
    for (std::size_t i = 0; i < probe; i += 2) {
        const char high = little ? bytes[i + 1] : bytes[i];
        const char low = little ? bytes[i] : bytes[i + 1];
        if (high != '\0' || low == '\0' || static_cast<unsigned char>(low) >= 0x80) return std::nullopt;
    }
    return little;
}

}  // namespace

bool IsUTF16Text(std::string_view bytes) { return UTF16Order(bytes).has_value(); }

std::optional<std::string> UTF16ToUTF8(std::string_view bytes) {
    const std::optional<bool> order = UTF16Order(bytes);
    if (!order) return std::nullopt;
    const bool little = *order;
    // unit puts two bytes together as one 16-bit unit in the order found.
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return little ? static_cast<char32_t>(a | (b << 8)) : static_cast<char32_t>((a << 8) | b);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    // An odd last byte is ignored.
    const std::size_t end = bytes.size() & ~std::size_t{1};
    for (std::size_t i = 0; i < end; i += 2) {
        char32_t cp = unit(i);
        // A high surrogate followed by a low one forms a single code point. D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and i skips the second unit. The check i + 2 <
        // end makes sure that unit exists.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 2 < end && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUTF8(out, cp);
    }
    return out;
}

std::vector<std::string> LoadTextAsUTF8(const std::filesystem::path& fileName) {
    const std::string bytes = ReadFileBytes(fileName);

    std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    // Files put one after the other may mix encodings: each sequence is
    // decoded for itself.
    std::string converted;
    // converted is declared outside the if, so view can keep pointing into it until SplitLines has
    // copied the lines.
    if (!IsValidUTF8(view)) {
        converted = ToValidUTF8(view);
        view = converted;
    }

    return SplitLines(view);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop stops once start reaches the size, so "a\n" gives one line and "" gives none, while
    // "a\n\nb" gives "a", "" and "b".
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF is one break; CR CR gives an empty line between.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::string FormatFixed(double value, int decimals) {
    // Negative decimals count as 0. If the text does not fit the buffer, to_chars reports an error
    // and an empty string is returned.
    if (decimals < 0) decimals = 0;
    std::array<char, 400> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                   decimals);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), end);
}

std::string FormatShortest(double value) {
    // -0.0 compares equal to 0, and the assignment replaces it with +0.
    if (value == 0) value = 0;  // no "-0"
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), end);
}

std::string FormatNumber(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    const std::size_t digitsBegin = text.starts_with('-') ? 1 : 0;
    std::size_t digitsEnd = text.find('.');
    if (digitsEnd == std::string::npos) digitsEnd = text.size();
    if (text.find_first_not_of("0123456789", digitsBegin) < digitsEnd) return text;  // inf or nan
    // Commas go in from the right. Inserting at i - 3 shifts nothing to its left, so stepping down
    // by three stays aligned. "1234567.50" gets a comma after "1234" and then after "1", giving
    // "1,234,567.50". In "-1234", digitsBegin 1 keeps the sign out, giving "-1,234".
    for (std::size_t i = digitsEnd; i > digitsBegin + 3; i -= 3) text.insert(i - 3, 1, ',');
    return text;
}

std::string_view TrimBlanks(std::string_view text) {
    // A plain scan: find_first_not_of over a set costs a call per byte.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0, end = text.size();
    while (first < end && blank(text[first])) ++first;
    // A text of blanks only gives an empty view. The second loop needs no bound, since a non-blank
    // byte is known to exist.
    if (first == end) return {};
    while (blank(text[end - 1])) --end;
    return text.substr(first, end - first);
}

std::optional<double> ParseFloat(std::string_view text) {
    text = TrimBlanks(text);
    // The sign is taken off here because from_chars accepts no leading '+'. A second sign, as in
    // "--1", fails the digit check below.
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // from_chars also reads "inf" and "nan", which are no numbers in a file.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // end must reach the end of the text, so "1.5x" is refused. A value out of range sets ec and
    // gives nullopt.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<long long> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The sign must come before the prefix: "-$1F" gives -31, while "$-1F" fails the digit check.
    if (text.starts_with('$')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    // This check runs in base 10 too. There a leading letter makes from_chars read nothing and
    // report an error.
    if (text.empty() || !std::isxdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
    unsigned long long magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr auto maxPositive = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    // A negative value may reach 2^63. "-9223372036854775808" gives the minimum directly, because
    // converting that magnitude to long long before negating would not fit.
    if (negative) {
        if (magnitude > maxPositive + 1) return std::nullopt;
        return magnitude == maxPositive + 1 ? std::numeric_limits<long long>::min()
                                            : -static_cast<long long>(magnitude);
    }
    if (magnitude > maxPositive) return std::nullopt;
    return static_cast<long long>(magnitude);
}

}  // namespace vm
