#include "storage/PBNReader.h"

#include "storage/WorkPump.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/Bridge.h"
#include "engine/TextFileLines.h"
#include "engine/TextUtils.h"
#include "storage/CommaText.h"
#include "storage/PBNFormat.h"
#include "storage/PBNLines.h"
#include "storage/ParResults.h"

namespace vm {

namespace {

bool allCapitals(std::string_view name) {
    bool letter = false;
    for (char c : name) {
        if (c >= 'a' && c <= 'z') return false;
        if (c >= 'A' && c <= 'Z') letter = true;
    }
    return letter;
}

// A name in capitals only is given its usual spelling, in place.
void respell(std::string& name) {
    if (!allCapitals(name)) return;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNames{
        {{"OPTIMUMRESULTTABLE", "OptimumResultTable"},
         {"OPTIMUMPLAYTABLE", "OptimumPlayTable"},
         {"OPTIMUMRESULT", "OptimumResult"},
         {"OPTIMUMSCORE", "OptimumScore"},
         {"SCOREIMP", "ScoreIMP"},
         {"SCOREMP", "ScoreMP"}}};
    for (const auto& [caps, name2] : kNames) {
        if (name == caps) {
            name = name2;
            return;
        }
    }
    for (std::size_t i = 1; i < name.size(); ++i)
        if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
}

// Of the tag with that key (PBNKeyFromTag): whether its value cannot be
// taken from the game before.
bool isSpecialTag(int key) {
    return key == tpDealer || key == tpVulnerable || key == tpDeal || key == tpDeclarer || key == tpContract ||
           key == tpAuction || key == tpPlay;
}

bool isScoreTag(int key) {
    return key == tpScore || key == tpScoreIMP || key == tpScoreMP || key == tpScorePct || key == tpOptScore;
}

}  // namespace

bool ReadPBN(TextFileLines& file, TFillRecord& deal, TBDB& target, const std::string& reportName, WorkPump* pump,
             bool* stopped) {
    bool stop = false;
    // The pump is asked at the first line and then after every few bytes:
    // asking at each line would cost more than the line's reading.
    constexpr std::uint64_t kStepBytes = 4096;
    std::uint64_t nextStep = 0;
    PBNLines text([&](std::string& line) {
        // A stop looks to the reader like the end of the text.
        if (pump != nullptr && !stop && file.Position() >= nextStep) {
            nextStep = file.Position() + kStepBytes;
            stop = pump->Step(static_cast<std::int64_t>(file.Position()));
        }
        return !stop && file.next(line);
    });
    PBNReader reader(deal, target, reportName);
    reader.Stopped = &stop;
    const bool ok = reader.Read(text);
    if (stopped != nullptr) *stopped = stop;
    return ok && !stop;
}

PBNReader::PBNReader(TFillRecord& deal, TBDB& target, std::string reportName)
    : PBNSections(deal),
      target_(target),
      reportName_(std::move(reportName)),
      ahead_([this](std::size_t index) { return lines_ == nullptr ? nullptr : lines_->at(index); }) {}

bool PBNReader::storeValue(const std::string& tag, const std::string& value) {
    return storeKeyed(PBNKeyFromTag(tag), tag, value);
}

void PBNReader::noteConverted() {
    if (convertedDeals_.empty() || convertedDeals_.back() != id_) convertedDeals_.push_back(id_);
}

bool PBNReader::storeKeyed(int key, std::string_view tag, std::string_view value) {
    if (failed_) return false;
    bool stored = true;
    if (key >= 0 && key != tpData)
        stored = target_.StoreGameTag(id_, static_cast<tPBNKey>(key), deal_, value);
    else if (!EqualsNoCase(tag, "DoubleDummyTricks") && !EqualsNoCase(tag, "OptimumContract"))
        stored = target_.StoreDataValue(id_, tag, value);
    if (!stored) failed_ = true;
    return !failed_;
}

void PBNReader::reportError(std::string_view message) {
    lineAborted_ = true;
    reportNote(message);
}

void PBNReader::reportNote(std::string_view message) { report(message, currentLine_, lineIndex_); }

void PBNReader::report(std::string_view message, std::string_view lineText, std::size_t lineIndex) {
    // A line of a long value is shown in part.
    constexpr std::size_t kShown = 400;
    std::string shown(lineText.substr(0, kShown));
    if (lineText.size() > kShown) shown += " ...";
    errors_.push_back(ToValidUTF8(reportName_ + "\r\n\r\nBoard " + board_ + "\r\n" + std::string(message) + shown +
                                  "\r\nLook near line " + std::to_string(lineIndex + 1)));
}

bool PBNReader::Read(PBNLines& lines) {
    lines_ = &lines;
    // Even a text of one line is a deal.
    startDeal();
    std::string line;
    for (lineIndex_ = 0; !failed_ && lines.next(line); ++lineIndex_) {
        const std::string* following = lines.peek();
        lastLine_ = following == nullptr;
        nextBlankOrEnd_ = lastLine_ || isBlankLine(*following);
        // Files put one after the other may mix encodings: each sequence
        // that is not UTF-8 is read as Windows-1252.
        lineConverted_ = MakeValidUTF8(line);
        currentLine_ = line;
        readLine(line);
    }
    if (Stopped != nullptr && *Stopped) return false;
    return finish();
}

void PBNReader::readLine(std::string& line) {
    lineAborted_ = false;
    // Files put one after the other: a byte-order mark may begin any line.
    PBNDropLeadingMarks(line);
    const bool blank = isBlankLine(line);
    if (!blank) {
        std::string_view text = line.starts_with("<pre>") ? std::string_view(line).substr(5) : line;
        // Blanks before it hide nothing: the line is read without them.
        while (!text.empty() && PBNIsLeadingJunk(text[0])) text.remove_prefix(1);
        // Inside a game that goes on after it, such a line is a comment.
        const bool fileBegins = text.starts_with("% PBN") && beginFile();
        // The lines that say what the file is are not comments of its first
        // game: the writer writes its own.
        if ((tagsRead_ == 0 || fileHead_ || fileBegins) && PBNIsFormatLine(text)) return;
    }
    // A line that declares the file's encoding tells of the file, not of a
    // game, wherever it stands (files put one after the other).
    if (state_ != psCommentBlock && PBNIsCharsetLine(line)) return;
    if (inTableSection() && (blank || line[0] == '[')) storeRawTable();
    if (state_ != psCommentBlock && blank) {
        // A blank line ends a game whatever stands before it; blank lines
        // between comments that precede any tag end nothing.
        if (dealHasContent_ || dealHasTag_) endDeal(lastLine_);
        return;
    }
    if (!line.empty() && line[0] != '%') dealHasContent_ = true;
    if (state_ != psCommentBlock) {
        std::size_t skip = 0;
        while (skip < line.size() && PBNIsLeadingJunk(line[skip])) ++skip;
        line.erase(0, skip);
    } else if (line.empty()) {
        line = " ";
    }
    scanLine(line);
}

bool PBNReader::beginFile() {
    // The text's own first lines.
    if (tagsRead_ == 0) return true;
    // A game read so far ends here only where it holds its deal (or, without
    // cards, what follows them) and what follows brings a deal of its own
    // before its blank line.
    if (dealHasTag_) {
        if (!dealSeen_ && !resultSeen_) return false;
        // Inside a "{" comment, what follows is comment up to its "}"; one
        // never closed ends with its file (so the next file's deal counts).
        const bool inComment = state_ == psCommentBlock;
        ahead_.from(lineIndex_, {}, inComment);
        if (!ahead_.dealFollows()) {
            if (!inComment || !ahead_.commentRunsToTheEnd()) return false;
            PBNTagsAhead pastComment([this](std::size_t index) { return lines_->at(index); });
            pastComment.from(lineIndex_, {});
            if (!pastComment.dealFollows()) return false;
        }
    } else if (state_ == psCommentBlock) {
        // Before a game's first tag, a "{" comment closed later holds the
        // line; one never closed ends with its file.
        ahead_.from(lineIndex_, {}, true);
        if (!ahead_.commentRunsToTheEnd()) return false;
    }
    if (state_ == psCommentBlock) closeCommentBlock();
    if (dealHasTag_) {
        if (inTableSection()) storeRawTable();
        endDeal(true);
    } else {
        // Comments since the last game (of the file before) head the next;
        // the values carried into the game begun after it go.
        discardTaglessDeal(true);
    }
    // The new file's games take nothing from the file before.
    remembered_.clear();
    fileHead_ = true;
    if (!failed_) startDeal();
    return true;
}

void PBNReader::closeCommentBlock() {
    addComment("}");
    report("A comment opened with \"{\" is not closed; it ends with its file \r\n", commentOpenText_,
           commentOpenLine_);
    state_ = savedState_;
}

void PBNReader::discardTaglessDeal(bool keepComments) {
    std::erase(convertedDeals_, id_);
    if (!keepComments) {
        comments_.clear();
        commentFlags_.clear();
    }
    dealNags_.clear();
    target_.RowPending = false;
    for (int k = tpEvent; k <= tpDDLead; ++k) deal_.GameRecord[static_cast<std::size_t>(k)] = "?";
    try {
        SqlStatement st(target_.Connection(), "DELETE FROM Data WHERE ID=?1");
        st.bind(1, static_cast<std::int64_t>(dealCounter_));
        st.step();
    } catch (const SqlError& e) {
        target_.Messages().show(DatabaseErrorText(target_.Messages().texts(), reportName_, e));
        failed_ = true;
    }
}

namespace {

// Where text glued to the end of a section line begins: a "%" or "[" that
// stands outside braces and quotes (neither is part of a call, a card or a
// table entry); npos when none does, or when a comment runs to the end.
std::size_t gluedTextAt(std::string_view line) {
    // Every section line passes here; most hold neither byte.
    if (line.find('%') == std::string_view::npos && line.find('[') == std::string_view::npos)
        return std::string_view::npos;
    for (std::size_t p = 0; p < line.size(); ++p) {
        const char c = line[p];
        if (c == '{' || c == '"') {
            p = line.find(c == '{' ? '}' : '"', p + 1);
            if (p == std::string_view::npos) return p;
        } else if (c == ';') {
            return std::string_view::npos;
        } else if (c == '%' || c == '[') {
            return p;
        }
    }
    return std::string_view::npos;
}

}  // namespace

void PBNReader::sectionLine(std::string_view text) {
    const std::size_t glued = gluedTextAt(text);
    const std::string_view own = text.substr(0, glued);
    if (state_ == psAuction)
        auctionLine(std::string(own));
    else if (state_ == psPlay)
        playLine(std::string(own));
    else
        tableLine(own);
    if (glued == std::string_view::npos || failed_) return;
    // The last line of a file without a line break has the next file's
    // first line glued to it: each is read as the line it is.
    std::string rest(text.substr(glued));
    reportNote("The text from \"" + rest.substr(0, 1) + "\" on was read as a line of its own \r\n");
    readLine(rest);
}

void PBNReader::scanLine(std::string& line) {
    std::size_t pos = 0;
    bool atStart = true;
    while (!failed_ && !lineAborted_) {
        if (state_ == psCommentBlock) {
            const std::size_t e = line.find('}', pos);
            if (e == std::string::npos) {
                addComment(std::string_view(line).substr(pos));
                return;
            }
            addComment(std::string_view(line).substr(pos, e - pos + 1));
            state_ = savedState_;
            line = std::string(TrimBlanks(std::string_view(line).substr(e + 1)));
            pos = 0;
            if (line.empty()) return;
            if (inTableSection() && line[0] == '[') storeRawTable();
            continue;
        }
        if (pos >= line.size()) return;
        if (line[pos] == '[') {
            if (state_ == psAuction) endAuction(true);
            if (state_ == psPlay) endPlay();
            // Also after blanks: no table line begins with a tag.
            if (inTableSection()) storeRawTable();
            if (state_ == psContinuedTag) brokenContinuedTag();
        }
        if (atStart && pos == 0) {
            atStart = false;
            if (line.size() > 10 && line.starts_with("<pre>% PBN")) line.erase(0, 5);
        }
        // The end of a page's preformatted text, on a line of its own or
        // after a tag, is no text of the file.
        if (std::string_view(line).substr(pos) == "</pre>") return;
        const char c = line[pos];
        if ((c == '%' || std::string_view(line).substr(pos).starts_with("<pre>%")) && pos > 0 &&
            state_ != psContinuedTag) {
            // After a tag, also one that opens a section, a "%" line (a
            // comment, or the first line of a file glued to the last tag of
            // another) is read as the line it is.
            std::string rest = line.substr(pos);
            if (rest.starts_with("% PBN"))
                reportNote("The text from \"%\" on was read as a line of its own \r\n");
            readLine(rest);
            return;
        }
        if (c == '%' || c == ';') {
            addComment(std::string_view(line).substr(pos));
            return;
        }
        if (c == '{') {
            const std::size_t e = line.find('}', pos + 1);
            if (e == std::string::npos) {
                addComment(std::string_view(line).substr(pos));
                openCommentBlock(std::string_view(line).substr(pos));
                return;
            }
            addComment(std::string_view(line).substr(pos, e - pos + 1));
            // What follows the comment is read as a line of its own.
            line = std::string(TrimBlanks(std::string_view(line).substr(e + 1)));
            pos = 0;
            if (line.empty()) return;
            if (inTableSection() && line[0] == '[') storeRawTable();
            continue;
        }
        switch (state_) {
            case psTags:
            case psContinuedTag:
                pos = state_ == psTags ? tagLine(line, pos) : continuedTag(line, pos);
                if (pos == std::string::npos) return;
                // Blanks and control bytes between a tag and what follows it
                // on the line separate, as at the start of a line; a comment,
                // another tag or a section's first line may follow them.
                pos = PBNSkipSeparators(line, pos);
                break;
            default:
                sectionLine(std::string_view(line).substr(pos));
                return;
        }
    }
}

std::size_t PBNReader::tagLine(const std::string& line, std::size_t pos) {
    const std::size_t b = line.find('[', pos);
    if (b == std::string::npos) {
        storeComments();
        if (line[pos] != '*') reportError("Unknown line format \r\n");
        return std::string::npos;
    }
    bool inValue = false;
    const std::size_t rb = PBNTagEnd(line, b + 1, inValue);
    if (rb == std::string::npos) {
        continued_ = line.substr(b + 1);
        continuedConverted_ = lineConverted_;
        continuedScan_ = PBNTagScan();
        continuedScan_.end(continued_, continuedInValue_);
        state_ = psContinuedTag;
        return std::string::npos;
    }
    afterTag_ = std::string_view(line).substr(rb + 1);
    parseTag(std::string_view(line).substr(b + 1, rb - b - 1));
    return rb + 1;
}

std::size_t PBNReader::continuedTag(const std::string& line, std::size_t pos) {
    // A value that runs on is joined as it stands; between the other parts
    // of a tag a line break separates as a blank does.
    if (!continuedInValue_) continued_ += ' ';
    if (lineConverted_) continuedConverted_ = true;
    const std::size_t offset = continued_.size();
    continued_ += std::string_view(line).substr(pos);
    bool inValue = false;
    // Only what this line added is scanned: a value over many lines costs
    // its length.
    const std::size_t rb = continuedScan_.end(continued_, inValue);
    if (rb == std::string::npos) {
        continuedInValue_ = inValue;
        return std::string::npos;
    }
    state_ = psTags;
    const std::string text = continued_.substr(0, rb);
    continued_.clear();
    const std::size_t after = pos + (rb < offset ? 0 : rb - offset) + 1;
    afterTag_ = std::string_view(line).substr(std::min(after, line.size()));
    parseTag(text);
    continuedConverted_ = false;
    return after;
}

// A tag left open when a new tag line or the end of the deal comes: the
// lines after it are not its value.
void PBNReader::brokenContinuedTag() {
    const std::string line = currentLine_;
    currentLine_ = "[" + continued_;
    reportError(continuedInValue_ ? "Missing \" in tag \r\n" : "Missing ] in tag \r\n");
    currentLine_ = line;
    lineAborted_ = false;
    continued_.clear();
    continuedConverted_ = false;
    state_ = psTags;
}

bool PBNReader::holds(std::string_view key) const {
    const auto end = heldTags_.begin() + static_cast<std::ptrdiff_t>(heldCount_);
    return std::find(heldTags_.begin(), end, key) != end;
}

// Before a tag is read: the game read so far may end before it (the blank
// line between two games missing), and the comments since the tag before
// are stored.
void PBNReader::beginTag(std::string_view name, std::string_view value) {
    std::string& key = tagKey_;
    key.assign(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool valued = PBNIsOwnValue(value);
    // Notes repeat within a game; each has its own number. A tag without a
    // value is no tag.
    if (!key.empty() && !key.starts_with("note") && !value.empty()) {
        const int gameKey = PBNTagsAhead::GameKey(key);
        bool isHeld = holds(key);
        // "%" lines just before the tag would head the next game; comments
        // before them stay with the tag they follow, and so do the lines of
        // a "{" block, whatever they begin with.
        std::size_t keep = comments_.size();
        while (keep > 0 && comments_[keep - 1].starts_with("%") && (commentFlags_[keep - 1] & kCommentInBlock) == 0)
            --keep;
        // A game that holds its deal, or what follows the cards, may end
        // before a tag that says which game it is, or one it holds already.
        const bool namesAGame = gameKey >= 0 && gameKey < PBNTagsAhead::kDealKey;
        if (dealHasTag_ && (dealSeen_ || resultSeen_) && (isHeld || namesAGame) &&
            nextGameBeginsHere(gameKey, isHeld || keep < comments_.size(), valued)) {
            std::vector<std::string> heading(comments_.begin() + static_cast<std::ptrdiff_t>(keep), comments_.end());
            std::vector<char> headingFlags(commentFlags_.begin() + static_cast<std::ptrdiff_t>(keep),
                                           commentFlags_.end());
            comments_.resize(keep);
            commentFlags_.resize(keep);
            endDeal(false);
            noteRepair();
            comments_ = std::move(heading);
            commentFlags_ = std::move(headingFlags);
            dealHasContent_ = true;
            isHeld = false;
        } else if (dealHasTag_ && isHeld) {
            reportNote("Tag given twice in one game; the value given last is kept \r\n");
        }
        if (!isHeld) {
            if (heldCount_ == heldTags_.size()) heldTags_.emplace_back();
            heldTags_[heldCount_++].assign(key);
        }
        if (gameKey == PBNTagsAhead::kDealKey && valued) dealSeen_ = true;
        if (gameKey > PBNTagsAhead::kDealKey) resultSeen_ = true;
    }
    storeComments();
}

bool PBNReader::nextGameBeginsHere(int gameKey, bool marked, bool valued) {
    ahead_.from(lineIndex_, afterTag_);
    // The deal may be this very tag.
    if (!(gameKey == PBNTagsAhead::kDealKey && valued) && !ahead_.dealFollows()) return false;
    if (dealSeen_) return true;
    // A game without cards (the record of a second room, say) ends only
    // where the text marks the next game's start (the tag is one it holds
    // already, or "%" lines head it) or where the next gives again what it
    // gives; until then, the deal that follows may be its own.
    if (marked) return true;
    for (std::size_t k = 0; k < PBNTagsAhead::kGameKeys.size(); ++k)
        if (holds(PBNTagsAhead::kGameKeys[k]) && ahead_.follows(static_cast<int>(k))) return true;
    return false;
}

void PBNReader::noteRepair() {
    if (repairCount_++ < kShownRepairs) repairs_.push_back({id_, {}, lineIndex_ + 1});
}

void PBNReader::reportOpenAuction() {
    report("An auction that is not complete where its game ends is not kept \r\n", sectionOpenText_,
           sectionOpenLine_);
}

void PBNReader::parseTag(std::string_view text) {
    // Read as PBN readers read: blanks before the name, none needed between
    // the name and its quoted value, the value to its closing quote.
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    std::size_t nameEnd = start;
    while (nameEnd < text.size() && text[nameEnd] != ' ' && text[nameEnd] != '\t' && text[nameEnd] != '"')
        ++nameEnd;
    // The name's string is kept from tag to tag: most names fit in what an
    // earlier one left.
    std::string& name = tagName_;
    name.assign(text.substr(start, nameEnd - start));
    const std::size_t q1 = text.find('"', nameEnd);
    std::string value;
    if (q1 != std::string_view::npos) {
        const std::size_t q2 = PBNClosingQuote(text, q1);
        value = PBNUnescape(text.substr(q1 + 1, (q2 == std::string_view::npos ? text.size() : q2) - q1 - 1));
    }
    beginTag(name, value);
    if (name.empty()) {
        reportError("Illegal Key\r\n");
        return;
    }
    if (q1 == std::string_view::npos) {
        reportError("Missing \" in tag \r\n");
        return;
    }
    if (value.empty()) return;

    // The program keeps the play's notes under "PlayNote" and their number:
    // a tag so named would be taken for one.
    if (name.size() >= 8 && EqualsNoCase(std::string_view(name).substr(0, 8), "PlayNote")) {
        reportError("A tag of this name would be taken for the program's own values; it is not kept \r\n");
        return;
    }
    if (name.starts_with("Note")) {
        const std::size_t colon = value.find(':');
        std::string n = "99";
        if (colon != std::string::npos) {
            n = value.substr(0, colon);
            value.erase(0, colon + 1);
            // A note is stored by its number: no "=", which the note
            // references of the calls and cards close with, is part of it.
            std::erase(n, '=');
            // "01" is note 1, to which the calls' =1= refer.
            if (!n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                n.erase(0, std::min(n.find_first_not_of('0'), n.size() - 1));
            }
        }
        name = (playNote_ ? "PlayNote" : "Note") + n;
        const auto end = heldNotes_.begin() + static_cast<std::ptrdiff_t>(notesHeld_);
        if (std::find(heldNotes_.begin(), end, name) != end) {
            reportNote("Note given twice under one number; the note given last is kept \r\n");
        } else {
            if (notesHeld_ == heldNotes_.size()) heldNotes_.emplace_back();
            heldNotes_[notesHeld_++].assign(name);
        }
    }
    // The program keeps the calls' NAGs under "NAGs": a tag so named would
    // be taken for them.
    if (name == "NAGs") {
        reportError("A tag of this name would be taken for the program's own values; it is not kept \r\n");
        return;
    }
    // The name is looked up once; its spelling changes below, its key not.
    const int key = PBNKeyFromTag(name);
    // Whether the value is the game before's, as that game read it.
    bool copied = false;
    if (isSpecialTag(key)) {
        if (value[0] == '#') {
            reportError("Can not use # feature\r\n");
            return;
        }
    } else {
        copied = value == "#";
        value = rememberedValue(name, std::move(value));
    }
    dealHasTag_ = true;
    // A value taken from nothing is no value.
    if (value.empty()) return;
    if (isScoreTag(key) && !copied) {
        value = scoreValue(name, std::move(value));
        // A score carried to the games after is the score this game reads.
        remembered_[name].value = value;
    }
    ++tagsRead_;
    fileHead_ = false;
    if (key == tpBoard) board_ = value;
    if (key == tpDeal) {
        // A deal that is no deal is not stored: the game is kept without
        // its cards, and named.
        if (const std::string problem = PBNDealProblem(value); !problem.empty()) {
            reportError("Bad deal (" + problem + "); the game is kept without its cards \r\n");
            // Named here, it is not named again by the double-dummy pass.
            storeValue(ParResults::kRefusedKey, "Deal error");
            // The comments after it follow the deal, which a save writes as
            // not known.
            currentTag_.assign(kPBNKeyNames[tpDeal]);
            return;
        }
        // Kept in the form the solver and the export rules take.
        PBNNormaliseDeal(value);
    }
    // Only a room is open or closed; a table is a number or a name.
    if (key == tpRoom)
        value = !value.empty() && (value[0] == 'O' || value[0] == 'o') ? "Open" : "Closed";
    respell(name);
    state_ = TBDB::TableKind(name);
    // A Game column's comments go by the column's name, however the tag is
    // spelled.
    if (key >= 0 && key != tpData)
        currentTag_.assign(kPBNKeyNames[static_cast<std::size_t>(key)]);
    else
        currentTag_.assign(name);
    if (key == tpContract) {
        if (value == "P") {
            reportError("Illegal Contract \r\n");
            value = "Pass";
        } else {
            value = NormalCallForm(value);
        }
    }
    if (state_ < psAuction) {
        if (lineConverted_ || continuedConverted_) noteConverted();
        storeKeyed(key, name, value);
        return;
    }
    sectionTag_ = name;
    if (state_ == psPlay) playNote_ = true;
    if (state_ == psOptimumPlayTable) expectedTableLines_ = 4 * cardsPlayed_;
    if (state_ == psOptimumResultTable) expectedTableLines_ = 20;
    if ((state_ == psAuction || state_ >= psFirstRawTable) && FromCommaText(value).size() > 2) {
        std::vector<std::string> items = FromCommaText(value);
        const bool namesFirstCaller =
            items[0].size() == 1 && std::string_view("NESW").find(items[0][0]) != std::string_view::npos;
        if (state_ == psAuction && namesFirstCaller) {
            // The whole auction after its first caller: its calls are read as
            // the section's, which is how it is written.
            sectionConverted_ = lineConverted_ || continuedConverted_;
            sectionLines_.assign(1, items[0]);
            items.erase(items.begin());
            auctionLine(ToCommaText(items));
            if (state_ == psAuction) endAuction(true);
            return;
        }
        // The whole section given in the tag's value. An auction that names
        // no first caller is kept as given, its calls' NAGs as a section's:
        // that is how it is written.
        if (lineConverted_ || continuedConverted_) noteConverted();
        if (state_ == psAuction) takeAuctionNags(items);
        storeValue(name, value);
        state_ = psTags;
        return;
    }
    sectionLines_.assign(1, value);
    sectionConverted_ = lineConverted_ || continuedConverted_;
    // Kept as a report shows a line: in part when it is long.
    sectionOpenLine_ = lineIndex_;
    sectionOpenText_.assign(std::string_view(currentLine_).substr(0, 401));
}

std::string PBNReader::rememberedValue(const std::string& name, std::string value) {
    // "##" alone makes the tag empty from here on: nothing is carried.
    if (value.starts_with("##")) {
        value.erase(0, 2);
        remember(name, value, true);
        return value;
    }
    if (value == "#") {
        // A game that copies the value takes it for itself alone: the value
        // is no longer carried into the games after it.
        const auto it = remembered_.find(name);
        if (it == remembered_.end()) return {};
        it->second.carried = false;
        return it->second.value;
    }
    remember(name, value, false);
    return value;
}

void PBNReader::remember(const std::string& name, const std::string& value, bool carried) {
    // Assigned in place: the entry's string keeps its storage from game to
    // game.
    Remembered& entry = remembered_[name];
    entry.value = value;
    entry.carried = carried;
}

std::string PBNReader::scoreValue(const std::string& name, std::string value) {
    std::replace(value.begin(), value.end(), ',', '.');
    if (const std::size_t semi = value.find(';'); semi != std::string::npos)
        value = std::string(TrimBlanks(std::string_view(value).substr(semi + 1)));
    if (EqualsNoCase(name, "ScorePercentage"))
        if (const std::size_t pct = value.find('%'); pct != std::string::npos && pct > 0) value.erase(pct);
    std::vector<std::string> words;
    for (std::size_t p = 0; p < value.size();) {
        while (p < value.size() && value[p] == ' ') ++p;
        const std::size_t start = p;
        while (p < value.size() && value[p] != ' ') ++p;
        if (p > start) words.push_back(value.substr(start, p - start));
    }
    double number = 10000;
    if (!words.empty()) {
        const std::string& word = words.size() >= 2 ? words[1] : words[0];
        number = ParseFloat(word).value_or(10000);
        if (words.size() >= 2 && words[0] == "EW") number = -number;
    }
    if (number > 9999) {
        reportError("Non-numeric score \r\n");
        return "?";
    }
    return FormatShortest(number);
}

void PBNReader::storeComments() {
    if (comments_.empty()) return;
    if (std::any_of(commentFlags_.begin(), commentFlags_.end(), [](char f) { return (f & kCommentConverted) != 0; }))
        noteConverted();
    storeValue("_" + currentTag_, ToCommaText(comments_));
    comments_.clear();
    commentFlags_.clear();
}

void PBNReader::storeNags() {
    if (dealNags_.empty()) return;
    std::sort(dealNags_.begin(), dealNags_.end());
    dealNags_.erase(std::unique(dealNags_.begin(), dealNags_.end()), dealNags_.end());
    storeValue("NAGs", ToCommaText(dealNags_));
    dealNags_.clear();
}

void PBNReader::startDeal() {
    state_ = psTags;
    sectionLines_.clear();
    cardsPlayed_ = 0;
    // A deal that had no tag of its own (comments between blank lines) is no
    // deal: its ID goes to the next one, which also takes its comments.
    if (dealHasTag_ || dealCounter_ == 0) {
        // The row before is written before the next one starts from
        // nothing: a value a game does not give is unknown in every game.
        if (!id_.empty() && !target_.WriteGameRow(id_, deal_, true)) failed_ = true;
        for (int k = tpEvent; k <= tpDDLead; ++k) deal_.GameRecord[static_cast<std::size_t>(k)] = "?";
        id_ = std::to_string(++dealCounter_);
    }
    dealHasTag_ = false;
    heldCount_ = 0;
    notesHeld_ = 0;
    dealSeen_ = resultSeen_ = false;
    // Every game gets its Game row, also one that gives no Game column. A
    // game without a Scoring tag has no known scoring.
    storeValue("Score", "?");
    dealHasContent_ = false;
    board_.clear();
    for (const auto& [name, entry] : remembered_) {
        if (!entry.carried || entry.value.empty()) continue;
        if (EqualsNoCase(name, "Board")) board_ = entry.value;
        std::string spelled = name;
        respell(spelled);
        storeValue(spelled, entry.value);
    }
    currentTag_ = "HEADER";
}

void PBNReader::endDeal(bool lastLine) {
    if (state_ == psContinuedTag) brokenContinuedTag();
    if (state_ == psAuction) reportOpenAuction();
    if (!repairs_.empty() && repairs_.back().id == id_) repairs_.back().board = board_;
    // A play section is complete at the end of its game.
    if (state_ == psPlay) endPlay();
    storeNags();
    if (dealHasTag_) storeComments();
    playNote_ = false;
    if (!lastLine) startDeal();
}

bool PBNReader::finish() {
    if (state_ == psCommentBlock) closeCommentBlock();
    if (!failed_ && inTableSection()) storeRawTable();
    if (!failed_ && state_ == psPlay) endPlay();
    if (state_ == psAuction) reportOpenAuction();
    if (state_ == psContinuedTag) brokenContinuedTag();
    if (!repairs_.empty() && repairs_.back().id == id_) repairs_.back().board = board_;
    if (!failed_ && tagsRead_ == 0) {
        target_.Messages().show(reportName_ + "\r\n\r\nNo PBN tag was found in this file; nothing was read.");
        return false;
    }
    if (!failed_ && !dealHasTag_) {
        // Text after the last deal that holds no tag: nothing of it is a deal.
        discardTaglessDeal(false);
    } else {
        storeComments();
        storeNags();
    }
    if (failed_) return false;
    if (!target_.WriteGameRow(id_, deal_, true) || !target_.Commit()) return false;
    target_.ReportMissingDeclarers();
    if (repairCount_ > 0) {
        // Each named by its board, where the text cannot tell the games apart
        // but by their tags.
        std::string games;
        for (const Repair& r : repairs_) {
            if (!games.empty()) games += ", ";
            games += (r.board.empty() ? "deal " + r.id : "board " + r.board + " (deal " + r.id + ")") +
                     " near line " + std::to_string(r.line);
        }
        if (repairCount_ > repairs_.size()) games += " and " + std::to_string(repairCount_ - repairs_.size()) + " more";
        target_.Messages().show(reportName_ + "\r\n\r\n" + std::to_string(repairCount_) +
                                (repairCount_ == 1 ? " game did" : " games did") +
                                " not begin after a blank line; each was read as a game of its own: " + games + ".");
    }
    if (!convertedDeals_.empty())
        target_.Messages().show(reportName_ + "\r\n\r\nBytes that are not UTF-8 were read as Windows-1252 "
                                              "characters in " +
                                (convertedDeals_.size() == 1 ? "deal " : "deals ") + DealListText(convertedDeals_) +
                                ".");
    for (std::size_t i = 0; i < errors_.size() && i < kShownErrors; ++i) {
        std::string report = errors_[i];
        // The last report shown says how many were left out.
        if (i + 1 == kShownErrors && errors_.size() > kShownErrors)
            report += "\r\n\r\n" + std::to_string(errors_.size() - kShownErrors) +
                      (errors_.size() - kShownErrors == 1 ? " more problem was" : " more problems were") +
                      " found in this file and not listed.";
        target_.Messages().show(report);
    }
    return true;
}

}  // namespace vm
