#pragma once
// The one application-state object: everything the windows and the analyses
// share while the program runs (the four hands and their conditions, the
// options, the run's state, the open deal database, the translated texts and
// the random generator). Plain C++ so that runs can be driven without a window.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/logic/EndSimFigures.h"
#include "app/logic/GatheredMessages.h"
#include "app/logic/MainTexts.h"
#include "app/logic/OptionsUnit.h"
#include "app/logic/PassLanes.h"
#include "app/logic/PausingMessages.h"
#include "app/logic/ReferenceReading.h"
#include "app/logic/RunTexts.h"
#include "engine/Bridge.h"
#include "engine/DealGenerator.h"
#include "engine/FileLock.h"
#include "engine/Diagnostic.h"
#include "engine/HandData.h"
#include "engine/PatternChecks.h"
#include "storage/StagedRows.h"
#include "engine/SolverLink.h"
#include "engine/Patterns.h"
#include "engine/StopWatch.h"
#include "engine/TextUtils.h"
#include "engine/UserMessages.h"
#include "storage/BridgeINIunit.h"
#include "storage/DealReader.h"
#include "storage/ParResults.h"

namespace vm {

inline constexpr std::string_view kWorkDatabaseName = "Vellomar-tempfile.sql";

// The state of deal-creation runs, read and written by the run and by the
// handlers of the main window.
struct RunState {
    int NumDeals = 10;           // deals asked for
    int DealCount = 0;           // deals completed in the current run
    std::int64_t TriesCount = 0;  // attempts since the last accepted deal
    // The attempt limit in millions; doubles with every "Yes" and is never reset.
    std::int64_t MaxTriesMillions = 1;
    double TotalGenerated = 0;   // random deals the run's attempts stood for
    // Esc was pressed while the current command was at work: every pass of
    // the command stops (CommandScope drops the request when it ends). No
    // other key stops anything.
    bool EscPressed = false;
    bool CancelRequested = false;  // set and dropped with EscPressed
    // Commands and passes at work (nested count, CommandScope): an Esc
    // pressed while none is has nothing to stop.
    int CommandDepth = 0;
    bool DealsReady = false;     // a bidding run's deals are stored and may be analysed
    bool FromFile = false;       // the run works on deals read from a bridge file
    // The open database holds the deals of a bridge file the user read: the
    // contracts they were played in and their results are the user's data,
    // which no analysis overwrites.
    bool FileDeals = false;
    bool ResultsStale = true;    // the bidding result pages are out of date
    bool SkipInvTable = false;   // the try-suit adjustment must not rebuild InvTable
    std::string AnalysedStamp = "xx";
    int LeadDealID = 0;          // deals stored so far by an opening-lead run
    // Strains of contracts A and B as the run started, for the bidding analysis.
    int AStrain = club, BStrain = club;
    // A run is dealing: commands that would change or free what it uses wait.
    bool RunInProgress = false;
    // The window was asked to close during a run; it closes when the run ends.
    bool CloseRequested = false;
    // Passes over every deal that let window events run (nested count):
    // while one runs, no command may start another or change its deals.
    int PassDepth = 0;
    // Work runs aside on a thread of its own (WindowPass::Aside) while the
    // window's thread lets events run: the database is the work's until it ends.
    bool AsideRunning = false;
    // A page switch or a change of choices came while a pass ran: the page
    // is filled again once the pass has ended.
    bool ChangeDuringPass = false;
    // The Game columns Declarer, Contract, Result and Score hold what the
    // last complete invite pass wrote (no other pass wrote them since).
    bool GameColumnsHoldInvite = false;
    // While set, the Compare Bids pass leaves the Game columns as they are
    // (an output command that reads its grid only).
    bool KeepGameColumns = false;
    // Set while an invite pass runs that Compare Bids follows at once: the
    // invite pass hands its Game column writes over (OwedGameRows) instead
    // of writing every row that Compare Bids then writes again.
    bool CompareFollowsInvite = false;
    // The output menu items (save, print, CSV, preview, view deals).
    bool OutputMenuEnabled = false;
    // What the last run ended with (its counts and time), from which its
    // closing labels are written again in another language.
    std::optional<EndSimInput> EndFigures;
};

// Commands of the main window that a run in progress holds back.
enum class RunCommand {
    CreateDeals,
    HandButtons,
    ClearHands,
    ReadBridgeFile,
    ProjectFiles,
    ProgramTabs,
    Adjustments,
    Language,
    Analyze,
    OutputMenu,
};

// The controls that show option values, as the main window provides them.
class OptionsControls {
public:
    virtual ~OptionsControls() = default;
    virtual void showVul(int index) = 0;
    virtual void showDealer(int seat) = 0;
    virtual void showDealNumber(const std::string& text) = 0;
    virtual void showGameTrySuit(int suit) = 0;
    virtual void showGameTry(int index) = 0;
    virtual void showContract(ContractBoxIndex box, const ContractChoice& choice) = 0;
    // The Accept page's "Table data" choice.
    virtual void showTableData(int index) = 0;
};

class AppState {
public:
    explicit AppState(UserMessages& messages);
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

private:
    // Every message box stops the run's stopwatch while it stands open.
    PausingMessages pausing_;

public:
    // Every message of the program passes here; a command whose problems
    // come in a burst opens a gathering (GatheredMessages::Scope) so that
    // they reach the user as one message.
    GatheredMessages Gathering;
    UserMessages& Messages;

