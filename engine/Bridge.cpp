/*
 * Turns the text forms of seats, strains, vulnerabilities and ranks into the enum values of
 * Bridge.h. Most of these read only a leading character or prefix and fall back to a default
 * instead of failing. Holdings are bit sets, so writing them back walks the ranks from ace down,
 * as in the PBN deal text that DealTextInto builds. Small text helpers follow: zero padding,
 * replace-all, and a case-insensitive compare that StrIndex and WritesNoTrumpAsSA build on.
 */
#include "engine/Bridge.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace vm {

// Only the first character counts, and only upper-case letters or the digits 0 to 3: "East" gives
// East, but "east" and an empty text both give North.
int SeatFromText(std::string_view text) {
    if (text.empty()) return North;
    switch (text[0]) {
        case 'N': case '0': return North;
        case 'E': case '1': return East;
        case 'S': case '2': return South;
        case 'W': case '3': return West;
        default: return North;
    }
}

// Both letter cases and 'T' are read, so "NT", "nt" and "T" all give NT; an empty or unknown text
// gives NoBid.
int StrainFromChar(std::string_view text) {
    if (text.empty()) return NoBid;
    switch (text[0]) {
        case '0': case 'C': case 'c': return club;
        case '1': case 'D': case 'd': return diamond;
        case '2': case 'H': case 'h': return heart;
        case '3': case 'S': case 's': return spade;
        case '4': case 'N': case 'n': case 'T': case 't': return NT;
        default: return NoBid;
    }
}

// Upper-cases the first three letters and matches them against the list, which is grouped in
// threes: "Both" becomes "BOT" at index 9 and gives VulBoth, and "n-s" becomes "N-S" at index 5
// and gives VulNS. A text that matches nothing gives VulNone.
int VulFromText(std::string_view text) {
    static constexpr std::array<std::string_view, 11> kList{"NON", "LOV", "NEI", "NS", "N/S", "N-S",
                                                            "EW",  "E/W", "E-W", "BOT", "ALL"};
    std::string key(text.substr(0, 3));
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < kList.size(); ++i) {
        if (key == kList[i]) {
            if (i < 3) return VulNone;
            if (i < 6) return VulNS;
            if (i < 9) return VulEW;
            return VulBoth;
        }
    }
    return VulNone;
}

// SeatSide is 1 for North and South and 2 for East and West; an unknown vulnerability counts as
// not vulnerable.
bool SeatVulnerable(int vul, int seat) {
    switch (vul) {
        case VulNone: return false;
        case VulBoth: return true;
        case VulNS: return SeatSide(seat) == 1;
        case VulEW: return SeatSide(seat) == 2;
        default: return false;
    }
}

int RankValue(char c) {
    if (c >= '2' && c <= '9') return c - '0';
    switch (c) {
        case 'T': return Ten;
        case 'J': return Jack;
        case 'Q': return Queen;
        case 'K': return King;
        case 'A': return Ace;
        default: return 0;
    }
}

// Reads a single letter or digit in either case, plus "10" for the ten and "-" for bit 0: "q"
// gives 1 << 12. Texts such as "1" or "AK" give nullopt.
std::optional<Holding> RankBitFromText(std::string_view text) {
    if (text == "-") return Holding{1};
    if (text == "10") return Holding{1} << Ten;
    if (text.size() != 1) return std::nullopt;
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    int r = RankValue(c);
    if (r == 0) return std::nullopt;
    return Holding{1} << r;
}

// Writes from the ace down, so honours come first, and bits 0 and 1 are never written: bits 14 and
// 10 give "AT".
std::string HoldingToText(Holding holding) {
    std::string s;
    for (int r = Ace; r >= 2; --r)
        if (holding & (Holding{1} << r)) s += kRankLetters[static_cast<std::size_t>(r)];
    return s;
}

std::string DealTextFromArray(int firstSeat, const std::array<std::array<Holding, 4>, 4>& holdings) {
    std::string s;
    DealTextInto(firstSeat, holdings, s);
    return s;
}

void DealTextInto(int firstSeat, const std::array<std::array<Holding, 4>, 4>& holdings, std::string& s) {
    s = SeatLetter(firstSeat);
    s += ':';
    // The mask keeps the seat in 0..3, so nobidder starts at North.
    int seat = firstSeat & 3;
    for (int i = 0; i < 4; ++i) {
        for (int suit = spade; suit >= club; --suit) {
            const Holding holding = holdings[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)];
            for (int r = Ace; r >= 2; --r)
                if (holding & (Holding{1} << r)) s += kRankLetters[static_cast<std::size_t>(r)];
            if (suit != club) s += '.';
        }
        s += ' ';
        seat = NextSeat(seat);
    }
    // Four full hands make 2 + 52 cards + 12 dots + 4 spaces = 70 characters, so the cut drops the
    // trailing space of the last hand.
    if (s.size() > 69) s.resize(69);
}

std::string ZeroPadInt(long long value, int digits) {
    char buf[40];
    // On %lld the precision is a minimum digit count padded with zeros: (7, 3) gives "007", (-7,
    // 3) gives "-007" and (0, 0) gives an empty text. The clamp keeps the output inside the
    // buffer.
    std::snprintf(buf, sizeof buf, "%.*lld", std::clamp(digits, 0, 30), value);
    return buf;
}

bool BeatsTrickWinner(const PlayState& state, int suit, int trump) {
    // A card code sets the rank bit above the two suit bits, so within one suit the larger code is
    // the higher card. Apart from that, only a trump played over a non-trump winner beats it.
    if (state.cardPlayed > state.winningCard && state.winningSuit == suit) return true;
    return suit == trump && state.winningSuit != trump;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position, so the text comes back unchanged. Matches
    // are taken left to right without overlap, and inserted text is not searched again: ("aaa",
    // "aa", "b") gives "ba".
    if (from.empty()) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Names compared here are mostly spelled alike: only bytes that differ
    // are folded.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               if (x == y) return true;
               const auto ux = static_cast<unsigned char>(x), uy = static_cast<unsigned char>(y);
               // Two ASCII bytes fold alike only as the two cases of a letter.
               if (ux < 0x80 && uy < 0x80 && (ux ^ uy) != 0x20) return false;
               // This is reached only when a byte is non-ASCII or the two bytes differ in the case
               // bit alone; tolower then rejects pairs such as '@' and '`'.
               return std::tolower(ux) == std::tolower(uy);
           });
}

bool WritesNoTrumpAsSA(std::string_view languageCode) {
    // The compare goes through EqualsNoCase, so "FR" counts but "fr-CA" does not.
    for (std::string_view sa : {"fr", "de", "it", "nl", "es", "pt"})
        if (EqualsNoCase(languageCode, sa)) return true;
    return false;
}

}  // namespace vm
