/*
 * Tests the options file unit. LoadOptions reads an ini file into Options and keeps a setting's
 * current value whenever its text cannot be used, listing each such value in an OptionsReport
 * whose message OptionsReportText builds; SaveOptions writes options back. The helpers write a
 * text to a temporary opts.ini and load it, either over given options with a report or into
 * defaults while expecting no problem. Cases cover integer bounds, booleans, contracts, and hand
 * sections, including 47-field strings converted to 48 fields. They also cover adjustments,
 * byte-exact round trips, project files that are unusable, cut off or hold no project, and the
 * layout of saved sections.
 */
#include "app/logic/OptionsUnit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AppTestSupport.h"
#include "engine/Patterns.h"
#include "engine/TextUtils.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

using test::Pattern;
using test::RecordingMessages;
using test::TempDir;

// Binary mode lets the text's bytes, CR LF line ends included, reach the file unchanged.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Reads back the exact bytes, so saved files can be compared byte for byte.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Loads a file made of the given text into the options given (fresh ones
// when none are); what it could not use is in the report.
Options loadText(const TempDir& dir, const std::string& text, OptionsReport& report, Options o = {},
                 OptionsFileKind kind = OptionsFileKind::Options) {
    // Every call writes the same opts.ini, so a loop of cases reuses one file, each write
    // replacing the last.
    const auto file = dir / "opts.ini";
    writeFile(file, text);
    RecordingMessages messages;
    // A value that cannot be used neither makes loading fail nor shows a message; it only goes
    // into the report.
    EXPECT_TRUE(LoadOptions(file, o, "/desk", messages, &report, kind));
    EXPECT_TRUE(messages.shown.empty());
    return o;
}

// The same for a file of which every value can be used.
Options loadText(const TempDir& dir, const std::string& text, const std::string& desktop = "/desk") {
    const auto file = dir / "opts.ini";
    writeFile(file, text);
    Options o;
    RecordingMessages messages;
    OptionsReport report;
    EXPECT_TRUE(LoadOptions(file, o, desktop, messages, &report));
    EXPECT_TRUE(messages.shown.empty());
    // On failure the report's whole text is printed, naming each value that was refused.
    EXPECT_TRUE(report.problems.empty()) << OptionsReportText(report, "opts.ini", false, {}, {});
    return o;
}

