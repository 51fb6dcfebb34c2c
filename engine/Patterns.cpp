/*
 * Turns a hand's pattern strings into tDealRecord values and reads the range texts used by pattern
 * files and the editor. A pattern string is kPatternFieldCount comma-separated fields, and
 * SplitPatternString cuts it into views without copying. PatternIntRange and PatternRealRange read
 * a field as a single value, as "a-b" or as "a+", taking the upper end of "a+" from the same field
 * of DefaultPattern. ParsePatternString fills a copy of the record and stores it only when the
 * string could be read. LoadHandPatterns parses all of a hand's strings, gathers the cards
 * demanded or forbidden by every pattern and the length bounds, and writes them into the hand only
 * when every string was read. In Use Cards mode it sets holdings from the typed texts instead.
 */
#include "engine/Patterns.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "engine/ContractCodes.h"

namespace vm {

namespace {

// Appended after the offending letter in an sb_badcard message.
constexpr std::string_view kBadCardText = "is an Illegal Card";
// Stored for an unreadable real field: file fields get -99.0, and editor texts read by
// ParseRealRange get -99.9.
constexpr double kNoRealNumber = -99.0;
constexpr double kEditorNoRealNumber = -99.9;

int IntOr(std::string_view text, int fallback) { return ReadInt(text).value_or(fallback); }
double RealOr(std::string_view text, double fallback) { return ReadReal(text).value_or(fallback); }

// Upper-cases ASCII letters only; every other byte is returned as it is.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Rank 2..14 of a rank letter in either case; 0 for anything else.
int RankOfLetter(char c) {
    // kRankLetters is indexed by rank, so a letter found before position 2 is no rank.
    const std::size_t p = kRankLetters.find(Upper(c));
    return (p != std::string_view::npos && p >= 2) ? static_cast<int>(p) : 0;
}

// An empty text or "-" stands for a void suit.
bool IsVoidText(std::string_view text) { return text.empty() || text == "-"; }

std::string PatternLabel(std::string_view seatName, int patternNumber) {
    return std::string(seatName) + ", pattern " + std::to_string(patternNumber);
}

// Ranks 14 down to 15 - n: the n highest ranks of a suit.
Holding TopRanksMask(int n) {
    // Example: n 3 gives ace, king and queen. An n of 0 or less gives 0, and an n above 13 stops
    // at rank 2.
    Holding mask = 0;
    for (int r = Ace; r >= 2 && r > Ace - n; --r) mask |= Holding{1} << r;
    return mask;
}

IntRange CombinedRange(std::string_view text) {
    // The dash is searched from position 1, so a leading minus is the sign of a single number.
    // Example: "-3" gives -3..-3 and "8-12" gives 8..12. An unreadable part gives 0.
    const std::size_t dash = text.size() > 1 ? text.find('-', 1) : std::string_view::npos;
    if (dash != std::string_view::npos) return {IntOr(text.substr(0, dash), 0), IntOr(text.substr(dash + 1), 0)};
    const int a = IntOr(text, 0);
    return {a, a};
}

// Keeps the letters of `letters` that are also in `kept`, in the order of `letters`.
std::string CommonLetters(std::string_view letters, std::string_view kept) {
    // Intersects two letter sets in the order of letters; a letter repeated in letters is kept
    // once for each time it appears.
    std::string out;
    for (char c : letters)
        if (kept.find(c) != std::string_view::npos) out += c;
    return out;
}

PatternContractResult ReadPatternContract(std::string_view field) {
    // "-" means no contract and gives a value-initialised result. Any other text is parsed, and
    // its declarer is marked as given.
    if (field == "-") return {};
    tContractRecord contract;
    ParseContractText(field, contract);
    return {contract.code, true, contract.declarer};
}

}  // namespace

std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number. from_chars skips no blanks and takes no "+", so " 5", "5 "
    // and "+5" give nullopt, as does an overflow, which sets ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> ReadReal(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent, so "1e3" is not read as a whole number and gives
    // nullopt.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // Infinities and NaN would make a range that every value, or none, meets
    // in ways the user cannot see; they are no numbers here.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FormatReal(double value) {
    char buffer[64];
    // Fixed format without a precision gives the shortest text that reads back exactly. Example:
    // 2.5 gives "2.5" and 10 gives "10". A value too long for 64 bytes is written as "0".
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, ptr);
}

