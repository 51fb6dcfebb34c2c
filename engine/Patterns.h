#pragma once
// Hand conditions: the 48-field pattern string, its parsed record and the
// loading of one hand's conditions (patterns or fixed cards) into the form
// that the dealer and the matching use.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bridge.h"
#include "engine/Diagnostic.h"
#include "engine/HandData.h"

namespace vm {

inline constexpr int kPatternFieldCount = 48;
inline constexpr int kMaxPatterns = 50;

// Accepts every hand.
inline constexpr std::string_view DefaultPattern =
    "0,0,0-37,0-12,0-80,0-40,0-40,0-5,0-4,0-4,0-12,4,0,0-13,0-13,0-13,0-13,-,-,-,-,-,-,-,-,-,-,-,-,0,0,0,0,0,0,-,"
    "0,0,0,0,0,0,-,-,-,-,-,-";

// Field numbers of a pattern string.
namespace pf {
inline constexpr int Kind = 0, Rule = 1, HCP = 2, LTC = 3, Zar = 4, TotalPoints = 5, KnR = 6, KeyCards = 7,
                     Aces = 8, Kings = 9, Controls = 10, DistTrump = 11, DistKind = 12, Lengths = 13,
                     TopHonours = 17, Always = 21, Never = 25, Values = 29, Balanced = 33, Allowances = 34,
                     Contract = 35, Relative = 36, Combined = 42;
}  // namespace pf

// Allowance bits of a balanced pattern.
inline constexpr int kAllow5422 = 2, kAllowSingletonHonour = 4, kAllowSixCardMinor = 8, kAllowFiveCardMajor = 16;

// Relative-length codes.
enum RelativeLength : int { rlNone = 0, rlLonger = 1, rlAtLeast = 2, rlEqual = 3, rlAtMost = 4, rlShorter = 5 };

// The six suit pairs of relative lengths and combined points, first suit first.
inline constexpr std::array<std::array<int, 2>, 6> kSuitPairs{
    {{spade, heart}, {spade, diamond}, {spade, club}, {heart, diamond}, {heart, club}, {diamond, club}}};

// A number that stands for "no number": a range holding it matches nothing.
inline constexpr int kNoNumber = -99;

struct IntRange {
    int min = 0;
    int max = 0;
    bool operator==(const IntRange&) const = default;
};
struct RealRange {
    double min = 0;
    double max = 0;
    bool operator==(const RealRange&) const = default;
};

// The fields of one pattern string; they view into the string split.
using PatternFields = std::array<std::string_view, kPatternFieldCount>;

// One parsed pattern.
struct tDealRecord {
    bool Included = true;
    bool DefaultOnly = false;
    int Rule = 0;
    int HCPMin = 0, HCPMax = 37;
    double LTCMin = 0, LTCMax = 12;
    double TPMin = 0, TPMax = 40;
    double KRMin = 0, KRMax = 40;
    double ZARMin = 0, ZARMax = 80;
    int KeyCardsMin = 0, KeyCardsMax = 5;
    int AcesMin = 0, AcesMax = 4;
    int KingsMin = 0, KingsMax = 4;
    int ControlsMin = 0, ControlsMax = 12;
    // Per suit, clubs to spades: minimum and maximum length.
    std::array<std::array<int, 2>, 4> SuitLengths{{{0, 13}, {0, 13}, {0, 13}, {0, 13}}};
    std::array<int, 4> HonourCount{};
    std::array<int, 4> HonourTop{};
    std::array<bool, 4> SuitValues{};
    // Deck letters, clubs first.
    std::string AlwaysDeal;
    std::string NeverDeal;
    int DistTrump = NT;
    bool DummyPts = true;
    bool Balanced = false;
    int BalancedAllowances = 0;
    int PatDeclarer = North;
    int PatContract = 2;
    std::array<int, 6> RelativeLengths{};
    std::array<std::string, 6> CombinedHCP{"-", "-", "-", "-", "-", "-"};

    // The same conditions in the form the matching tests, worked out once
    // when the pattern is loaded.
    std::array<Holding, 4> AlwaysMask{};
    std::array<Holding, 4> NeverMask{};
    // Ranks counted by the top-honour test of each suit.
    std::array<Holding, 4> HonourMask{};
    std::array<bool, 6> HasCombined{};
    std::array<IntRange, 6> Combined{};
};

// What the user demands of one seat's hand, and what loading it produced.
// The application state keeps one per seat beside the seat's hand (THands).
struct HandConditions {
    // Set by the user (editor, options, pattern library, bridge files).
    bool UsesPatterns = false;
    std::vector<std::string> PatternStrings;
    // Use Cards mode: the rank letters typed per suit, clubs to spades.
    std::array<std::string, 4> UseCardsText;

