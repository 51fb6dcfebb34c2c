#include "storage/PBNTagsAhead.h"

#include "engine/Bridge.h"
#include "engine/TextUtils.h"
#include "storage/DBUnit.h"

namespace vm {

PBNTagsAhead::PBNTagsAhead(LineAt lineAt) : lineAt_(std::move(lineAt)) {}

int PBNTagsAhead::GameKey(std::string_view name) {
    for (std::size_t i = 0; i < kGameKeys.size(); ++i)
        if (name.size() == kGameKeys[i].size() && EqualsNoCase(name, kGameKeys[i])) return static_cast<int>(i);
    return -1;
}

void PBNTagsAhead::from(std::size_t line, std::string_view rest, bool inBlock) {
    // The tags on the lines the reader has read are behind it.
    while (!tagLines_.empty() && tagLines_.front() <= line) {
        tagLines_.pop_front();
        ++passed_;
    }
    while (!deals_.empty() && deals_.front() < passed_) deals_.pop_front();
    rest_ = Found();
    const auto onRest = [this](int key, bool valuedDeal) {
        if (key >= 0) rest_.keys |= std::uint32_t{1} << key;
        rest_.deal = rest_.deal || valuedDeal;
    };
    // The lines after this one are read already when the last look began on
    // this line or before, reached past it, and the game did not end before.
    if (firstLine_ <= line + 1 && line + 1 <= nextLine_ && line < endLine_) {
        Scan scan;
        scan.inBlock = inBlock;
        restEnds_ = !scanText(scan, rest, onRest);
        return;
    }
    scan_ = Scan();
    scan_.inBlock = inBlock;
    tagLines_.clear();
    deals_.clear();
    passed_ = 0;
    seen_.fill(false);
    restEnds_ = !scanText(scan_, rest, onRest);
    firstLine_ = nextLine_ = line + 1;
    ended_ = restEnds_;
    textEnded_ = false;
    endLine_ = restEnds_ ? line : static_cast<std::size_t>(-1);
}

bool PBNTagsAhead::dealFollows() {
    if (rest_.deal) return true;
    if (restEnds_) return false;
    while (deals_.empty() && extend()) {
    }
    return !deals_.empty();
}

bool PBNTagsAhead::follows(int gameKey) {
    if (gameKey < 0) return false;
    if ((rest_.keys & (std::uint32_t{1} << gameKey)) != 0) return true;
    if (restEnds_) return false;
    while (extend()) {
    }
    const auto k = static_cast<std::size_t>(gameKey);
    return seen_[k] && lastOf_[k] >= passed_;
}

bool PBNTagsAhead::commentRunsToTheEnd() {
    if (restEnds_) return false;
    while (extend()) {
    }
    return textEnded_ && scan_.inBlock;
}

bool PBNTagsAhead::extend() {
    if (ended_) return false;
    const std::string* text = lineAt_(nextLine_);
    const std::size_t line = nextLine_;
    bool goesOn = text != nullptr;
    if (goesOn)
        goesOn = wholeLine(scan_, *text, [this, line](int key, bool valuedDeal) {
            const std::size_t index = passed_ + tagLines_.size();
            tagLines_.push_back(line);
            if (key >= 0) {
                lastOf_[static_cast<std::size_t>(key)] = index;
                seen_[static_cast<std::size_t>(key)] = true;
            }
            if (valuedDeal) deals_.push_back(index);
        });
    ++nextLine_;
    if (!goesOn) {
        ended_ = true;
        textEnded_ = text == nullptr;
        endLine_ = line;
    }
    return goesOn;
}

bool PBNTagsAhead::wholeLine(Scan& scan, std::string_view text, const Record& record) {
    // As the reader reads the line: without the byte-order marks it begins
    // with (rare: only then is the line copied).
    std::string unmarked;
    if (PBNHasLeadingMark(text)) {
        unmarked.assign(text);
        PBNDropLeadingMarks(unmarked);
        text = unmarked;
    }
    if (scan.inBlock) return scanText(scan, text, record);
    // A blank line ends the game, also inside a tag.
    if (text.empty() || text == " ") return false;
    while (!text.empty() && PBNIsLeadingJunk(text[0])) text.remove_prefix(1);
    std::string_view opening = text.starts_with("<pre>") ? text.substr(5) : text;
    while (!opening.empty() && PBNIsLeadingJunk(opening[0])) opening.remove_prefix(1);
    if (opening.starts_with("% PBN")) return false;
    if (scan.inTag) {
        // As the reader goes on with a tag: comments at the start of a line
        // are no part of it, and a line that begins another tag leaves it
        // unfinished.
        if (text.starts_with("%") || text.starts_with(";")) return true;
        if (text.starts_with("{")) {
            const std::size_t e = text.find('}', 1);
            if (e == std::string_view::npos) {
                scan.inBlock = true;
                return true;
            }
            text = TrimBlanks(text.substr(e + 1));
        }
        if (text.starts_with("[")) {
            scan.inTag = scan.inValue = false;
            scan.tagText.clear();
        } else if (!text.empty() && !scan.inValue) {
            // A line break outside the value separates the parts of the tag.
            scan.tagText += ' ';
        }
    }
    return scanText(scan, text, record);
}

bool PBNTagsAhead::scanText(Scan& scan, std::string_view text, const Record& record) {
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t p = 0;
    while (true) {
        if (scan.inBlock) {
            const std::size_t e = text.find('}', p);
            if (e == npos) return true;
            scan.inBlock = false;
            p = e + 1;
            continue;
        }
        if (scan.inTag) {
            const std::size_t offset = scan.tagText.size();
            scan.tagText.append(text.substr(p));
            bool inValue = false;
            const std::size_t rb = scan.tagScan.end(scan.tagText, inValue);
            if (rb == npos) {
                scan.inValue = inValue;
                return true;
            }
            tagFound(scan, rb, record);
            p += (rb < offset ? 0 : rb - offset) + 1;
            continue;
        }
        p = PBNSkipSeparators(text, p);
        if (p >= text.size()) return true;
        const char c = text[p];
        if (c == '%') return !text.substr(p).starts_with("% PBN");
        if (c == ';') return true;
        if (c == '{') {
            const std::size_t e = text.find('}', p + 1);
            if (e == npos) {
                // A table line keeps its braces as text.
                scan.inBlock = !scan.inTable;
                return true;
            }
            p = e + 1;
            continue;
        }
        if (c == '"' && scan.inSection) {
            // A section's quoted item may hold any character.
            const std::size_t e = text.find('"', p + 1);
            if (e == npos) return true;
            p = e + 1;
            continue;
        }
        if (c == '[') {
            // The tag's text after its "[" is read as the text a tag's later
            // lines add.
            scan.inTag = true;
            scan.inValue = false;
            scan.tagText.clear();
            scan.tagScan = PBNTagScan();
            ++p;
            continue;
        }
        p = text.find_first_of(scan.inSection ? "[{%;\"" : "[{%;", p + 1);
        if (p == npos) return true;
    }
}

void PBNTagsAhead::tagFound(Scan& scan, std::size_t end, const Record& record) {
    const std::string_view text = std::string_view(scan.tagText).substr(0, end);
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    std::size_t nameEnd = start;
    while (nameEnd < text.size() && text[nameEnd] != ' ' && text[nameEnd] != '\t' && text[nameEnd] != '"') ++nameEnd;
    const std::string_view name = text.substr(start, nameEnd - start);
    const int key = GameKey(name);
    bool valuedDeal = false;
    if (key == kDealKey) {
        // A deal that is empty, unknown or another game's is none.
        const std::size_t q1 = text.find('"', nameEnd);
        if (q1 != std::string_view::npos) {
            const std::size_t q2 = PBNClosingQuote(text, q1);
            const std::size_t q2End = q2 == std::string_view::npos ? text.size() : q2;
            const std::string_view value = text.substr(q1 + 1, q2End - q1 - 1);
            valuedDeal = PBNIsOwnValue(value);
        }
    }
    const int kind = TBDB::TableKind(name);
    scan.inSection = kind >= 3;
    scan.inTable = kind >= 5;
    scan.inTag = false;
    scan.inValue = false;
    scan.tagText.clear();
    record(key, valuedDeal);
}

}  // namespace vm
