/*
 * Checks the integer contract code and its texts. Codes 0, 1 and 2 are redouble, double and pass,
 * 3 to 37 are the undoubled contracts 1C to 7NT, and each doubling adds 36. The tests build codes,
 * split them into parts, read them from many spellings, and print them back in bid, contract, bid
 * box and markup form.
 */
#include "engine/ContractCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

TEST(ContractCodes, MakeContractCode) {
    struct Case { int level, strain, doubled, code; };
    // A contract is 3 + 5 * (level - 1) + strain, plus 36 for each doubling: 4S doubled is 3 + 15
    // + 3 + 36 = 57. A level of 0 or below gives pass, 2, and a level above 7 counts as 7.
    for (auto c : std::vector<Case>{{0, 3, 1, 2}, {-1, 4, 2, 2}, {1, 0, 0, 3}, {1, 4, 0, 7}, {2, 0, 0, 8},
                                    {7, 4, 0, 37}, {9, 4, 0, 37}, {4, 3, 1, 57}, {7, 4, 2, 109},
                                    {1, 0, 1, 39}, {1, 0, 2, 75}}) {
        EXPECT_EQ(MakeContractCode(c.level, c.strain, c.doubled), c.code)
            << c.level << " " << c.strain << " " << c.doubled;
    }
}

TEST(ContractCodes, CodeParts) {
    struct Case { int code, undoubled, doubled, level, strain; };
    for (auto c : std::vector<Case>{
             {0, 0, 0, 0, 4},   {1, 1, 0, 0, 4},   {2, 2, 0, 0, 4},    {3, 3, 0, 1, 0},
             {7, 7, 0, 1, 4},   {21, 21, 0, 4, 3}, {37, 37, 0, 7, 4},  {38, 2, 0, 0, 4},
             {39, 3, 1, 1, 0},  {57, 21, 1, 4, 3}, {73, 37, 1, 7, 4},  {74, 2, 1, 0, 4},
             {75, 3, 2, 1, 0},  {93, 21, 2, 4, 3}, {109, 37, 2, 7, 4}, {110, 38, 2, 0, 4},
             {-1, -1, 0, 0, 4}}) {
        EXPECT_EQ(UndoubledCode(c.code), c.undoubled) << c.code;
        EXPECT_EQ(DoubledState(c.code), c.doubled) << c.code;
        EXPECT_EQ(ContractLevel(c.code), c.level) << c.code;
        EXPECT_EQ(ContractStrain(c.code), c.strain) << c.code;
    }
}

TEST(ContractCodes, ContractFromText) {
    struct Case { std::string text; int code; };
    for (const auto& c : std::vector<Case>{
             // calls
             {"", 2}, {"Pass", 2}, {"P", 2}, {"-", 2}, {"aP", 2}, {"AP", 38}, {"pass", 38},
             {"X", 1}, {"XD", 1}, {"DX", 1}, {"Dbl", 1}, {"XX", 0}, {"RDbl", 0}, {"R", 0}, {"eR", 0},
             {"x", 38}, {"  Pass \t", 2}, {"X!", 1}, {"XX*", 0},
             // contracts
             {"4S", 21}, {"4s", 21}, {"4SX", 57}, {"4SXX", 93}, {"7NXX", 109}, {"7NT", 37},
             {"1C", 3}, {"1c", 3}, {"2d", 9}, {"3h", 15}, {"1N", 7}, {"3nt", 17},
             {"4 S", 38}, {"4", 38}, {"4Z", 38}, {"9S", 36}, {"0S", 6}, {"?S", 6}, {"S", 38},
             {"4!S", 21}, {"4!S!X", 57}, {"4!!S", 38},  // only the first "!" goes
             {"4Sx", 21},                 // doubling is upper case only
             {"(3NT)", 17}, {"(3NT", 38}, {"(", 38}, {"()", 2}, {"3NT=", 17}, {"3NT(x)", 17},
             {"=3NT)", 17}, {"4S*X", 21}, {"4SX$2", 57}, {" 4HX ", 56}, {"\x01" "6N\x1f", 32},
             // single-byte suit symbols of older files
             {"4\xC0", 18}, {"4\xC1", 19}, {"4\xC2", 20}, {"4\xC3X", 57}, {"3\xC8", 17}, {"3\xC4", 38}}) {
        EXPECT_EQ(ContractFromText(c.text), c.code) << c.text;
    }
}

