#pragma once
// The main window's "File" and "Project files" commands without any widget:
// reading deals from a bridge file (which becomes the open deal database and
// brings back the hand definitions and adjustments saved with it), saving
// the deals to a bridge file, and reading and saving project files. The file
// dialogs and the window's own steps come through small interfaces, so that
// tests give file names directly.
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/WindowPass.h"
#include "app/logic/AppState.h"

namespace vm {

class RunWindow;

// The open and save dialogs; false when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual bool OpenFile(const std::string& initialFolder, const std::string& defaultExt, const std::string& filter,
                          std::string& chosenName) = 0;
    // proposedName may hold a folder; initialFolder is where the dialog opens.
    virtual bool SaveFile(const std::string& proposedName, const std::string& initialFolder,
                          const std::string& defaultExt, const std::string& filter, std::string& chosenName) = 0;
};

// What the commands need of the main window beyond a run's needs.
class FileCommandWindow {
public:
    virtual ~FileCommandWindow() = default;
    virtual RunWindow& runWindow() = 0;
    virtual OptionsControls& optionsControls() = 0;
    // Parses the hand's conditions and shows its summary.
    virtual void handSummary(int seat) = 0;
    // Selects the vulnerability as a click on it would.
    virtual void selectVul(int index) = 0;
    // Double-dummy tables and par of every deal that lacks them; false when
    // stopped (reported).
    virtual bool storeDD() = 0;
    // Makes "Bidding Decisions" the program type: the deals of a file are
    // analysed there.
    virtual void showBiddingDecisions() = 0;
    // The language applied again: the option controls show the option values.
    virtual void languageChange() = 0;
    virtual void createDeals() = 0;
    virtual void analyze() = 0;
    virtual void setCaption() = 0;
    // After a project file was read: the program type, the option controls
    // and the result pages as the options now say.
    virtual void projectRead() = 0;
    // The opening-lead figures go, with the deals of the run they count.
    virtual void clearLeadFigures() = 0;
};

// Program texts of the commands; the language switch replaces them.
struct FileCommandTexts {
    std::string randompat = "pattern set to totally random";  // sb_randompat
    std::string bothfiles = "Both these file created:";       // sb_bothfiles
    std::string readonlyfile =
        "This file cannot be changed (it is read-only). Its deals are shown and analysed in a copy; "
        "save them to another file to keep the results:";
    std::string readonlyfolder =
        "The folder of this file cannot be written (it is read-only). Its deals are read into the work database; "
        "save them to another file to keep the results:";
    // %1 the data folder; followed by the file's name.
    std::string nowhere =
        "This file cannot be changed where it is, and the data folder %1, where its deals would otherwise be worked "
        "on in a copy, cannot be written either. Copy the file into a folder that can be written to read it:";
    // %1 the data folder; followed by the file's name.
    std::string copynowhere =
        "The deals of this file are shown as it holds them, and the file stays as it is. They cannot be analysed: the "
        "program works on them in a copy in the data folder %1, which cannot be written. To analyse them, save them "
        "as an SQL file into a folder that can be written, and read that file:";
    // %1 the data folder; followed by the file's name.
    std::string elsewherenowhere =
        "This file was made elsewhere and stays as it is: the program reads its deals only in a copy in the data "
        "folder %1, which cannot be written. Make the data folder writable to read the file:";
    // Followed by the name of the SQL file.
    std::string readonlydatabase =
        "The SQL file of the same name beside this file cannot be replaced (it is read-only). The deals are read "
        "into the work database; save them to another file to keep the results:";
    // %1 the columns it lacks, as "Date, South"; followed by the file's name.
    std::string foreigntable =
        "The Game table of this file lacks columns the program keeps (%1); they read as \"?\". The file stays as it "
        "is: its deals are shown and analysed in a copy; save them to keep the results:";
    // Followed by the file's name.
    std::string foreignlayout =
        "This file was not made by this program: its tables are laid out otherwise. The file stays as it is: its "
        "deals are shown and analysed in a copy; save them to keep the results:";
    // Followed by the file's name.
    std::string foreignencoding =
        "This file stores its text in UTF-16; the program keeps its deal files in UTF-8. The file stays as it is: its "
        "deals are shown and analysed in a copy; save them to keep the results:";
    std::string savestopped = "The file was not written and stays as it was:";
    std::string savepartial = "The file holds only the deals written before the stop:";
    std::string savewhole = "The file was written in full before the stop:";
    std::string readstopped = "Reading stopped: nothing of this file was read, the deals open before stay open:";
    // %1 the number of deals, %2 the file's name.
    std::string filedeals = "%1 deals read from %2";
    // The same when the window showed the opening leads before.
    std::string filedealsbidding = "%1 deals read from %2, analysed under Bidding Decisions";
    // The file types the open and save dialogs offer.
    std::string bridgefiles = "Bridge File";
    std::string projectfilesread = "Initialization file";
    std::string projectfilessave = "Initialization File";
};

class FileCommands {
public:
    FileCommands(AppState& state, FileCommandWindow& window, FileDialogs& dialogs);
    // Other dialogs from now on (tests answer them with names).
    void SetDialogs(FileDialogs& dialogs) { dialogs_ = &dialogs; }

    // How often the window's events run while a file is read or written
    // (tests that count them set 0: every step).
    std::chrono::milliseconds PumpInterval = WindowPass::kInterval;

    // "Read deals from bridge file". False when nothing was read (cancelled,
    // or the file could not be read: the open database is then unchanged).
    bool ReadBridgeFileClick();
    // Reads the named file as the command does after its dialog.
    bool ReadBridgeFile(const std::string& fileName);
    // "Save deals to bridge file".
    void SaveBridgeFileClick();
    // "Project files": "Read" and "Save".
    bool Read4Click();
    bool Save4Click();

    // The Data values of deal 1 that carry the hand definitions and the
    // adjustments, and their reading back.
    bool StoreDefinitionTags();
    void RestoreDefinitions();
    static std::string DefinitionTag(const HandConditions& hand, const std::string& definitionName);
    static std::string AdjustmentsTag(const AdjustmentValues& values);
    // Sets the adjustments from the "_Event" value of deal 1; gives the
    // number of values the tag held (the value's item count without one).
    int RestoreAdjustments();

    FileCommandTexts Texts;

private:
    void restoreHand(int seat);
    // The deals of a file that cannot be changed, or that is kept as it is
    // (madeElsewhere: its tables are not laid out as the program makes
    // them, its Game table lacks columns, or it stores its text in
    // UTF-16), copied into the work database, brought up to date there and
    // opened; null when that failed (reported).
    std::unique_ptr<TBridgeINI> openCopyOfReadOnlyFile(const std::string& fileName, bool madeElsewhere = false,
                                                       bool textInUTF16 = false);
    bool markTablesForRecompute();
    // The figures of the deals open before, and those of the last
    // opening-lead run, whose deals go too, leave the window at once: the
    // file's deals replace them.
    void dropFormerFigures();
    // The window says whose deals it shows and how many were read, and,
    // when it showed the opening leads before, where they are analysed.
    void showFileDeals(const std::string& fileName, bool fromOpeningLeads);
    // The cards the seat holds in the file's definition deal; none unless
    // it holds 13.
    std::optional<std::array<std::string, 4>> fixedCardsOfFile(int seat);

    AppState& state_;
    FileCommandWindow& window_;
    FileDialogs* dialogs_;
};

}  // namespace vm
