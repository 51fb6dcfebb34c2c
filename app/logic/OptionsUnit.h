#pragma once
// The options file "Vellomar Options.INI" and project files (the same layout):
// the program's settings, the three contracts, the total-point adjustments and
// each hand's definition. Plain C++ without Qt so that it can be loaded and
// saved, and tested, without any window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/OptionsReport.h"
#include "engine/Bridge.h"
#include "engine/MyIniFile.h"
#include "engine/TotalPoints.h"
#include "engine/UserMessages.h"

namespace vm {

inline constexpr std::string_view kOptionsFileName = "Vellomar Options.INI";

// One contract box (lead contract, contract A, contract B) as the options keep it.
struct ContractChoice {
    int level = 1;  // 0 when the box has no contract
    int strain = club;
    int declarer = North;
    int doubled = 0;  // 0 undoubled, 1 doubled, 2 redoubled
    bool operator==(const ContractChoice&) const = default;
};

enum ContractBoxIndex : int { LeadContractBox = 0, AContractBox = 1, BContractBox = 2 };

// What the options file keeps of one hand's definition.
struct HandDefinition {
    std::vector<std::string> PatternStrings;
    std::string DefinitionName = "Default";
    bool UsesPatterns = true;
    std::array<std::string, 4> UseCardsText;  // clubs to spades
    bool operator==(const HandDefinition&) const = default;
};

// The hand viewer's switches.
struct PrintOptions {
    bool Info = true;
    bool ShowHCP = true;
    bool FourColors = true;
    bool DD = true;
    int Hands = 4;  // 0..3 one seat, 4 all
    bool operator==(const PrintOptions&) const = default;
};

struct Options {
    int PgmType = 0;  // 0 "Opening Leads", 1 "Bidding Decisions"
    int Language = 0;
    std::string LastFolder;
    std::string Project;
    int Vul = VulNone;
    int Dealer = North;
    bool BruteForce = false;
    bool Caution = false;
    bool XIFDown2 = true;
    int GameTry = 0;
    int TrySuit = 0;
    int NumDeals = 10;
    int PreviewSort = 0;
    int PreviewCol = 0;
    int PreviewHand = 4;
    int TableData = 0;
    bool PreviewUp = true;
    Rect MainScreen{557, 58, 1362, 696};
    Rect LibScreen{755, 193, 1252, 600};
    Rect AdjScreen{557, 58, 1362, 696};
    Rect PreviewDeals{557, 58, 1357, 636};
    Rect PatternScreen{557, 58, 1357, 636};
    AdjustmentValues Adjustments = kDefaultAdjustments;
    std::string AdjustmentsText{kDefaultAdjustmentsText};
    // Lead box (declared by East), contract A and contract B.
    std::array<ContractChoice, 3> Contracts{ContractChoice{1, club, East, 0}, ContractChoice{1, club, North, 0},
                                            ContractChoice{3, club, North, 0}};
    std::array<HandDefinition, 4> Hands = DefaultHands();
    PrintOptions Print;

    static std::array<HandDefinition, 4> DefaultHands();
    bool operator==(const Options&) const = default;
};

// The options file itself, or a project file (a copy of it).
enum class OptionsFileKind { Options, Project };

// Reads the whole file into the options. A value that cannot be used (a
// number outside its choices, a contract or pattern the program would not
// write, ...) leaves its setting as it was and is named in the report; so
// does every value of a hand when one of them cannot be used. A key that is
// missing gives its default in the options file, and leaves its setting as
// it was in a project file, whose missing sections the report names.
// LastFolder becomes the desktop folder when that folder does not exist;
// "0" and a contract text too short to read give a box its lowest level.
// A project file that holds none of the sections changes nothing and gives
// false (report.holdsNoOptions); so does, after a message, a file that
// exists but cannot be read.
bool LoadOptions(const std::filesystem::path& fileName, Options& options, const std::string& desktopFolder,
                 UserMessages& messages, OptionsReport* report = nullptr,
                 OptionsFileKind kind = OptionsFileKind::Options);
// Writes every section (to a temporary file renamed over the target). False,
// after a message, when it cannot be written; the old file is then unharmed.
bool SaveOptions(const std::filesystem::path& fileName, const Options& options, UserMessages& messages);

// Steps of loading (as the options file is loaded) and saving.
void LoadContracts(const tMyINIFile& ini, Options& options, std::vector<OptionProblem>* problems = nullptr);
void LoadHandSections(const tMyINIFile& ini, Options& options, std::vector<OptionProblem>* problems = nullptr);
void SaveHandSections(tMyINIFile& ini, const Options& options);

// The 40 values from their comma-separated items; any other number of items
// gives the default values. An item that is no integer counts 0.
void LoadAdjustments(const std::vector<std::string>& fields, AdjustmentValues& values, std::string& text);
std::string AdjustmentsToText(const AdjustmentValues& values);

// Old 47-field pattern strings get the Kaplan-Rubens range "0-40" as their
// new seventh field; decided on the list's first string.
void ConvertPatternList(std::vector<std::string>& patterns);

// The contract box's text in the file: level, strain letter, declarer letter,
// "X" or "XX" (4SN, 3NEX).
std::string ContractChoiceText(const ContractChoice& choice);

// Whether the side of the seat (4: no seat, counted with East-West) is
// vulnerable under the vulnerability index 0..3.
bool IsVulnerable(int seat, int currentVul);

// Background colours of the result grids' cells, [column][row], $BBGGRR.
inline constexpr int kCellColourSize = 41;
using CellColourTable = std::array<std::array<std::uint32_t, kCellColourSize>, kCellColourSize>;
// Sets the cells of a grid that size (only the part that fits the table) to
// the tool-tip background colour.
void ResetCellColours(CellColourTable& table, int columnCount, int rowCount, std::uint32_t infoBackground);

}  // namespace vm
