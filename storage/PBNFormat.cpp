#include "storage/PBNFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

#include "engine/Bridge.h"
#include "engine/TextUtils.h"
#include "storage/CommaText.h"

namespace vm {

namespace {

bool isAnnotation(std::string_view item) {
    return !item.empty() && (item[0] == '!' || item[0] == '=' || item[0] == '?');
}

bool isPass(std::string_view item) {
    return item == "Pass" || (item.starts_with("Pass") && item.size() > 4) || (item.size() > 4 && item[4] == '=');
}

int tricksOf(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'D') return c - 'A' + 10;
    return -1;
}

// The header lines a PBN file begins with (kind 0 "% PBN 2.1", 1 "% EXPORT",
// 2 "% DDS"), which the writer writes itself: kept, they would pile up in
// front of its own, however few the comment lines are. Other "% PBN" lines,
// such as a maker's name, are the file's comments.
bool isFileHeaderLine(std::string_view line, int kind) {
    switch (kind) {
        case 0:
            return line.starts_with("% PBN ") && line.size() > 6 && line[6] >= '0' && line[6] <= '9';
        case 1:
            return PBNTrim(line) == "% EXPORT";
        default:
            return line.starts_with("% DDS");
    }
}

// The lines of a value split at CR LF; what follows the last CR LF is no line.
std::vector<std::string> splitAtCRLF(std::string_view value) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = value.find("\r\n", start)) != std::string_view::npos; start = p + 2)
        lines.emplace_back(value.substr(start, p - start));
    return lines;
}

}  // namespace

bool PBNIsFormatLine(std::string_view line) {
    for (int kind = 0; kind < 3; ++kind)
        if (isFileHeaderLine(line, kind)) return true;
    return PBNIsCharsetLine(line);
}

bool PBNIsCharsetLine(std::string_view line) {
    if (!line.starts_with("%")) return false;
    std::string lower(line);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower.find("content-type") != std::string::npos || lower.find("charset=") != std::string::npos;
}

bool PBNIsTagName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

namespace {

bool escapedAt(std::string_view text, std::size_t i) {
    return text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\');
}

// Whether a quote at text[i] is followed by blanks and "]" or by nothing.
bool quoteEndsTag(std::string_view text, std::size_t i) {
    std::size_t j = i + 1;
    while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
    return j == text.size() || text[j] == ']';
}

}  // namespace

std::size_t PBNClosingQuote(std::string_view text, std::size_t open) {
    std::size_t candidate = std::string_view::npos;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (escapedAt(text, i)) {
            ++i;
            continue;
        }
        if (text[i] != '"') continue;
        if (quoteEndsTag(text, i)) return i;
        // Text follows: an inner quote when a later quote ends the tag.
        if (candidate == std::string_view::npos) candidate = i;
    }
    return candidate;
}

std::size_t PBNTagEnd(std::string_view text, std::size_t from, bool& inValue) {
    PBNTagScan scan(from);
    return scan.end(text, inValue);
}

std::size_t PBNTagScan::end(std::string_view text, bool& inValue) {
    inValue = false;
    // Every tag of a file passes here: plain scans, as find_first_of costs a
    // call per byte.
    if (!inQuotes_) {
        while (pos_ < text.size() && text[pos_] != '"' && text[pos_] != ']') ++pos_;
        if (pos_ == text.size()) return npos;
        if (text[pos_] == ']') return pos_;
        inQuotes_ = true;
        ++pos_;
    }
    // As PBNClosingQuote reads the value; a quote followed by nothing but
    // blanks, or a backslash at the end, is decided by what comes after it.
    while (pos_ < text.size()) {
        const char c = text[pos_];
        if (c == '\\') {
            if (pos_ + 1 == text.size()) break;
            pos_ += text[pos_ + 1] == '"' || text[pos_ + 1] == '\\' ? 2 : 1;
            continue;
        }
        if (c == ']' && candidate_ != npos && bracket_ == npos) bracket_ = pos_;
        if (c != '"') {
            ++pos_;
            continue;
        }
        std::size_t j = pos_ + 1;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
        // The quote closes the value; its "]" is still to come.
        if (j == text.size()) return npos;
        if (text[j] == ']') return j;
        if (candidate_ == npos) candidate_ = pos_;
        ++pos_;
    }
    if (candidate_ == npos) {
        inValue = true;
        return npos;
    }
    return bracket_;
}

