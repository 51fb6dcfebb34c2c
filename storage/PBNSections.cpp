#include "storage/PBNSections.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/Bridge.h"
#include "engine/TextUtils.h"
#include "storage/CommaText.h"
#include "storage/DBUnit.h"
#include "storage/PBNFormat.h"

namespace vm {

namespace {

std::string upperAscii(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool isSeparator(char c) { return c == ',' || static_cast<unsigned char>(c) <= ' '; }

// Items of a table line, separated by commas and blanks: the first of them
// into items, the count of all of them returned. Every line of a file's
// tables passes here, so nothing is copied.
std::size_t splitItems(std::string_view line, std::span<std::string_view> items) {
    std::size_t count = 0;
    std::size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && isSeparator(line[p])) ++p;
        const std::size_t start = p;
        while (p < line.size() && !isSeparator(line[p])) ++p;
        if (p == start) continue;
        if (count < items.size()) items[count] = line.substr(start, p - start);
        ++count;
    }
    return count;
}

// The declarer of a double-dummy table line (a seat's letter or name in
// either case, or its number); -1 when it names none.
int resultTableSeat(std::string_view item) {
    if (item.empty()) return -1;
    const std::size_t at = std::string_view("NESWnesw0123").find(item[0]);
    return at == std::string_view::npos ? -1 : static_cast<int>(at % 4);
}

// Tricks 0..13; -1 when the item is no such number. Every line of every
// table passes here: one or two digits are read without the general parse.
int resultTableTricks(std::string_view item) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (item.size() == 1 && digit(item[0])) return item[0] - '0';
    if (item.size() == 2 && digit(item[0]) && digit(item[1])) {
        const int n = 10 * (item[0] - '0') + (item[1] - '0');
        return n <= 13 ? n : -1;
    }
    const auto n = ParseInteger(item);
    return n && *n >= 0 && *n <= 13 ? static_cast<int>(*n) : -1;
}

bool isAnnotation(const std::string& token) {
    return !token.empty() && std::string_view("!$=?").find(token[0]) != std::string_view::npos;
}

// The number after a "$"; 0 when it is none.
int nagNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 6) return 0;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool isPlayEntry(const std::string& e) {
    if (e.size() == 2 && std::string_view("CDHS").find(e[0]) != std::string_view::npos &&
        std::string_view("23456789TJQKA").find(e[1]) != std::string_view::npos)
        return true;
    // "+": the play is to be continued.
    if (e == "*" || e == "-" || e == "--" || e == "+") return true;
    return e.size() >= 3 && std::string_view("=$!?*-+").find(e[2]) != std::string_view::npos;
}

// A ";" outside braces starts a comment that runs to the end of the line,
// in a section line as anywhere else in PBN text; it is cut off the line and
// returned.
std::string cutRestOfLineComment(std::string& line) {
    for (std::size_t p = 0; p < line.size(); ++p) {
        if (line[p] == '{') {
            p = line.find('}', p + 1);
            if (p == std::string::npos) break;
        } else if (line[p] == ';') {
            std::string comment = line.substr(p);
            line.erase(p);
            return comment;
        }
    }
    return {};
}

}  // namespace

std::string NormalCallForm(std::string_view text) {
    std::string s = upperAscii(text);
    if (!s.empty() && s[0] == 'P' && !s.starts_with("PASS"))
        s = "PASS" + s.substr(1);
    else if (s.size() >= 2 && s[1] == 'N' && (s.size() < 3 || s[2] != 'T'))
        s.insert(2, 1, 'T');
    if (s.starts_with("PASS")) s.replace(0, 4, "Pass");
    return s;
}

void PBNSections::endSection(const std::string& value) {
    if (sectionConverted_) noteConverted();
    sectionConverted_ = false;
    storeValue(sectionTag_, value);
    sectionLines_.clear();
    state_ = psTags;
}