std::string FormatRealRange(const RealRange& range) {
    if (range.min == range.max) return FormatReal(range.min);
    return FormatReal(range.min) + "-" + FormatReal(range.max);
}

bool SplitPatternString(std::string_view text, PatternFields& fields, int& count) {
    // Every field is counted, even past kPatternFieldCount, but only the first ones are stored, so
    // a refusal message reports the real count. An empty text is one empty field. The views point
    // into text, which must outlive fields.
    count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view field =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (count < kPatternFieldCount) fields[static_cast<std::size_t>(count)] = field;
        ++count;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return count == kPatternFieldCount;
}

std::string_view DefaultPatternField(int i) {
    std::string_view rest = DefaultPattern;
    // Each pass drops everything up to and including the next comma. Example: i 2 skips two commas
    // and returns the third field.
    for (int k = 0; k < i; ++k) rest.remove_prefix(rest.find(',') + 1);
    return rest.substr(0, rest.find(','));
}

IntRange PatternIntRange(std::string_view field, std::string_view defaultField) {
    // The dash is searched from the start, so "-3" gives kNoNumber and 3. An unreadable part gives
    // kNoNumber. For "a+", the upper end is the default field's part after its dash, or the whole
    // default field, or 100 when that is unreadable. Example: "12+" with a default of 0-37 gives
    // 12..37.
    const std::size_t dash = field.find('-');
    if (dash != std::string_view::npos)
        return {IntOr(field.substr(0, dash), kNoNumber), IntOr(field.substr(dash + 1), kNoNumber)};
    const std::size_t plus = field.find('+');
    if (plus != std::string_view::npos) {
        const std::size_t defaultDash = defaultField.find('-');
        const std::string_view bound =
            defaultDash == std::string_view::npos ? defaultField : defaultField.substr(defaultDash + 1);
        return {IntOr(field.substr(0, plus), kNoNumber), IntOr(bound, 100)};
    }
    const int value = IntOr(field, kNoNumber);
    return {value, value};
}

RealRange PatternRealRange(std::string_view field, std::string_view defaultField) {
    const std::size_t dash = field.find('-');
    if (dash != std::string_view::npos)
        return {RealOr(field.substr(0, dash), kNoRealNumber), RealOr(field.substr(dash + 1), kNoRealNumber)};
    const std::size_t plus = field.find('+');
    if (plus != std::string_view::npos) {
        const std::size_t defaultDash = defaultField.find('-');
        const std::string_view bound =
            defaultDash == std::string_view::npos ? defaultField : defaultField.substr(defaultDash + 1);
        return {RealOr(field.substr(0, plus), kNoRealNumber), RealOr(bound, 100.0)};
    }
    const double value = RealOr(field, kNoRealNumber);
    return {value, value};
}

IntRange PatternIntRange(const PatternFields& fields, int i) {
    return PatternIntRange(fields[static_cast<std::size_t>(i)], DefaultPatternField(i));
}

RealRange PatternRealRange(const PatternFields& fields, int i) {
    return PatternRealRange(fields[static_cast<std::size_t>(i)], DefaultPatternField(i));
}

IntRange ParseIntRange(std::string_view text) {
    // Editor text: "+" is checked before the dash and always gives 100 as the upper end. Example:
    // "12+" gives 12..100 and "5-7" gives 5..7.
    const std::size_t plus = text.find('+');
    if (plus != std::string_view::npos) return {IntOr(text.substr(0, plus), kNoNumber), 100};
    const std::size_t dash = text.find('-');
    if (dash != std::string_view::npos)
        return {IntOr(text.substr(0, dash), kNoNumber), IntOr(text.substr(dash + 1), kNoNumber)};
    const int value = IntOr(text, kNoNumber);
    return {value, value};
}