// The lines of the report's message in English, without the header.
std::vector<std::string> reportLines(const OptionsReport& report, bool project) {
    std::vector<std::string> lines = SplitToList('\n', OptionsReportText(report, "f.ini", project, {}, {}));
    // The message's first line is its header, which these tests leave out of every comparison.
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

// A 47-field pattern string: the default pattern without its Kaplan-Rubens field.
std::string oldPattern(std::string_view hcp) {
    std::string s(DefaultPattern);
    // fields 0..5 are "0,0,0-37,0-12,0-80,0-40,"; field 6 "0-40," goes.
    const std::string head = "0,0,0-37,0-12,0-80,0-40,";
    // The head is 24 characters, so the 5 characters from offset 24 are field 6's "0-40,". The
    // erase comes before the replace because the HCP text may differ in length from "0-37" (for
    // example "15+"), which would shift this offset.
    s.erase(head.size(), 5);
    // Characters 4 to 7 are field 2, "0-37", which the later tests treat as the HCP range; it
    // takes the given text.
    s.replace(4, 4, hcp);
    return s;
}

TEST(OptionsUnit, MissingFileGivesDefaults) {
    TempDir dir;
    Options o;
    RecordingMessages messages;
    // A file that does not exist still loads successfully and leaves the settings at their
    // defaults.
    ASSERT_TRUE(LoadOptions(dir / "none.ini", o, "/desk", messages));
    EXPECT_EQ(o.PgmType, 0);
    EXPECT_EQ(o.Language, 0);
    EXPECT_EQ(o.NumDeals, 10);
    EXPECT_TRUE(o.XIFDown2);
    EXPECT_TRUE(o.PreviewUp);
    EXPECT_FALSE(o.BruteForce);
    EXPECT_EQ(o.PreviewHand, 4);
    EXPECT_EQ(o.MainScreen, (Rect{557, 58, 1362, 696}));
    EXPECT_EQ(o.LibScreen, (Rect{755, 193, 1252, 600}));
    EXPECT_EQ(o.AdjScreen, (Rect{557, 58, 1362, 696}));
    EXPECT_EQ(o.PreviewDeals, (Rect{557, 58, 1357, 636}));
    EXPECT_EQ(o.PatternScreen, (Rect{557, 58, 1357, 636}));
    EXPECT_EQ(o.Adjustments, kDefaultAdjustments);
    EXPECT_EQ(o.AdjustmentsText, kDefaultAdjustmentsText);
    // With no LastFolder in the file, the desktop folder passed in is used.
    EXPECT_EQ(o.LastFolder, "/desk");
    for (const HandDefinition& hand : o.Hands) {
        EXPECT_EQ(hand.PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
        EXPECT_EQ(hand.DefinitionName, "Default");
        EXPECT_TRUE(hand.UsesPatterns);
    }
    // The boxes fall back to their lowest levels.
    EXPECT_EQ(o.Contracts[LeadContractBox].level, 1);
    EXPECT_EQ(o.Contracts[AContractBox].level, 1);
    // The B box's lowest level is 2, so its fallback differs from that of the other boxes.
    EXPECT_EQ(o.Contracts[BContractBox].level, 2);
    EXPECT_EQ(o.Print, PrintOptions{});
}

// One row of the integer table. The pointer to member lets one loop read and check any int field
// of Options.
struct IntCase {
    const char* line;
    int Options::*field;
    int expected;
    // What the message says of a value that cannot be used; empty when it can.
    std::string named = {};
};

const std::string kLanguages = "one of 0, 4, 5, 7, 9, 16, the languages the Language menu offers";

// The options file's values read into fresh options, whose settings are the
// defaults: a value that cannot be used leaves the default and is named.
TEST(OptionsUnit, IntegerValuesAndTheirBounds) {
    // "lots" and 99999999999, which does not fit an int, are refused as not whole numbers. 0 and
    // -7 are whole numbers below the bound of 1, so their message names the bound. Every refused
    // value keeps the default, e.g. Deals stays 10 and PreviewHand 4.
    const IntCase cases[] = {
        {"Deals=0", &Options::NumDeals, 10, "[Options] Deals = 0: accepted is a whole number of at least 1"},
        {"Deals=-7", &Options::NumDeals, 10, "[Options] Deals = -7: accepted is a whole number of at least 1"},
        {"Deals=1", &Options::NumDeals, 1},
        {"Deals=25", &Options::NumDeals, 25},
        {"Deals=lots", &Options::NumDeals, 10, "[Options] Deals = lots: accepted is a whole number"},
        {"Deals=99999999999", &Options::NumDeals, 10, "[Options] Deals = 99999999999: accepted is a whole number"},
        {"PgmType=1", &Options::PgmType, 1},
        {"PgmType=2", &Options::PgmType, 0, "[Options] PgmType = 2: accepted is a whole number from 0 to 1"},
        // Only the languages the menu offers: the table's others have no
        // catalogue, and the window would stay English.
        {"Language=5", &Options::Language, 5},
        {"Language=16", &Options::Language, 16},
        {"Language=1", &Options::Language, 0, "[Options] Language = 1: accepted is " + kLanguages},
        {"Language=24", &Options::Language, 0, "[Options] Language = 24: accepted is " + kLanguages},
        {"Language=25", &Options::Language, 0, "[Options] Language = 25: accepted is " + kLanguages},
        {"Language=-1", &Options::Language, 0, "[Options] Language = -1: accepted is " + kLanguages},
        {"Vul=3", &Options::Vul, 3},
        {"Vul=4", &Options::Vul, 0, "[Options] Vul = 4: accepted is a whole number from 0 to 3"},
        {"Dealer=3", &Options::Dealer, 3},
        {"Dealer=9", &Options::Dealer, 0, "[Options] Dealer = 9: accepted is a whole number from 0 to 3"},
        {"GameTry=4", &Options::GameTry, 4},
        {"GameTry=5", &Options::GameTry, 0, "[Options] GameTry = 5: accepted is a whole number from 0 to 4"},
        {"TrySuit=3", &Options::TrySuit, 3},
        {"TrySuit=4", &Options::TrySuit, 0, "[Options] TrySuit = 4: accepted is a whole number from 0 to 3"},
        {"PreviewHand=5", &Options::PreviewHand, 4, "[Options] PreviewHand = 5: accepted is a whole number from 0 to 4"},
        {"PreviewHand=2", &Options::PreviewHand, 2},
        {"PreviewSort=2", &Options::PreviewSort, 0, "[Options] PreviewSort = 2: accepted is a whole number from 0 to 1"},
        {"PreviewCol=-3", &Options::PreviewCol, 0, "[Options] PreviewCol = -3: accepted is a whole number of at least 0"},
        {"PreviewCol=7", &Options::PreviewCol, 7},
        {"TableData=3", &Options::TableData, 3},
        {"TableData=4", &Options::TableData, 0, "[Options] TableData = 4: accepted is a whole number from 0 to 3"},
    };
    TempDir dir;
    for (const IntCase& c : cases) {
        OptionsReport report;
        const Options o = loadText(dir, std::string("[Options]\n") + c.line + "\n", report);
        // Reads the case's field through its member pointer.
        EXPECT_EQ(o.*c.field, c.expected) << c.line;
        const std::vector<std::string> named = reportLines(report, false);
        // A case with no named text expects an empty report, so an accepted value must add no line
        // at all.
        EXPECT_EQ(named, !c.named.empty() ? std::vector<std::string>{c.named} : std::vector<std::string>{}) << c.line;
    }
}

TEST(OptionsUnit, BooleansAreTrueOnlyForALeadingOne) {
    struct Case {
        const char* value;
        bool expected;
    };
    // "1x" is true because only the first character counts, while "yes" and "true" are false; the
    // empty value keeps the default as below.
    const Case cases[] = {{"1", true}, {"1x", true}, {"0", false}, {"yes", false}, {"true", false}, {"", true}};
    TempDir dir;
    for (const Case& c : cases) {
        // XIFDown2 defaults to true, so an empty value must give true.
        const Options o = loadText(dir, std::string("[Options]\nXIFDown2=") + c.value + "\n");
        EXPECT_EQ(o.XIFDown2, c.expected) << c.value;
    }
}

TEST(OptionsUnit, ContractsAsStored) {
    struct Case {
        const char* value;
        ContractChoice expected;
    };
    // The box starts as 5 diamonds by West so that "unchanged" shows.
    const ContractChoice start{5, diamond, West, 0};
    // Each text is written as both ABox and BBox. The first seven load without a report and give
    // the values listed. The last six leave both boxes at the start contract, and each box reports
    // its text once.
    const Case cases[] = {
        {"3NEX", {3, NT, East, 1}},
        {"4SN", {4, spade, North, 0}},
        {"7HWXX", {7, heart, West, 2}},
        {"0", {1, diamond, West, 0}},
        {"2N", {1, diamond, West, 0}},
        {"0CSX", {1, diamond, West, 1}},
        {"", {1, diamond, West, 0}},
        // Texts the program never writes leave the box as it was.
        {"9SN", start},
        {"3QN", start},
        {"9ZQ", start},
        {"7NQ", start},
        {"4SNXXX", start},
        {"4sn", start},
    };
    TempDir dir;
    for (const Case& c : cases) {
        writeFile(dir / "c.ini", std::string("[Contracts]\nABox=") + c.value + "\nBBox=" + c.value + "\n");
        // Reads the file through tMyINIFile and calls LoadContracts directly, so only the contract
        // keys are involved.
        const tMyINIFile ini(dir / "c.ini");
        Options o;
        o.Contracts[AContractBox] = start;
        o.Contracts[BContractBox] = start;
        std::vector<OptionProblem> problems;
        LoadContracts(ini, o, &problems);
        EXPECT_EQ(o.Contracts[AContractBox], c.expected) << c.value;
        ContractChoice b = c.expected;
        // Worked example: for "0" the A box gets 1 diamond by West, and the B box gets 2 diamonds
        // by West.
        if (b.level == 1 && b.strain == diamond) b.level = 2;  // the B box's lowest level
        EXPECT_EQ(o.Contracts[BContractBox], b) << c.value;
        // A problem is expected only when the box kept its start contract; the two entries differ
        // only in key and in the value 1 for ABox and 2 for BBox.
        const bool kept = c.expected == start;
        const std::vector<OptionProblem> expected{
            {"Contracts", "ABox", -1, c.value, OptionAccepted::Contract, 1, 0},
            {"Contracts", "BBox", -1, c.value, OptionAccepted::Contract, 2, 0}};
        EXPECT_EQ(problems, kept ? expected : std::vector<OptionProblem>{}) << c.value;
    }
}

// The lead contract is East's, and B is at least at the two level.
TEST(OptionsUnit, TheLeadContractIsEastsAndBStartsAtTheTwoLevel) {
    TempDir dir;
    OptionsReport report;
    Options current;
    current.Contracts = {ContractChoice{3, NT, East, 0}, ContractChoice{2, heart, South, 0},
                         ContractChoice{4, heart, South, 0}};
    // Lead=4SN is refused because its declarer is North, not East, and BBox=1CN because 1 is below
    // that box's level 2; ABox=1CN is taken as it stands. Refused boxes keep the current
    // contracts, and the report lists Lead before BBox.
    const Options o =
        loadText(dir, "[Contracts]\nLead=4SN\nABox=1CN\nBBox=1CN\n", report, current);
    EXPECT_EQ(o.Contracts[LeadContractBox], current.Contracts[LeadContractBox]);
    EXPECT_EQ(o.Contracts[AContractBox], (ContractChoice{1, club, North, 0}));
    EXPECT_EQ(o.Contracts[BContractBox], current.Contracts[BContractBox]);
    EXPECT_EQ(reportLines(report, false),
              (std::vector<std::string>{"[Contracts] Lead = 4SN: accepted is a contract declared by East such as 4SE: "
                                        "a level from 1 to 7, a strain C, D, H, S or N, the declarer E, then X or XX "
                                        "when doubled or redoubled",
                                        "[Contracts] BBox = 1CN: accepted is a contract such as 4SN: a level from 2 "
                                        "to 7, a strain C, D, H, S or N, a declarer N, E, S or W, then X or XX when "
                                        "doubled or redoubled"}));
}

TEST(OptionsUnit, ContractTextsAsWritten) {
    // Written as level, strain letter and declarer letter, then one X per double.
    EXPECT_EQ(ContractChoiceText({4, spade, North, 0}), "4SN");
    EXPECT_EQ(ContractChoiceText({3, NT, East, 1}), "3NEX");
    EXPECT_EQ(ContractChoiceText({6, heart, South, 2}), "6HSXX");
    // A level of 0 is written as given; writing does no range check.
    EXPECT_EQ(ContractChoiceText({0, club, East, 0}), "0CE");
}

TEST(OptionsUnit, HandSections) {
    TempDir dir;
    const std::string p = std::string(DefaultPattern);
    std::string p2 = p;
    // Offset 4 holds the HCP field "0-37", so p2 is the default pattern with HCP 12-14.
    p2.replace(4, 4, "12-14");
    {
        // Keys 1, 2 and 4: the list stops at the gap.
        const Options o = loadText(dir, "[North]\n1=" + p + "\n2=" + p2 + "\n4=" + p + "\nCnvt=Mine\n");
        EXPECT_EQ(o.Hands[North].PatternStrings, (std::vector<std::string>{p, p2}));
        EXPECT_EQ(o.Hands[North].DefinitionName, "Mine");
    }
    {
        // 47 fields: "0-40" becomes the seventh field of each string.
        const Options o = loadText(dir, "[East]\n1=" + oldPattern("12-14") + "\n2=" + oldPattern("15+") +
                                            "\nCnvt=Old\n");
        ASSERT_EQ(o.Hands[East].PatternStrings.size(), 2u);
        EXPECT_EQ(o.Hands[East].PatternStrings[0], p2);
        std::string p3 = p;
        p3.replace(4, 4, "15+");
        EXPECT_EQ(o.Hands[East].PatternStrings[1], p3);
    }
    {
        // 49 fields: the hand stays as it was (here the default), and the
        // string is named.
        OptionsReport report;
        // The first string has 49 fields, one more than the 48 accepted. So the whole hand, its
        // valid second string and its name included, stays as it was.
        const Options o = loadText(dir, "[South]\n1=" + p + ",0\n2=" + p + "\nCnvt=Odd\n", report);
        EXPECT_EQ(o.Hands[South].PatternStrings, std::vector<std::string>{p});
        EXPECT_EQ(o.Hands[South].DefinitionName, "Default");
        EXPECT_EQ(reportLines(report, false),
                  std::vector<std::string>{"[South] 1 = " + p + ",0: accepted is a pattern of 48 fields separated by "
                                                                "commas"});
    }
    {
        // Cnvt=xx (and a missing Cnvt) means no valid definition.
        const Options o = loadText(dir, "[West]\n1=" + p2 + "\nCnvt=xx\n[North]\n1=" + p2 + "\n");
        EXPECT_EQ(o.Hands[West].PatternStrings, std::vector<std::string>{p});
        EXPECT_EQ(o.Hands[West].DefinitionName, "Default");
        // North has no Cnvt line at all and falls back in the same way.
        EXPECT_EQ(o.Hands[North].PatternStrings, std::vector<std::string>{p});
    }
    {
        const Options o =
            loadText(dir, "[South]\n1=" + p + "\nCnvt=Fixed\nUsePatterns=0\nS=AKQ\nH=JT9\nD=8765\nC=432\n");
        EXPECT_FALSE(o.Hands[South].UsesPatterns);
        EXPECT_EQ(o.Hands[South].UseCardsText, (std::array<std::string, 4>{"432", "8765", "JT9", "AKQ"}));
    }
}

TEST(OptionsUnit, ConvertPatternListDecidesOnTheFirstString) {
    std::vector<std::string> list{oldPattern("0-37")};
    // The first string has 47 fields, so the list is converted.
    ConvertPatternList(list);
    EXPECT_EQ(list[0], DefaultPattern);
    std::vector<std::string> current{std::string(DefaultPattern), oldPattern("0-37")};
    // The first string already has 48 fields, so the list is left alone, its later 47-field string
    // included.
    ConvertPatternList(current);
    EXPECT_EQ(current[1], oldPattern("0-37"));
}

TEST(OptionsUnit, Adjustments) {
    AdjustmentValues values{};
    std::string text;
    // Adjustments are 40 numbers; a field that does not parse, as "x" at index 7, gives 0.
    std::vector<std::string> fields(40, "2");
    fields[5] = "-3";
    fields[7] = "x";
    LoadAdjustments(fields, values, text);
    EXPECT_EQ(values[0], 2);
    EXPECT_EQ(values[5], -3);
    EXPECT_EQ(values[7], 0);
    // Weights beyond any sense are held at the limit, so totals cannot overflow.
    fields[0] = "2147483647";
    fields[1] = "-99999999999";
    LoadAdjustments(fields, values, text);
    EXPECT_EQ(values[0], kAdjustmentLimit);
    EXPECT_EQ(values[1], -kAdjustmentLimit);
    // With 39 fields the list is not used at all: all values and the text go back to the defaults.
    fields.pop_back();
    LoadAdjustments(fields, values, text);
    EXPECT_EQ(values, kDefaultAdjustments);
    EXPECT_EQ(text, kDefaultAdjustmentsText);
    // The default text is exactly what the default values write.
    EXPECT_EQ(AdjustmentsToText(kDefaultAdjustments), kDefaultAdjustmentsText);
}

TEST(OptionsUnit, LastFolderMustExist) {
    TempDir dir;
    const std::string existing = dir.path().string();
    EXPECT_EQ(loadText(dir, "[Options]\nLastFolder=" + existing + "\n").LastFolder, existing);
    // A folder that does not exist falls back to the desktop argument.
    EXPECT_EQ(loadText(dir, "[Options]\nLastFolder=" + existing + "/gone\n").LastFolder, "/desk");
}

// Differs from the defaults in many places, so a round trip that lost or altered one of these
// values would show.
Options sampleOptions() {
    Options o;
    o.PgmType = 1;
    o.Language = 7;
    o.LastFolder = "/tmp";
    o.Project = "Weak twos";
    o.Vul = 2;
    o.Dealer = 3;
    o.BruteForce = true;
    o.Caution = true;
    o.XIFDown2 = false;
    o.GameTry = 2;
    o.TrySuit = 1;
    o.NumDeals = 500;
    o.PreviewSort = 1;
    o.PreviewCol = 6;
    o.PreviewHand = 2;
    o.TableData = 3;
    o.PreviewUp = false;
    o.MainScreen = {1, 2, 803, 780};
    o.Adjustments[3] = 7;
    o.AdjustmentsText = AdjustmentsToText(o.Adjustments);
    o.Contracts = {ContractChoice{3, NT, East, 0}, ContractChoice{3, heart, North, 0},
                   ContractChoice{4, heart, South, 1}};
    std::string p(DefaultPattern);
    p.replace(4, 4, "12-14");
    o.Hands[North].PatternStrings = {p, std::string(DefaultPattern)};
    o.Hands[North].DefinitionName = "Strong NT";
    o.Hands[South].UsesPatterns = false;
    // Heart letters are plain bytes in the file.
    o.Hands[South].UseCardsText = {"432", "8765", "JT9", "AKQ"};
    o.Hands[West].PatternStrings = {p};
    // A name made only of punctuation, brackets and a backslash among them, must come back
    // unchanged.
    o.Hands[West].DefinitionName = "[\\]^_`";
    // In key order: Info, ShowHCP, 4Colors, DD and Hands, as the saved section lists them.
    o.Print = {false, true, false, true, 2};
    return o;
}

TEST(OptionsUnit, RoundTripIsByteForByte) {
    TempDir dir;
    RecordingMessages messages;
    const Options original = sampleOptions();
    ASSERT_TRUE(SaveOptions(dir / "a.ini", original, messages));

    Options loaded;
    ASSERT_TRUE(LoadOptions(dir / "a.ini", loaded, "/desk", messages));
    // Loading what was saved gives equal options.
    EXPECT_EQ(loaded, original);

    ASSERT_TRUE(SaveOptions(dir / "b.ini", loaded, messages));
    // Saving the loaded options to a new file gives the same bytes as the first save.
    EXPECT_EQ(readFile(dir / "a.ini"), readFile(dir / "b.ini"));
    // Saved over itself the file keeps its values; erased sections are
    // written anew at its end, so from then on the bytes stay the same.
    ASSERT_TRUE(SaveOptions(dir / "a.ini", loaded, messages));
    const std::string once = readFile(dir / "a.ini");
    Options again;
    ASSERT_TRUE(LoadOptions(dir / "a.ini", again, "/desk", messages));
    EXPECT_EQ(again, original);
    ASSERT_TRUE(SaveOptions(dir / "a.ini", again, messages));
    // The third save over the same file changes no byte.
    EXPECT_EQ(readFile(dir / "a.ini"), once);
    EXPECT_TRUE(messages.shown.empty());
}

// A project file of one value that cannot be used changes no setting; the
// message names the value, what its key accepts, and the sections the file
// lacks.
TEST(OptionsUnit, AProjectValueThatCannotBeUsedKeepsItsSettingAndIsNamed) {
    struct Case {
        std::string text;
        std::string named;
    };
    // Each hand case puts Cnvt before the string, so only the pattern field that follows can be at
    // fault. The message names the string's number and the field's label in parentheses.
    const std::string north = "[North]\nCnvt=Opener\n1=";
    const std::vector<Case> cases{
        {"[Options]\nVul=9\n", "[Options] Vul = 9: accepted is a whole number from 0 to 3"},
        {"[Options]\nPgmType=7\n", "[Options] PgmType = 7: accepted is a whole number from 0 to 1"},
        {"[Options]\nDeals=abc\n", "[Options] Deals = abc: accepted is a whole number"},
        {"[Options]\nDeals=-5\n", "[Options] Deals = -5: accepted is a whole number of at least 1"},
        {"[Options]\nLanguage=1\n", "[Options] Language = 1: accepted is " + kLanguages},
        {"[Options]\nMainScreen=1,2,3\n",
         "[Options] MainScreen = 1,2,3: accepted is four whole numbers separated by commas (left, top, right, bottom)"},
        {"[Options]\nAdjustments=1,2,3\n",
         "[Options] Adjustments = 1,2,3: accepted is 40 whole numbers from -9999 to 9999, separated by commas"},
        {"[Contracts]\nABox=9ZQ\n",
         "[Contracts] ABox = 9ZQ: accepted is a contract such as 4SN: a level from 1 to 7, a strain C, D, H, S or N, "
         "a declarer N, E, S or W, then X or XX when doubled or redoubled"},
        {"[PrintOptions]\nHands=5\n", "[PrintOptions] Hands = 5: accepted is a whole number from 0 to 4"},
        {north + Pattern({{pf::HCP, "99-200"}}) + "\n",
         "[North] 1 (HCP) = 99-200: accepted is a range within 0 to 37, written a-b, a+ or a"},
        {north + Pattern({{pf::HCP, "17-15"}}) + "\n",
         "[North] 1 (HCP) = 17-15: accepted is a range within 0 to 37, written a-b, a+ or a"},
        {north + Pattern({{pf::HCP, "abc"}}) + "\n",
         "[North] 1 (HCP) = abc: accepted is a range within 0 to 37, written a-b, a+ or a"},
        {north + Pattern({{pf::LTC, "13"}}) + "\n",
         "[North] 1 (LTC) = 13: accepted is a range within 0 to 12, written a-b, a+ or a"},
        {north + Pattern({{pf::Lengths + 3, "5-14"}}) + "\n",
         "[North] 1 (Length Spades) = 5-14: accepted is a range within 0 to 13, written a-b, a+ or a"},
        {north + Pattern({{pf::Always + 2, "AKZ"}}) + "\n",
         "[North] 1 (Always Deal Hearts) = AKZ: accepted is rank letters 2 to 9, T, J, Q, K and A, each once"},
        {north + Pattern({{pf::TopHonours, "32"}}) + "\n",
         "[North] 1 (Top Honors Clubs) = 32: accepted is - or two digits cn: at least c of the n highest cards, c "
         "from 1 to n, n at most 5"},
        {north + Pattern({{pf::Contract, "8SN"}}) + "\n",
         "[North] 1 (Tech mode bid) = 8SN: accepted is - or a contract such as 4SN"},
        {north + Pattern({{pf::Relative, "6"}}) + "\n",
         "[North] 1 (Relative Lengths Spades-Hearts) = 6: accepted is a whole number from 0 to 5"},
        {north + Pattern({{pf::Combined + 5, "21-25"}}) + "\n",
         "[North] 1 (Combined HCP Diamonds-Clubs) = 21-25: accepted is -, or a or a-b with a at most 20 and b not "
         "below a"},
        {"[North]\n1=" + std::string(DefaultPattern) + "\n", "[North] Cnvt is missing"},
        {"[South]\nCnvt=Fixed\nUsePatterns=0\nS=AKQQ\n",
         "[South] S = AKQQ: accepted is rank letters 2 to 9, T, J, Q, K and A, each once"},
    };
    // Each file is read as a project over the sample options, which stand for the current settings
    // and must come out unchanged.
    const Options current = sampleOptions();
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OptionsReport report;
        const Options o = loadText(dir, c.text, report, current, OptionsFileKind::Project);
        EXPECT_EQ(o, current);
        const std::vector<std::string> lines = reportLines(report, true);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.named), 1) << ::testing::PrintToString(lines);
        // Every other line names a section that is not in the file.
        for (const std::string& line : lines) {
            if (line != c.named) {
                EXPECT_TRUE(line.ends_with("] is not in the file")) << line;
            }
        }
        // Seven lines: the named value plus the six sections, of the seven a saved file holds,
        // that a one-section file lacks.
        EXPECT_EQ(lines.size(), 7u);
    }
}