std::string PBNUnescape(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (escapedAt(text, i)) ++i;
        out += text[i];
    }
    return out;
}

std::string PBNEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash before anything else stands for itself, as in the
        // column formats ("Result\2R"); one that would read as an escape,
        // or would escape the closing quote, is doubled.
        if (c == '"' || (c == '\\' && (i + 1 == text.size() || text[i + 1] == '"' || text[i + 1] == '\\')))
            out += '\\';
        out += c;
    }
    return out;
}

std::string PBNDealProblem(std::string_view deal) {
    deal = PBNTrim(deal);
    // "?": the deal is not known, which is no fault.
    if (deal.empty() || deal == "?") return {};
    if (deal.size() < 2 || std::string_view("NESWnesw").find(deal[0]) == std::string_view::npos || deal[1] != ':')
        return "no first seat";
    std::vector<std::string_view> hands;
    for (std::size_t p = 2; p < deal.size();) {
        while (p < deal.size() && (deal[p] == ' ' || deal[p] == '\t')) ++p;
        const std::size_t start = p;
        while (p < deal.size() && deal[p] != ' ' && deal[p] != '\t') ++p;
        if (p > start) hands.push_back(deal.substr(start, p - start));
    }
    if (hands.size() != 4) return std::to_string(hands.size()) + " hands instead of 4";
    static constexpr std::string_view kRanks = "23456789TJQKA";
    std::array<unsigned, 4> seen{};
    int size = -1;
    for (std::string_view hand : hands) {
        if (hand == "-") continue;
        int suit = 0, cards = 0;
        for (char raw : hand) {
            if (raw == '.') {
                if (++suit > 3) return "a hand of more than four suits";
                continue;
            }
            const char c = raw >= 'a' && raw <= 'z' ? static_cast<char>(raw - 'a' + 'A') : raw;
            const std::size_t rank = kRanks.find(c);
            if (rank == std::string_view::npos) return "\"" + std::string(1, raw) + "\" is no card";
            const unsigned bit = 1u << rank;
            if (seen[static_cast<std::size_t>(suit)] & bit) return "a card twice";
            seen[static_cast<std::size_t>(suit)] |= bit;
            ++cards;
        }
        if (suit != 3) return "a hand of fewer than four suits";
        if (cards > 13) return "a hand of more than 13 cards";
        if (size >= 0 && cards != size) return "hands of different sizes";
        size = cards;
    }
    return {};
}

void PBNNormaliseDeal(std::string& deal) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // Most deals are in that form already: they are looked at, not copied.
    bool normal = deal.size() >= 2 && deal[1] == ':' && upper(deal[0]) == deal[0] && deal.back() != ' ';
    for (std::size_t p = 2; normal && p < deal.size(); ++p)
        normal = deal[p] != '\t' && upper(deal[p]) == deal[p] && !(deal[p] == ' ' && (p == 2 || deal[p - 1] == ' '));
    if (normal) return;
    const std::string_view given = PBNTrim(deal);
    if (given.size() < 2 || given[1] != ':') {
        deal = std::string(given);
        return;
    }
    std::string out{upper(given[0]), ':'};
    for (std::size_t p = 2; p < given.size();) {
        while (p < given.size() && (given[p] == ' ' || given[p] == '\t')) ++p;
        if (p == given.size()) break;
        if (out.size() > 2) out += ' ';
        while (p < given.size() && given[p] != ' ' && given[p] != '\t') out += upper(given[p++]);
    }
    deal = std::move(out);
}

std::string_view PBNTrim(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

namespace {

std::string oneLineValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += c;
        }
    }
    return PBNEscape(out);
}

}  // namespace

std::string PBNTagLine(std::string_view name, std::string_view value) {
    return "[" + std::string(name) + " \"" + oneLineValue(value) + "\"]";
}

