/*
 * Tests the text helpers the hand viewer uses: card ranks, vulnerability names, score sides,
 * strain symbols, the no trump word for a language, and the conversion of a contract text into
 * rich text. ContractHtml reports the contract's strain through its last argument. It leaves that
 * argument alone for a text that is no contract and returns such a text unchanged. It escapes
 * markup that comes from the text. HandViewerTexts holds the letters and words to use, and
 * changing them changes the output.
 */
#include "ui/dialogs/logic/HandViewerTexts.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// Builds a holding with one bit per rank; ranks 2 and 3, for example, give the value 12.
Holding Ranks(std::initializer_list<int> ranks) {
    Holding h = 0;
    for (int r : ranks) h |= Holding{1} << r;
    return h;
}

// Ranks are written from highest to lowest, each followed by a blank. An empty holding gives an
// empty string, not a blank.
TEST(HandViewerTextsTest, CardsTextWritesEachRankWithABlank) {
    EXPECT_EQ(CardsText(Ranks({Ace, Ten, 2})), "A T 2 ");
    EXPECT_EQ(CardsText(Ranks({King, Queen, Jack, 9, 3})), "K Q J 9 3 ");
    EXPECT_EQ(CardsText(0), "");
}

// Codes 0 to 3 have names, and any other code, such as 7, gives "?".
TEST(HandViewerTextsTest, VulnerabilityAndScoreSides) {
    HandViewerTexts texts;
    EXPECT_EQ(VulText(VulNone, texts), "None");
    EXPECT_EQ(VulText(VulNS, texts), "N-S");
    EXPECT_EQ(VulText(VulEW, texts), "E-W");
    EXPECT_EQ(VulText(3, texts), "Both");
    EXPECT_EQ(VulText(7, texts), "?");
    EXPECT_EQ(ScoreSideText("NS 620", texts), "NS 620");
    EXPECT_EQ(ScoreSideText("EW 100", texts), "EW 100");
    EXPECT_EQ(ScoreSideText("?", texts), "?");
    // Another language's side letters replace the fixed ones.
    texts.n = "N";
    texts.s = "Z";
    texts.e = "O";
    EXPECT_EQ(ScoreSideText("NS 620", texts), "NZ 620");
    EXPECT_EQ(ScoreSideText("EW 100", texts), "OW 100");
}

TEST(HandViewerTextsTest, ContractsBecomeMarkupWithTheirStrain) {
    HandViewerTexts english;
    HandViewerTexts french;
    french.noTrump = NoTrumpForLanguage("fr");
    french.ns = "N-S";
    struct Case {
        const char* text;
        const HandViewerTexts* texts;
        std::string html;
        int strain;
    };
    const std::vector<Case> cases{
        {"4!H S +1", &english, "4<font color=\"red\">\u2665</font> S +1", heart},
        {"3!N E =", &english, "3<font color=\"Navy\">NT</font> E =", NT},
        {"4S NS", &english, "4\u2660 NS", spade},
        {"2!D W -2", &english, "2<font color=\"red\">\u2666</font> W -2", diamond},
        {"3NT N", &english, "3<font color=\"Navy\">NT</font> N", NT},
        {"1C EW", &english, "1\u2663 EW", club},
        {"5C x", &english, "5\u2663 ???", club},
        {"3!N E =", &french, "3<font color=\"Navy\">SA</font> E =", NT},
    };
    for (const Case& c : cases) {
        // Starts at -1 so each case proves that the strain was written.
        int strain = -1;
        EXPECT_EQ(ContractHtml(c.text, *c.texts, strain), c.html) << c.text;
        EXPECT_EQ(strain, c.strain) << c.text;
    }
    // Only the languages listed here give "SA"; any other, including one not handled, gives "NT".
    for (std::string_view sa : {"fr", "de", "it", "nl", "es", "pt"}) EXPECT_EQ(NoTrumpForLanguage(sa), "SA");
    EXPECT_EQ(NoTrumpForLanguage("en"), "NT");
    EXPECT_EQ(NoTrumpForLanguage("hu"), "NT");
}

// The strain starts as spades and must still be spades afterwards, so none of these texts writes
// it; "4X N" fails because X is no strain.
TEST(HandViewerTextsTest, TextsThatAreNoContractComeBackAsTheyAre) {
    HandViewerTexts texts;
    int strain = spade;
    for (const char* text : {"Pass", "?", "-", "", "pass", "4X N"}) {
        EXPECT_EQ(ContractHtml(text, texts, strain), text);
        EXPECT_EQ(strain, spade) << text;
    }
}

TEST(HandViewerTextsTest, TextsFromFilesShowLiterallyNotAsMarkup) {
    HandViewerTexts texts;
    int strain = club;
    EXPECT_EQ(ContractHtml("<b>", texts, strain), "&lt;b&gt;");
    EXPECT_EQ(ContractHtml("4H <font color=red>", texts, strain), "4<font color=\"red\">\u2665</font> ???");
    EXPECT_EQ(ContractHtml("P<i>", texts, strain), "P&lt;i&gt;");
    // The rewritten seats of a pair name that holds markup stay text.
    texts.ns = "N&S";
    // The pair name that replaces "NS" is escaped too, so its ampersand shows as written.
    EXPECT_EQ(ContractHtml("4S NS", texts, strain), "4\u2660 N&amp;S");
}

// The user's seat letters replace the declarer's letter: East becomes O and South becomes Z.
// Strain 5 lies outside the known strains and gives "?".
TEST(HandViewerTextsTest, SeatLettersOfTheUsersLanguage) {
    HandViewerTexts texts;
    texts.bridge.seatLetters = {"N", "O", "Z", "W"};
    int strain = club;
    EXPECT_EQ(ContractHtml("4!S E +1", texts, strain), "4\u2660 O +1");
    EXPECT_EQ(ContractHtml("4!S S =", texts, strain), "4\u2660 Z =");
    EXPECT_EQ(StrainSymbol(5, texts), "?");
}

}  // namespace
}  // namespace vm