TEST(ContractCodes, ParseContractText) {
    struct Case { std::string text; tContractRecord rec; };
    const tContractRecord fresh{};
    for (const auto& c : std::vector<Case>{
             {"4SNX", {4, 3, 0, 1, 57}},
             {"4!SN", {4, 3, 0, 0, 21}},
             {"7NSXX", {7, 4, 2, 2, 109}},
             {"1CE", {1, 0, 1, 0, 3}},
             {"3HW", {3, 2, 3, 0, 15}},
             {"2dS", {2, 1, 2, 0, 9}},
             {"4SX", {4, 3, 0, 1, 57}},   // no declarer letter: North
             {"9NS", {7, 4, 2, 0, 37}},   // the level counts as 7, as in the code
             {"ASN", {0, 3, 0, 0, 2}},    // no level digit: no contract
             {"0HE", {0, 2, 1, 0, 2}},
             {"4S", fresh},
             {"4!S!", fresh},
             {"", fresh},
             {"4ZN", fresh},              // unknown strain
             {"4 N", fresh},
             {"4XX", fresh},              // no strain once the doublings are gone
             {"4SNXXX", fresh}}) {        // three doublings are no contract
        // The record starts out full of other values. Each failing case therefore shows that a
        // failed parse resets it to the default record rather than leaving it untouched.
        tContractRecord rec{5, 1, 3, 2, 99};
        ParseContractText(c.text, rec);
        EXPECT_EQ(rec, c.rec) << c.text << " -> " << rec.level << "," << rec.strain << "," << rec.declarer
                              << "," << rec.doubles << "," << rec.code;
    }
    EXPECT_EQ(fresh.level, 0);
    EXPECT_EQ(fresh.code, 2);
}

TEST(ContractCodes, ShortTexts) {
    struct Case { int code; const char* bid; const char* contract; };
    for (auto c : std::vector<Case>{{0, "XX", "XX"},    {1, "X", "X"},       {2, "P", "P"},
                                    {3, "1C", "1C"},    {7, "1NT", "1NT"},   {21, "4S", "4S"},
                                    {37, "7NT", "7NT"}, {38, "??", "PX"},    {57, "??", "4SX"},
                                    {72, "??", "7SX"},  {74, "??", "PXX"},   {109, "??", "7NTXX"},
                                    {-1, "??", "??"},   {110, "??", "??XX"}}) {
        EXPECT_EQ(BidCodeToText(c.code, false), c.bid) << c.code;
        EXPECT_EQ(ContractCodeToText(c.code), c.contract) << c.code;
    }
    EXPECT_EQ(BidCodeToText(2, true), "Pass");
}

TEST(ContractCodes, TextsReadBack) {
    for (int code = 0; code <= 109; ++code) {
        // 38 and 74 are skipped because their texts "PX" and "PXX" and their bid box placeholders
        // do not read back to them.
        if (code == 38 || code == 74) continue;
        EXPECT_EQ(ContractFromText(ContractCodeToText(code)), code) << code;
        EXPECT_EQ(ContractFromText(BidBoxText(code, true)), code) << code;
    }
}

TEST(ContractCodes, BidBoxText) {
    struct Case { int code; const char* plain; const char* markup; };
    for (auto c : std::vector<Case>{{0, "RDbl", "RDbl"},      {1, "Dbl", "Dbl"},
                                    {2, "Pass", "Pass"},      {3, "1C", "1!C"},
                                    {7, "1NT", "1!N"},        {36, "7S", "7!S"},
                                    {37, "7NT", "7!N"},       {38, "\u2014 ", "\u2014 "},
                                    {39, "1CX", "1!CX"},      {72, "7SX", "7!SX"},
                                    {73, "7NTX", "7!NX"},     {74, "????", "????"},
                                    {75, "1CXX", "1!CXX"},    {109, "7NTXX", "7!NXX"},
                                    {110, "????", "????"},    {-1, "????", "????"}}) {
        EXPECT_EQ(BidBoxText(c.code, false), c.plain) << c.code;
        // The markup form writes "!" before the strain letter and N for no trump, where the plain
        // form writes "NT".
        EXPECT_EQ(BidBoxText(c.code, true), c.markup) << c.code;
    }
    // The placeholder is an em dash in UTF-8, then a blank.
    EXPECT_EQ(BidBoxText(38, false), std::string("\xE2\x80\x94 "));
}

TEST(ContractCodes, ContractMarkupText) {
    BridgeTexts english;
    BridgeTexts dutch;
    dutch.seatLetters = {"N", "O", "Z", "W"};
    dutch.passText = "Pas";
    struct Case { int code, declarer; const char* en; const char* nl; };
    // A declarer of 4 or -1 adds no seat letter, and 38 and 74 give empty text. Seat letters and
    // the pass text come from the BridgeTexts passed in, so the Dutch results differ only there.
    for (auto c : std::vector<Case>{{21, 0, "4!S N", "4!S N"},  {21, 1, "4!S E", "4!S O"},
                                    {21, 4, "4!S", "4!S"},      {21, -1, "4!S", "4!S"},
                                    {57, 2, "4!SX S", "4!SX Z"}, {109, 3, "7!NXX W", "7!NXX W"},
                                    {7, 4, "1!N", "1!N"},       {2, 0, "Pass", "Pas"},
                                    {1, 0, "X", "X"},           {0, 0, "XX", "XX"},
                                    {38, 0, "", ""},            {74, 4, "", ""}}) {
        EXPECT_EQ(ContractMarkupText(c.code, c.declarer, english), c.en) << c.code << " " << c.declarer;
        EXPECT_EQ(ContractMarkupText(c.code, c.declarer, dutch), c.nl) << c.code << " " << c.declarer;
    }
}

}  // namespace
}  // namespace vm
