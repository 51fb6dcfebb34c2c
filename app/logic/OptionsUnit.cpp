/*
 * Reads the options file and project files into Options and writes them back, checking each value
 * against what the program's dialogs accept. LoadOptions reads into a copy of the caller's
 * Options, section by section, through one ValueReader. The reader records each unusable value as
 * an OptionProblem and decides what a missing key does: it takes its default in the options file
 * and stays as it was in a project file. The caller's Options are replaced only after every
 * section is read, and the problems go to the OptionsReport. SaveOptions writes the same keys, and
 * helpers convert contract boxes, adjustments and older pattern lists.
 */
#include "app/logic/OptionsUnit.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <system_error>

#include "app/logic/LanguageTable.h"
#include "engine/ContractCodes.h"
#include "engine/FileUtils.h"
#include "engine/Patterns.h"
#include "engine/TextUtils.h"
#include "engine/TotalPoints.h"
#include "ui/dialogs/logic/PatternEntryChecks.h"
#include "ui/dialogs/logic/PatternLibrary.h"

namespace vm {

namespace {

constexpr std::string_view kOptions = "Options";
constexpr std::string_view kContracts = "Contracts";
constexpr std::string_view kPrintOptions = "PrintOptions";
// Indexed by contract box 0 to 2, in the same order as Options::Contracts and kDefaultLevels.
constexpr std::array<std::string_view, 3> kContractKeys{"Lead", "ABox", "BBox"};
// Defaults of a box whose stored contract cannot be read: the lowest level
// each box offers.
constexpr std::array<int, 3> kDefaultLevels{1, 1, 2};
// The sections in the order the file is written.
constexpr std::array<std::string_view, 7> kSections{"Contracts", "Options", "North", "East",
                                                    "South",     "West",    "PrintOptions"};
// Only membership counts: cardsAccepted looks each letter up here.
constexpr std::string_view kRankLetters = "23456789TJQKA";

// Commas plus one: "a,b,c" gives 3 and an empty text gives 1.
int fieldCount(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1; }

std::vector<std::string> defaultPatternList() { return {std::string(DefaultPattern)}; }

std::string joinComma(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        text += items[i];
    }
    return text;
}

// Empty fields are kept, so a count check sees them: "a,,b" gives three fields, "" gives one empty
// field, and a trailing comma gives an empty last field.
std::vector<std::string> splitComma(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

// A value outside int gives no number rather than a wrapped one, so "99999999999" is reported as
// no whole number.
std::optional<int> wholeNumber(std::string_view text) {
    const std::optional<long long> v = ParseInteger(text);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

// Rank letters of one suit, in either case, each rank once; "-" is a void.
bool cardsAccepted(std::string_view text) {
    // Letters are folded to upper case by ASCII arithmetic before the lookup. "AKq" passes, "AKA"
    // fails at the second A and "1" fails; an empty text passes because the loop finds nothing
    // wrong.
    if (text == "-") return true;
    std::string seen;
    for (char c : text) {
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (kRankLetters.find(upper) == std::string_view::npos || seen.find(upper) != std::string::npos) return false;
        seen += upper;
    }
    return true;
}

// Level, strain letter and declarer letter (the stored contract of a box, or
// a pattern's contract), with an "X" per doubling where one is allowed.
bool contractAccepted(std::string_view text, int lowestLevel, std::string_view declarers, bool doublings) {
    // The level is a single digit compared as a character: with lowestLevel 2, "1CN" fails and
    // "2CN" passes. Strain and declarer must be upper case. "4SNX" passes only when doublings are
    // allowed, and "4SNXXX" never passes.
    if (text.size() < 3 || text[0] < '0' + lowestLevel || text[0] > '7') return false;
    if (std::string_view("CDHSN").find(text[1]) == std::string_view::npos) return false;
    if (declarers.find(text[2]) == std::string_view::npos) return false;
    const std::string_view rest = text.substr(3);
    return rest.empty() || (doublings && (rest == "X" || rest == "XX"));
}

// What is wrong with field i of a pattern string, when the hand-condition
// editor would not have let it stand.
std::optional<OptionProblem> patternFieldProblem(int field, std::string_view text) {
    // p carries the field and value from the start; each lambda below fills in the kind of problem
    // and its limits only when the text fails.
    OptionProblem p;
    p.patternField = field;
    p.value = std::string(text);
    const auto choice = [&](int low, int high) -> std::optional<OptionProblem> {
        const std::optional<int> v = wholeNumber(text);
        if (v && *v >= low && *v <= high) return std::nullopt;
        p.accepted = OptionAccepted::Choice;
        p.low = low;
        p.high = high;
        return p;
    };
    const auto range = [&](bool real) -> std::optional<OptionProblem> {
        // real selects RealExit, otherwise RangeExit is used. On failure, the limits reported are
        // those of the field's default range, cut to int.
        if ((real ? RealExit(text, field) : RangeExit(text, field)).ok) return std::nullopt;
        const RealRange limits = ParseRealRange(DefaultPatternField(field));
        p.accepted = OptionAccepted::Range;
        p.low = static_cast<int>(limits.min);
        p.high = static_cast<int>(limits.max);
        return p;
    };
    const auto other = [&](bool ok, OptionAccepted accepted) -> std::optional<OptionProblem> {
        if (ok) return std::nullopt;
        p.accepted = accepted;
        return p;
    };
    switch (field) {
        case pf::Rule: return choice(0, 2);
        case pf::HCP:
        case pf::KeyCards:
        case pf::Aces:
        case pf::Kings:
        case pf::Controls: return range(false);
        case pf::LTC:
        case pf::Zar:
        case pf::TotalPoints:
        case pf::KnR: return range(true);
        // The trump field is one of the numbers from club to NT.
        case pf::DistTrump: return choice(club, NT);
        case pf::Allowances: {
            if (wholeNumber(text)) return std::nullopt;
            p.accepted = OptionAccepted::WholeNumber;
            return p;
        }
        case pf::Contract: {
            std::string plain;
            int doublings = 0;
            // Every X counts as a doubling wherever it stands, and each '!' is dropped; the rest
            // must be a plain contract. So "4SN!X" gives "4SN" with one doubling, and "4SXN" also
            // gives "4SN".
            for (char c : text) {
                if (c == 'X')
                    ++doublings;
                else if (c != '!')
                    plain += c;
            }
            return other(text == "-" || (doublings <= 2 && contractAccepted(plain, 1, "NESW", false)),
                         OptionAccepted::PatternContract);
        }
        default: break;
    }
    if (field >= pf::Lengths && field < pf::Lengths + 4) return range(false);
    if (field >= pf::TopHonours && field < pf::TopHonours + 4)
        return other(text == "-" || HonorExit(text).ok, OptionAccepted::TopHonours);
    // Every field from the first Always field to the last Never field is checked as a suit's
    // cards.
    if (field >= pf::Always && field < pf::Never + 4) return other(cardsAccepted(text), OptionAccepted::Cards);
    // Relative lengths are a choice among the numbers from rlNone to rlShorter.
    if (field >= pf::Relative && field < pf::Relative + 6) return choice(rlNone, rlShorter);
    if (field >= pf::Combined && field < pf::Combined + 6)
        return other(text == "-" || TwoSuitExit(text).ok, OptionAccepted::CombinedPoints);
    // The kind, the kind of distribution points, the Values flags and the
    // balance: any text is one of their two states.
    return std::nullopt;
}

// Reads the values of one file. A value that cannot be used is named and
// leaves its setting as it was; a missing key leaves it as it was in a
// project file, and gives its default in the options file (whose settings
// are the defaults when it is read).
class ValueReader {
public:
    // problems may be null, and then unusable values are passed over without being recorded.
    // keepMissing is true for a project file.
    ValueReader(const tMyINIFile& ini, std::vector<OptionProblem>* problems, bool keepMissing)
        : ini_(ini), problems_(problems), keepMissing_(keepMissing) {}

    bool keepMissing() const { return keepMissing_; }
    const tMyINIFile& ini() const { return ini_; }

    // ValueExists is asked first so that a key written with an empty value is told apart from a
    // missing one.
    std::optional<std::string> text(std::string_view section, std::string_view key) const {
        if (!ini_.ValueExists(section, key)) return std::nullopt;
        return ini_.ReadString(section, key, "");
    }

    // The key's text; none when the key is missing, the target then given
    // its default in the options file and left as it is in a project file.
    template <typename T>
    std::optional<std::string> given(std::string_view section, std::string_view key, T& target,
                                     const T& defaultValue) const {
        std::optional<std::string> value = text(section, key);
        // Only a missing key takes the default; a value that is present but unusable leaves the
        // target for the caller to judge.
        if (!value && !keepMissing_) target = defaultValue;
        return value;
    }

    void bad(OptionProblem p) const {
        if (problems_) problems_->push_back(std::move(p));
    }
    void bad(std::string_view section, std::string_view key, const std::string& value, OptionAccepted accepted,
             int low = 0, int high = 0) const {
        bad(OptionProblem{std::string(section), std::string(key), -1, value, accepted, low, high});
    }

    // An index into a fixed list of choices.
    void choice(std::string_view section, std::string_view key, int& target, int defaultValue, int low,
                int high) const {
        // Example: PgmType accepts 0 to 1. "1" is taken, while "2" or "x" is reported as a Choice
        // problem from 0 to 1, and PgmType keeps the value it had.
        const std::optional<std::string> value = given(section, key, target, defaultValue);
        if (!value) return;
        const std::optional<int> v = wholeNumber(*value);
        if (v && *v >= low && *v <= high)
            target = *v;
        else
            bad(section, key, *value, OptionAccepted::Choice, low, high);
    }

    // A whole number from `lowest` up.
    void number(std::string_view section, std::string_view key, int& target, int defaultValue, int lowest) const {
        const std::optional<std::string> value = given(section, key, target, defaultValue);
        if (!value) return;
        const std::optional<int> v = wholeNumber(*value);
        // A text that is no whole number and a number below lowest are reported apart: for Deals,
        // "x" gives WholeNumber and "0" gives AtLeast 1.
        if (!v)
            bad(section, key, *value, OptionAccepted::WholeNumber);
        else if (*v < lowest)
            bad(section, key, *value, OptionAccepted::AtLeast, lowest);
        else
            target = *v;
    }

    // The number of a language the Language menu offers: the table's other
    // numbers have no catalogue, and the window would stay English while
    // the file kept them.
    void language(std::string_view section, std::string_view key, int& target, int defaultValue) const {
        const std::optional<std::string> value = given(section, key, target, defaultValue);
        if (!value) return;
        const std::optional<int> v = wholeNumber(*value);
        // A number that IsMenuLanguage rejects, like a non-number, is reported as a Language
        // problem.
        if (v && IsMenuLanguage(*v))
            target = *v;
        else
            bad(section, key, *value, OptionAccepted::Language);
    }

    // Booleans of the options file are true only for a value beginning with
    // "1"; a missing or empty value is no value.
    void flag(std::string_view section, std::string_view key, bool& target, bool defaultValue) const {
        // No flag ever reports a problem: "10" reads as true, while "0", "yes" and "true" read as
        // false.
        const std::optional<std::string> value = text(section, key);
        if (!value || value->empty()) {
            if (!keepMissing_) target = defaultValue;
            return;
        }
        target = (*value)[0] == '1';
    }

    void rect(std::string_view section, std::string_view key, Rect& target, const Rect& defaultRect) const {
        const std::optional<std::string> value = given(section, key, target, defaultRect);
        if (!value) return;
        const std::vector<std::string> parts = splitComma(*value);
        // Each of the four parts is checked with wholeNumber before ReadRect builds the Rect. So
        // "1,2,3" or "1,2,x,4" is reported and the old rectangle is kept.
        const bool whole = parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
                               return wholeNumber(part).has_value();
                           });
        if (whole)
            target = ini_.ReadRect(section, key, defaultRect);
        else
            bad(section, key, *value, OptionAccepted::Rectangle);
    }

private:
    // Held by reference: a reader must not outlive the tMyINIFile it was built on.
    const tMyINIFile& ini_;
    std::vector<OptionProblem>* problems_;
    bool keepMissing_;
};

void loadContracts(const ValueReader& reader, Options& options) {
    for (int box = 0; box < 3; ++box) {
        const auto b = static_cast<std::size_t>(box);
        ContractChoice& choice = options.Contracts[b];
        const std::optional<std::string> stored = reader.text(kContracts, kContractKeys[b]);
        // A key missing from a project file leaves the box alone; in the options file a missing
        // key counts as "0", the default.
        if (!stored && reader.keepMissing()) continue;
        const std::string value = stored.value_or("0");
        // "0" (the default), a box without a level, and a text too short to
        // be a contract give the box its lowest level and keep the rest.
        if (value.size() < 3 || value[0] == '0') {
            // The doubling is still read from the Xs, so "0SNX" keeps one doubling with the box's
            // lowest level; strain and declarer stay as they were.
            choice.doubled = value.find("XX") != std::string::npos ? 2 : value.find('X') != std::string::npos ? 1 : 0;
            choice.level = kDefaultLevels[b];
            continue;
        }
        // The lead box accepts only East as declarer; the other boxes accept any seat.
        const bool lead = box == LeadContractBox;
        if (!contractAccepted(value, kDefaultLevels[b], lead ? "E" : "NESW", true)) {
            // The problem carries the box's lowest level as low, which is the level the message
            // names.
            reader.bad(kContracts, kContractKeys[b], value,
                       lead ? OptionAccepted::LeadContract : OptionAccepted::Contract, kDefaultLevels[b]);
            continue;
        }
        choice.level = value[0] - '0';
        choice.strain = StrainFromChar(value.substr(1, 1));
        choice.declarer = SeatFromText(value.substr(2, 1));
        // contractAccepted has left only "", "X" or "XX" after the first three characters, so the
        // length gives 0, 1 or 2: "4SNXX" gives 2.
        choice.doubled = static_cast<int>(value.size()) - 3;
    }
}

void loadHandSections(const ValueReader& reader, Options& options) {
    for (int seat = North; seat <= West; ++seat) {
        const std::string_view section = kSeatNames[static_cast<std::size_t>(seat)];
        // A project without this seat's section keeps the hand; LoadOptions has already reported
        // the section as missing.
        if (!reader.ini().SectionExists(section) && reader.keepMissing()) continue;
        // The hand is read whole or not at all: one value that cannot be
        // used keeps the hand as it was.
        std::vector<OptionProblem> problems;
        // This reader collects the hand's problems separately, so that any one of them can hold
        // the whole hand back; they still reach the outer list at the end.
        const ValueReader hand(reader.ini(), &problems, reader.keepMissing());
        // Starting from the current hand keeps whatever this section does not set.
        HandDefinition read = options.Hands[static_cast<std::size_t>(seat)];
        read.PatternStrings = reader.ini().ReadList(section);
        if (read.PatternStrings.empty()) read.PatternStrings = defaultPatternList();
        // Converted before splitting, so a list written with one field fewer is checked in the
        // current layout.
        ConvertPatternList(read.PatternStrings);
        for (std::size_t i = 0; i < read.PatternStrings.size(); ++i) {
            // The first pattern is reported under key "1".
            const std::string key = std::to_string(i + 1);
            const std::string& pattern = read.PatternStrings[i];
            PatternFields fields;
            int count = 0;
            if (!SplitPatternString(pattern, fields, count)) {
                // A pattern that cannot be split is reported whole, and its fields are not
                // checked.
                hand.bad(section, key, pattern, OptionAccepted::PatternFields);
                continue;
            }
            for (int f = 0; f < kPatternFieldCount; ++f) {
                if (std::optional<OptionProblem> p = patternFieldProblem(f, fields[static_cast<std::size_t>(f)])) {
                    p->section = std::string(section);
                    p->key = key;
                    hand.bad(std::move(*p));
                }
            }
        }
        const std::optional<std::string> name = hand.text(section, "Cnvt");
        // In a project file a missing Cnvt is a problem, which keeps the hand as it was; in the
        // options file it gives kNoDefinitionName.
        if (!name && reader.keepMissing()) hand.bad(section, "Cnvt", "", OptionAccepted::Missing);
        read.DefinitionName = name.value_or(std::string(kNoDefinitionName));
        // No definition name means the default pattern list under the name "Default", replacing
        // whatever patterns were read.
        if (read.DefinitionName == kNoDefinitionName) {
            read.PatternStrings = defaultPatternList();
            read.DefinitionName = "Default";
        }
        hand.flag(section, "UsePatterns", read.UsesPatterns, true);
        constexpr std::array<std::pair<int, std::string_view>, 4> kSuitKeys{
            {{club, "C"}, {diamond, "D"}, {heart, "H"}, {spade, "S"}}};
        for (const auto& [suit, key] : kSuitKeys) {
            std::string& cards = read.UseCardsText[static_cast<std::size_t>(suit)];
            const std::optional<std::string> value = hand.text(section, key);
            // A missing suit key clears that suit's cards in the options file and keeps them in a
            // project file.
            if (!value) {
                if (!reader.keepMissing()) cards.clear();
            } else if (cardsAccepted(*value)) {
                cards = *value;
            } else {
                hand.bad(section, key, *value, OptionAccepted::Cards);
            }
        }
        // All or nothing: the hand is replaced only when none of its values failed. Otherwise its
        // problems are passed on and the hand stays as it was.
        if (problems.empty())
            options.Hands[static_cast<std::size_t>(seat)] = std::move(read);
        else
            for (OptionProblem& p : problems) reader.bad(std::move(p));
    }
}

void loadAdjustments(const ValueReader& reader, Options& options) {
    // A missing key in the options file reads as "0", a single field, which LoadAdjustments
    // answers with the default adjustments.
    const std::optional<std::string> stored = reader.text(kOptions, "Adjustments");
    if (!stored && reader.keepMissing()) return;
    const std::vector<std::string> fields = splitComma(stored.value_or("0"));
    // Only a stored text is checked: the count must equal the adjustments' size, and each value
    // must lie within plus or minus kAdjustmentLimit. Otherwise the whole list is reported and the
    // old values are kept.
    if (stored) {
        const bool whole = fields.size() == options.Adjustments.size() &&
                           std::all_of(fields.begin(), fields.end(), [](const std::string& field) {
                               const std::optional<int> v = wholeNumber(field);
                               return v && *v >= -kAdjustmentLimit && *v <= kAdjustmentLimit;
                           });
        if (!whole) {
            reader.bad(kOptions, "Adjustments", *stored, OptionAccepted::Adjustments, -kAdjustmentLimit,
                       kAdjustmentLimit);
            return;
        }
    }
    LoadAdjustments(fields, options.Adjustments, options.AdjustmentsText);
}

// The section is erased first, so no key from an earlier file remains beside the ones written
// here.
void writeOptionsSection(tMyINIFile& ini, const Options& o) {    ini.EraseSection(kOptions);
    ini.WriteInteger(kOptions, "PgmType", o.PgmType);
    ini.WriteInteger(kOptions, "Language", o.Language);
    ini.WriteString(kOptions, "LastFolder", o.LastFolder);
    ini.WriteString(kOptions, "Project", o.Project);
    ini.WriteInteger(kOptions, "Vul", o.Vul);
    ini.WriteInteger(kOptions, "Dealer", o.Dealer);
    ini.WriteBool(kOptions, "Caution", o.Caution);
    ini.WriteBool(kOptions, "BruteForce", o.BruteForce);
    ini.WriteBool(kOptions, "XIFDown2", o.XIFDown2);
    ini.WriteInteger(kOptions, "GameTry", o.GameTry);
    ini.WriteInteger(kOptions, "TrySuit", o.TrySuit);
    ini.WriteInteger(kOptions, "Deals", o.NumDeals);
    ini.WriteInteger(kOptions, "PreviewSort", o.PreviewSort);
    ini.WriteInteger(kOptions, "PreviewHand", o.PreviewHand);
    ini.WriteInteger(kOptions, "PreviewCol", o.PreviewCol);
    ini.WriteInteger(kOptions, "TableData", o.TableData);
    ini.WriteBool(kOptions, "PreviewUp", o.PreviewUp);
    ini.WriteRect(kOptions, "MainScreen", o.MainScreen);
    ini.WriteRect(kOptions, "LibScreen", o.LibScreen);
    ini.WriteRect(kOptions, "AdjScreen", o.AdjScreen);
    ini.WriteRect(kOptions, "PreviewDeals", o.PreviewDeals);
    ini.WriteRect(kOptions, "PatternScreen", o.PatternScreen);
    ini.WriteString(kOptions, "Adjustments", AdjustmentsToText(o.Adjustments));
}

}  // namespace