// The same values of a pattern that the editor writes are read.
TEST(OptionsUnit, PatternFieldsAsTheEditorWritesThem) {
    // Each value goes into an otherwise default pattern at the field given and must load back as
    // the same string.
    const std::vector<std::pair<int, std::string>> fields{
        {pf::HCP, "12+"},        {pf::HCP, "15"},         {pf::LTC, "6.5-8"},     {pf::Zar, "26+"},
        {pf::KnR, "10.5-12.25"}, {pf::Lengths, "5+"},     {pf::TopHonours, "23"}, {pf::Always, "AKQ"},
        {pf::Never, "jt"},       {pf::Contract, "4!SN"},  {pf::Contract, "3!NXN"}, {pf::Relative + 5, "5"},
        {pf::Combined, "8-12"},  {pf::Combined + 1, "7"}, {pf::Allowances, "30"},  {pf::Rule, "2"},
        {pf::DistTrump, "3"},
    };
    TempDir dir;
    for (const auto& [field, value] : fields) {
        SCOPED_TRACE(value);
        const std::string pattern = Pattern({{field, value.c_str()}});
        // Cnvt is given because a hand without it keeps its default definition.
        const Options o = loadText(dir, "[North]\n1=" + pattern + "\nCnvt=Mine\n");
        EXPECT_EQ(o.Hands[North].PatternStrings, std::vector<std::string>{pattern});
    }
}

