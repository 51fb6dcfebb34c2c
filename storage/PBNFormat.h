#pragma once
// The text forms in which stored deal values are written into a PBN file:
// tag lines, auction and play sections, tables and comment lines. Every
// function here works on texts only; what is written back must read back
// into the same stored values.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// [name "value"] on one line whatever the value's length: a PBN string
// holds no line break, and other readers refuse a value that runs on. The
// value's quotes and escaping backslashes are escaped; a line break inside
// it would cut the tag (and a blank line would end the deal), so each one is
// written as a blank.
std::string PBNTagLine(std::string_view name, std::string_view value);

// One auction item as written in the section: the call, its note reference
// and NAGs each after a blank, padded to seven characters, then a blank.
std::string PBNCallForm(std::string_view item);

// The NAG numbers a stored auction item gives, as PBNCallForm splits it:
// each "$" and its number after the call and its note reference (0 when the
// text after "$" is no number).
std::vector<int> PBNCallNags(std::string_view item);

// Whether the stored auction (first caller, then the calls) needs no passes
// added: it ends in "AP", "*" or "+", or it holds four calls or more of which
// the last three are passes (annotations standing apart are passed over).
bool PBNAuctionFinished(const std::vector<std::string>& items);

// The auction section (tag line, then four calls a line) of a stored
// auction; empty when it holds fewer than two items. Passes are added until
// the auction is finished, or complete as the reader reads auctions.
std::vector<std::string> PBNAuctionLines(std::vector<std::string> items);

// The play section of a stored play (leader, then the cards); empty when it
// holds no leader, the tag line alone when it holds no card. playNotes are
// suffix=text lines: a card equal to a suffix gets the reference to that
// note's position. An unfinished play ends in a line "*".
std::vector<std::string> PBNPlayLines(std::string_view play, const std::vector<std::string>& playNotes);

// The Note tag value of play note number position (from 1): position, ":"
// and the note's text without a leading "(n)" mark.
std::string PBNPlayNoteValue(int position, std::string_view text);

// A contract written as PBN wants no trump: 3N becomes 3NT.
std::string PBNContractText(std::string_view contract);
// A par contract as PBN writes it: 3N NS becomes 3NT NS, a pass gets level 0.
std::string PBNOptimumResultText(std::string_view value);
// Scores carry their side; a bare number is North-South's.
bool PBNIsSidedScore(std::string_view name);
std::string PBNSidedScore(std::string_view value);

// The lines of a double-dummy table, after its tag line: one for each
// entry of the 20-character text that is known ("0".."9", "A".."D"); empty
// when the text is no table. unknown counts the entries left out.
std::vector<std::string> PBNResultTableLines(std::string_view value, int* unknown = nullptr);
// Any other table: the tag line of its header, then its lines. A value with
// line breaks is split at CR; anything else is comma text.
std::vector<std::string> PBNTableLines(std::string_view key, std::string_view value);

// The lines to write for a stored comment value ("_" + tag). fileHeader
// drops the header lines of the file it came from, which the writer writes
// itself. Comments that are not "%" lines are put inside braces, and a brace
// block is always closed before the next tag.
std::vector<std::string> PBNCommentLines(std::string_view value, bool fileHeader);
// Where comment lines stand: after a tag, or before the first tag of the
// file's first game or of a later game, where the lines that say what a file
// is (PBNIsFormatLine) are no comments once a file begins.
enum class PBNCommentPlace { AfterTag, FileHead, GameHead };
// The comment lines the reader keeps for such lines written there, into
// comments; false when a line would be read as more than a comment.
bool PBNCommentsReadBack(const std::vector<std::string>& written, std::vector<std::string>& comments,
                         PBNCommentPlace place = PBNCommentPlace::AfterTag);
// Whether the lines written there for a stored comment value read back as
// the lines it holds (its comma text's items, or its lines when it holds CR
// LF).
bool PBNCommentsReadBackAsStored(std::string_view value, const std::vector<std::string>& written,
                                 PBNCommentPlace place = PBNCommentPlace::AfterTag);

// Whether the line is one of the lines a PBN file begins with to say what it
// is ("% PBN 2.1", "% EXPORT", the writer's "% DDS" line): the writer writes
// them itself, so they are not comments of the file's first game.
bool PBNIsFormatLine(std::string_view line);

