#pragma once
// The tags that follow a place in a PBN text, up to the end of the game
// that place stands in: a blank line, a line that opens a file ("% PBN") or
// the end of the text. The PBN reader asks about them where two games may
// meet without the blank line between them: only what comes after tells
// whether the next game begins there.
//
// Lines are read as the reader reads them, closely enough to find the tags:
// comments in braces (over several lines too), "%" and ";" comments, and
// tags whose value runs over several lines. Each line is looked at once
// however often the reader asks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "storage/PBNFormat.h"

namespace vm {

class PBNTagsAhead {
public:
    // The line of that index in the text (counted as the reader counts
    // them), nullptr after the last.
    using LineAt = std::function<const std::string*(std::size_t index)>;
    explicit PBNTagsAhead(LineAt lineAt);

    // The names of a game's own tags that tell one game from another, in
    // lower case: those before the deal say which game it is, those after
    // it are what follows the cards.
    static constexpr std::array<std::string_view, 16> kGameKeys{
        "event",  "site",       "date", "board",    "west",     "north",  "east",   "south",
        "dealer", "vulnerable", "deal", "declarer", "contract", "result", "auction", "play"};
    static constexpr int kDealKey = 10;
    // The name's position in kGameKeys, compared without regard to case; -1
    // for any other name.
    static int GameKey(std::string_view name);

    // Looks at what follows rest, the text after a tag (or nothing, after a
    // whole line) on the line of that index; inBlock when that text stands
    // inside a "{" comment. The reader asks about places in the order of the
    // text.
    void from(std::size_t line, std::string_view rest, bool inBlock = false);
    // Whether a Deal tag with a value of its own (not empty, "?" or
    // another game's) follows before the game ends.
    bool dealFollows();
    // Whether a tag of that position in kGameKeys follows before the game
    // ends.
    bool follows(int gameKey);
    // Whether the "{" comment the place stands in runs to the end of the
    // text, never closed.
    bool commentRunsToTheEnd();

private:
    // How a line is being read, carried from line to line.
    struct Scan {
        bool inBlock = false;    // a "{" comment is open
        bool inTag = false;      // a tag's "]" is still to come
        bool inValue = false;    // ... inside its quoted value
        bool inSection = false;  // the lines of an auction, a play or a table
        bool inTable = false;    // ... of a table
        std::string tagText;
        PBNTagScan tagScan;
    };
    // What the rest of the line asked about holds.
    struct Found {
        std::uint32_t keys = 0;  // a bit for each position in kGameKeys
        bool deal = false;
    };
    // Each tag found: its position in kGameKeys (-1 for none), and whether
    // it is a Deal tag with a value.
    using Record = std::function<void(int key, bool valuedDeal)>;
    // A whole line, or the text of one from some place on; false where the
    // game ends.
    bool wholeLine(Scan& scan, std::string_view text, const Record& record);
    bool scanText(Scan& scan, std::string_view text, const Record& record);
    // The tag whose text ends at end (its "]") was read.
    static void tagFound(Scan& scan, std::size_t end, const Record& record);
    // Reads the next line after the place asked about; false when the game
    // has ended.
    bool extend();

    LineAt lineAt_;
    // The rest of the line asked about.
    Found rest_;
    bool restEnds_ = false;
    // The lines after it, each read once, from firstLine_ up to the line
    // before nextLine_; ended_ when the game ends on a line read, endLine_
    // (or where the text ends).
    Scan scan_;
    std::size_t firstLine_ = 0;
    std::size_t nextLine_ = 0;
    std::size_t endLine_ = 0;
    bool ended_ = true;
    bool textEnded_ = false;
    // The line of each tag found on them, from the oldest not yet passed;
    // the tags passed; the positions (counted over all tags found) of the
    // Deal tags with a value not passed, and the last position of each of
    // kGameKeys.
    std::deque<std::size_t> tagLines_;
    std::size_t passed_ = 0;
    std::deque<std::size_t> deals_;
    std::array<std::size_t, kGameKeys.size()> lastOf_{};
    std::array<bool, kGameKeys.size()> seen_{};
};

}  // namespace vm
