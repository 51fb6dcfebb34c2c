#pragma once
// The texts of the hand viewer's diagrams: cards, vulnerability, strain
// symbols, score sides and contracts with coloured strain symbols. Plain C++.
#include <string>
#include <string_view>

#include "engine/Bridge.h"

namespace vm {

// Translatable texts of the viewer (keys beside each) and the seat texts of
// the user's language.
struct HandViewerTexts {
    std::string board = "Board";         // sb_board
    std::string dealer = "Dealer";       // sb_dealer
    std::string vuln = "Vul";            // sb_vuln
    std::string result = "Result";       // sb_result
    std::string score = "Score";         // sb_score
    std::string par = "Par";             // sb_par
    std::string parScore = "Par Score";  // sb_parscore
    std::string none = "None";           // sb_none
    std::string ns = "N-S";              // sb_ns
    std::string ew = "E-W";              // sb_ew
    std::string both = "Both";           // sb_both
    std::string n = "N";                 // sb_n
    std::string e = "E";                 // sb_e
    std::string s = "S";                 // sb_s
    std::string w = "W";                 // sb_w
    // The viewer's messages; %1 is the database's file name, the count of
    // deals not named.
    std::string unreadableDatabase = "The deals of %1 cannot be read:";
    std::string unreadableDeals = "These deals cannot be read and are not shown:";
    std::string andMore = "and %1 more";
    BridgeTexts bridge;
    // No trump as the user's language writes it (NoTrumpForLanguage).
    std::string noTrump = "NT";
};

// "SA" for the languages that write no trump so (WritesNoTrumpAsSA, by
// catalogue code), "NT" for any other.
std::string NoTrumpForLanguage(std::string_view languageCode);

// The pair name: the text with every "-" removed ("N-S" gives "NS").
std::string PairName(std::string_view text);

// The ranks held from the ace down, each letter followed by one blank; the
// letters do not change with the language.
std::string CardsText(Holding holding);
// 0 none, 1 N-S, 2 E-W, 3 both; "?" for any other value.
std::string VulText(int vul, const HandViewerTexts& texts);
// The suit symbol, the no-trump text, or "?".
std::string StrainSymbol(int strain, const HandViewerTexts& texts);
// A score text "NS ..." or "EW ..." with the side in the user's letters.
std::string ScoreSideText(std::string_view text, const HandViewerTexts& texts);

// A contract text ("4!H S +1", "3!N E =", a par text "4S NS") as rich text:
// level, strain symbol (red for diamonds and hearts, navy for no trump),
// then the rest with the seats in the user's letters. lastStrain receives
// the strain read. A text shorter than two characters, one beginning with
// "P", and one whose second character names no strain come back as they
// are, lastStrain unchanged. Every part taken from the text is escaped, so
// a text read from a file shows as written and never as markup.
std::string ContractHtml(std::string_view text, const HandViewerTexts& texts, int& lastStrain);

}  // namespace vm