// A project file cut off inside [North] gives what it holds before the cut;
// the hand it was cut in and every later section stay as they were.
TEST(OptionsUnit, AProjectCutOffInsideAHandKeepsThatHandAndEveryLaterSection) {
    TempDir dir;
    RecordingMessages messages;
    const Options saved = sampleOptions();
    ASSERT_TRUE(SaveOptions(dir / "full.ini", saved, messages));
    const std::string full = readFile(dir / "full.ini");
    // Contracts and Options come before North in a saved file, so both are complete in each cut
    // text.
    const std::size_t north = full.find("[North]\n1=");
    ASSERT_NE(north, std::string::npos);
    Options current;
    current.Hands[North].PatternStrings = {Pattern({{pf::HCP, "20-22"}})};
    current.Hands[North].DefinitionName = "Big";
    current.Hands[West].DefinitionName = "Kept";
    current.Print.Hands = 1;
    // Cut inside the first pattern, and on the line end after it.
    for (const std::size_t cut : {north + 20, full.find('\n', north + 10) + 1}) {
        SCOPED_TRACE(cut);
        OptionsReport report;
        const Options o = loadText(dir, full.substr(0, cut), report, current, OptionsFileKind::Project);
        EXPECT_EQ(o.Contracts, saved.Contracts);
        EXPECT_EQ(o.Vul, saved.Vul);
        EXPECT_EQ(o.NumDeals, saved.NumDeals);
        EXPECT_EQ(o.Adjustments, saved.Adjustments);
        // North was cut, and East, South and West come after it, so every hand keeps the current
        // definition.
        EXPECT_EQ(o.Hands, current.Hands);
        EXPECT_EQ(o.Print, current.Print);
        const std::vector<std::string> lines = reportLines(report, true);
        for (const char* missing : {"[East] is not in the file", "[South] is not in the file",
                                    "[West] is not in the file", "[PrintOptions] is not in the file"})
            EXPECT_EQ(std::count(lines.begin(), lines.end(), missing), 1) << missing;
        EXPECT_EQ(lines.back(), "[North] Cnvt is missing");
        // The cut inside the string gives one line more than the cut at the line end.
        EXPECT_EQ(lines.size(), cut == north + 20 ? 6u : 5u) << ::testing::PrintToString(lines);
    }
}