RealRange ParseRealRange(std::string_view text) {
    const std::size_t plus = text.find('+');
    if (plus != std::string_view::npos) return {RealOr(text.substr(0, plus), kEditorNoRealNumber), 100.0};
    const std::size_t dash = text.find('-');
    if (dash != std::string_view::npos)
        return {RealOr(text.substr(0, dash), kEditorNoRealNumber), RealOr(text.substr(dash + 1), kEditorNoRealNumber)};
    const double value = RealOr(text, kEditorNoRealNumber);
    return {value, value};
}

Holding SuitTextToMask(std::string_view text, Diagnostics* messages) {
    if (IsVoidText(text)) return 0;
    Holding mask = 0;
    // Letters count in either case, and a repeated rank sets the same bit again. Each byte that is
    // no rank adds one sb_badcard message when messages is given.
    for (char c : text) {
        const int rank = RankOfLetter(c);
        if (rank != 0) {
            mask |= Holding{1} << rank;
        } else if (messages != nullptr) {
            const std::string letter(1, Upper(c));
            messages->push_back(Diagnostic{"sb_badcard", {letter}, letter + " " + std::string(kBadCardText)});
        }
    }
    return mask;
}

std::string RankLettersToDeck(int suit, std::string_view text) {
    std::string out;
    if (IsVoidText(text)) return out;
    Holding seen = 0;
    // Unknown letters and repeats are skipped, so the result holds one deck letter per card, in
    // the order typed.
    for (char c : text) {
        const int rank = RankOfLetter(c);
        const Holding bit = Holding{1} << rank;
        if (rank == 0 || (seen & bit) != 0) continue;
        seen |= bit;
        out += DeckLetter(suit, rank);
    }
    return out;
}

bool HasOnlyDefaultPattern(const std::vector<std::string>& patternStrings) {
    return patternStrings.size() == 1 && patternStrings[0] == DefaultPattern;
}

