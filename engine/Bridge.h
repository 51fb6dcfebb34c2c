#pragma once
// Seats, strains, vulnerabilities, ranks and the three forms of a card.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vm {

// Seats (handtype); nobidder only where a bidder may be absent (TBidHandtype).
enum Seat : int { North = 0, East = 1, South = 2, West = 3, nobidder = 4 };
// Suits (TSuit) and strains (tTrump); NoBid only in tAllTrump.
enum Strain : int { club = 0, diamond = 1, heart = 2, spade = 3, NT = 4, NoBid = 5 };
// Vulnerability (TVul).
enum Vul : int { VulNone = 0, VulNS = 1, VulEW = 2, VulBoth = 3 };
enum Room : int { rm_open = 0, rm_closed = 1 };

constexpr int Ace = 14, King = 13, Queen = 12, Jack = 11, Ten = 10;

// A suit of one hand: bit r set when rank r (2..14) is held. Bit 0 alone
// stands for "-" (no card) in card texts.
using Holding = std::uint32_t;
// One card: (1 << rank) | suit.
using CardCode = std::uint32_t;

using PlayerNames = std::array<std::string, 4>;

inline constexpr std::array<const char*, 4> kSeatLetters{"N", "E", "S", "W"};
inline constexpr std::array<const char*, 4> kSeatNames{"North", "East", "South", "West"};
inline constexpr std::array<const char*, 4> kSuitSymbols{"\u2663", "\u2666", "\u2665", "\u2660"};
inline constexpr std::array<const char*, 6> kStrainLetters{"C", "D", "H", "S", "N", ""};
inline constexpr std::array<const char*, 5> kStrainTexts{"C", "D", "H", "S", "NT"};
inline constexpr std::array<const char*, 4> kVulTexts{"None", "NS", "EW", "All"};
// Colours are $BBGGRR as the hand viewer stores them.
inline constexpr std::array<std::uint32_t, 5> kFourColourStrainColours{0x008000, 0xFF0000, 0x221CA9, 0x000000, 0x800000};
inline constexpr std::array<std::uint32_t, 5> kTwoColourStrainColours{0x000000, 0x221CA9, 0x221CA9, 0x000000, 0x800000};
// Rank r is written with the character at index r of this text.
inline constexpr std::string_view kRankLetters = "vx23456789TJQKA";
// The sixteen honours (jack to ace of each suit) as deck letters.
inline constexpr std::string_view kHonourLetters = "JKLMWXYZdefgqrst";
inline constexpr int ScreenDPI = 96;

// Seat letters, names and the pass word as the user sees them. The language
// switch replaces them; files always use the fixed letters above.
struct BridgeTexts {
    std::array<std::string, 4> seatLetters{"N", "E", "S", "W"};
    std::array<std::string, 4> seatNames{"North", "East", "South", "West"};
    std::string passText = "Pass";
    std::array<std::string, 4> suitNames{"Clubs", "Diamonds", "Hearts", "Spades"};
};

constexpr int NextSeat(int seat) { return (seat + 1) & 3; }
constexpr int PrevSeat(int seat) { return seat == 0 ? 3 : seat - 1; }
constexpr int PartnerSeat(int seat) { return NextSeat(NextSeat(seat)); }
// 1 for North-South (and nobidder), 2 for East-West.
constexpr int SeatSide(int seat) { return (seat == East || seat == West) ? 2 : 1; }
inline const char* SeatLetter(int seat) { return kSeatLetters[seat & 3]; }
int SeatFromText(std::string_view text);
constexpr int PrevSuit(int suit) { return suit == 0 ? 3 : suit - 1; }
// Strain from the first character; 5 (no strain) when it names none.
int StrainFromChar(std::string_view text);
int VulFromText(std::string_view text);
bool SeatVulnerable(int vul, int seat);

// Cards and ranks.
constexpr int CardSuit(CardCode code) { return static_cast<int>(code & 3u); }
constexpr CardCode MakeCardCode(int suit, int rank) { return (1u << rank) | static_cast<CardCode>(suit); }
// 2..14 for "2".."9","T","J","Q","K","A" (upper case only); 0 otherwise.
int RankValue(char c);
// The holding bit of one rank text; nullopt when the text names no rank.
std::optional<Holding> RankBitFromText(std::string_view text);
std::string HoldingToText(Holding holding);
// PBN Deal value; holdings indexed [seat][suit].
std::string DealTextFromArray(int firstSeat, const std::array<std::array<Holding, 4>, 4>& holdings);
// The same text written over `text`, whose room is kept for the next deal.
void DealTextInto(int firstSeat, const std::array<std::array<Holding, 4>, 4>& holdings, std::string& text);

// Deck letters: one character per card, 'A' the club two, 't' the spade ace.
constexpr char DeckLetter(int suit, int rank) { return static_cast<char>(65 + 13 * suit + rank - 2); }
constexpr int DeckLetterSuit(char c) { return (static_cast<unsigned char>(c) - 65) / 13; }
constexpr int DeckLetterRank(char c) {
    return static_cast<unsigned char>(c) - 13 * DeckLetterSuit(c) - 63;
}
constexpr bool IsDeckLetter(char c) {
    return static_cast<unsigned char>(c) >= 65 && static_cast<unsigned char>(c) < 65 + 52;
}
constexpr bool IsHonourLetter(char c) { return IsDeckLetter(c) && DeckLetterRank(c) >= Jack; }

std::string ZeroPadInt(long long value, int digits);
// Auction list as the PBN reader keeps it: dealer letter first, calls after.
template <class List>
bool AuctionComplete(const List& list);

// What the LIN importer keeps while it replays a play record.
struct PlayState {
    CardCode cardPlayed = 0;
    CardCode winningCard = 0;
    int winningSuit = 0;
};
bool BeatsTrickWinner(const PlayState& state, int suit, int trump);

// Texts.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
template <class List>
int StrIndex(std::string_view text, const List& list);
bool EqualsNoCase(std::string_view a, std::string_view b);
// The languages, by catalogue code, that write no trump as "SA": French,
// German, Italian, Dutch, Spanish and Portuguese.
bool WritesNoTrumpAsSA(std::string_view languageCode);

// ---- templates ----

template <class List>
bool AuctionComplete(const List& list) {
    const std::size_t n = std::size(list);
    if (n == 0) return false;
    auto at = [&](std::size_t i) -> std::string_view { return *(std::begin(list) + static_cast<std::ptrdiff_t>(i)); };
    std::string_view last = at(n - 1);
    if (last == "AP" || last == "*" || last == "+") return true;
    if (n < 5) return false;
    for (std::size_t i = n - 3; i < n; ++i)
        if (at(i).empty() || at(i)[0] != 'P') return false;
    return true;
}

template <class List>
int StrIndex(std::string_view text, const List& list) {
    int i = 0;
    for (const auto& item : list) {
        if (EqualsNoCase(text, item)) return i;
        ++i;
    }
    return -1;
}

}  // namespace vm