std::array<HandDefinition, 4> Options::DefaultHands() {
    std::array<HandDefinition, 4> hands;
    for (HandDefinition& hand : hands) hand.PatternStrings = defaultPatternList();
    return hands;
}

// Written as level, strain letter, declarer letter, then X or XX, which is the form loadContracts
// reads back.
std::string ContractChoiceText(const ContractChoice& choice) {
    std::string text = std::to_string(choice.level);
    // The strain is kept within 0 to 4 before indexing kStrainLetters.
    text += kStrainLetters[static_cast<std::size_t>(std::clamp(choice.strain, 0, 4))];
    text += SeatLetter(choice.declarer);
    const ContractCode code = MakeContractCode(choice.level, choice.strain, choice.doubled);
    // A level of 0 has no code of its own; its doubling is still kept.
    const int doubled = choice.level > 0 ? DoubledState(code) : choice.doubled;
    // A level-0 box writes its doubling too, which loadContracts reads back through its "0"
    // branch.
    if (doubled >= 2)
        text += "XX";
    else if (doubled == 1)
        text += "X";
    return text;
}

// Both read with the options file's rules: a missing key takes its default.
void LoadContracts(const tMyINIFile& ini, Options& options, std::vector<OptionProblem>* problems) {
    loadContracts(ValueReader(ini, problems, false), options);
}

