/*
 * Encodes every call and contract as one integer. Undoubled contracts are 3..37, five strains per
 * level; a double adds 36 and a redouble adds 72, while pass, double, redouble and unreadable have
 * constants of their own. ContractFromText turns file text into a code and ParseContractText fills
 * a tContractRecord; the writers turn codes back into plain, bid-box and markup texts. Level and
 * strain are always decoded after UndoubledCode, so they come out the same at any doubling.
 */
#include "engine/ContractCodes.h"

#include <array>

namespace vm {
namespace {

constexpr std::array<const char*, 5> kMarkupStrains{"!C", "!D", "!H", "!S", "!N"};

// True only for codes that fall in 3..37 once the doubling is removed.
bool IsContract(ContractCode code) {
    return ContractLevel(code) > 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strain of the second character of a file's contract text, -1 when none.
// Besides the letters, the single bytes 0xC0..0xC3 and 0xC8 name the strains:
// older files carry them in place of suit symbols.
int FileStrain(unsigned char c) {
    switch (c) {
        case 'C': case 'c': case 0xC0: return club;
        case 'D': case 'd': case 0xC1: return diamond;
        case 'H': case 'h': case 0xC2: return heart;
        case 'S': case 's': case 0xC3: return spade;
        case 'N': case 'n': case 0xC8: return NT;
        default: return -1;
    }
}

// Strips bytes below 33, that is spaces and control characters, from both ends.
std::string_view TrimControls(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) < 33) text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) < 33) text.remove_suffix(1);
    return text;
}

// Writes the level as one digit, then the strain text or its '!' markup form: code 21 gives "4S",
// or "4!S" with markup.
std::string LevelAndStrain(ContractCode code, bool markup) {
    std::string text(1, static_cast<char>('0' + ContractLevel(code)));
    const auto strain = static_cast<std::size_t>(ContractStrain(code));
    text += markup ? kMarkupStrains[strain] : kStrainTexts[strain];
    return text;
}

}  // namespace

// Each level has five codes starting from 3, plus 36 for each double: 3NT is 2*5 + 3 + 4 = 17, and
// doubled it is 53. A level above 7 is cut to 7, and a level of 0 or less gives kPassCode.
ContractCode MakeContractCode(int level, int strain, int doubled) {
    if (level <= 0) return kPassCode;
    if (level > 7) level = 7;
    return (level - 1) * 5 + 3 + strain + 36 * doubled;
}

// Doubled codes start at 39 and redoubled codes at 75, so both map back onto 3..37.
ContractCode UndoubledCode(ContractCode code) {
    if (code < 38) return code;
    if (code < 74) return code - 36;
    return code - 72;
}

int DoubledState(ContractCode code) {
    if (code < 39) return 0;
    if (code > 74) return 2;
    return 1;
}

int ContractLevel(ContractCode code) {
    const ContractCode u = UndoubledCode(code);
    // Code 21 gives level (21 - 3) / 5 + 1 = 4; any code that is not a contract gives 0.
    return (u >= 3 && u <= 37) ? (u - 3) / 5 + 1 : 0;
}

int ContractStrain(ContractCode code) {
    const ContractCode u = UndoubledCode(code);
    // The strain is the step within the level: (21 - 3) mod 5 = 3, spades. Codes that are not
    // contracts give NT.
    return (u >= 3 && u <= 37) ? (u - 3) % 5 : NT;
}

