#pragma once
// A deal database opened for a bridge file, together with the current deal:
// reading PBN and LIN files into it, copying its deals into other SQL files,
// saving it as a PBN or SQL file, and storing the double-dummy results of the
// current deal. Whatever it writes is built in a temporary file beside the
// target and renamed over it only when complete.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/HandData.h"
#include "engine/UserMessages.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "storage/ScoreTables.h"

namespace vm {

class TBridgeINI;
class TextFileLines;
class WorkPump;

// How far a long loop over a database has come. The program shows it as its
// progress bar and lets pending window messages run inside the callback, so
// that a key press can set the cancel flag the loop polls.
enum class ProgressKind { Saving, Tables, Par };
struct ProgressInfo {
    ProgressKind kind = ProgressKind::Saving;
    std::int64_t position = 0;
    std::int64_t maximum = 0;
    bool visible = false;
};
using ProgressCallback = std::function<void(const ProgressInfo&)>;

// The PBN reader and the LIN importer. Each reads the lines of its file into
// the target database and the deal record; it gives false when the file could
// not be read (having said why), and the database it was read into is then
// thrown away.
class BridgeFileReaders {
public:
    virtual ~BridgeFileReaders() = default;
    // The PBN file, none of its lines read yet; a FileError its reading
    // throws is reported by the caller.
    virtual bool ReadPBN(TextFileLines& file, TFillRecord& deal, TBridgeINI& target) = 0;
    // date is "yyyy.mm.dd"; fileName is the LIN file's name without folder.
    virtual bool ImportLinLines(std::vector<std::string>& lines, TBridgeINI& target, const std::string& date,
                                TFillRecord& deal, const std::string& fileName) = 0;
};

// Writes every deal of the database as PBN text into the named file; false
// when the file is not usable (reported).
class PBNFileWriter {
public:
    virtual ~PBNFileWriter() = default;
    virtual bool WritePBN(TBridgeINI& source, const std::string& fileName) = 0;
    // What the last file could not keep, for the save's message; empty when
    // it kept everything.
    virtual std::string SaveNotice() const { return {}; }
    // Whether the last file holds every deal: a stop that comes once the
    // last deal is written leaves a whole file.
    virtual bool WroteEveryDeal() const { return true; }
};

// The save dialog; false when the user cancels.
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    virtual bool Execute(const std::string& proposedName, const std::string& initialFolder,
                         const std::string& defaultExt, const std::string& filter, std::string& chosenName) = 0;
};

// Translatable texts; the program replaces them when the language changes.
struct BridgeINITexts {
    std::string sb_append = "Append to the end of this file: ";
    std::string sb_dealappended = "Deal(s) appended to file";
    std::string sb_onlyfiletype = "Only .sql or .pbn file types are allowed";
    std::string sb_pbn = "PBN file written";
    std::string sb_replacefile = "Replace this existing file";
    // Each followed on the next line by the file's name.
    std::string sb_appendsqlonly = "Deals can be appended to SQL files only:";
    std::string sb_appendself = "A file cannot be appended to itself:";
    std::string sb_saveoveropen = "The deals cannot be saved over the database that is open:";
    std::string sb_appendnoroom =
        "The deals cannot be appended to this file: too few deal numbers are left after its highest one:";
    // The file types the save dialog offers.
    std::string sb_pbnfiles = "PBN Bridge File";
    std::string sb_sqlfiles = "SQL Bridge File";
};

class TBridgeINI : public TBDB {
public:
    // An SQL file is opened (and brought up to date) or created; a PBN or LIN
    // file is read into the SQL file of the same base name in its folder.
    // An SQL file whose Game table lacks columns, or that stores its text
    // in UTF-16 (one made elsewhere), is opened as it is, for reading only
    // (ReadOnly, MissingColumns, TextInUTF16).
    // When a bridge file cannot be read, no file is touched and IsOpen() is
    // false; the reason has been shown. Loading a deal into the current deal
    // also sets and evaluates the four hands.
    // A PBN or LIN file can be read into another database file than the one
    // beside it (databaseFile), when its folder cannot take one.
    // With a pump, opening an SQL file or reading a PBN file lets the
    // program answer its window, and the user may stop the reading of a PBN
    // file: a stopped reading touches no file and says nothing (Stopped());
    // the program tells the user.
    // savedByProgram, given for a PBN file, tells from the Data rows of its
    // first deal whether this program saved the file: the par of its deals
    // is then read in the form the program keeps (SavedParKept()).
    // pagesKnownWhole: the SQL file was just written whole by this program
    // (see PagesKnownWhole).
    TBridgeINI(const std::string& fileName, bool checkDuplicates, UserMessages& messages, SeatHands& hands,
               BridgeFileReaders* readers = nullptr, const std::string& databaseFile = {}, WorkPump* pump = nullptr,
               std::function<bool(TBDB&)> savedByProgram = {}, bool pagesKnownWhole = false);
    ~TBridgeINI();

