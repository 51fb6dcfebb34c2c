/*
 * Turns a hand's conditions into what the main window shows, loading its pattern strings along the
 * way. HandSummary gives pattern mode the default pattern when it has none, loads the patterns,
 * then either copies the fixed-card rows or picks one caption: totally random, the definition
 * name, a count of patterns, or SinglePatternText. SinglePatternText reads the comma fields
 * through FieldReader, which falls back to the default pattern's field. It builds pieces that each
 * end in ", ", and HandSummary trims the last one.
 */
#include "app/logic/HandSummary.h"

#include <cctype>
#include <vector>

#include "engine/PatternChecks.h"

namespace vm {

namespace {

// Field i of the pattern, the default pattern's field when the string has
// too few fields.
class FieldReader {
public:
    explicit FieldReader(std::string_view pattern) {
        std::size_t start = 0;
        // Reading stops at kPatternFieldCount fields, so any text after the last of them is
        // ignored; an empty pattern gives one empty field.
        while (fields_.size() < kPatternFieldCount) {
            const std::size_t comma = pattern.find(',', start);
            if (comma == std::string_view::npos) {
                fields_.push_back(pattern.substr(start));
                break;
            }
            fields_.push_back(pattern.substr(start, comma - start));
            start = comma + 1;
        }
    }
    std::string_view operator[](int i) const {
        const auto iu = static_cast<std::size_t>(i);
        // An index past the fields read takes the default pattern's field.
        return iu < fields_.size() ? fields_[iu] : DefaultPatternField(i);
    }
    int integer(int i) const {
        if (auto value = ReadInt((*this)[i])) return *value;
        // A field that is not an integer reads as the default's; if that also fails, the result is
        // 0.
        return ReadInt(DefaultPatternField(i)).value_or(0);
    }

private:
    std::vector<std::string_view> fields_;
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

constexpr std::array<const char*, 9> kRangeNames{"HCP", "LTC", "ZAR", "TP", "KR", "Key Cards", "Aces", "Kings",
                                                  "Ctrls"};
constexpr std::array<const char*, 4> kSuitLetters{"C", "D", "H", "S"};
constexpr std::array<const char*, 4> kPairLetters{"!c", "!d", "!h", "!s"};

const char* RelationText(int code) {
    switch (code) {
        case rlLonger: return ">";
        case rlAtLeast: return ">=";
        case rlEqual: return "=";
        case rlAtMost: return "<=";
        default: return "<";
    }
}

std::string SuitPiece(const FieldReader& f, int s, int evalTrump, const std::array<int, 4>* minLength,
                      const std::array<int, 4>* maxLength) {
    const std::string_view length = f[pf::Lengths + s];
    const std::string_view honours = f[pf::TopHonours + s];
    const std::string_view always = f[pf::Always + s];
    const std::string_view never = f[pf::Never + s];
    const bool values = f[pf::Values + s] == "1";
    // A suit left entirely at its default values contributes nothing.
    if (length == "0-13" && honours == "-" && always == "-" && never == "-" && !values && f[pf::DistTrump] == "4")
        return {};

    const std::string x = kSuitLetters[static_cast<std::size_t>(s)];
    std::string p = "!" + x;
    // The suit used for evaluation is wrapped in brackets: parentheses when DistKind is "0",
    // braces otherwise.
    if (evalTrump == s) p = f[pf::DistKind] == "0" ? "(!" + x + ")" : "{!" + x + "}";
    if (length != "-" && length != "0-13") {
        const auto su = static_cast<std::size_t>(s);
        // Loaded bounds that agree show a single length; for example, a minimum of 5 and a maximum
        // of 5 give "!S5" instead of the written range.
        if (minLength && maxLength && (*minLength)[su] == (*maxLength)[su])
            p += std::to_string((*minLength)[su]);
        else
            p += length;
    }
    if (honours != "-") p += "[" + std::string(honours) + "]";
    if (always != "-") p += " +" + std::string(always);
    if (never != "-") p += " -" + std::string(never);
    if (values) p += " v";
    // Only a bare "!X" (size 2) is dropped, so a trump suit in brackets that passed the default
    // check always gives a piece.
    return p.size() > 2 ? p + ", " : std::string();
}

}  // namespace

std::string SinglePatternText(std::string_view pattern, const std::array<int, 4>* minLength,
                              const std::array<int, 4>* maxLength, const SummaryTexts& texts, int& evalTrump,
                              bool& red) {
    const FieldReader f(pattern);
    // The trump indexes the total-point tables, so anything but a strain is no trump.
    const auto trump = ReadInt(f[pf::DistTrump]);
    // For example, a trump field of "x", or one above NT, makes evalTrump NT.
    evalTrump = trump && *trump >= club && *trump <= NT ? *trump : NT;

    std::string t;
    if (f[pf::Rule] == "1") t = texts.rule20 + ", ";
    else if (f[pf::Rule] == "2") t = texts.rule22 + ", ";

    for (int i = pf::HCP; i <= pf::Controls; ++i) {
        // Each field is compared with the default as text, so only changed fields are listed.
        if (f[i] == DefaultPatternField(i)) continue;
        std::string piece = std::string(f[i]) + " " + kRangeNames[static_cast<std::size_t>(i - pf::HCP)];
        // When DistKind is "1", the whole total-points piece, its name included, is lowercased.
        if (i == pf::TotalPoints && f[pf::DistKind] == "1") piece = Lower(piece);
        t += piece + ", ";
    }

    if (f[pf::Balanced] == "1") {
        const int allow = f.integer(pf::Allowances);
        // An allowance of 0 means no exception; otherwise each set bit adds its own note after
        // "Bal.".
        if (allow == 0) {
            t += "Balanced, ";
        } else {
            t += "Bal. ";
            if (allow & kAllow5422) t += " 5422 OK,";
            if (allow & kAllowSingletonHonour) t += " sing. A,K,Q OK, ";
            if (allow & kAllowSixCardMinor) t += " 6 minor OK, ";
            if (allow & kAllowFiveCardMajor) t += " 5 Major OK, ";
        }
    }

    for (int s = spade; s >= club; --s) t += SuitPiece(f, s, evalTrump, minLength, maxLength);

    red = f[pf::Kind] == "1";
    // The excluded prefix goes in front of everything built so far, while the relation and
    // combined-HCP pieces are added after it.
    if (red) t = texts.excluded + ": " + t;

    for (int j = 0; j < 6; ++j) {
        const auto& pair = kSuitPairs[static_cast<std::size_t>(j)];
        const std::string first = kPairLetters[static_cast<std::size_t>(pair[0])];
        const std::string second = kPairLetters[static_cast<std::size_t>(pair[1])];
        const int relation = f.integer(pf::Relative + j);
        // Only pairs whose relation is not rlNone are listed, as the first letter, the relation
        // sign, then the second letter.
        if (relation != rlNone) t += first + RelationText(relation) + second + ", ";
    }
    for (int j = 0; j < 6; ++j) {
        const auto& pair = kSuitPairs[static_cast<std::size_t>(j)];
        const std::string_view combined = f[pf::Combined + j];
        if (combined == "-") continue;
        t += std::string(kPairLetters[static_cast<std::size_t>(pair[0])]) + "&" +
             kPairLetters[static_cast<std::size_t>(pair[1])] + " " + std::string(combined) + " HCP, ";
    }
    return t;
}

HandSummaryView HandSummary(THands& hand, HandConditions& conditions, const SummaryTexts& texts,
                            const SummaryChecks& checks, Diagnostics& messages) {
    HandSummaryView view;
    // The default pattern is added before loading, so the loaded records and the caption describe
    // the same pattern.
    if (conditions.UsesPatterns && conditions.PatternStrings.empty())
        conditions.PatternStrings.emplace_back(DefaultPattern);
    const bool loaded = LoadHandPatterns(conditions, hand, messages);

    if (!conditions.UsesPatterns) {
        view.showsCards = true;
        for (int row = 0; row < 4; ++row)
            view.cardRows[static_cast<std::size_t>(row)] = conditions.UseCardsText[static_cast<std::size_t>(3 - row)];
    } else {
        if (hand.DefinitionName == "Default") hand.DefinitionName.clear();
        if (hand.Seat == North && checks.inviteContracts) checks.inviteContracts(conditions, messages);

        std::string t;
        // The first test that holds picks the caption, so a definition name is ignored while only
        // the default pattern is present.
        if (HasOnlyDefaultPattern(conditions.PatternStrings)) {
            t = texts.totallyRandom;
        } else if (!hand.DefinitionName.empty()) {
            t = hand.DefinitionName;
        } else if (conditions.PatternStrings.size() >= 2) {
            t = std::to_string(conditions.PatternStrings.size()) + " " + texts.patterns;
        } else {
            // Only this branch writes hand.EvalTrump and view.red; the other branches leave
            // EvalTrump as it was and red false.
            t = SinglePatternText(conditions.PatternStrings[0], loaded ? &conditions.MinLength : nullptr,
                                  loaded ? &conditions.MaxLength : nullptr, texts, hand.EvalTrump, view.red);
        }
        // Drops the trailing ", " of the last piece: "12-14 HCP, " becomes "12-14 HCP".
        if (t.size() > 2 && t[t.size() - 2] == ',') t.resize(t.size() - 2);
        view.text = std::move(t);
    }

    // Runs in both modes, after loading, whichever caption was chosen.
    if (checks.cardCounts) CheckPatternCardCounts(conditions, hand.SeatName, messages);
    return view;
}

}  // namespace vm
