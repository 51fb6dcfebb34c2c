/*
 * Tests for AppState. They cover making the data folder under XDG_DATA_HOME or a given path and
 * naming the work database in it. A second copy started in another process while the first holds
 * the folder gets a numbered database and a message. They also cover saving and loading the
 * options file (also through a symlink), filling option controls from a file in a fixed order,
 * refusing settings files that are not regular files, remaking the work database, and which run
 * commands are enabled. Runs that need a second program copy, or that could block, go through
 * test::RunInChild or test::AskChild. RecordingMessages captures what the user would be shown, so
 * each test can check for no message or an exact one.
 */
#include "app/logic/AppState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/FileUtils.h"
#include "engine/MyIniFile.h"
#include "storage/SqliteDb.h"
#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

using test::RecordingMessages;
using test::TempDir;

TEST(AppState, DataFolderIsCreatedUnderTheUsersDataHome) {
    TempDir dir;
    const std::string home = (dir / "share").string();
    // setenv changes the environment for the whole test process, so the old value is kept and put
    // back before the first ASSERT, which would otherwise return early and leave it changed.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    RecordingMessages messages;
    AppState state(messages);
    // With no argument the folder is found from XDG_DATA_HOME, as the expectations below show.
    const bool ok = state.SetDataFolder();
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(ok);
    EXPECT_EQ(state.AppFolder, home + "/Vellomar");
    EXPECT_TRUE(std::filesystem::is_directory(state.AppFolder));
    EXPECT_EQ(state.WorkDatabaseFile, home + "/Vellomar/Vellomar-tempfile.sql");
    EXPECT_EQ(state.OptionsFile(), std::filesystem::path(home + "/Vellomar/Vellomar Options.INI"));
    // A first copy on a fresh folder is shown nothing.
    EXPECT_TRUE(messages.shown.empty());
}

// Another copy of the program started on the data folder, in a process of
// its own: the work database it takes, and what it told its user.
struct OtherCopy {
    // workDatabase is the first line the child wrote; messages is the rest, one shown message per
    // line.
    std::string workDatabase, messages;
};

// Returns an empty OtherCopy when the pipe or the child fails, so the caller's expectations fail
// on empty strings.
OtherCopy StartAnotherCopy(const std::string& dataHome) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    // The child writes its work database path and then each shown message, each ending in a
    // newline.
    const bool ran = test::RunInChild([&] {
        ::close(ends[0]);
        RecordingMessages messages;
        AppState state(messages);
        state.SetDataFolder(dataHome);
        std::string text = state.WorkDatabaseFile + "\n";
        for (const std::string& m : messages.shown) text += m + "\n";
        (void)!::write(ends[1], text.data(), text.size());
        ::close(ends[1]);
    });
    ::close(ends[1]);
    std::string text;
    char buffer[4096];
    // read only reports end of file once every write end is closed, which is why the parent closes
    // its own write end before this loop.
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    // The output is read in full even when the child failed, and only then thrown away.
    if (!ran) return {};
    const auto line = text.find('\n');
    // For "x/Vellomar-tempfile-2.sql\nAnother copy...\n" this gives the path and "Another
    // copy...\n". Without any newline, all the text is taken as the path and messages is empty.
    return {text.substr(0, line), line == std::string::npos ? std::string() : text.substr(line + 1)};
}

