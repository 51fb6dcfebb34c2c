#include "app/logic/OptionsUnit.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "engine/ContractCodes.h"
#include "engine/FileUtils.h"
#include "engine/Patterns.h"
#include "engine/TextUtils.h"

namespace vm {

namespace {

constexpr std::string_view kOptions = "Options";
constexpr std::string_view kContracts = "Contracts";
constexpr std::string_view kPrintOptions = "PrintOptions";
constexpr std::array<std::string_view, 3> kContractKeys{"Lead", "ABox", "BBox"};
// Defaults of a box whose stored contract cannot be read: the lowest level
// each box offers.
constexpr std::array<int, 3> kDefaultLevels{1, 1, 2};

// Booleans of the options file are true only for a value beginning with "1";
// a missing or empty value gives the default.
bool readFlag(const tMyINIFile& ini, std::string_view section, std::string_view key, bool defaultValue) {
    const std::string value = ini.ReadString(section, key, "");
    if (value.empty()) return defaultValue;
    return value[0] == '1';
}

// An index into a fixed list of choices; anything outside it is the default.
int readChoice(const tMyINIFile& ini, std::string_view key, int defaultValue, int lowest, int highest) {
    const int value = ini.ReadInteger(kOptions, key, defaultValue);
    return (value < lowest || value > highest) ? defaultValue : value;
}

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

void writeOptionsSection(tMyINIFile& ini, const Options& o) {
    ini.EraseSection(kOptions);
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

std::string ContractChoiceText(const ContractChoice& choice) {
    std::string text = std::to_string(choice.level);
    text += kStrainLetters[static_cast<std::size_t>(std::clamp(choice.strain, 0, 4))];
    text += SeatLetter(choice.declarer);
    const ContractCode code = MakeContractCode(choice.level, choice.strain, choice.doubled);
    // A level of 0 has no code of its own; its doubling is still kept.
    const int doubled = choice.level > 0 ? DoubledState(code) : choice.doubled;
    if (doubled >= 2)
        text += "XX";
    else if (doubled == 1)
        text += "X";
    return text;
}

void LoadContracts(const tMyINIFile& ini, Options& options) {
    for (int box = 0; box < 3; ++box) {
        ContractChoice& choice = options.Contracts[static_cast<std::size_t>(box)];
        const std::string value = ini.ReadString(kContracts, kContractKeys[static_cast<std::size_t>(box)], "0");
        if (value.find("XX") != std::string::npos)
            choice.doubled = 2;
        else if (value.find('X') != std::string::npos)
            choice.doubled = 1;
        else
            choice.doubled = 0;
        const int level = (!value.empty() && value[0] >= '0' && value[0] <= '9') ? value[0] - '0' : 0;
        const int strain = value.size() >= 3 ? StrainFromChar(value.substr(1, 1)) : NoBid;
        // A text the system never writes (a level above 7, no strain letter)
        // reads like an empty box rather than as a contract nobody chose.
        if (level == 0 || level > 7 || value.size() < 3 || strain == NoBid) {
            choice.level = kDefaultLevels[static_cast<std::size_t>(box)];
            continue;
        }
        choice.level = level;
        choice.strain = strain;
        choice.declarer = SeatFromText(value.substr(2, 1));
    }
}

void LoadHandSections(const tMyINIFile& ini, Options& options) {
    for (int seat = North; seat <= West; ++seat) {
        const std::string_view section = kSeatNames[static_cast<std::size_t>(seat)];
        HandDefinition& hand = options.Hands[static_cast<std::size_t>(seat)];
        hand.PatternStrings = ini.ReadList(section);
        if (hand.PatternStrings.empty()) hand.PatternStrings = defaultPatternList();
        ConvertPatternList(hand.PatternStrings);
        const bool allValid = std::all_of(hand.PatternStrings.begin(), hand.PatternStrings.end(),
                                          [](const std::string& s) { return fieldCount(s) == kPatternFieldCount; });
        if (!allValid) hand.PatternStrings = defaultPatternList();
        hand.DefinitionName = ini.ReadString(section, "Cnvt", "xx");
        if (hand.DefinitionName == "xx") {
            hand.PatternStrings = defaultPatternList();
            hand.DefinitionName = "Default";
        }
        hand.UsesPatterns = readFlag(ini, section, "UsePatterns", true);
        hand.UseCardsText[club] = ini.ReadString(section, "C", "");
        hand.UseCardsText[diamond] = ini.ReadString(section, "D", "");
        hand.UseCardsText[heart] = ini.ReadString(section, "H", "");
        hand.UseCardsText[spade] = ini.ReadString(section, "S", "");
    }
}

void SaveHandSections(tMyINIFile& ini, const Options& options) {
    for (int seat = North; seat <= West; ++seat) {
        const std::string_view section = kSeatNames[static_cast<std::size_t>(seat)];
        const HandDefinition& hand = options.Hands[static_cast<std::size_t>(seat)];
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
                 UserMessages& messages) {
    try {
        const tMyINIFile ini(fileName);
        Options o = options;
        o.PgmType = readChoice(ini, "PgmType", 0, 0, 1);
        o.Language = readChoice(ini, "Language", 0, 0, kLanguageCount - 1);
        o.LastFolder = ini.ReadString(kOptions, "LastFolder", options.LastFolder);
        std::error_code ec;
        if (o.LastFolder.empty() || !std::filesystem::is_directory(o.LastFolder, ec)) o.LastFolder = desktopFolder;
        o.Project = ini.ReadString(kOptions, "Project", "");
        o.Vul = readChoice(ini, "Vul", VulNone, VulNone, VulBoth);
        o.Dealer = readChoice(ini, "Dealer", North, North, West);

        LoadContracts(ini, o);

        o.BruteForce = readFlag(ini, kOptions, "BruteForce", false);
        o.Caution = readFlag(ini, kOptions, "Caution", false);
        o.XIFDown2 = readFlag(ini, kOptions, "XIFDown2", true);
        o.GameTry = readChoice(ini, "GameTry", 0, 0, 4);
        o.TrySuit = readChoice(ini, "TrySuit", 0, club, spade);
        o.NumDeals = std::max(1, ini.ReadInteger(kOptions, "Deals", 10));
        o.PreviewSort = readChoice(ini, "PreviewSort", 0, 0, 1);
        o.PreviewCol = std::max(0, ini.ReadInteger(kOptions, "PreviewCol", 0));
        o.PreviewHand = readChoice(ini, "PreviewHand", 4, 0, 4);
        o.TableData = readChoice(ini, "TableData", 0, 0, 3);
        o.PreviewUp = readFlag(ini, kOptions, "PreviewUp", true);
        const Options defaults;
        o.MainScreen = ini.ReadRect(kOptions, "MainScreen", defaults.MainScreen);
        o.LibScreen = ini.ReadRect(kOptions, "LibScreen", defaults.LibScreen);
        o.AdjScreen = ini.ReadRect(kOptions, "AdjScreen", defaults.AdjScreen);
        o.PreviewDeals = ini.ReadRect(kOptions, "PreviewDeals", defaults.PreviewDeals);
        o.PatternScreen = ini.ReadRect(kOptions, "PatternScreen", defaults.PatternScreen);

        std::vector<std::string> fields;
        {
            const std::string text = ini.ReadString(kOptions, "Adjustments", "0");
            std::size_t start = 0;
            for (;;) {
                const std::size_t comma = text.find(',', start);
                fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        LoadAdjustments(fields, o.Adjustments, o.AdjustmentsText);

        LoadHandSections(ini, o);

        o.Print.Info = readFlag(ini, kPrintOptions, "Info", true);
        o.Print.ShowHCP = readFlag(ini, kPrintOptions, "ShowHCP", true);
        o.Print.FourColors = readFlag(ini, kPrintOptions, "4Colors", true);
        o.Print.DD = readFlag(ini, kPrintOptions, "DD", true);
        const int hands = ini.ReadInteger(kPrintOptions, "Hands", 4);
        o.Print.Hands = (hands < 0 || hands > 4) ? 4 : hands;

        options = std::move(o);
        return true;
    } catch (const std::exception& e) {
        messages.show(e.what());
        return false;
    }
}

bool SaveOptions(const std::filesystem::path& fileName, const Options& options, UserMessages& messages) {
    try {
        tMyINIFile ini(fileName);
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

std::string AdjustmentsToText(const AdjustmentValues& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

void ConvertPatternList(std::vector<std::string>& patterns) {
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
    return currentVul == VulEW || currentVul == VulBoth;
}

void ResetCellColours(CellColourTable& table, int columnCount, int rowCount, std::uint32_t infoBackground) {
    const int columns = std::clamp(columnCount, 0, kCellColourSize);
    const int rows = std::clamp(rowCount, 0, kCellColourSize);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) table[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = infoBackground;
}

}  // namespace vm