void LoadHandSections(const tMyINIFile& ini, Options& options, std::vector<OptionProblem>* problems) {
    loadHandSections(ValueReader(ini, problems, false), options);
}

void SaveHandSections(tMyINIFile& ini, const Options& options) {
    for (int seat = North; seat <= West; ++seat) {
        const std::string_view section = kSeatNames[static_cast<std::size_t>(seat)];
        const HandDefinition& hand = options.Hands[static_cast<std::size_t>(seat)];
        // Erased before writing, so patterns beyond the current list's length do not remain.
        ini.EraseSection(section);
        ini.WriteList(section, hand.PatternStrings);
        ini.WriteString(section, "Cnvt", hand.DefinitionName);
        ini.WriteBool(section, "UsePatterns", hand.UsesPatterns);
        ini.WriteString(section, "S", hand.UseCardsText[spade]);
        ini.WriteString(section, "H", hand.UseCardsText[heart]);
        ini.WriteString(section, "D", hand.UseCardsText[diamond]);
        ini.WriteString(section, "C", hand.UseCardsText[club]);
    }
}

bool LoadOptions(const std::filesystem::path& fileName, Options& options, const std::string& desktopFolder,
                 UserMessages& messages, OptionsReport* report, OptionsFileKind kind) {
    // found holds the report and is handed over on every return except the exception path, which
    // leaves report untouched.
    OptionsReport found;
    try {
        // Opening the file may throw; the catch below shows the message and returns false, with
        // options unchanged.
        const tMyINIFile ini(fileName);
        const bool project = kind == OptionsFileKind::Project;
        // Worked out for both kinds of file, but only a project file stops here when no known
        // section exists.
        found.holdsNoOptions = std::none_of(kSections.begin(), kSections.end(),
                                            [&](std::string_view section) { return ini.SectionExists(section); });
        // A file that holds no project at all changes nothing.
        if (project && found.holdsNoOptions) {
            if (report) *report = std::move(found);
            return false;
        }
        // In a project file each absent section is reported once here, and the readers below then
        // leave its settings alone.
        if (project)
            for (std::string_view section : kSections)
                if (!ini.SectionExists(section))
                    found.problems.push_back(
                        OptionProblem{std::string(section), {}, -1, {}, OptionAccepted::MissingSection, 0, 0});
        const ValueReader reader(ini, &found.problems, project);
        // All reading goes into a copy, so an exception part way through leaves the caller's
        // options as they were.
        Options o = options;
        reader.choice(kOptions, "PgmType", o.PgmType, 0, 0, 1);
        reader.language(kOptions, "Language", o.Language, kEnglishLanguage);
        if (const std::optional<std::string> folder = reader.text(kOptions, "LastFolder")) o.LastFolder = *folder;
        std::error_code ec;
        // LastFolder has no default of its own: whatever is read or kept is replaced by
        // desktopFolder when it is empty or not a folder. The error_code form of is_directory
        // keeps a bad path from throwing.
        if (o.LastFolder.empty() || !std::filesystem::is_directory(o.LastFolder, ec)) o.LastFolder = desktopFolder;
        // A missing Project clears the project name in the options file and keeps it in a project
        // file.
        if (const std::optional<std::string> name = reader.text(kOptions, "Project"))
            o.Project = *name;
        else if (!project)
            o.Project.clear();
        reader.choice(kOptions, "Vul", o.Vul, VulNone, VulNone, VulBoth);
        reader.choice(kOptions, "Dealer", o.Dealer, North, North, West);

        // The order of these reads is the order in which problems appear in the report.
        loadContracts(reader, o);

        reader.flag(kOptions, "BruteForce", o.BruteForce, false);
        reader.flag(kOptions, "Caution", o.Caution, false);
        reader.flag(kOptions, "XIFDown2", o.XIFDown2, true);
        reader.choice(kOptions, "GameTry", o.GameTry, 0, 0, 4);
        reader.choice(kOptions, "TrySuit", o.TrySuit, club, club, spade);
        reader.number(kOptions, "Deals", o.NumDeals, 10, 1);
        reader.choice(kOptions, "PreviewSort", o.PreviewSort, 0, 0, 1);
        reader.number(kOptions, "PreviewCol", o.PreviewCol, 0, 0);
        reader.choice(kOptions, "PreviewHand", o.PreviewHand, 4, 0, 4);
        reader.choice(kOptions, "TableData", o.TableData, 0, 0, 3);
        reader.flag(kOptions, "PreviewUp", o.PreviewUp, true);
        // The rectangles' defaults come from a default-constructed Options.
        const Options defaults;
        reader.rect(kOptions, "MainScreen", o.MainScreen, defaults.MainScreen);
        reader.rect(kOptions, "LibScreen", o.LibScreen, defaults.LibScreen);
        reader.rect(kOptions, "AdjScreen", o.AdjScreen, defaults.AdjScreen);
        reader.rect(kOptions, "PreviewDeals", o.PreviewDeals, defaults.PreviewDeals);
        reader.rect(kOptions, "PatternScreen", o.PatternScreen, defaults.PatternScreen);

        loadAdjustments(reader, o);

        loadHandSections(reader, o);

        reader.flag(kPrintOptions, "Info", o.Print.Info, true);
        reader.flag(kPrintOptions, "ShowHCP", o.Print.ShowHCP, true);
        reader.flag(kPrintOptions, "4Colors", o.Print.FourColors, true);
        reader.flag(kPrintOptions, "DD", o.Print.DD, true);
        reader.choice(kPrintOptions, "Hands", o.Print.Hands, 4, 0, 4);

        // Only here do the values reach the caller.
        options = std::move(o);
        if (report) *report = std::move(found);
        return true;
    } catch (const std::exception& e) {
        messages.show(e.what());
        return false;
    }
}