// Two copies on one data folder never share a work database (a run
// deletes and recreates it); the second is told why it has its own. A
// copy that was killed keeps no other copy out.
TEST(AppState, ASecondCopyOnTheDataFolderGetsAWorkDatabaseOfItsOwn) {
    TempDir dir;
    const std::string folder = dir.path().string() + "/Vellomar";
    {
        // The first copy lives only inside this block; its destruction at the block's end frees
        // the first work database for the copy after it.
        RecordingMessages messages;
        AppState first(messages);
        ASSERT_TRUE(first.SetDataFolder(dir.path().string()));
        EXPECT_EQ(first.WorkDatabaseFile, folder + "/Vellomar-tempfile.sql");
        EXPECT_TRUE(messages.shown.empty());

        // Started while the first copy is still alive on the same folder.
        const OtherCopy second = StartAnotherCopy(dir.path().string());
        // The second copy's database name takes a "-2" suffix.
        EXPECT_EQ(second.workDatabase, folder + "/Vellomar-tempfile-2.sql");
        EXPECT_NE(second.messages.find("Another copy of Vellomar is using the data folder"), std::string::npos)
            << second.messages;
    }
    // The first copy has ended: the next one takes the first work database.
    OtherCopy next = StartAnotherCopy(dir.path().string());
    EXPECT_EQ(next.workDatabase, folder + "/Vellomar-tempfile.sql");
    EXPECT_TRUE(next.messages.empty()) << next.messages;

    // A copy killed while it runs leaves its lock file, which holds nothing.
    ASSERT_TRUE(test::RunInChild(
        [&] {
            RecordingMessages messages;
            AppState killed(messages);
            killed.SetDataFolder(dir.path().string());
            // SIGKILL ends the child before any destructor runs, so whatever it holds on the
            // folder is never released.
            std::raise(SIGKILL);
        },
        true));
    next = StartAnotherCopy(dir.path().string());
    // The killed copy's leftover lock does not make the next copy move to a numbered database or
    // show a message.
    EXPECT_EQ(next.workDatabase, folder + "/Vellomar-tempfile.sql");
    EXPECT_TRUE(next.messages.empty()) << next.messages;
}

TEST(AppState, ADataFolderThatCannotBeMadeIsReported) {
    TempDir dir;
    // A regular file named Vellomar stands where the folder must be made.
    std::ofstream(dir / "Vellomar") << "a file in the folder's place";
    RecordingMessages messages;
    AppState state(messages);
    EXPECT_FALSE(state.SetDataFolder(dir.path().string()));
    // The failure is reported with exactly one message.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(AppState, HandsTravelThroughTheOptionsFile) {
    TempDir dir;
    RecordingMessages messages;
    AppState state(messages);
    ASSERT_TRUE(state.SetDataFolder(dir.path().string()));
    // A fresh state holds the default definitions.
    EXPECT_TRUE(state.Conditions[North].UsesPatterns);
    // The default definition for a seat is a one-entry pattern list holding DefaultPattern.
    EXPECT_EQ(state.Conditions[North].PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});

    state.Conditions[South].UsesPatterns = false;
    state.Conditions[South].UseCardsText = {"432", "8765", "JT9", "AKQ"};
    state.Hands[South].DefinitionName = "Lead hand";
    state.Run.NumDeals = 300;
    // The save covers the seat conditions, the hand's definition name and the run settings; all
    // three are read back below.
    ASSERT_TRUE(state.SaveOptionsFile(state.OptionsFile()));

    AppState other(messages);
    other.AppFolder = state.AppFolder;
    // A second state reads the same file and must see every changed value.
    ASSERT_TRUE(other.LoadOptionsFile(state.OptionsFile()));
    EXPECT_FALSE(other.Conditions[South].UsesPatterns);
    EXPECT_EQ(other.Conditions[South].UseCardsText, state.Conditions[South].UseCardsText);
    EXPECT_EQ(other.Hands[South].DefinitionName, "Lead hand");
    EXPECT_EQ(other.Run.NumDeals, 300);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(AppState, AnOptionsFileThatIsALinkStaysALink) {
    // Options kept with the user's other settings, linked into the data folder.
    TempDir dir;
    RecordingMessages messages;
    AppState state(messages);
    ASSERT_TRUE(state.SetDataFolder(dir.path().string()));
    std::filesystem::create_directory(dir / "dotfiles");
    // The target starts with Deals=5, so reading 300 back below proves the save wrote through the
    // link into the target.
    std::ofstream(dir / "dotfiles" / "vellomar.ini") << "[Options]\nDeals=5\n";
    std::filesystem::create_symlink(dir / "dotfiles" / "vellomar.ini", state.OptionsFile());

    state.Run.NumDeals = 300;
    ASSERT_TRUE(state.SaveOptionsFile(state.OptionsFile()));
    // The save leaves the link in place instead of putting a regular file there.
    EXPECT_TRUE(std::filesystem::is_symlink(state.OptionsFile()));
    AppState other(messages);
    ASSERT_TRUE(other.LoadOptionsFile(dir / "dotfiles" / "vellomar.ini"));
    EXPECT_EQ(other.Run.NumDeals, 300);
    EXPECT_TRUE(messages.shown.empty());
}