namespace {

// A stored auction item taken apart as the reader put it together: the call,
// its note reference (closed by "=", or running to the first "$" when it is
// not), and the rest, NAGs and anything else, each piece starting at a "$".
struct CallParts {
    std::string call, note, unclosedNote;
    std::vector<std::string> pieces;
};

CallParts callParts(std::string_view item) {
    std::size_t callLength;
    if (item.size() <= 1)
        callLength = item.size();
    else if (item.size() >= 3 && item.substr(1, 2) == "NT")
        callLength = 3;
    else if (item[0] == 'X' && item[1] != 'X')
        callLength = 1;
    else if (item.starts_with("Pass"))
        callLength = 4;
    else if (item[0] == '=')
        callLength = item.size();
    else
        callLength = 2;
    // A character is never cut, as the reader never cuts one.
    while (callLength < item.size() && (static_cast<unsigned char>(item[callLength]) & 0xC0) == 0x80) ++callLength;
    CallParts parts;
    parts.call = item.substr(0, callLength);
    std::string rest(item.substr(callLength));
    // Blanks inside an item (a form older files kept) are no part of it.
    std::erase(rest, ' ');
    const std::size_t open = rest.find('=');
    if (open != std::string::npos) {
        const std::size_t close = rest.find('=', open + 1);
        if (close != std::string::npos) {
            parts.note = rest.substr(open, close - open + 1);
            rest.erase(open, close - open + 1);
        } else {
            // Read back, it runs to the end of its token: it is written last.
            const std::size_t end = std::min(rest.find('$', open), rest.size());
            parts.unclosedNote = rest.substr(open, end - open);
            rest.erase(open, end - open);
        }
    }
    for (std::size_t start = 0; start < rest.size();) {
        std::size_t next = rest.find('$', start + 1);
        if (next == std::string::npos) next = rest.size();
        parts.pieces.push_back(rest.substr(start, next - start));
        start = next;
    }
    return parts;
}

}  // namespace

std::string PBNCallForm(std::string_view item) {
    const CallParts parts = callParts(item);
    std::string out = parts.call;
    if (!parts.note.empty()) out += ' ' + parts.note;
    // Each NAG ("$" and its number) follows after a blank of its own.
    for (const std::string& piece : parts.pieces) out += ' ' + piece;
    if (!parts.unclosedNote.empty()) out += ' ' + parts.unclosedNote;
    if (out.size() < 7) out.append(7 - out.size(), ' ');
    out += ' ';
    return out;
}

std::vector<int> PBNCallNags(std::string_view item) {
    std::vector<int> nags;
    if (item.find('$') == std::string_view::npos) return nags;
    for (const std::string& piece : callParts(item).pieces) {
        if (!piece.starts_with('$')) continue;
        const std::string_view digits = std::string_view(piece).substr(1);
        int n = 0;
        const bool number = !digits.empty() && digits.size() <= 6 &&
                            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (number)
            for (char c : digits) n = n * 10 + (c - '0');
        nags.push_back(n);
    }
    return nags;
}

bool PBNAuctionFinished(const std::vector<std::string>& items) {
    if (items.empty()) return false;
    const std::string& last = items.back();
    if (last == "AP" || last == "*" || last == "+") return true;
    // Four calls at least: a deal passed out needs four passes, a bid three
    // after it.
    int calls = 0, passes = 0;
    bool counting = true;
    for (std::size_t i = items.size() - 1; i >= 1; --i) {
        if (isAnnotation(items[i])) continue;
        ++calls;
        if (counting && isPass(items[i]))
            ++passes;
        else
            counting = false;
    }
    return calls >= 4 && passes >= 3;
}

std::vector<std::string> PBNAuctionLines(std::vector<std::string> items) {
    std::vector<std::string> lines;
    if (items.size() < 2) return lines;
    // An auction the reader took as complete (an annotation before the first
    // call counts as a call there) gets no pass it would read as one more.
    while (!PBNAuctionFinished(items) && !AuctionComplete(items)) items.emplace_back("Pass");
    std::string pending = PBNTagLine("Auction", items[0]);
    bool onTagLine = true;
    int column = 4;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const std::string& item = items[i];
        const bool annotation = isAnnotation(item);
        // An annotation stays on its call's line, but never on the tag line.
        // The reader ends an auction at the end of a line where it is
        // complete: what a stored auction holds after that point stays on
        // that line.
        const bool completeSoFar =
            !onTagLine && AuctionComplete(std::span<const std::string>(items.data(), i));
        if (column == 4 && (!annotation || onTagLine) && !completeSoFar) {
            lines.push_back(std::move(pending));
            pending.clear();
            onTagLine = false;
            column = 0;
        }
        pending += PBNCallForm(item);
        if (!annotation) ++column;
    }
    if (!pending.empty()) lines.push_back(std::move(pending));
    return lines;
}