    // The program's data folder: the user's data folder + "/Vellomar".
    static std::string DataFolder();
    // The database file of a name: its extension replaced by ".sql" (a
    // ".sql" name in any case is kept); a name without a folder lies in the
    // data folder.
    static std::string BridgeDatabasePath(const std::string& fileName);
    void SetDatabasePath(const std::string& fileName);

    // Reads a PBN or LIN file into a new database that replaces the one at
    // Path only when the reading succeeded. Called by the constructor.
    bool ImportBridgeFile(const std::string& fileName, TFillRecord& deal);
    bool ImportLinFile(const std::string& fileName, std::vector<std::string>& lines, TFillRecord& deal);

    // Appends one deal (its Game row and every Data row) to the target under
    // the target's highest ID + 1; the current deal is then that deal. A
    // target whose highest ID is the largest one there is takes no deal
    // (reported).
    bool CopyDealTo(const std::string& id, TBDB& target);
    // Appends every deal to an existing SQL file, in ascending ID order.
    // The file is refused, as it was, when too few IDs are left above its
    // highest one for all the deals.
    bool AppendToSQLFile(const std::string& fileName);
    // Writes every deal into the SQL file, renumbered 1, 2, 3, ... in the
    // order of their IDs; an existing file is replaced. A cancel flag set
    // (by the Progress callback, which lets window events run) stops it
    // with false, nothing reported and the file as it was.
    bool SaveAsSQLFile(const std::string& fileName, const std::atomic<bool>* cancelRequested = nullptr);
    // 1 when a file was written, 3 when deals were appended to one (and
    // said so), 2 when the user cancelled or the file was refused. confirmed, when given, runs once the user has
    // chosen the file and agreed to replace or append to it, before anything
    // is written; false from it ends the save (2).
    int SaveBridgeFileAs(SaveFileDialog& dialog, std::string_view prefix, std::string_view defaultExt,
                         std::string& lastFolder, const std::atomic<bool>& cancelRequested, bool exporting,
                         const std::function<bool()>& confirmed = {});
    // Stores the current deal's table and par result under every ID of its
    // list of equal deals. The caller commits: the table pass does so once
    // per batch.
    bool StoreDDResults();

    // Whether the name is the file of the open database (canonical paths).
    bool IsOpenDatabase(const std::string& fileName) const;

    TFillRecord CurrentDeal;
    bool WritePlayerValues = true;
    // suffix=text of the current deal's "PlayNote" Data rows.
    std::vector<std::string> PlayNotes;
    BridgeINITexts Texts;
    // Absent until PBN files can be written.
    PBNFileWriter* PBNWriter = nullptr;
    // Progress of SaveAsSQLFile.
    ProgressCallback Progress;

private:
    bool copyDeal(std::int64_t fromID, TBDB& target, std::int64_t toID, TFillRecord& record);
    // copyDeal; the current deal is then that deal.
    bool copyDealAs(std::int64_t fromID, TBDB& target, std::int64_t toID);
    // The ID after the target's highest, when count deals fit from there on;
    // false, said naming shownName, when they do not.
    bool nextFreeID(TBDB& target, std::int64_t count, const std::string& shownName, std::int64_t& next);
    bool collectIDs(std::vector<std::int64_t>& ids);
    bool copyDealsInto(const std::string& target, std::int64_t total, const std::atomic<bool>* cancelRequested,
                       const std::function<void(std::int64_t, std::int64_t, bool)>& report);
    bool finishImport(ReplacingName& temp, const std::string& targetPath, bool ok);
    bool writeTempAndRename(const std::string& fileName, const std::function<bool(const std::string&)>& write);

    SeatHands& hands_;
    BridgeFileReaders* readers_;
    std::function<bool(TBDB&)> savedByProgram_;
    // Reads the current deal's stored score tables while it loads.
    TScoreTables scoreTables_;
};

}  // namespace vm