// A file named .ini that holds no project (empty, binary, another program's
// settings) changes nothing at all.
TEST(OptionsUnit, AFileThatHoldsNoProjectChangesNothing) {
    TempDir dir;
    const Options current = sampleOptions();
    // The second text is built with an explicit length of 16 because it holds NUL bytes, which
    // would otherwise end the literal early.
    for (const std::string& text : {std::string(), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                                    std::string("[Window]\nWidth=800\n")}) {
        writeFile(dir / "p.ini", text);
        Options o = current;
        RecordingMessages messages;
        OptionsReport report;
        // Loading returns false and sets holdsNoOptions; the options are untouched, no message is
        // shown, and the report text is left for the caller.
        EXPECT_FALSE(LoadOptions(dir / "p.ini", o, "/desk", messages, &report, OptionsFileKind::Project));
        EXPECT_TRUE(report.holdsNoOptions);
        EXPECT_EQ(o, current);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(OptionsReportText(report, "p.ini", true, {}, {}),
                  "The file p.ini holds no project of Vellomar; nothing was changed.");
    }
}

TEST(OptionsUnit, SectionsAndKeysInTheirOrder) {
    TempDir dir;
    RecordingMessages messages;
    ASSERT_TRUE(SaveOptions(dir / "a.ini", Options{}, messages));
    const tMyINIFile ini(dir / "a.ini");
    // Saving default options fixes the order in which sections and keys are written.
    EXPECT_EQ(ini.ReadSections(),
              (std::vector<std::string>{"Contracts", "Options", "North", "East", "South", "West", "PrintOptions"}));
    EXPECT_EQ(ini.ReadSection("Options"),
              (std::vector<std::string>{"PgmType", "Language", "LastFolder", "Project", "Vul", "Dealer", "Caution",
                                        "BruteForce", "XIFDown2", "GameTry", "TrySuit", "Deals", "PreviewSort",
                                        "PreviewHand", "PreviewCol", "TableData", "PreviewUp", "MainScreen",
                                        "LibScreen", "AdjScreen", "PreviewDeals", "PatternScreen", "Adjustments"}));
    EXPECT_EQ(ini.ReadSection("North"),
              (std::vector<std::string>{"1", "Cnvt", "UsePatterns", "S", "H", "D", "C"}));
    EXPECT_EQ(ini.ReadSection("PrintOptions"),
              (std::vector<std::string>{"Info", "ShowHCP", "4Colors", "DD", "Hands"}));
    // The B box's default is 3 clubs by North.
    EXPECT_EQ(ini.ReadString("Contracts", "BBox", ""), "3CN");
}