bool ParsePatternString(std::string_view text, std::string_view seatName, int patternNumber,
                        tDealRecord& record, Diagnostics& messages) {
    PatternFields f{};
    int count = 0;
    if (!SplitPatternString(text, f, count)) {
        messages.push_back(Diagnostic{{}, {},
            PatternLabel(seatName, patternNumber) + " is refused: it has " + std::to_string(count) +
                " fields instead of 48: " + std::string(text)});
        return false;
    }
    // Rule and allowances must be whole numbers; every other numeric field falls back to a default
    // instead of refusing the pattern.
    const std::optional<int> rule = ReadInt(f[pf::Rule]);
    const std::optional<int> allowances = ReadInt(f[pf::Allowances]);
    // Only the first field that fails is reported before the pattern is refused.
    for (auto [field, value] : {std::pair{pf::Rule, rule}, std::pair{pf::Allowances, allowances}}) {
        if (value) continue;
        messages.push_back(Diagnostic{{}, {},
            PatternLabel(seatName, patternNumber) + " is refused: field " + std::to_string(field) +
                " must be a whole number, not \"" + std::string(f[static_cast<std::size_t>(field)]) +
                "\": " + std::string(text)});
        return false;
    }

    // Works on a copy, so record is untouched when the pattern is refused. Members not set here,
    // such as DefaultOnly and PatDeclarer when no declarer is given, keep record's values.
    tDealRecord r = record;
    // Kind "0" means Included; any other text means Excluded. Likewise, DistKind "0" below sets
    // DummyPts.
    r.Included = f[pf::Kind] == "0";
    r.Rule = *rule;
    const IntRange hcp = PatternIntRange(f, pf::HCP);
    r.HCPMin = hcp.min;
    r.HCPMax = hcp.max;
    const RealRange ltc = PatternRealRange(f, pf::LTC);
    r.LTCMin = ltc.min;
    r.LTCMax = ltc.max;
    const RealRange tp = PatternRealRange(f, pf::TotalPoints);
    r.TPMin = tp.min;
    r.TPMax = tp.max;
    const RealRange kr = PatternRealRange(f, pf::KnR);
    r.KRMin = kr.min;
    r.KRMax = kr.max;
    const RealRange zar = PatternRealRange(f, pf::Zar);
    r.ZARMin = zar.min;
    r.ZARMax = zar.max;
    const IntRange keyCards = PatternIntRange(f, pf::KeyCards);
    r.KeyCardsMin = keyCards.min;
    r.KeyCardsMax = keyCards.max;
    const IntRange aces = PatternIntRange(f, pf::Aces);
    r.AcesMin = aces.min;
    r.AcesMax = aces.max;
    const IntRange kings = PatternIntRange(f, pf::Kings);
    r.KingsMin = kings.min;
    r.KingsMax = kings.max;
    const IntRange controls = PatternIntRange(f, pf::Controls);
    r.ControlsMin = controls.min;
    r.ControlsMax = controls.max;
    r.DistTrump = IntOr(f[pf::DistTrump], NT);
    // Files from outside may hold any number here; the trump indexes suit
    // tables downstream, so anything but a strain is no trump.
    if (r.DistTrump < club || r.DistTrump > NT) r.DistTrump = NT;
    r.DummyPts = f[pf::DistKind] == "0";

    r.AlwaysDeal.clear();
    r.NeverDeal.clear();
    for (int s = 0; s < 4; ++s) {
        const auto su = static_cast<std::size_t>(s);
        // The tens digit is the number of honours needed, and the units digit is how many top
        // ranks count. Example: 23 needs 2 of the ace, king and queen.
        const int honours = IntOr(f[static_cast<std::size_t>(pf::TopHonours + s)], 0);
        r.HonourCount[su] = honours / 10;
        r.HonourTop[su] = honours % 10;
        r.HonourMask[su] = TopRanksMask(r.HonourTop[su]);
        const std::string_view always = f[static_cast<std::size_t>(pf::Always + s)];
        const std::string_view never = f[static_cast<std::size_t>(pf::Never + s)];
        r.AlwaysMask[su] = SuitTextToMask(always, &messages);
        r.NeverMask[su] = SuitTextToMask(never, &messages);
        const std::string alwaysLetters = RankLettersToDeck(s, always);
        r.AlwaysDeal += alwaysLetters;
        r.NeverDeal += RankLettersToDeck(s, never);
        r.SuitValues[su] = f[static_cast<std::size_t>(pf::Values + s)] == "1";
        const IntRange length = PatternIntRange(f, pf::Lengths + s);
        // The minimum length is raised to the number of always cards in the suit. Example:
        // demanding A, K and Q gives a length of at least 3.
        r.SuitLengths[su] = {std::max(length.min, static_cast<int>(alwaysLetters.size())), length.max};
    }
    r.Balanced = f[pf::Balanced] == "1";
    r.BalancedAllowances = *allowances;
    for (int j = 0; j < 6; ++j) {
        const auto ju = static_cast<std::size_t>(j);
        r.RelativeLengths[ju] = IntOr(f[static_cast<std::size_t>(pf::Relative + j)], 0);
        const std::string_view combined = f[static_cast<std::size_t>(pf::Combined + j)];
        r.CombinedHCP[ju] = std::string(combined);
        // "-" means no combined-HCP condition. The text is kept as it was written in CombinedHCP
        // in either case.
        r.HasCombined[ju] = combined != "-";
        r.Combined[ju] = r.HasCombined[ju] ? CombinedRange(combined) : IntRange{};
    }
    const PatternContractResult contract = ReadPatternContract(f[pf::Contract]);
    r.PatContract = contract.code;
    if (contract.hasDeclarer) r.PatDeclarer = contract.declarer;
    record = std::move(r);
    return true;
}

PatternContractResult PatternContract(const HandConditions& hand, int index) {
    // Reads the stored string, not the parsed record. An index out of range or a string with the
    // wrong field count gives an empty result.
    if (index < 0 || index >= static_cast<int>(hand.PatternStrings.size())) return {};
    PatternFields f{};
    int count = 0;
    if (!SplitPatternString(hand.PatternStrings[static_cast<std::size_t>(index)], f, count)) return {};
    return ReadPatternContract(f[pf::Contract]);
}

std::vector<int> PatternTrumps(const HandConditions& hand) {
    std::vector<int> trumps;
    for (int i = 0; i < hand.PatternCount; ++i) trumps.push_back(hand.Patterns[static_cast<std::size_t>(i)].DistTrump);
    return trumps;
}