// Records every call made to show an option as text, in call order, so a test can compare the
// whole sequence.
class RecordingControls : public OptionsControls {
public:
    std::vector<std::string> calls;
    void showVul(int index) override { calls.push_back("vul " + std::to_string(index)); }
    void showDealer(int seat) override { calls.push_back("dealer " + std::to_string(seat)); }
    void showDealNumber(const std::string& text) override { calls.push_back("deals " + text); }
    void showGameTrySuit(int suit) override { calls.push_back("suit " + std::to_string(suit)); }
    void showGameTry(int index) override { calls.push_back("try " + std::to_string(index)); }
    void showContract(ContractBoxIndex box, const ContractChoice& c) override {
        // echo runs before the call is recorded, as a change handler would run while the box is
        // being filled.
        if (echo) echo(box);
        calls.push_back("box " + std::to_string(box) + " " + ContractChoiceText(c));
    }
    void showTableData(int index) override { calls.push_back("data " + std::to_string(index)); }
    // What a control's change handler writes back while it is being filled.
    std::function<void(ContractBoxIndex)> echo;
};

TEST(AppState, ReadOptionsShowsTheValues) {
    TempDir dir;
    std::ofstream(dir / "p.ini") << "[Options]\nVul=3\nDealer=2\nDeals=40\nGameTry=1\nTrySuit=2\nTableData=3\n"
                                    "[Contracts]\nLead=3NEX\nABox=3HSX\nBBox=4HW\n";
    RecordingMessages messages;
    AppState state(messages);
    RecordingControls controls;
    // A box that is filled step by step reports its half-set contract back.
    controls.echo = [&state](ContractBoxIndex box) {
        // Overwrites the state's contract for this box with a club contract by North, undoubled.
        ContractChoice& option = state.Opts.Contracts[static_cast<std::size_t>(box)];
        option.strain = club;
        option.declarer = North;
        option.doubled = 0;
    };
    ASSERT_TRUE(state.ReadOptions(dir / "p.ini", controls));
    // The boxes come first, then vulnerability, dealer and deal count; the trump suit is shown
    // before the game try, though the file lists GameTry first. The box texts still match the
    // file, so what was shown is not the contract the echo rewrote.
    EXPECT_EQ(controls.calls, (std::vector<std::string>{"box 0 3NEX", "box 1 3HSX", "box 2 4HW", "vul 3", "dealer 2",
                                                         "deals 40", "suit 2", "try 1", "data 3"}));
    // Vul=3 also becomes the state's current vulnerability.
    EXPECT_EQ(state.CurrentVul, 3);
}