// Whether the line declares the file's character set ("%Content-type: ...
// charset=..."): it tells of the file it stands in, never of another.
bool PBNIsCharsetLine(std::string_view line);
// The line with which a written file declares its encoding.
inline constexpr std::string_view kPBNCharsetLine = "%Content-type: text/x-pbn; charset=UTF-8";

// Whether the text is a PBN tag name: letters, digits and underscores only.
bool PBNIsTagName(std::string_view name);

// The quote that closes the quoted value whose opening quote stands at
// text[open]; npos when the text ends first. Inside the value a backslash
// escapes a quote or a backslash. A quote with more text after it than
// blanks before "]" closes the value only when no later quote could: files
// written without escapes keep their inner quotes.
std::size_t PBNClosingQuote(std::string_view text, std::size_t open);
// The "]" that ends the tag whose text begins at text[from] (after its
// "["), looked for after the tag's quoted value; npos when the text ends
// first, inValue telling whether it ended inside the value.
std::size_t PBNTagEnd(std::string_view text, std::size_t from, bool& inValue);

// The same search over a tag whose text arrives a line at a time: each call
// is given the whole text so far (what came before, and what was appended
// since) and goes on from where the call before stopped, so a value that
// runs over many lines is scanned once, not once per line.
class PBNTagScan {
public:
    explicit PBNTagScan(std::size_t from = 0) : pos_(from) {}
    std::size_t end(std::string_view text, bool& inValue);

private:
    static constexpr std::size_t npos = std::string_view::npos;
    bool inQuotes_ = false;  // the value's opening quote was met
    std::size_t pos_;        // where the scan goes on
    // The first quote with more text after it than blanks before "]" (it
    // closes the value when no later quote can), and the first "]" after it.
    std::size_t candidate_ = npos;
    std::size_t bracket_ = npos;
};
// A quoted value's text with its escapes undone (\" is a quote, \\ a
// backslash; any other backslash stands for itself), and the other way.
std::string PBNUnescape(std::string_view text);
std::string PBNEscape(std::string_view text);

// What is wrong with a Deal value, empty when nothing is: the first seat,
// ":", four hands (each "-" when not known, else four suits of ranks
// "AKQJT98765432" in either case, separated by "."), no card twice, no hand
// over 13 cards, and the hands that are known all of one size (an end
// position holds fewer cards in each).
std::string PBNDealProblem(std::string_view deal);

// A Deal value without a problem put in the form the solver and the export
// rules take: the first seat in capitals, ":", the four hands separated by
// one blank each, the ranks in capitals. "?" stays.
void PBNNormaliseDeal(std::string& deal);

// Bytes the reader passes over before a line's text and between its parts:
// controls, blanks and the stray continuation bytes a broken encoding leaves.
inline bool PBNIsLeadingJunk(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 32 || (u >= 128 && u <= 191);
}

// Files put one after the other leave a byte-order mark where a line
// begins, after blanks too: it is no text of the line, nor between a tag
// and what follows it on its line.
inline constexpr std::string_view kPBNByteOrderMark = "\xEF\xBB\xBF";

// Where a line goes on after a tag: past those bytes and byte-order marks.
inline std::size_t PBNSkipSeparators(std::string_view text, std::size_t p) {
    for (;;) {
        while (p < text.size() && PBNIsLeadingJunk(text[p])) ++p;
        if (text.substr(std::min(p, text.size())).starts_with(kPBNByteOrderMark)) {
            p += kPBNByteOrderMark.size();
        } else {
            return p;
        }
    }
}

// Whether the bytes a line begins with hold a byte-order mark.
inline bool PBNHasLeadingMark(std::string_view line) {
    std::size_t p = 0;
    while (p < line.size() && PBNIsLeadingJunk(line[p])) ++p;
    return line.substr(p).starts_with(kPBNByteOrderMark);
}

// The line without the byte-order marks among the bytes it begins with,
// those others kept.
inline void PBNDropLeadingMarks(std::string& line) {
    std::size_t p = 0;
    for (;;) {
        while (p < line.size() && PBNIsLeadingJunk(line[p])) ++p;
        if (!std::string_view(line).substr(p).starts_with(kPBNByteOrderMark)) return;
        line.erase(p, kPBNByteOrderMark.size());
    }
}

// Whether a tag's value is its game's own: given, not unknown ("?") and not
// taken from another game ("#").
inline bool PBNIsOwnValue(std::string_view value) { return !value.empty() && value[0] != '#' && value != "?"; }

// Bytes 0..32 removed from both ends.
std::string_view PBNTrim(std::string_view text);

}  // namespace vm