std::vector<std::string> PBNPlayLines(std::string_view play, const std::vector<std::string>& playNotes) {
    std::vector<std::string> lines;
    std::vector<std::string> items = FromCommaText(play);
    // Note marks in parentheses after cards, as some programs store them,
    // become PBN's; the leader stays as it is.
    if (play.size() >= 11)
        for (std::size_t i = 1; i < items.size(); ++i)
            for (char& c : items[i])
                if (c == '(' || c == ')') c = '=';
    // An unknown play has no section; cards after a leader nobody knows are
    // a play all the same.
    if (items.empty() || items[0].empty() || (items[0] == "?" && items.size() < 2)) return lines;
    lines.push_back(PBNTagLine("Play", items[0]));
    // A leader without cards reads back as just that.
    if (items.size() < 2 || items[1].empty()) return lines;
    std::string pending;
    int column = 0, breaks = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const std::string& item = items[i];
        // The reader ends a play at a line whose last entry begins with "*":
        // one that more cards follow takes the next card on its line.
        if (column >= 4 && !items[i - 1].starts_with("*")) {
            lines.push_back(std::move(pending));
            pending.clear();
            ++breaks;
            column = 0;
        }
        if (item == "-" || item == "--")
            pending += " - ";
        else
            pending += " " + item;
        for (std::size_t n = 0; n < playNotes.size(); ++n) {
            const std::string& note = playNotes[n];
            if (std::string_view(note).substr(0, note.find('=')) == item) {
                pending += " =" + std::to_string(n + 1) + "=";
                break;
            }
        }
        ++column;
    }
    if (!pending.empty()) lines.push_back(std::move(pending));
    if (breaks < 12 && items.back() != "*") lines.emplace_back("*");
    return lines;
}

std::string PBNPlayNoteValue(int position, std::string_view text) {
    if (text.size() > 5 && text[0] == '(') {
        const std::size_t close = text.find(')');
        if (close >= 1 && close <= 3) text.remove_prefix(close + 1);
    }
    return std::to_string(position) + ":" + std::string(text);
}

std::string PBNContractText(std::string_view contract) {
    std::string c(contract);
    // The strain after the level; "N" anywhere else is no strain.
    if (c.size() >= 2 && c[1] == 'N' && (c.size() < 3 || c[2] != 'T')) c.insert(2, 1, 'T');
    return c;
}

std::string PBNOptimumResultText(std::string_view value) {
    if (value.size() <= 2) return std::string(value);
    std::string s;
    for (char c : value)
        if (c != '!') s += c;
    if (s.size() >= 2 && (s[1] == 'T' || (s[1] == 'N' && s.size() >= 3 && s[2] == ' ')))
        return s.substr(0, 1) + "NT" + s.substr(2);
    if (!s.empty() && s[0] == 'P') return "0" + s;
    return s;
}

bool PBNIsSidedScore(std::string_view name) {
    return EqualsNoCase(name, "Score") || EqualsNoCase(name, "OptimumScore") || EqualsNoCase(name, "ScoreIMP") ||
           EqualsNoCase(name, "ScoreMP");
}

std::string PBNSidedScore(std::string_view value) {
    if (value.size() < 3 || !(value.starts_with("NS") || value.starts_with("EW"))) return "NS " + std::string(value);
    return std::string(value);
}

std::vector<std::string> PBNResultTableLines(std::string_view value, int* unknown) {
    std::vector<std::string> lines;
    if (unknown != nullptr) *unknown = 0;
    if (value.size() != 20) return lines;
    for (int seat = 0; seat < 4; ++seat)
        for (int strain = 0; strain < 5; ++strain) {
            if (tricksOf(value[static_cast<std::size_t>(5 * seat + strain)]) < 0) {
                if (unknown != nullptr) ++*unknown;
                continue;
            }
            char buf[32];
            std::snprintf(buf, sizeof buf, "%s %2s%3.1d", SeatLetter(seat), kStrainTexts[strain],
                          tricksOf(value[static_cast<std::size_t>(5 * seat + strain)]));
            lines.emplace_back(buf);
        }
    return lines;
}

std::vector<std::string> PBNTableLines(std::string_view key, std::string_view value) {
    std::vector<std::string> parts;
    if (value.find('\r', 1) != std::string_view::npos) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t p = value.find('\r', start);
            parts.emplace_back(value.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
            if (p == std::string_view::npos) break;
            start = p + 1;
        }
    } else {
        parts = FromCommaText(value);
    }
    std::vector<std::string> lines;
    if (parts.empty()) return lines;
    lines.push_back(PBNTagLine(key, parts[0]));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (!part.empty() && part[0] == '\n') part.remove_prefix(1);
        if (!part.empty()) lines.emplace_back(part);
    }
    return lines;
}