bool SaveOptions(const std::filesystem::path& fileName, const Options& options, UserMessages& messages) {
    try {
        tMyINIFile ini(fileName);
        // The Options and seat sections are erased before they are written; the Contracts and
        // PrintOptions keys are written over one by one.
        for (int box = 0; box < 3; ++box)
            ini.WriteString(kContracts, kContractKeys[static_cast<std::size_t>(box)],
                            ContractChoiceText(options.Contracts[static_cast<std::size_t>(box)]));
        writeOptionsSection(ini, options);
        SaveHandSections(ini, options);
        ini.WriteBool(kPrintOptions, "Info", options.Print.Info);
        ini.WriteBool(kPrintOptions, "ShowHCP", options.Print.ShowHCP);
        ini.WriteBool(kPrintOptions, "4Colors", options.Print.FourColors);
        ini.WriteBool(kPrintOptions, "DD", options.Print.DD);
        ini.WriteInteger(kPrintOptions, "Hands", options.Print.Hands);
        ini.UpdateFile();
        return true;
    } catch (const std::exception& e) {
        messages.show(e.what());
        return false;
    }
}

// A wrong count gives the default values and text together. Otherwise each field is clamped to
// plus or minus kAdjustmentLimit and a non-number becomes 0, while text keeps the fields as given:
// with a second field "x", values[1] is 0 but the text still holds "x".
void LoadAdjustments(const std::vector<std::string>& fields, AdjustmentValues& values, std::string& text) {
    if (fields.size() != values.size()) {
        values = kDefaultAdjustments;
        text = std::string(kDefaultAdjustmentsText);
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<long long> v = ParseInteger(fields[i]);
        values[i] = v ? static_cast<int>(std::clamp<long long>(*v, -kAdjustmentLimit, kAdjustmentLimit)) : 0;
    }
    text = joinComma(fields);
}