    // Loaded by LoadHandPatterns: record i from pattern string i.
    int PatternCount = 0;
    std::array<tDealRecord, kMaxPatterns> Patterns{};
    // Cards as deck letters: demanded by every pattern, refused by every
    // pattern, demanded by any pattern (repeats kept), and always dealt to
    // the hand (its 13 cards in Use Cards mode).
    std::string AlwaysCards;
    std::string NeverCards;
    std::string AnyPatternAlwaysCards;
    std::string FixedCards;
    std::array<int, 4> FixedCount{};
    // Per-suit length bounds; replaced by those of the Included patterns
    // when the checks before a run examine the hand.
    std::array<int, 4> MinLength{};
    std::array<int, 4> MaxLength{};
    // HCP bounds of the Included patterns, set by the checks before a run.
    int MinHCP = 0;
    int MaxHCP = 0;
};
using SeatConditions = std::array<HandConditions, 4>;

// Numbers in pattern strings: plain decimal digits, a real with "." whatever
// the locale. nullopt when the whole text is not such a number.
std::optional<int> ReadInt(std::string_view text);
std::optional<double> ReadReal(std::string_view text);
// A real as pattern strings hold it: "." as decimal separator, no exponent.
std::string FormatReal(double value);
std::string FormatRealRange(const RealRange& range);

// Splits at the commas; false when the text does not hold exactly 48 fields.
// `count` receives the number of fields found.
bool SplitPatternString(std::string_view text, PatternFields& fields, int& count);
// Field i of the default pattern.
std::string_view DefaultPatternField(int i);

// Range readers of the pattern strings: "a-b", "a+" (a up to the default
// pattern's bound of the same field), "a"; a part that is no number gives -99
// (an upper bound of 100 when the default field has none).
IntRange PatternIntRange(std::string_view field, std::string_view defaultField);
RealRange PatternRealRange(std::string_view field, std::string_view defaultField);
IntRange PatternIntRange(const PatternFields& fields, int i);
RealRange PatternRealRange(const PatternFields& fields, int i);

// The editor's range readers: "a+" goes up to 100, and a real part that is no
// number gives -99.9. They differ from the pattern readers on purpose.
IntRange ParseIntRange(std::string_view text);
RealRange ParseRealRange(std::string_view text);

// Rank letters of one suit as a holding. "-" or "" is a void. Letters are
// taken in either case; any other character is reported with sb_badcard and
// skipped.
Holding SuitTextToMask(std::string_view text, Diagnostics* messages = nullptr);
// Rank letters of one suit as deck letters, in the order typed. Letters are
// taken in either case; a character that names no rank, and a repeated rank,
// give no card.
std::string RankLettersToDeck(int suit, std::string_view text);

// The hand's only pattern is the default one, character for character.
bool HasOnlyDefaultPattern(const std::vector<std::string>& patternStrings);

// Parses one pattern string. False, with a message naming the hand and the
// pattern, when the string has not 48 fields or field 1 or 34 is no integer;
// `record` is then unchanged. Card letters of fields 21-28 that name no rank
// are reported and skipped.
bool ParsePatternString(std::string_view text, std::string_view seatName, int patternNumber,
                        tDealRecord& record, Diagnostics& messages);

// The contract of field 35 of a pattern string: code 2 (pass) and no
// declarer for "-".
struct PatternContractResult {
    int code = 2;
    bool hasDeclarer = false;
    int declarer = North;
};
PatternContractResult PatternContract(const HandConditions& hand, int index);

// The evaluation trump of each loaded pattern, in order, as a stored deal's
// matched pattern number is read back (THands::PatternTrump).
std::vector<int> PatternTrumps(const HandConditions& hand);

// Loads the pattern strings (or the Use Cards texts) into the records and
// card sets, and sets the hand's suit holdings: the typed cards in Use Cards
// mode, none in pattern mode. The hand is loaded whole or not at all: when a
// pattern string is refused, conditions and hand keep what they held before
// and the result is false. Strings beyond the 50th are dropped from
// PatternStrings and reported. Messages name the hand by hand.SeatName.
bool LoadHandPatterns(HandConditions& conditions, THands& hand, Diagnostics& messages);

}  // namespace vm