std::vector<std::string> PBNCommentLines(std::string_view value, bool fileHeader) {
    std::vector<std::string> out;
    if (value.empty() || value == "?") return out;
    const bool crlf = value.find("\r\n") != std::string_view::npos;
    std::vector<std::string> lines = crlf ? splitAtCRLF(value) : FromCommaText(value);
    // The file written declares its own encoding.
    std::erase_if(lines, [](const std::string& l) { return PBNIsCharsetLine(l); });
    if (fileHeader)
        for (int kind = 0; kind < 3; ++kind) {
            const auto it = std::find_if(lines.begin(), lines.end(),
                                         [kind](const std::string& l) { return isFileHeaderLine(l, kind); });
            if (it != lines.end()) lines.erase(it);
        }
    // A value an older program kept without quotes ("% text" read back as
    // two items) is one line. The reader keeps each line as it was, so its
    // values never take this way.
    if (lines.size() == 2 && (lines[0] == "%" || lines[0] == ";") && (crlf || ToCommaText(lines) != value)) {
        const std::string one = crlf ? std::string(value.substr(value.rfind("\r\n") + 2)) : std::string(value);
        // An empty line would end the deal in the file.
        if (!one.empty()) return {one};
    }
    bool open = false;
    for (const std::string& stored : lines) {
        // An empty line would end the deal; inside braces a blank is read back
        // as the empty comment line it was.
        const std::string line = stored.empty() ? std::string(" ") : stored;
        bool opensHere = false;
        // "%" and ";" comments run to the end of their line by themselves.
        if (!open && line[0] != '{' && line[0] != '%' && line[0] != ';') {
            out.emplace_back("{");
            open = true;
        } else if (!open && line[0] == '{') {
            open = opensHere = true;
        }
        out.push_back(line);
        // The reader ends a block at its first "}", wherever it stands.
        if (open && line.find('}', opensHere ? 1 : 0) != std::string::npos) open = false;
    }
    if (open) out.emplace_back("}");
    return out;
}

bool PBNCommentsReadBack(const std::vector<std::string>& written, std::vector<std::string>& comments,
                         PBNCommentPlace place) {
    comments.clear();
    bool inBlock = false;
    bool fileHead = place == PBNCommentPlace::FileHead;
    for (std::string_view line : written) {
        // A line break would make two lines of it.
        if (line.find_first_of("\r\n") != std::string_view::npos) return false;
        // A byte-order mark may begin any line of files put together.
        if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (place != PBNCommentPlace::AfterTag) {
            std::string_view text = line;
            while (!text.empty() && static_cast<unsigned char>(text[0]) <= 32) text.remove_prefix(1);
            // Before a game's first tag a file begins there.
            if (!inBlock && text.starts_with("% PBN")) fileHead = true;
            if (fileHead && PBNIsFormatLine(text)) continue;
        }
        std::size_t end = std::string_view::npos;
        if (inBlock) {
            end = line.find('}');
            if (end == std::string_view::npos) {
                comments.emplace_back(line.empty() ? std::string_view(" ") : line);
                continue;
            }
            inBlock = false;
        } else if (line.starts_with("%") || line.starts_with(";")) {
            comments.emplace_back(line);
            continue;
        } else if (line.starts_with("{")) {
            end = line.find('}', 1);
            if (end == std::string_view::npos) {
                comments.emplace_back(line);
                inBlock = true;
                continue;
            }
        } else {
            // A tag line, or a blank line that ends the deal.
            return false;
        }
        comments.emplace_back(line.substr(0, end + 1));
        // What follows the comment on its line is read as a line of its own.
        if (!TrimBlanks(line.substr(end + 1)).empty()) return false;
    }
    return !inBlock;
}

bool PBNCommentsReadBackAsStored(std::string_view value, const std::vector<std::string>& written,
                                 PBNCommentPlace place) {
    std::vector<std::string> comments;
    if (!PBNCommentsReadBack(written, comments, place)) return false;
    if (value.find("\r\n") == std::string_view::npos) return comments == FromCommaText(value);
    std::vector<std::string> lines = splitAtCRLF(value);
    if (const std::size_t tail = value.rfind("\r\n") + 2; tail < value.size()) lines.emplace_back(value.substr(tail));
    return comments == lines;
}

}  // namespace vm
