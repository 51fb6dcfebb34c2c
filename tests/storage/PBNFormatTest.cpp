#include "storage/PBNFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "storage/CommaText.h"

namespace vm {
namespace {

using Strings = std::vector<std::string>;

TEST(PBNFormat, CallsTakeEightCharactersWithTheirNotesAndNAGs) {
    const struct {
        const char* item;
        const char* written;
    } cases[] = {
        {"1S", "1S      "},         {"Pass", "Pass    "},   {"3NT", "3NT     "},
        {"X", "X       "},          {"XX", "XX      "},   {"X$1", "X $1    "},
        {"1S=1=$3", "1S =1= $3 "},  {"2H$5$13", "2H $5 $13 "}, {"3NT=12=", "3NT =12= "},
        {"Pass=2=", "Pass =2= "},   {"=1=", "=1=     "},   {"AP", "AP      "},
        // Older imports kept a blank before an alert.
        {"2C $15", "2C $15  "},     {"2C =1=", "2C =1=  "},
    };
    for (const auto& c : cases) EXPECT_EQ(PBNCallForm(c.item), c.written) << c.item;
}

TEST(PBNFormat, AnAuctionIsCompletedAndWrittenFourCallsALine) {
    const struct {
        Strings stored;
        Strings written;
    } cases[] = {
        {{"N"}, {}},
        {{"N", "1S"}, {"[Auction \"N\"]", "1S      Pass    Pass    Pass    "}},
        // A deal passed out needs its fourth pass.
        {{"N", "Pass"}, {"[Auction \"N\"]", "Pass    Pass    Pass    Pass    "}},
        {{"E", "1S", "Pass", "Pass", "Pass"}, {"[Auction \"E\"]", "1S      Pass    Pass    Pass    "}},
        {{"S", "1NT", "X", "XX", "AP"}, {"[Auction \"S\"]", "1NT     X       XX      AP      "}},
        {{"W", "1C", "*"}, {"[Auction \"W\"]", "1C      *       "}},
        {{"N", "1C", "1D", "1H", "1S", "=1=", "Pass", "Pass", "Pass"},
         {"[Auction \"N\"]", "1C      1D      1H      1S      =1=     ", "Pass    Pass    Pass    "}},
    };
    for (const auto& c : cases) EXPECT_EQ(PBNAuctionLines(c.stored), c.written) << c.stored.size();
    EXPECT_FALSE(PBNAuctionFinished({"N", "Pass", "Pass", "Pass"}));
    EXPECT_TRUE(PBNAuctionFinished({"N", "1S", "Pass$2", "Pass", "Pass=1="}));
}

std::string playOf(int tricks, bool ended) {
    std::string play = "W";
    const std::string ranks = "23456789TJQKA";
    for (int t = 0; t < tricks; ++t)
        for (char suit : std::string("CSHD")) play += std::string(",") + suit + ranks[static_cast<std::size_t>(t)];
    return ended ? play + ",*" : play;
}

TEST(PBNFormat, APlayIsWrittenATrickALineAndEndedWhenShort) {
    const Strings full = PBNPlayLines(playOf(13, false), {});
    ASSERT_EQ(full.size(), 14u);
    EXPECT_EQ(full[0], "[Play \"W\"]");
    EXPECT_EQ(full[1], " C2 S2 H2 D2");
    EXPECT_EQ(full[13], " CA SA HA DA");

    const Strings ten = PBNPlayLines(playOf(10, false), {});
    ASSERT_EQ(ten.size(), 12u);
    EXPECT_EQ(ten.back(), "*");
    const Strings stored = PBNPlayLines(playOf(2, true), {});
    EXPECT_EQ(stored, (Strings{"[Play \"W\"]", " C2 S2 H2 D2", " C3 S3 H3 D3", " *"}));

    EXPECT_EQ(PBNPlayLines("N,HQ,-,-,-", {}), (Strings{"[Play \"N\"]", " HQ -  -  - ", "*"}));
    // A "*" that more cards follow never ends a line, where the reader would
    // end the play.
    EXPECT_EQ(PBNPlayLines("W,SQ,S6,SK,*,S3,HA,H5,H4,*", {}),
              (Strings{"[Play \"W\"]", " SQ S6 SK * S3", " HA H5 H4 *"}));
    EXPECT_EQ(PBNPlayLines("W,SQ,S6,SK,S3,*X,HA,H5", {}), (Strings{"[Play \"W\"]", " SQ S6 SK S3", " *X HA H5", "*"}));
    EXPECT_EQ(PBNPlayLines("W,SQ,S6,SK,*,*,HA", {}), (Strings{"[Play \"W\"]", " SQ S6 SK * * HA", "*"}));
    // A leader without cards is written as the tag alone, which reads back as it.
    EXPECT_EQ(PBNPlayLines("W", {}), Strings{"[Play \"W\"]"});
    EXPECT_EQ(PBNPlayLines("W,", {}), Strings{"[Play \"W\"]"});
    EXPECT_TRUE(PBNPlayLines("", {}).empty());
    EXPECT_TRUE(PBNPlayLines("?", {}).empty());
    // Note marks in parentheses become references; a card named by a note gets it.
    EXPECT_EQ(PBNPlayLines("W,SA(1),SK,S2", {"SK=best"}), (Strings{"[Play \"W\"]", " SA=1= SK =1= S2", "*"}));
    EXPECT_EQ(PBNPlayNoteValue(2, "(2) a fine lead"), "2: a fine lead");
    EXPECT_EQ(PBNPlayNoteValue(1, "(x"), "1:(x");
}

TEST(PBNFormat, ContractsParsAndScoresTakeTheirPBNForms) {
    EXPECT_EQ(PBNContractText("3N"), "3NT");
    EXPECT_EQ(PBNContractText("3NT"), "3NT");
    EXPECT_EQ(PBNContractText("4SX"), "4SX");
    EXPECT_EQ(PBNContractText("Pass"), "Pass");
    EXPECT_EQ(PBNContractText("3NX"), "3NTX");
    // Only the strain after the level is one: other text keeps its "N".
    EXPECT_EQ(PBNContractText("ROUND"), "ROUND");

    EXPECT_EQ(PBNOptimumResultText("3N NS"), "3NT NS");
    EXPECT_EQ(PBNOptimumResultText("3T NS"), "3NT NS");
    EXPECT_EQ(PBNOptimumResultText("3NT NS"), "3NT NS");
    EXPECT_EQ(PBNOptimumResultText("4!S NS"), "4S NS");
    EXPECT_EQ(PBNOptimumResultText("Pass"), "0Pass");
    EXPECT_EQ(PBNOptimumResultText("pass"), "pass");
    EXPECT_EQ(PBNOptimumResultText("2S"), "2S");

    EXPECT_TRUE(PBNIsSidedScore("score"));
    EXPECT_TRUE(PBNIsSidedScore("OptimumScore"));
    EXPECT_FALSE(PBNIsSidedScore("ScorePercentage"));
    EXPECT_EQ(PBNSidedScore("420"), "NS 420");
    EXPECT_EQ(PBNSidedScore("-3"), "NS -3");
    EXPECT_EQ(PBNSidedScore("EW 50"), "EW 50");
    EXPECT_EQ(PBNSidedScore("NS 620"), "NS 620");
}

TEST(PBNFormat, ATableIsWrittenLineByLine) {
    const Strings table = PBNResultTableLines("89AB7" "00000" "DDDDD" "12345");
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ((Strings{table[0], table[1], table[2], table[3], table[4]}),
              (Strings{"N  C  8", "N  D  9", "N  H 10", "N  S 11", "N NT  7"}));
    EXPECT_EQ(table[10], "S  C 13");
    EXPECT_EQ(table[19], "W NT  5");
    EXPECT_TRUE(PBNResultTableLines("x").empty());
    EXPECT_TRUE(PBNResultTableLines("????????????????????").empty());

    EXPECT_EQ(PBNTableLines("ScoreTable", "Rank\\2R;Score\r\n1 \"NS 430\"\r\n\r\n2 x\r\n"),
              (Strings{"[ScoreTable \"Rank\\2R;Score\"]", "1 \"NS 430\"", "2 x"}));
    EXPECT_EQ(PBNTableLines("OptimumPlayTable", "\"Seat;Card\",\"N SA 13\",\"N SK 12\""),
              (Strings{"[OptimumPlayTable \"Seat;Card\"]", "N SA 13", "N SK 12"}));
}

// A tag continued over lines is scanned a line at a time, each part once:
// the end found is the one a scan of the whole text so far finds, whatever
// the text and wherever the lines break.
TEST(PBNFormat, ATagEndIsFoundLineByLineAsInTheWholeText) {
    std::mt19937 rng(42);
    const std::string alphabet = "\"\"\"]]\\\\  ax";
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        PBNTagScan scan;
        const int parts = 1 + static_cast<int>(rng() % 5);
        for (int p = 0; p < parts; ++p) {
            const std::size_t length = rng() % 6;
            for (std::size_t i = 0; i < length; ++i) text += alphabet[rng() % alphabet.size()];
            bool inWhole = false, inParts = false;
            const std::size_t whole = PBNTagEnd(text, 0, inWhole);
            const std::size_t byParts = scan.end(text, inParts);
            ASSERT_EQ(byParts, whole) << text;
            ASSERT_EQ(inParts, inWhole) << text;
            if (whole != std::string::npos) break;
        }
    }
}

TEST(PBNFormat, ATagValueStaysOnItsLine) {
    EXPECT_EQ(PBNTagLine("Event", "Club"), "[Event \"Club\"]");
    EXPECT_EQ(PBNTagLine("HTMLScores", "<p>\r\n<b>\n</b>\r"), "[HTMLScores \"<p> <b> </b> \"]");
}

TEST(PBNFormat, CommentsKeepTheirFormAndBracesAreClosed) {
    const struct {
        const char* stored;
        bool fileHeader;
        Strings written;
    } cases[] = {
        {"", false, {}},
        {"?", false, {}},
        {"\"{ a comment }\"", false, {"{ a comment }"}},
        {"\"% a line\",\"; another\"", false, {"% a line", "; another"}},
        {"\"{ this is a\",\"comment }\"", false, {"{ this is a", "comment }"}},
        {"plain", false, {"{", "plain", "}"}},
        {"\"{ open\",\"still open\"", false, {"{ open", "still open", "}"}},
        {"a,\"\",b", false, {"{", "a", " ", "b", "}"}},
        // Kept without quotes by an older program: one line.
        {"% old", false, {"% old"}},
        // The reader's own "%" line and the comment after it stay two lines.
        {"%,\"% The intention\"", false, {"%", "% The intention"}},
        {"a\r\nb\r\nnot a line", false, {"{", "a", "b", "}"}},
        {"\"% PBN 2.1\",\"% EXPORT\",\"% DDS  \"\"\"\"\",\"% PBN (c) 2021 rpbridge.net\"", true,
         {"% PBN (c) 2021 rpbridge.net"}},
        {"\"% PBN 1.0\",\"% EXPORT\",%", true, {"%"}},
        {"\"% PBN 1.0\",\"% EXPORT\",%", false, {"% PBN 1.0", "% EXPORT", "%"}},
    };
    for (const auto& c : cases) EXPECT_EQ(PBNCommentLines(c.stored, c.fileHeader), c.written) << c.stored;
}

// What the reader keeps of comment lines written after a tag: a comment
// stored as the reader stores comments reads back as the lines it holds; any
// other comes back otherwise, or not as a comment at all.
TEST(PBNFormat, CommentLinesReadBackAsTheReaderKeepsThem) {
    const struct {
        const char* stored;
        bool asStored;
    } cases[] = {
        {"\"{ a comment }\"", true},
        {"\"% a line\",\"; another\"", true},
        {"\"{ this is a\",\"comment }\"", true},
        {"\"{ open\",\" \",\"still open }\"", true},
        {"%,\"% The intention\"", true},
        // Its items, however the comma text was written.
        {"{Pattern:Opener 0/0/12-14 0/1/15+}", true},
        {"{ a\r\nb }\r\n", true},
        // Lines no reading gives: put inside braces, or closed.
        {"plain", false},
        {"\"{ open\",\"still open\"", false},
        {"% old", false},
        {"{ a\r\nb }\r\nlost", false},
        // Text after a comment's "}", or a line break, is no comment.
        {"\"{ a } [Event \"\"x\"\"]\"", false},
        {"\"{ a\",\"b } c\"", false},
        {"\"% a\nb\"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PBNCommentsReadBackAsStored(c.stored, PBNCommentLines(c.stored, false)), c.asStored) << c.stored;
    Strings comments;
    EXPECT_TRUE(PBNCommentsReadBack({"{", "plain", "}"}, comments));
    EXPECT_EQ(comments, (Strings{"{", "plain", "}"}));
    EXPECT_FALSE(PBNCommentsReadBack({"[Event \"x\"]"}, comments));
    EXPECT_FALSE(PBNCommentsReadBack({"{ never closed"}, comments));
    // Before a game's first tag, a "% PBN" line opens a file: it and the
    // lines after it that say what a file is are no comments.
    const Strings head{"% before", "% PBN 2.1", "% EXPORT", "{", "% EXPORT", "}", "% after"};
    EXPECT_TRUE(PBNCommentsReadBack(head, comments, PBNCommentPlace::GameHead));
    EXPECT_EQ(comments, (Strings{"% before", "{", "}", "% after"}));
    EXPECT_TRUE(PBNCommentsReadBack(head, comments, PBNCommentPlace::AfterTag));
    EXPECT_EQ(comments, head);
    EXPECT_TRUE(PBNCommentsReadBack({"% EXPORT", "% x"}, comments, PBNCommentPlace::FileHead));
    EXPECT_EQ(comments, Strings{"% x"});
    EXPECT_TRUE(PBNCommentsReadBack({"% EXPORT", "% x"}, comments, PBNCommentPlace::GameHead));
    EXPECT_EQ(comments, (Strings{"% EXPORT", "% x"}));
}

}  // namespace
}  // namespace vm