    SeatHands Hands;
    // The card being played, written by the hands' card panels.
    PlayState Play;
    // What the user demands of each hand, beside it.
    SeatConditions Conditions;
    Options Opts;
    RunState Run;
    CellColourTable CellColours{};
    BridgeTexts Texts;
    RunTexts RunMessages;
    std::mt19937 Random;
    // The wall clock that dates deals and analyses. Tests that compare two
    // runs give both one fixed moment, so that a minute or a day turning
    // between them cannot tell them apart.
    std::function<std::chrono::system_clock::time_point()> Clock = [] { return std::chrono::system_clock::now(); };
    // Today, as deals are dated ("yyyy.mm.dd").
    std::string TodayText() const { return LocalTimeText(Clock(), "%Y.%m.%d"); }
    TDealer Dealer;
    TStopWatch StopWatch;
    // Loaded when the main window is first shown; stays loaded until the end.
    SolverLink Solver;
    int CurrentVul = VulNone;
    MainTexts WindowTexts;
    // The messages of the deal databases and of the double-dummy pass in the
    // user's language; every database the program opens takes them.
    BridgeINITexts FileMessages;
    ParResultsTexts ParMessages;
    // A message of the engine as the user reads it; its English text when
    // the window has not set this.
    std::function<std::string(const Diagnostic&)> MessageText;
    std::string ShownText(const Diagnostic& d) const { return MessageText ? MessageText(d) : d.text; }
    // North's patterns name the contracts he bids (set with every summary of North).
    bool NorthHasContracts = false;
    // Field separator of CSV files: ";" where the locale writes decimals with ",".
    std::string CSVSeparator = ",";

    // Where the file dialogs open until the user has chosen a folder of his
    // own: the user's desktop folder, the home folder where there is none.
    // The window sets it; empty stands for the home folder.
    std::string DesktopFolder;
    // The data folder (user's data folder + "/Vellomar") and the files in it.
    std::string AppFolder;
    std::string WorkDatabaseFile;
    // Held while the program runs: no other copy takes the same work database.
    std::unique_ptr<FileLock> WorkLock;

    // The open deal database with the current deal: the work database of
    // the last run or the database of a bridge file the user read.
    std::unique_ptr<TBridgeINI> BridgeINI;
    // The Game column writes (Declarer, Contract, Result, Score by ID) a
    // complete invite pass handed over: Compare Bids writes them with its
    // own, its own winning; whatever does not let it do so writes them
    // alone (SettleOwedGameRows), so the columns end as if the invite pass
    // had written them itself.
    std::unique_ptr<StagedRows> OwedGameRows;
    // Their columns, in the order of the rows' values.
    static inline const std::vector<std::string> kGameResultColumns{"Declarer", "Contract", "Result", "Score"};
    // The tests' second way for the passes over every deal (none in the
    // program): see ReferenceReading.
    const ReferenceReading* Reference = nullptr;
    // The reader of a pass over every deal of the open database, into its
    // current deal and the hands.
    std::unique_ptr<DealReader> DealsReader();
    // How many lanes the passes over every deal read them on at once.
    LaneChoice Lanes;

