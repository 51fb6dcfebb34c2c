/*
 * Checks how PBN auction, play and table sections reach the deal database. Each test writes a
 * small PBN text through the fixture's import, then reads deal columns from Game, rows from Data
 * and the messages shown. Calls and cards are stored as comma text whose first item is the seat.
 * NAGs are gathered in a Data row. Optimum result tables of twenty lines are kept as twenty
 * characters, and other tables as their CR LF lines. NormalCallForm, the spelling every stored
 * call is given, is tested apart.
 */
#include "storage/PBNSections.h"

#include <gtest/gtest.h>

#include "PBNTestFixture.h"
#include "storage/CommaText.h"

namespace vm {
namespace {

using Strings = std::vector<std::string>;

// gtest builds a fresh fixture for each TEST_F, so every test gets its own folder, message
// recorder and database.
class PBNSectionsTest : public test::PBNImportTest {};

TEST(NormalCallFormTest, CallsAndContracts) {
    const std::pair<const char*, const char*> cases[] = {
        {"1n", "1NT"}, {"3NT", "3NT"}, {"3nx", "3NTX"}, {"p", "Pass"}, {"pass", "Pass"},
        {"PASS", "Pass"}, {"x", "X"}, {"4sxx", "4SXX"}, {"", ""}, {"N", "N"}};
    // Case is raised, "1n" gains its "T" and "p" becomes "Pass". An empty call stays empty and a
    // lone "N" is left as it is; the streamed input names the failing case.
    for (const auto& [in, out] : cases) EXPECT_EQ(NormalCallForm(in), out) << in;
}

TEST_F(PBNSectionsTest, Auctions) {
    struct Case {
        std::string first, body, auction, nags;
    };
    const Case cases[] = {
        {"N", "1S Pass 2S Pass\n[Result \"9\"]\n", "N,1S,Pass,2S,Pass,Pass,Pass", "<none>"},
        {"N", "[Result \"9\"]\n", "N,Pass,Pass,Pass,Pass", "<none>"},
        {"N", "1N p x\n[Result \"9\"]\n", "N,1NT,Pass,X,Pass,Pass,Pass", "<none>"},
        {"N", "- 1S Pass Pass Pass\n", "E,1S,Pass,Pass,Pass", "<none>"},
        {"N", "1S! 2H !? Pass Pass\nPass\n", "N,1S$1,2H$5,Pass,Pass,Pass", "01,05"},
        {"N", "1S\n=1= Pass Pass Pass\n", "N,1S=1=,Pass,Pass,Pass", "<none>"},
        {"S", "3NT =2= ! Pass Pass Pass\n", "S,3NT=2=$1,Pass,Pass,Pass", "01"},
        {"N", "1C $13 1D ?? 1H $200 AP\n", "N,1C$13,1D$4,1H$200,AP", "04,13,200"},
        {"E", "1C,1D;X\nPass Pass Pass\n", "E,1C,1D,Pass,Pass,Pass", "<none>"},
        {"N", "1S {long\ncomment} Pass Pass Pass\n", "N,1S,Pass,Pass,Pass", "<none>"},
        {"W", "- 1D 1S 3H {A1} {A2} ! {B1} $13 =1= {D1}\nPass Pass Pass\n", "N,1D,1S,3H=1=$1$13,Pass,Pass,Pass",
         "01,13"},
        {"N,1S,Pass,Pass,Pass", "", "N,1S,Pass,Pass,Pass", "<none>"},
        // The whole auction in the tag's value is read as its section is.
        {"E 1s p 2S!", "[Result \"9\"]\n", "E,1S,Pass,2S$1,Pass,Pass,Pass", "01"},
    };
    for (const Case& c : cases) {
        // Cleared so the empty-message check covers only this case's import.
        messages.shown.clear();
        // The Board tag makes the section belong to deal 1.
        ASSERT_TRUE(import("[Board \"1\"]\n[Auction \"" + c.first + "\"]\n" + c.body));
        EXPECT_EQ(game(1, "Auction"), c.auction) << c.body;
        EXPECT_EQ(data(1, "NAGs"), c.nags) << c.body;
        EXPECT_TRUE(messages.shown.empty()) << c.body;
    }
}

TEST_F(PBNSectionsTest, CommentsInAnAuctionAreKept) {
    // The ";" comment runs to its line's end, so "Pass Pass Pass" on the next line is still read.
    ASSERT_TRUE(import("[Auction \"N\"]\n1D {a} 1S ; end of line\nPass Pass Pass\n[Event \"E\"]\n"));
    EXPECT_EQ(game(1, "Auction"), "N,1D,1S,Pass,Pass,Pass");
    // The comments are kept as comma text in the "_Auction" row; the ";" one holds blanks and is
    // quoted.
    EXPECT_EQ(data(1, "_Auction"), "{a},\"; end of line\"");
}

TEST_F(PBNSectionsTest, AnAuctionCutOffByABlankLineIsNotStored) {
    // The blank line ends game 1 with only two calls made.
    ASSERT_TRUE(import("[Event \"A\"]\n[Auction \"N\"]\n1S Pass\n\n[Event \"B\"]\n"));
    // The Event after the blank line still begins game 2.
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_NE(game(1, "Auction").substr(0, 1), "N");
    // Not without a word.
    EXPECT_EQ(errorMessages(), Strings{"An auction that is not complete where its game ends is not kept "});
}

std::string fullPlay() {
    // Thirteen lines, one rank each, in spades, hearts, diamonds, clubs order: rank 0 gives "S2 H2
    // D2 C2 ". The 52 cards make a whole play.
    std::string text;
    const std::string ranks = "23456789TJQKA";
    for (int r = 0; r < 13; ++r) {
        for (const char* s : {"S", "H", "D", "C"}) text += std::string(s) + ranks[static_cast<std::size_t>(r)] + " ";
        text += "\n";
    }
    return text;
}

TEST_F(PBNSectionsTest, Plays) {
    struct Case {
        std::string body, play, error;
    };
    std::string all = "W";
    // The expected play is the leader W followed by each item FromCommaText gives from the play
    // text.
    for (const std::string& card : FromCommaText(fullPlay())) all += "," + card;
    // A whole play followed by "*" is stored without the "*", and a card that cannot be read such
    // as "S1" leaves only "W,*" and one error. Note references "=1=" are dropped, "$200" and "!"
    // stay on their card, and "+" and "-" are kept as items.
    const Case cases[] = {
        {fullPlay() + "*\n", all, ""},
        // An unfinished play ends in "*" however its section ends.
        {"SK H3 S4 S3\n\n", "W,SK,H3,S4,S3,*", ""},
        {"SK H3 S4 S3\n \n", "W,SK,H3,S4,S3,*", ""},
        {"SK H3 S4 S3", "W,SK,H3,S4,S3,*", ""},
        {"SK H3 S4 S3\nC5 C2 C6 CK\n[Result \"9\"]\n[Score \"NS 100\"]\n", "W,SK,H3,S4,S3,C5,C2,C6,CK,*", ""},
        {"SK S1 S4 S3\n*\n", "W,*", "Play card error "},
        {"sk =1= h3\n*\n", "W,SK,H3,*", ""},
        {"SK $200 H3 ! ; note\n*\n", "W,SK$200,H3!,*", ""},
        {"D3 DA + S5\n\n", "W,D3,DA,+,S5,*", ""},
        // A play without cards is its leader.
        {"\n", "W", ""},
        {"- - - H2\n*\n", "W,-,-,-,H2,*", ""},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        ASSERT_TRUE(import("[Board \"1\"]\n[Play \"W\"]\n" + c.body));
        EXPECT_EQ(game(1, "Play"), c.play) << c.body;
        // Either no error is shown or exactly the one the case names.
        EXPECT_EQ(errorMessages(), c.error.empty() ? Strings{} : Strings{c.error}) << c.body;
    }
}

TEST_F(PBNSectionsTest, ACommentInAPlayLineIsKept) {
    ASSERT_TRUE(import("[Play \"W\"]\nSA {best} SK\n*\n"));
    EXPECT_EQ(game(1, "Play"), "W,SA,SK,*");
    // The brace comment goes to the "_Play" row and not into the cards.
    EXPECT_EQ(data(1, "_Play"), "{best}");
}

std::string resultTable(const Strings& lines) {
    // Declares deal 1 and opens the table with its header; each given line follows on its own
    // line.
    std::string text = "[Board \"1\"]\n[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\n";
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Twenty lines: seats N, E, S, W, each with C, D, H, S and NT in that order.
const Strings kTableLines = {"N  C  9", "N  D  6", "N  H  5", "N  S  6", "N NT  6", "E  C  3", "E  D  7",
                             "E  H  8", "E  S  7", "E NT  6", "S  C  9", "S  D  6", "S  H  5", "S  S  6",
                             "S NT  6", "W  C  3", "W  D  7", "W  H  8", "W  S  7", "W NT 11"};

TEST_F(PBNSectionsTest, AResultTableOfTwentyLinesIsStoredAsItsTwentyCharacters) {
    ASSERT_TRUE(import(resultTable(kTableLines) + "[Event \"E\"]\n"));
    // One character per line in table order, each the trick count; 11 for West's no trump is "B".
    EXPECT_EQ(game(1, "OptimumResultTable"), "9656637876965663787B");
    // The Event after the twentieth line is read as a tag, so the table ended on its own.
    EXPECT_EQ(game(1, "Event"), "E");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNSectionsTest, AShortResultTableIsStoredAsItsLines) {
    const Strings lines(kTableLines.begin(), kTableLines.begin() + 19);
    ASSERT_TRUE(import(resultTable(lines) + "\n[Event \"E\"]\n"));
    std::string raw = "Declarer;Denomination\\2R;Result\\2R\r\n";
    for (const std::string& l : lines) raw += l + "\r\n";
    // With 19 lines the table is kept as its header and lines, each ended by CR LF.
    EXPECT_EQ(game(1, "OptimumResultTable"), raw);
    // The blank line after the table starts game 2.
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
}

TEST_F(PBNSectionsTest, BadResultTableLinesAreReportedAndTheTableStillEnds) {
    Strings lines = kTableLines;
    lines[3] = "N S";
    lines[7] = "E X 8";
    ASSERT_TRUE(import(resultTable(lines)));
    EXPECT_EQ(errorMessages(), (Strings{"Optimum Result Table needs 3 values per line ",
                                        "Optimum Result Table has an unknown strain "}));
    // The entries the refused lines stood for are unknown, so the table is
    // computed again; no other entry is touched (North's clubs stay 9).
    EXPECT_EQ(game(1, "OptimumResultTable"), "965?637?76965663787B");
}

TEST_F(PBNSectionsTest, APlayTableEndsAfterFourLinesPerCardPlayed) {
    // After a whole play of 52 cards, the play table takes four lines per card, so 208 lines.
    std::string text = "[Play \"W\"]\n" + fullPlay() + "[OptimumPlayTable \"Hdr\"]\n";
    std::string expected = "Hdr";
    for (int i = 1; i <= 208; ++i) {
        text += "L" + std::to_string(i) + "\n";
        expected += ",L" + std::to_string(i);
    }
    ASSERT_TRUE(import(text + "[Event \"E\"]\n"));
    // These tables are kept in Data as comma text of the header and their lines.
    EXPECT_EQ(data(1, "OptimumPlayTable"), expected);
    EXPECT_TRUE(messages.shown.empty());
    // Without a play before it the table is kept as its lines.
    ASSERT_TRUE(import("[OptimumPlayTable \"Hdr\"]\nKQ86 - QJ K\n\n"));
    // The same file name is written again; importFile drops the first database first.
    EXPECT_EQ(data(1, "OptimumPlayTable"), "Hdr\r\nKQ86 - QJ K\r\n");
}

TEST_F(PBNSectionsTest, OtherTablesAreKeptAsTheirLines) {
    // The blank line makes TotalScoreTable and PlayTimeTable belong to deal 2. PlayTimeTable ends
    // at the end of the text without a line break, yet its last line is stored with CR LF.
    ASSERT_TRUE(import("[ScoreTable \"Rank\\2R;Names\"]\n1 \"A B\"\n2 \"C D\"\n\n"
                       "[TotalScoreTable \"Rank\"]\n1\n[Event \"E\"]\n[PlayTimeTable \"T\"]\n5"));
    EXPECT_EQ(data(1, "ScoreTable"), "Rank\\2R;Names\r\n1 \"A B\"\r\n2 \"C D\"\r\n");
    EXPECT_EQ(data(2, "TotalScoreTable"), "Rank\r\n1\r\n");
    EXPECT_EQ(game(2, "Event"), "E");
    EXPECT_EQ(data(2, "PlayTimeTable"), "T\r\n5\r\n");
}

TEST_F(PBNSectionsTest, RealTablesAuctionAndPlay) {
    VM_REQUIRE_BRIDGE_FILES(files);
    const std::filesystem::path link = dir / "correct_21.pbn";
    // Linked so the database is made in this test's folder.
    std::filesystem::create_symlink(files / "bridge-pbn" / "correct_21.pbn", link);
    ASSERT_TRUE(importFile(link));
    // The real file's twenty lines give twenty characters, ending in "7".
    EXPECT_EQ(game(1, "OptimumResultTable"), "96566378769656637877");
    EXPECT_EQ(game(1, "OptimumScore"), "100");
    EXPECT_EQ(game(2, "Auction"), "W,2D,3C,4H,5C,Pass,Pass,X,Pass,Pass,Pass");
    // Sixteen cards and no more, so the play ends in "*".
    EXPECT_EQ(game(2, "Play"), "E,SK,ST,S4,S2,HK,H5,H2,C7,S6,C2,S5,S3,H3,HA,H6,D4,*");
    EXPECT_EQ(game(2, "Contract"), "5CX");
    EXPECT_EQ(game(2, "Score"), "550");
    EXPECT_EQ(game(2, "ScoreIMP"), "10");
    // 16 cards played want 64 lines; the file gives 16, so they are kept as lines.
    const std::string opt = data(2, "OptimumPlayTable");
    EXPECT_EQ(opt.substr(0, opt.find("\r\n")), "S\\8R;H\\8R;D\\8R;C\\8R");
    EXPECT_EQ(std::count(opt.begin(), opt.end(), '\n'), 17);
    // The Latin-1 blank in the second game's Site.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("read as Windows-1252 characters in deal 2."), std::string::npos)
        << messages.shown[0];
}

}  // namespace
}  // namespace vm
