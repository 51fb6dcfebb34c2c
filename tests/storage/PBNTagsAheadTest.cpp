/*
 * Tests two line readers of the PBN import. PBNTagsAhead looks ahead from a place in the text and
 * tells whether the reader would meet a Deal, or a given game tag, before the game ends. PBNLines
 * hands out lines one at a time with next() and lets at(k) look ahead. For PBNTagsAhead, the
 * fixture holds the lines and a fetcher that gives each line by index. from(line, rest, inComment)
 * sets the place: line is the line number, rest is what remains of that line, and inComment says a
 * "{" comment is open. The questions are then asked of that place.
 */
#include "storage/PBNTagsAhead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/PBNLines.h"

namespace vm {
namespace {

using Strings = std::vector<std::string>;

// The look ahead from the rest of line 0 over the lines after it.
struct Ahead {
    explicit Ahead(Strings text) : lines(std::move(text)) {}
    // The fetcher looks lines up on each call, so lines appended after construction are seen. Past
    // the end it gives null.
    PBNTagsAhead tags{[this](std::size_t i) { return i < lines.size() ? &lines[i] : nullptr; }};
    Strings lines;
};

TEST(PBNTagsAhead, ADealFollowsOnlyWhereTheReaderWouldReadOneBeforeTheGameEnds) {
    const std::string deal = "[Deal \"N:AKQJ.AKQ.AKQ.AKQ - - -\"]";
    struct Case {
        const char* what;
        std::string rest;
        Strings after;
        bool follows;
    };
    const Case cases[] = {
        {"on the next line", "", {"[Board \"2\"]", deal}, true},
        {"on the rest of the line", " " + deal, {}, true},
        {"after a tag on its line", "", {"[Board \"2\"] " + deal}, true},
        {"over several lines", "", {"[", "Deal", "\"N:AKQJ.AKQ.AKQ.AKQ - - -\"", "]"}, true},
        {"after a tag the next line leaves open", "", {"[Board \"3*]", deal}, true},
        {"in a tag's value over lines", "", {"[Board \"3", "a" + deal, "\"]"}, false},
        {"after a comment line inside a tag", "", {"[Annotator", "% x", "\"v\"] " + deal}, true},
        {"after a comment in braces inside a tag", "", {"[Annotator", "{ x } \"v\"] " + deal}, true},
        {"after a blank line", "", {"[Board \"2\"]", "", deal}, false},
        {"after a line of one blank", "", {" ", deal}, false},
        {"after a line of two blanks", "", {"  ", deal}, true},
        {"after a line that opens a file", "", {"% PBN 2.1", deal}, false},
        {"after a file opened on a tag's line", "", {"[Board \"2\"]% PBN 2.1", deal}, false},
        {"in a comment in braces", "", {"{ " + deal + " }"}, false},
        {"in a comment over lines", "", {"{ a", deal, "}"}, false},
        {"after a comment over lines", "{ a", {"b }", deal}, true},
        {"with a blank line in the comment", "", {"{ a", "", "}", deal}, true},
        {"in a \"%\" comment", "", {"% " + deal}, false},
        {"in a \";\" comment", "", {"[Board \"2\"] ; " + deal}, false},
        {"on a line that leaves another tag's value unfinished", "", {"[Annotator \"a", deal, "b\"]"}, true},
        {"in a quoted item of an auction", "", {"[Auction \"N\"]", "1S \"" + deal + "\" Pass"}, false},
        {"after a table line with an open brace", "", {"[ScoreTable \"x\"]", "1 {2", deal}, true},
        {"without a value", "", {"[Deal \"\"]"}, false},
        {"taken from another game", "", {"[Deal \"#\"]"}, false},
        {"unknown", "", {"[Deal \"?\"]"}, false},
        {"after an auction glued to it", "", {"[Auction \"N\"]", "1S Pass Pass Pass" + deal}, true},
    };
    for (const Case& c : cases) {
        Ahead a(Strings{"[Board \"1\"]"});
        a.lines.insert(a.lines.end(), c.after.begin(), c.after.end());
        a.tags.from(0, c.rest);
        EXPECT_EQ(a.tags.dealFollows(), c.follows) << c.what;
    }

    // From inside a "{" comment: what it holds is comment up to its "}".
    Ahead inside(Strings{"% PBN 2.1", deal, "}"});
    // Begun inside an open "{" comment, the Deal before the "}" is comment.
    inside.tags.from(0, "", true);
    EXPECT_FALSE(inside.tags.dealFollows());
    Ahead after(Strings{"% PBN 2.1", "}", deal});
    after.tags.from(0, "", true);
    // Once the "}" closes the comment, the Deal on the next line is read.
    EXPECT_TRUE(after.tags.dealFollows());
    EXPECT_FALSE(after.tags.commentRunsToTheEnd());
    Ahead open(Strings{"% PBN 2.1", deal, "", "[Board \"2\"]"});
    open.tags.from(0, "", true);
    EXPECT_FALSE(open.tags.dealFollows());
    // This comment never closes, so the blank line and the next Board are swallowed too.
    EXPECT_TRUE(open.tags.commentRunsToTheEnd());
}

TEST(PBNTagsAhead, EachPlaceSeesOnlyTheTagsAfterIt) {
    Ahead a(Strings{"[Board \"1\"]", "[Deal \"N:A - - -\"]", "[Board \"2\"] [Declarer \"S\"]", "[Contract \"4S\"]",
                    "", "[Deal \"N:K - - -\"]"});
    // GameKey ignores case ("DECLARER", "contract"). A name it does not know, such as "Stage",
    // gives -1.
    const int board = PBNTagsAhead::GameKey("Board"), declarer = PBNTagsAhead::GameKey("DECLARER"),
              contract = PBNTagsAhead::GameKey("contract");
    ASSERT_GE(board, 0);
    EXPECT_EQ(PBNTagsAhead::GameKey("Stage"), -1);
    a.tags.from(0, "");
    EXPECT_TRUE(a.tags.dealFollows());
    EXPECT_TRUE(a.tags.follows(board));
    // On line 2, after its Board tag: what the line and the lines after it
    // hold up to the blank line.
    a.tags.from(2, " [Declarer \"S\"]");
    EXPECT_FALSE(a.tags.dealFollows());
    EXPECT_TRUE(a.tags.follows(declarer));
    EXPECT_TRUE(a.tags.follows(contract));
    EXPECT_FALSE(a.tags.follows(board));
    a.tags.from(2, "");
    EXPECT_FALSE(a.tags.follows(declarer));
    EXPECT_TRUE(a.tags.follows(contract));
    a.tags.from(3, "");
    EXPECT_FALSE(a.tags.follows(contract));
    // Past the blank line: the next game.
    a.tags.from(4, "");
    EXPECT_TRUE(a.tags.dealFollows());
}

// Lines given by next() with look-aheads between them come as next() alone
// gives them; a look-ahead sees the lines not given yet, runs of equal blank
// lines too.
TEST(PBNLines, ALookAheadChangesNoLineGiven) {
    // As the expected list shows, next() drops the leading blank and "<pre>" and keeps "</pre>".
    // The two trailing blanks are not given.
    const Strings source{"", "<pre>", "a", "", "", "", "b", "</pre>", "c", "", "", "d", "", ""};
    const auto lines = [&source] {
        // Each call makes a fresh reader from the start of the source; i counts the lines fed, so
        // it needs the lambda to be mutable.
        return PBNLines([&source, i = std::size_t{0}](std::string& line) mutable {
            if (i == source.size()) return false;
            line = source[i++];
            return true;
        });
    };
    PBNLines plain = lines();
    Strings given;
    for (std::string line; plain.next(line);) given.push_back(line);
    EXPECT_EQ(given, (Strings{"a", "", "", "", "b", "</pre>", "c", "", "", "d"}));

    // Look-ahead depths run from none to two past the last line given.
    for (std::size_t ahead = 0; ahead < given.size() + 2; ++ahead) {
        PBNLines looked = lines();
        Strings got;
        std::string line;
        for (std::size_t index = 0; looked.next(line); ++index) {
            got.push_back(line);
            // at() gives null for a line that next() has already given.
            EXPECT_EQ(looked.at(index), nullptr) << "a line given is behind";
            for (std::size_t k = index + 1; k <= index + ahead; ++k) {
                const std::string* seen = looked.at(k);
                if (k < given.size()) {
                    ASSERT_NE(seen, nullptr) << index << " " << k;
                    EXPECT_EQ(*seen, given[k]) << index << " " << k;
                } else if (seen != nullptr) {
                    EXPECT_TRUE(seen->empty()) << "only blank lines follow the text";
                }
            }
        }
        EXPECT_EQ(got, given) << ahead;
    }
}

}  // namespace
}  // namespace vm