void PBNSections::auctionLine(std::string line) {
    if (lineConverted_) sectionConverted_ = true;
    const std::string restComment = cutRestOfLineComment(line);
    // Every comment in braces is taken out; the calls on either side of it
    // stay apart.
    for (std::size_t b; (b = line.find('{')) != std::string::npos;) {
        const std::size_t e = line.find('}', b + 1);
        if (e == std::string::npos) {
            addComment(std::string_view(line).substr(b));
            openCommentBlock(std::string_view(line).substr(b));
            line.erase(b);
            break;
        }
        addComment(std::string_view(line).substr(b, e - b + 1));
        line = line.substr(0, b) + " " + line.substr(e + 1);
    }
    if (!restComment.empty()) addComment(restComment);

    std::vector<std::string> tokens;
    // A call holds no blank: one inside quotes separates nothing and is no
    // part of the call (the section is written without any), and a blank
    // item is no call. Nor does it hold what begins a comment, a tag or a
    // quoted item where the section is written.
    for (std::string& t : FromCommaText(upperAscii(line))) {
        std::erase_if(t, [](char c) {
            return isSeparator(c) || std::string_view("%[\"{};").find(c) != std::string_view::npos;
        });
        if (!t.empty()) tokens.push_back(std::move(t));
    }

    if (std::any_of(tokens.begin(), tokens.end(), isAnnotation)) {
        // Annotations at the start of a line belong to the call before (never
        // to the first seat): that call is read again with them, as if they
        // stood on its line.
        if (isAnnotation(tokens[0]) && sectionLines_.size() > 1) {
            tokens[0].insert(0, sectionLines_.back());
            sectionLines_.pop_back();
        }
        std::vector<std::string> joined;
        bool afterCall = false;
        for (std::string& t : tokens) {
            if (isAnnotation(t) && afterCall) {
                joined.back() += t;
                continue;
            }
            afterCall = !isAnnotation(t);
            joined.push_back(std::move(t));
        }
        tokens = std::move(joined);
    }

    for (const std::string& t : tokens) {
        const std::string call = NormalCallForm(t);
        if (call[0] == '-') {
            const std::string first = SeatLetter(NextSeat(SeatFromText(sectionLines_[0])));
            sectionLines_.assign(1, first);
            continue;
        }
        addCall(call);
    }
    if (state_ != psCommentBlock && AuctionComplete(sectionLines_)) endAuction(false);
}

void PBNSections::addCall(const std::string& token) {
    std::size_t len = 2;
    if (token.size() == 1)
        len = 1;
    else if (token.size() >= 3 && token.compare(1, 2, "NT") == 0)
        len = 3;
    else if (token[0] == 'X' && token[1] != 'X')
        len = 1;
    else if (token.starts_with("Pass"))
        len = 4;
    // A character is never cut.
    while (len < token.size() && (static_cast<unsigned char>(token[len]) & 0xC0) == 0x80) ++len;
    const std::string call = token.substr(0, len);
    std::string rest = token.substr(len);
    if (rest.empty()) {
        sectionLines_.push_back(token);
        return;
    }
    std::string note;
    if (const std::size_t e1 = rest.find('='); e1 != std::string::npos) {
        const std::size_t e2 = rest.find('=', e1 + 1);
        const std::size_t end = e2 == std::string::npos ? rest.size() : e2 + 1;
        note = rest.substr(e1, end - e1);
        rest.erase(e1, end - e1);
        // =02= refers to note 2, as the note's own tag says.
        while (note.size() > 3 && note[1] == '0' && note[2] >= '0' && note[2] <= '9') note.erase(1, 1);
    }
    std::vector<int> nags;
    if (rest.find_first_of("!?") != std::string::npos) {
        static constexpr std::array<std::pair<std::string_view, int>, 6> kSuffixes{
            {{"!!", 3}, {"??", 4}, {"!?", 5}, {"?!", 6}, {"!", 1}, {"?", 2}}};
        for (const auto& [suffix, nag] : kSuffixes) {
            const std::size_t p = rest.find(suffix);
            if (p == std::string::npos) continue;
            rest.erase(p, suffix.size());
            nags.push_back(nag);
        }
    }
    if (rest == "*" && note.empty()) {
        nags.push_back(0);
        rest.clear();
    } else if (!rest.empty() && rest[0] != '$') {
        rest.clear();
    }
    for (std::size_t p = 0; p < rest.size();) {
        std::size_t next = rest.find('$', p + 1);
        if (next == std::string::npos) next = rest.size();
        nags.push_back(nagNumber(std::string_view(rest).substr(p + 1, next - p - 1)));
        p = next;
    }
    std::vector<std::string> texts;
    for (int n : nags) texts.push_back(ZeroPadInt(n, 2));
    std::sort(texts.begin(), texts.end());
    std::string entry = call + note;
    for (const std::string& t : texts) entry += "$" + std::to_string(nagNumber(t));
    sectionLines_.push_back(entry);
}

void PBNSections::endAuction(bool atTag) {
    if (atTag)
        while (!AuctionComplete(sectionLines_)) sectionLines_.emplace_back("Pass");
    takeAuctionNags(sectionLines_);
    endSection(ToCommaText(sectionLines_));
}

void PBNSections::takeAuctionNags(const std::vector<std::string>& items) {
    // The calls kept: none of calls a "-" took back, or of an auction given
    // again.
    dealNags_.clear();
    for (std::size_t i = 1; i < items.size(); ++i)
        for (int n : PBNCallNags(items[i])) dealNags_.push_back(ZeroPadInt(n, 2));
}