TEST(OptionsUnit, SavingReplacesWholeHandSections) {
    TempDir dir;
    RecordingMessages messages;
    Options o = sampleOptions();
    ASSERT_TRUE(SaveOptions(dir / "a.ini", o, messages));
    // Dropping the second North string and saving over the file must leave no stale key 2 behind.
    o.Hands[North].PatternStrings.resize(1);
    ASSERT_TRUE(SaveOptions(dir / "a.ini", o, messages));
    Options loaded;
    ASSERT_TRUE(LoadOptions(dir / "a.ini", loaded, "/desk", messages));
    EXPECT_EQ(loaded.Hands[North].PatternStrings.size(), 1u);
}

TEST(OptionsUnit, AFailedSaveLeavesTheOldFile) {
    TempDir dir;
    RecordingMessages messages;
    ASSERT_TRUE(SaveOptions(dir / "a.ini", Options{}, messages));
    const std::string before = readFile(dir / "a.ini");
    // A folder where the file should be cannot be replaced by a file.
    std::filesystem::create_directory(dir / "b.ini");
    EXPECT_FALSE(SaveOptions(dir / "b.ini", sampleOptions(), messages));
    // Only the failed save shows a message, so exactly one is recorded.
    EXPECT_EQ(messages.shown.size(), 1u);
    // A parent folder that does not exist makes the save fail too, and neither failure touches
    // a.ini.
    EXPECT_FALSE(SaveOptions(dir / "missing" / "c.ini", sampleOptions(), messages));
    EXPECT_EQ(readFile(dir / "a.ini"), before);
}