    // Sets AppFolder and WorkDatabaseFile under dataHome (empty: the user's
    // data folder) and creates the folder when it is missing. False when it
    // cannot be created, after the message of a folder that cannot be
    // written (what still works) with the system's reason: nothing could be
    // saved there. A folder that exists but cannot be written is told at
    // the start (StartMessages), once the options have chosen the language.
    bool SetDataFolder(const std::string& dataHome = {});
    // Whether new files can be made in the data folder now: the work
    // database, the options and the pattern library are kept there.
    bool DataFolderWritable() const;
    // Copies of the program that may run at once on one data folder.
    static constexpr int kMaxWorkDatabases = 99;
    std::filesystem::path OptionsFile() const;

    // The options file or a project file: options and hands, both ways.
    // Loading starts from the settings as they are now (the hands' and the
    // deal count's included): what the file cannot give stays so; what it
    // held that could not be used is in `report`.
    bool LoadOptionsFile(const std::filesystem::path& fileName, OptionsFileKind kind = OptionsFileKind::Options,
                         OptionsReport* report = nullptr);
    bool SaveOptionsFile(const std::filesystem::path& fileName);
    // LoadOptionsFile, then shows the values in the window's controls (not
    // when a project file was refused).
    bool ReadOptions(const std::filesystem::path& fileName, OptionsControls& controls,
                     OptionsFileKind kind = OptionsFileKind::Options, OptionsReport* report = nullptr);
    // Reads the options file as the program starts (ReadOptions). A file
    // that holds something but no options is kept beside it under a name of
    // its own before any save can write over it.
    void ReadStartOptions(OptionsControls& controls);
    // What the start has to tell, in the words of WindowTexts (so once the
    // options have chosen the language): a data folder that cannot be
    // written and what still works, an options file that could not be read,
    // and the values it held that could not be used.
    std::vector<std::string> StartMessages() const;
    // Saves the options file in the data folder, as a run's start and the
    // program's end do. Nothing is written (the start said why) while the
    // data folder cannot be written, nor over an options file that could
    // not be read and could not be kept beside. An options file that cannot
    // be changed (marked read-only) is told of once a session, at the first
    // save, and left as it is.
    bool SaveOptionsToDataFolder();
    // The message for a report of the options file or a project file, in
    // the user's language; empty when there is nothing to tell.
    std::string OptionsReportMessage(const OptionsReport& report, const std::filesystem::path& fileName,
                                     OptionsFileKind kind) const;

    // The hands' definitions into the options, and back (the parsed records
    // are the hand summaries' business and are not touched here).
    void CollectHandDefinitions();
    void ApplyHandDefinitions();

    // Closes the open database, deletes the work database file and creates it
    // anew. False, after a message, when the old file cannot be deleted or the
    // new one cannot be made; there is then no open database.
    bool RecreateWorkDatabase();

    // Whether the main window may run the command now.
    bool CommandEnabled(RunCommand command) const;

    // Seat and suit names for the checks' messages.
    PatternCheckTexts CheckTexts() const;
    // Shows the messages of the engine, as one message when there are several.
    void ShowDiagnostics(const Diagnostics& diagnostics);
    // The strain of the contract under analysis: the lead contract's or B's.
    int ContractStrain() const;
    // Gives the dealer the hands' fixed cards and bounds as the checks left
    // them. False, after its message, when the fixed cards cannot be dealt.
    bool PrepareDealer();
    // The dealer's last deal into the four hands, tested against their
    // conditions.
    bool MatchDealtCards(int contractStrain);

private:
    // WorkDatabaseFile: the first work database no running copy holds.
    void claimWorkDatabase();

    // What the start read of the options file.
    OptionsReport startReport_;
    bool optionsUnreadable_ = false;
    // Where an options file that could not be read was kept; empty when it
    // could not be.
    std::string keptOptionsFile_;
    // The options file could not be changed, and the user has been told.
    bool optionsRefusalTold_ = false;
};

}  // namespace vm