// Settings files that are no regular files (a pipe under the options
// file's name, a folder under the library's): the start reads neither, says
// why and goes on with its defaults, and no save replaces them. In a
// process of its own that is ended after a while, so that a start waiting
// on the pipe fails the test instead of holding it.
TEST(AppState, SettingsFilesThatAreNoRegularFilesAreNeitherWaitedOnNorReplaced) {
    TempDir dir;
    const std::filesystem::path folder = dir / "Vellomar";
    std::filesystem::create_directories(folder);
    const std::filesystem::path options = folder / "Vellomar Options.INI";
    // Opening a FIFO for reading blocks until a writer appears, so a start that opened it would
    // hang; the checks therefore run in a child.
    ASSERT_EQ(::mkfifo(options.c_str(), 0644), 0);
    const std::filesystem::path library = folder / "Library.INI";
    std::filesystem::create_directory(library);
    // Both refusals end their messages with this text.
    const std::string notRegular = "\": it is not a regular file.";
    // The child returns a description of every check that failed; the empty string means all
    // passed.
    EXPECT_EQ(test::AskChild([&] {
                  RecordingMessages messages;
                  AppState state(messages);
                  if (!state.SetDataFolder(dir.path().string())) return std::string("no data folder");
                  RecordingControls controls;
                  state.ReadStartOptions(controls);
                  std::string wrong;
                  // The start shows exactly one message, and it names only the options file.
                  if (messages.shown != std::vector<std::string>{"Cannot open file \"" + options.string() + notRegular})
                      wrong += "start: " + ::testing::PrintToString(messages.shown) + "\n";
                  // Ten deals is the default the start falls back to.
                  if (state.Run.NumDeals != 10) wrong += "the defaults were not taken\n";
                  messages.shown.clear();
                  if (state.SaveOptionsToDataFolder()) wrong += "the options were saved over the pipe\n";
                  try {
                      // Building an INI file object on a folder throws FileError with the same
                      // refusal text.
                      tMyINIFile{library};
                      wrong += "the library was read\n";
                  } catch (const FileError& e) {
                      if (e.what() != "Cannot open file \"" + library.string() + notRegular)
                          wrong += std::string("library: ") + e.what() + "\n";
                  }
                  return wrong;
              }),
              "");
    // After the child has finished, the pipe and the folder are still where they were, unchanged
    // in kind.
    EXPECT_TRUE(std::filesystem::is_fifo(options));
    EXPECT_TRUE(std::filesystem::is_directory(library));
}

TEST(AppState, WorkDatabaseIsMadeAnew) {
    TempDir dir;
    RecordingMessages messages;
    AppState state(messages);
    ASSERT_TRUE(state.SetDataFolder(dir.path().string()));
    // Garbage in the work database file must not stop it being made anew.
    std::ofstream(state.WorkDatabaseFile) << "not a database";
    ASSERT_TRUE(state.RecreateWorkDatabase());
    ASSERT_NE(state.BridgeINI, nullptr);
    EXPECT_TRUE(state.BridgeINI->TableExists("Game"));
    // The new database has an empty Game table, and player values are not written.
    EXPECT_EQ(state.BridgeINI->TableRowCount("Game"), 0);
    EXPECT_FALSE(state.BridgeINI->WritePlayerValues);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(AppState, CommandsDuringARun) {
    RecordingMessages messages;
    AppState state(messages);
    const RunCommand held[] = {RunCommand::CreateDeals, RunCommand::HandButtons, RunCommand::ClearHands,
                               RunCommand::ReadBridgeFile, RunCommand::ProjectFiles, RunCommand::ProgramTabs,
                               RunCommand::Adjustments, RunCommand::Language};
    // With nothing running, each of these commands is enabled.
    for (RunCommand c : held) EXPECT_TRUE(state.CommandEnabled(c));
    EXPECT_FALSE(state.CommandEnabled(RunCommand::Analyze));
    // Analyze and the output menu stay off until the deals are ready and the output menu is
    // enabled.
    EXPECT_FALSE(state.CommandEnabled(RunCommand::OutputMenu));
    state.Run.DealsReady = true;
    state.Run.OutputMenuEnabled = true;
    EXPECT_TRUE(state.CommandEnabled(RunCommand::Analyze));
    EXPECT_TRUE(state.CommandEnabled(RunCommand::OutputMenu));
    state.Run.RunInProgress = true;
    // A run in progress turns off every command tested here, whatever the other flags say.
    for (RunCommand c : held) EXPECT_FALSE(state.CommandEnabled(c));
    EXPECT_FALSE(state.CommandEnabled(RunCommand::Analyze));
    EXPECT_FALSE(state.CommandEnabled(RunCommand::OutputMenu));
}

}  // namespace
}  // namespace vm