TEST(OptionsUnit, IsVulnerable) {
    struct Case {
        int seat;
        std::array<bool, 4> byVul;  // none, N-S, E-W, both
    };
    // A seat without a bidder counts as East-West here.
    const Case cases[] = {{North, {false, true, false, true}},
                          {South, {false, true, false, true}},
                          {East, {false, false, true, true}},
                          {West, {false, false, true, true}},
                          {nobidder, {false, false, true, true}}};
    for (const Case& c : cases)
        for (int vul = 0; vul < 4; ++vul) EXPECT_EQ(IsVulnerable(c.seat, vul), c.byVul[vul]) << c.seat << vul;
}

TEST(OptionsUnit, ResetCellColoursKeepsToTheTable) {
    CellColourTable table{};
    // A 3 by 2 grid touches only cells whose first index is below 3 and whose second is below 2.
    ResetCellColours(table, 3, 2, 0xE1FFFF);
    EXPECT_EQ(table[2][1], 0xE1FFFFu);
    EXPECT_EQ(table[3][1], 0u);
    EXPECT_EQ(table[2][2], 0u);
    // A grid larger than the table resets all of it and nothing beyond.
    ResetCellColours(table, 60, 50, 0x123456);
    EXPECT_EQ(table[40][40], 0x123456u);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// A file as the program has always written it: CR LF line ends, old 47-field
// strings, heart deck letters in the Always fields, all sections present.
TEST(OptionsUnit, AFileFromAnOlderVersionReads) {
    TempDir dir;
    // The 47-field string with HCP 12-14 is the base of both North strings.
    std::string old = oldPattern("12-14");
    // Field 23 of the new layout (hearts Always) is field 22 of the old one.
    std::vector<std::string> f = SplitToList(',', old);
    ASSERT_EQ(f.size(), 47u);
    f[22] = "AK";
    std::string oldWithCards;
    // Joins the fields back with commas, none before the first.
    for (std::size_t i = 0; i < f.size(); ++i) oldWithCards += (i ? "," : "") + f[i];
    // Most values differ from the defaults, so each one that is read shows. LastFolder holds a
    // Windows path.
    const std::string text =
        "[Contracts]\r\nLead=3NE\r\nABox=3HN\r\nBBox=4HNXX\r\n"
        "[Options]\r\nPgmType=1\r\nLanguage=7\r\nLastFolder=C:\\Users\\x\\Desktop\r\nProject=Test\r\nVul=3\r\n"
        "Dealer=2\r\nCaution=0\r\nBruteForce=1\r\nXIFDown2=0\r\nGameTry=3\r\nTrySuit=2\r\nDeals=1000\r\n"
        "PreviewSort=1\r\nPreviewHand=0\r\nPreviewCol=5\r\nTableData=2\r\nPreviewUp=0\r\n"
        "MainScreen=1,2,3,4\r\nLibScreen=5,6,7,8\r\nAdjScreen=9,10,11,12\r\nPreviewDeals=13,14,15,16\r\n"
        "PatternScreen=17,18,19,20\r\nAdjustments=3,2,1,5,3,1,-1,-1,-1,-1,0,0,-1,-1,-1,-1,0,0,-1,-1,4,2,0,0,0,0,0,0,"
        "0,0,0,0,0,1,1,0,1,1,1,-2\r\n"
        "[North]\r\n1=" + oldWithCards + "\r\n2=" + old + "\r\nCnvt=Weak NT\r\nUsePatterns=1\r\nS=\r\nH=\r\nD=\r\nC=\r\n"
        "[PrintOptions]\r\nInfo=0\r\nShowHCP=1\r\n4Colors=0\r\nDD=1\r\nHands=2\r\n";
    // loadText expects an empty report, so the CR LF ends and the old layout must load without a
    // single problem.
    const Options o = loadText(dir, text);
    EXPECT_EQ(o.PgmType, 1);
    EXPECT_EQ(o.Language, 7);
    EXPECT_EQ(o.LastFolder, "/desk");  // a Windows folder does not exist here
    EXPECT_EQ(o.Project, "Test");
    EXPECT_EQ(o.Vul, 3);
    EXPECT_EQ(o.Dealer, 2);
    EXPECT_TRUE(o.BruteForce);
    EXPECT_FALSE(o.XIFDown2);
    EXPECT_EQ(o.GameTry, 3);
    EXPECT_EQ(o.TrySuit, 2);
    EXPECT_EQ(o.NumDeals, 1000);
    EXPECT_EQ(o.PreviewSort, 1);
    EXPECT_EQ(o.PreviewHand, 0);
    EXPECT_EQ(o.PreviewCol, 5);
    EXPECT_EQ(o.TableData, 2);
    EXPECT_FALSE(o.PreviewUp);
    EXPECT_EQ(o.PatternScreen, (Rect{17, 18, 19, 20}));
    // The 40th and last adjustment, -2, shows the whole list was read.
    EXPECT_EQ(o.Adjustments[39], -2);
    EXPECT_EQ(o.Contracts[LeadContractBox], (ContractChoice{3, NT, East, 0}));
    // XX reads as a redouble, stored as 2.
    EXPECT_EQ(o.Contracts[BContractBox], (ContractChoice{4, heart, North, 2}));
    ASSERT_EQ(o.Hands[North].PatternStrings.size(), 2u);
    // "0-40" is the new seventh field; the cards moved to field 23.
    const std::vector<std::string> g = SplitToList(',', o.Hands[North].PatternStrings[0]);
    ASSERT_EQ(g.size(), 48u);
    EXPECT_EQ(g[2], "12-14");
    EXPECT_EQ(g[6], "0-40");
    EXPECT_EQ(g[23], "AK");
    EXPECT_EQ(o.Hands[North].DefinitionName, "Weak NT");
    EXPECT_EQ(o.Print, (PrintOptions{false, true, false, true, 2}));
}

// More strings than a hand keeps are read as they stand (the hand summaries
// drop those beyond the 50th with a message); nothing is lost on reading.
TEST(OptionsUnit, SixtyPatternsReadAsTheyStand) {
    TempDir dir;
    std::string text = "[East]\n";
    // i % 38 keeps each HCP value within 0 to 37 (key 38 gets 0), so every string is valid.
    for (int i = 1; i <= 60; ++i) text += std::to_string(i) + "=" + oldPattern(std::to_string(i % 38)) + "\n";
    text += "Cnvt=Many\n";
    const Options o = loadText(dir, text);
    ASSERT_EQ(o.Hands[East].PatternStrings.size(), 60u);
    // Each 47-field string becomes 48 fields.
    for (const std::string& s : o.Hands[East].PatternStrings) EXPECT_EQ(SplitToList(',', s).size(), 48u);
}

}  // namespace
}  // namespace vm