ContractCode ContractFromText(std::string_view input) {
    std::string text(input);
    // Only the first '!' is dropped, and everything from the first '*' or '$' onward is cut.
    if (auto bang = text.find('!'); bang != std::string::npos) text.erase(bang, 1);
    for (char cut : {'*', '$'})
        if (auto at = text.find(cut); at != std::string::npos) text.erase(at);

    // A result note such as "=" or a contract in brackets.
    auto open = text.find('(');
    if (open == std::string::npos) open = text.find('=');
    // A '(' or '=' after the contract cuts off the note, so "4S=" reads as "4S". One at the start
    // must open a bracketed contract, so "(4H)" reads as "4H", and a missing ')' makes the text
    // unreadable.
    if (open != std::string::npos) {
        if (open > 0) {
            text.erase(open);
        } else {
            text.erase(0, 1);
            if (text.empty() || text.back() != ')') return kUnreadableCode;
            text.pop_back();
        }
    }

    const std::string_view t = TrimControls(text);
    // Calls are recognised by their first character or their whole text before any contract is
    // read, so every text starting with 'D' counts as a double.
    if (t.empty() || t[0] == 'P' || t[0] == '-' || t == "aP") return kPassCode;
    if (t[0] == 'D' || t == "X" || t == "XD" || t == "DX") return kDoubleCode;
    if (t == "XX" || t[0] == 'R' || t == "eR") return kRedoubleCode;

    if (t.size() < 2) return kUnreadableCode;
    const int strain = FileStrain(static_cast<unsigned char>(t[1]));
    if (strain < 0) return kUnreadableCode;
    // A missing or zero level is read as 1, and a level above 7 as 7.
    int level = IsDigit(t[0]) ? t[0] - '0' : 1;
    if (level == 0) level = 1;
    if (level > 7) level = 7;
    ContractCode code = 3 + 5 * (level - 1) + strain;

    const auto xx = t.find("XX");
    const auto x = t.find('X');
    // Only an X after the first character counts: "4SX" gives 21 + 36 = 57 and "4SXX" gives 21 +
    // 72 = 93.
    if (xx != std::string_view::npos && xx > 0) code += 72;
    else if (x != std::string_view::npos && x > 0) code += 36;
    return code;
}

void ParseContractText(std::string_view input, tContractRecord& record) {
    std::string text;
    text.reserve(input.size());
    for (char c : input)
        if (c != '!') text += c;

    // Anything unreadable must not leave an earlier parse behind: callers
    // read the record's fields, not a success flag.
    record = tContractRecord{};
    // A text of two characters or fewer leaves the record empty, so a bare "4S" with no declarer
    // is not read.
    if (text.size() <= 2) return;

    std::string rest;
    int doubles = 0;
    for (char c : text) {
        if (c == 'X') ++doubles;
        else rest += c;
    }
    // With every X removed, the strain is the second character and the declarer the third: "4HXXE"
    // leaves "4HE" with two doubles, giving level 4, hearts, East and code 92.
    const int strain = rest.size() > 1 ? StrainFromChar(std::string_view(rest).substr(1, 1)) : NoBid;
    if (strain > NT || doubles > 2) return;

    int level = (!rest.empty() && IsDigit(rest[0])) ? rest[0] - '0' : 0;
    if (level > 7) level = 7;
    record.level = level;
    record.strain = strain;
    record.declarer = SeatFromText(rest.size() > 2 ? std::string_view(rest).substr(2, 1) : std::string_view{});
    record.doubles = doubles;
    record.code = MakeContractCode(level, strain, doubles);
}

std::string BidCodeToText(ContractCode code, bool longPass) {
    switch (code) {
        case kRedoubleCode: return "XX";
        case kDoubleCode: return "X";
        case kPassCode: return longPass ? "Pass" : "P";
        default: break;
    }
    if (code < 3 || code > 37) return "??";
    return LevelAndStrain(code, false);
}

std::string ContractCodeToText(ContractCode code) {
    if (code >= 74) return BidCodeToText(code - 72, false) + "XX";
    if (code >= 38) return BidCodeToText(code - 36, false) + "X";
    return BidCodeToText(code, false);
}

std::string BidBoxText(ContractCode code, bool markup) {
    switch (code) {
        case kRedoubleCode: return "RDbl";
        case kDoubleCode: return "Dbl";
        case kPassCode: return "Pass";
        case kUnreadableCode: return "\u2014 ";
        default: break;
    }
    // Doubled codes run from 39 and redoubled codes from 75, so the bounds 37 and 73 tell them
    // apart.
    if (!IsContract(code)) return "????";
    std::string text = LevelAndStrain(code, markup);
    if (code > 73) text += "XX";
    else if (code > 37) text += "X";
    return text;
}

std::string ContractMarkupText(ContractCode code, int declarer, const BridgeTexts& texts) {
    switch (code) {
        case kRedoubleCode: return "XX";
        case kDoubleCode: return "X";
        case kPassCode: return texts.passText;
        default: break;
    }
    // The chooser only ever holds calls and contracts; anything else shows
    // nothing rather than a made-up contract.
    if (!IsContract(code)) return {};
    std::string text = LevelAndStrain(code, true);
    if (code > 74) text += "XX";
    else if (code > 38) text += "X";
    // The declarer letter comes from the user's language texts and is left off for seats outside
    // 0..3.
    if (declarer >= 0 && declarer <= 3) text += " " + texts.seatLetters[static_cast<std::size_t>(declarer)];
    return text;
}

}  // namespace vm