bool LoadHandPatterns(HandConditions& conditions, THands& cards, Diagnostics& messages) {
    const std::string_view seatName = cards.SeatName;
    HandConditions& hand = conditions;
    // Use Cards mode: the typed cards become the hand's holdings and fixed cards, and each suit's
    // length bounds collapse to the number of cards typed there.
    if (!hand.UsesPatterns) {
        hand.NeverCards.clear();
        hand.FixedCards.clear();
        hand.AlwaysCards.clear();
        hand.AnyPatternAlwaysCards.clear();
        for (int s = 0; s < 4; ++s) {
            const auto su = static_cast<std::size_t>(s);
            const Holding typed = SuitTextToMask(hand.UseCardsText[su], &messages);
            cards.Suits[su].Holding = typed;
            hand.FixedCards += RankLettersToDeck(s, hand.UseCardsText[su]);
            hand.MinLength[su] = hand.MaxLength[su] = hand.FixedCount[su] = std::popcount(typed);
        }
        return true;
    }

    const int total = static_cast<int>(hand.PatternStrings.size());
    // Strings past kMaxPatterns are reported here; they are cut off below only when every kept
    // pattern is read.
    for (int i = kMaxPatterns; i < total; ++i) {
        messages.push_back(Diagnostic{{}, {},
            PatternLabel(seatName, i + 1) + " is dropped: a hand keeps at most 50 patterns: " +
                hand.PatternStrings[static_cast<std::size_t>(i)]});
    }
    const int count = std::min(total, kMaxPatterns);

    // Everything is worked out on the side and taken over only when every
    // pattern string could be read.
    std::array<tDealRecord, kMaxPatterns> records = hand.Patterns;
    std::string always, never, anyAlways;
    std::array<int, 4> minLength{13, 13, 13, 13};
    std::array<int, 4> maxLength{};
    // DefaultOnly is set only when the single pattern is exactly DefaultPattern; it is copied into
    // that record after parsing.
    const bool defaultOnly = count == 1 && hand.PatternStrings[0] == DefaultPattern;
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        tDealRecord& r = records[static_cast<std::size_t>(i)];
        if (!ParsePatternString(hand.PatternStrings[static_cast<std::size_t>(i)], seatName, i + 1, r, messages)) {
            ok = false;
            continue;
        }
        r.DefaultOnly = defaultOnly;
        for (std::size_t s = 0; s < 4; ++s) {
            minLength[s] = std::min(minLength[s], r.SuitLengths[s][0]);
            maxLength[s] = std::max(maxLength[s], r.SuitLengths[s][1]);
        }
        anyAlways += r.AlwaysDeal;
        // always and never start from the first pattern and then keep only the letters shared with
        // each later pattern, so they end up as the cards every pattern demands or forbids.
        if (i == 0) {
            always = r.AlwaysDeal;
            never = r.NeverDeal;
        } else {
            always = CommonLetters(r.AlwaysDeal, always);
            never = CommonLetters(r.NeverDeal, never);
        }
    }
    if (!ok) return false;

    // Only now, with every string read, are the strings past kMaxPatterns removed and the records
    // taken over.
    hand.PatternStrings.resize(static_cast<std::size_t>(count));
    hand.PatternCount = count;
    hand.Patterns = std::move(records);
    hand.FixedCount = {};
    // FixedCount counts, per suit, the cards that every pattern demands.
    for (char c : always) ++hand.FixedCount[static_cast<std::size_t>(DeckLetterSuit(c))];
    for (std::size_t s = 0; s < 4; ++s) {
        // In pattern mode the holdings are cleared; SetHoldingsFromCards sets them later from the
        // dealt letters.
        cards.Suits[s].Holding = 0;
        // Both bounds are raised to the fixed count, so a suit's bounds never fall below the cards
        // fixed in it.
        hand.MinLength[s] = std::max(minLength[s], hand.FixedCount[s]);
        hand.MaxLength[s] = std::max(maxLength[s], hand.FixedCount[s]);
    }
    hand.FixedCards = always;
    hand.AlwaysCards = std::move(always);
    hand.NeverCards = std::move(never);
    hand.AnyPatternAlwaysCards = std::move(anyAlways);
    return true;
}

}  // namespace vm