// Comma-separated with no spaces, one number per adjustment, as splitComma and LoadAdjustments
// read them.
std::string AdjustmentsToText(const AdjustmentValues& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

void ConvertPatternList(std::vector<std::string>& patterns) {
    // A list is converted only when its first pattern has one field fewer than kPatternFieldCount.
    // Then every pattern gets "0-40," after its sixth comma as the new field 6: "a,b,c,d,e,f,g"
    // becomes "a,b,c,d,e,f,0-40,g". A pattern with fewer than six commas is left as it is.
    if (patterns.empty() || fieldCount(patterns.front()) != kPatternFieldCount - 1) return;
    for (std::string& pattern : patterns) {
        // Insert before field 6: after the sixth comma.
        std::size_t pos = 0;
        int commas = 0;
        while (commas < 6 && pos != std::string::npos) {
            pos = pattern.find(',', pos);
            if (pos != std::string::npos) {
                ++pos;
                ++commas;
            }
        }
        if (commas == 6) pattern.insert(pos, "0-40,");
    }
}

bool IsVulnerable(int seat, int currentVul) {
    if (seat == North || seat == South) return currentVul == VulNS || currentVul == VulBoth;
    // Any seat other than North and South counts as East-West.
    return currentVul == VulEW || currentVul == VulBoth;
}

void ResetCellColours(CellColourTable& table, int columnCount, int rowCount, std::uint32_t infoBackground) {
    // Both counts are clamped to 0 to kCellColourSize, so a negative count sets nothing and a
    // larger one stops at the table's edge; cells outside the counts keep their colours.
    const int columns = std::clamp(columnCount, 0, kCellColourSize);
    const int rows = std::clamp(rowCount, 0, kCellColourSize);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) table[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = infoBackground;
}

}  // namespace vm