void PBNSections::playLine(std::string line) {
    if (lineConverted_) sectionConverted_ = true;
    const std::string restComment = cutRestOfLineComment(line);
    std::size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && isSeparator(line[p])) ++p;
        if (p >= line.size()) break;
        if (line[p] == '{') {
            const std::size_t e = line.find('}', p + 1);
            if (e == std::string::npos) {
                addComment(std::string_view(line).substr(p));
                if (!restComment.empty()) addComment(restComment);
                openCommentBlock(std::string_view(line).substr(p));
                return;
            }
            addComment(std::string_view(line).substr(p, e - p + 1));
            p = e + 1;
            continue;
        }
        const std::size_t start = p;
        while (p < line.size() && !isSeparator(line[p])) ++p;
        std::string token = upperAscii(std::string_view(line).substr(start, p - start));
        if (token[0] == '=') continue;
        // An annotation written apart belongs to the card before it.
        if ((token[0] == '!' || token[0] == '?' || token[0] == '$') && sectionLines_.size() > 1 &&
            sectionLines_.back().size() >= 2) {
            sectionLines_.back() += token;
            continue;
        }
        // "--" is the import form of "-", a card not known.
        if (token == "--") token = "-";
        sectionLines_.push_back(std::move(token));
    }
    if (!restComment.empty()) addComment(restComment);
    if (playComplete()) endPlay();
}

bool PBNSections::playComplete() const {
    const std::size_t entries = sectionLines_.size() - 1;
    if (entries >= 52 || entries == 0) return true;
    if (sectionLines_.back()[0] == '*') return true;
    return nextBlankOrEnd_;
}

void PBNSections::endPlay() {
    // An unfinished play ends in "*", however its section ended: the same
    // play reads back the same whatever follows it.
    const std::size_t given = sectionLines_.size() - 1;
    if (given > 0 && given < 52 && sectionLines_.back()[0] != '*') sectionLines_.emplace_back("*");
    for (std::size_t i = 1; i < sectionLines_.size(); ++i) {
        if (isPlayEntry(sectionLines_[i])) continue;
        reportError("Play card error \r\n");
        sectionLines_.resize(1);
        sectionLines_.emplace_back("*");
        break;
    }
    const int entries = static_cast<int>(sectionLines_.size()) - 1;
    cardsPlayed_ = entries == 52 ? 52 : std::max(0, entries - 1);
    endSection(ToCommaText(sectionLines_));
}

void PBNSections::tableLine(std::string_view line) {
    if (lineConverted_) sectionConverted_ = true;
    if (state_ == psOptimumResultTable) {
        std::array<std::string_view, 3> items;
        if (splitItems(line, items) != items.size())
            reportError("Optimum Result Table needs 3 values per line \r\n");
        else if (StrainFromChar(items[1]) == NoBid)
            reportError("Optimum Result Table has an unknown strain \r\n");
        else if (resultTableSeat(items[0]) < 0 || resultTableTricks(items[2]) < 0)
            reportError("Optimum Result Table has an unknown seat or number of tricks \r\n");
        // Kept as read: a table that ends early is stored as its lines.
        sectionLines_.emplace_back(line);
        if (static_cast<int>(sectionLines_.size()) < expectedTableLines_ + 1) return;
        // Entries the table does not give, or gives on a line that cannot be
        // read, are unknown (and so computed again), never taken from
        // another line or from the deal read before.
        std::fill(deal_.Values.begin(), deal_.Values.begin() + 20, -1);
        for (std::size_t i = 1; i < sectionLines_.size(); ++i) {
            if (splitItems(sectionLines_[i], items) != items.size()) continue;
            const int seat = resultTableSeat(items[0]), strain = StrainFromChar(items[1]),
                      tricks = resultTableTricks(items[2]);
            if (seat < 0 || strain == NoBid || tricks < 0) continue;
            deal_.Values[static_cast<std::size_t>(5 * seat + strain)] = tricks;
        }
        DDTable table{};
        for (int i = 0; i < 20; ++i)
            table[static_cast<std::size_t>(i / 5)][static_cast<std::size_t>(i % 5)] =
                deal_.Values[static_cast<std::size_t>(i)];
        endSection(TBDB::DDTableToText(table));
        return;
    }
    if (state_ == psOptimumPlayTable) {
        sectionLines_.emplace_back(line);
        if (expectedTableLines_ > 0 && static_cast<int>(sectionLines_.size()) == expectedTableLines_ + 1)
            endSection(ToCommaText(sectionLines_));
        return;
    }
    if (!line.empty()) sectionLines_.emplace_back(line);
}

void PBNSections::storeRawTable() {
    std::string value;
    for (const std::string& l : sectionLines_) value += l + "\r\n";
    endSection(value);
}

}  // namespace vm
