#pragma once
// A deal database: one SQLite file with the tables Game (one row per deal)
// and Data (extra values of a deal), and the Player table some files bring.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/HandData.h"
#include "engine/SolverLink.h"
#include "engine/UserMessages.h"
#include "storage/FillUnit.h"
#include "storage/SqliteDb.h"

namespace vm {

class WorkPump;

// Whether a failure is another connection's lock on the file (another copy
// of the program writing it), which waiting may end, rather than a fault.
bool IsLockError(const SqlError& e);
// Whether a statement was cut short by the connection's progress watch:
// the user stopped the work (Esc) or is closing the window. It is a stop,
// told by whoever stopped the work, never a fault of the file; SQLite has
// undone what the statement began (and the transaction, for a write).
bool IsInterrupt(const SqlError& e);
// The message for a failure on the named file: a lock is told as a lock,
// anything else as a database error with SQLite's reason; in the words of
// the receiver it is told to.
std::string DatabaseErrorText(const MessageTexts& texts, const std::string& fileName, const SqlError& e);
// Shows DatabaseErrorText for a failure, nothing for a stop; gives false.
bool ShowDatabaseError(UserMessages& messages, const std::string& fileName, const SqlError& e);

// A column name as an SQL identifier, whatever it holds.
std::string QuotedName(std::string_view name);
// How a Game column that is none of the program's (one a file from
// elsewhere brings) is declared where the program keeps it: without a
// type, so that every value stays as it was, and case-free as the
// program's own.
std::string ForeignColumnDeclaration(std::string_view name);

// The index of deals every deal database has (duplicates are found by it).
inline constexpr const char* kDealIndexStatement = "CREATE INDEX aDeal ON Game(Deal);";
// The Data table as the program makes it (SQLite keeps the text without
// the closing semicolon).
inline constexpr const char* kDataTableStatement =
    "CREATE TABLE Data (ID int, Key,Value COLLATE NOCASE, PRIMARY KEY (ID,Key));";

class TBDB {
public:
    // Opens the database that belongs to fileName (see DatabasePathFor):
    // an existing ".sql" file is upgraded, the database of a PBN or LIN file
    // is made anew, a missing file is created. IsOpen() tells the outcome;
    // a failure has been reported.
    TBDB(const std::string& fileName, bool checkDuplicates, UserMessages& messages);
    ~TBDB();
    TBDB(const TBDB&) = delete;
    TBDB& operator=(const TBDB&) = delete;

    bool IsOpen() const { return db_.isOpen(); }
    // The open connection, for the statements of other units.
    SqliteDb& Connection() { return db_; }
    UserMessages& Messages() { return *messages_; }
    // Sends every later message through another receiver (which must
    // outlive its use); gives the former one.
    UserMessages& RedirectMessages(UserMessages& messages) { return *std::exchange(messages_, &messages); }

    // The database file of a name: a ".sql" name (any case) itself, any
    // other name with its extension replaced by ".sql"; a name without a
    // folder lies in the program's folder.
    static std::string DatabasePathFor(const std::string& fileName);

    bool OpenDatabase();
    bool CreateTables();
    bool UpgradeDatabase();
    bool RemoveDuplicateDeals();
    bool DeleteDeals(std::span<const std::int64_t> ids);
    bool DropTable(std::string_view name);
    bool TableExists(std::string_view name);
    std::int64_t TableRowCount(std::string_view name);
    bool LastDealID(std::string& id);
    bool ReadGameSummary();
    bool ReadDataRows(const std::string& id, std::vector<std::string>& lines);
    bool StoreDataList(const std::string& id, const std::vector<std::string>& lines);
    bool LoadDeal(const std::string& id, TFillRecord& record, bool skipDataRows, SeatHands& hands);
    bool StoreTag(const std::string& id, std::string_view tag, TFillRecord& record, std::string_view value);
    // StoreTag for a Game record key (any but tpData), its name not looked up.
    bool StoreGameTag(const std::string& id, tPBNKey key, TFillRecord& record, std::string_view value);
    bool WriteGameRow(const std::string& id, TFillRecord& record, bool reset);
    bool StoreDataValue(const std::string& id, std::string_view key, std::string_view value);
    bool UpdateGameColumn(const std::string& id, std::string_view column, std::string_view value);
    bool ReadDataValue(const std::string& id, std::string_view key, std::string& value,
                       const std::string& defaultValue);
    bool ReportMissingDeclarers();
    // Commits the open transaction, if any; the next write begins a new one.
    bool Commit();
    // Commits and closes the connection; IsOpen() is false afterwards.
    void CloseDatabase();

    // How a Data value of that tag is laid out: 3 Auction ... 10 other tables, 0 plain.
    static int TableKind(std::string_view tag);
    // A PBN file this program saved carries with each table the par it
    // computed, which reads as a score without its side ("NS 420" is read
    // as 420) and a no-trump contract as the file spells it (3NT): the SQL
    // expressions, over the named columns or parameters, that tell a row
    // whose par is such, and give its score and contract in the form the
    // program keeps.
    static std::string KeptParCondition(std::string_view id, std::string_view score, std::string_view result,
                                        std::string_view table);
    static std::string KeptParScore(std::string_view score);
    static std::string KeptParResult(std::string_view result);
    // The same for a row's text values, as SQLite evaluates those
    // expressions (its text functions stop at a NUL byte): false when the
    // par is not one to keep; else keptScore and keptResult hold its kept
    // form.
    static bool KeptPar(std::string_view score, std::string_view result, std::string_view table,
                        std::string& keptScore, std::string& keptResult);
    // Whether the Game rows of the PBN file read were written with the par
    // of every such row in the kept form (the file was one this program
    // saved).
    bool SavedParKept() const { return savedParKept_; }
    // The 20-character text of a table: seat-major, strains clubs to no trump.
    static std::string DDTableToText(const DDTable& table);

    std::int64_t GameRowCount = 0;
    std::string GridSQL;
    bool IsSQLFile = false;
    bool CheckDuplicates = false;
    std::string PendingID;
    std::string FirstID, LastID, FirstDeal, LastDeal;
    bool RowPending = false;
    std::vector<std::int64_t> IDList;
    std::string Path, FileName, SaveName;
    // The existing file could not be changed where it lies (read-only media
    // or a file or folder without write permission), or it is a file from
    // elsewhere that this object keeps as it is (MadeElsewhere): it was
    // opened for reading only and not brought up to date.
    bool ReadOnly = false;
    // The program's Game columns that the file's Game table lacks: a table
    // made elsewhere. Bringing it up to date rebuilds it, its columns
    // matched by name, a missing one holding "?" (a missing Lead "X", as
    // when the upgrade adds the column; a missing ID the row's own number).
    // Where this object keeps files from elsewhere as they are (a bridge
    // file the user reads), the file is opened for reading only instead
    // and nothing is added to it; the program works on a copy.
    std::vector<std::string> MissingColumns;
    // The file stores its text in UTF-16 (made so elsewhere; the program
    // makes its files in UTF-8). Where this object keeps files from
    // elsewhere as they are, it is opened for reading only, as one that
    // lacks columns; a copy of it (DatabaseCopy) is in UTF-8.
    bool TextInUTF16 = false;
    // The file was not made by this program nor by an older version of it:
    // its tables are laid out otherwise (a Game table made by CREATE TABLE
    // ... AS SELECT, without its key; a generated column; columns missing,
    // as MissingColumns; text in UTF-16). Where this object keeps files
    // from elsewhere as they are, it is opened for reading only and
    // nothing of it changes; the program's own older files are brought up
    // to date where they lie.
    bool MadeElsewhere = false;
    // Lets the program answer its window while OpenDatabase checks and
    // brings the file up to date; set only around that call.
    WorkPump* Pump = nullptr;
    // A file this program has just written whole and committed (a saved
    // copy of the open deals) is opened without reading every page of it
    // again; set only around OpenDatabase.
    bool PagesKnownWhole = false;

    // Whether the user stopped the opening (or the reading of a bridge
    // file): nothing of the file was changed or kept, and nothing reported.
    bool Stopped() const { return stopped_; }

    // While a pass stores its results step by step (the double-dummy pass,
    // batch after batch), each commit waits for the disk aside through the
    // pump (WorkPump::Aside), the program's window answering meanwhile, as
    // the deals of a bridge file being read are committed; a commit still
    // returns only once the results are on disk. Null: commits run here.
    // Gives the pump that was in force.
    WorkPump* CommitAside(WorkPump* pump) { return std::exchange(commitPump_, pump); }
    // Commits go aside through the pump for as long as it lives; as before
    // after.
    class AsideCommits {
    public:
        AsideCommits(TBDB& db, WorkPump* pump) : db_(db), outer_(db.CommitAside(pump)) {}
        ~AsideCommits() { db_.CommitAside(outer_); }
        AsideCommits(const AsideCommits&) = delete;
        AsideCommits& operator=(const AsideCommits&) = delete;

    private:
        TBDB& db_;
        WorkPump* outer_;
    };

protected:
    bool stopped_ = false;
    // Where commits wait for the disk aside: set while a bridge file's
    // deals are read (to Pump) and by CommitAside.
    WorkPump* commitPump_ = nullptr;
    // Set around the making of a database for a bridge file's deals: the
    // tables are made without the index of deals, which is pending until
    // the deals are in (one sort of them all builds it faster than placing
    // each deal as it comes).
    bool deferDealIndex_ = false;
    // The next commit first builds the index of deals left out.
    bool dealIndexPending_ = false;
    // What a commit does: the pending index built, then COMMIT. Throws
    // SqlError.
    void commitSteps();
    // While a PBN file is read: asked once, just before the Game row of the
    // first deal is written (its Data rows are then complete), whether the
    // file is one this program saved. When it is, every Game row is written
    // with its par in the kept form (KeptPar).
    std::function<bool(TBDB&)> keepsSavedPar_;
    bool keptParAsked_ = false;
    bool savedParKept_ = false;

    // Opens nothing: for a derived class that decides which file to open
    // (Path, IsSQLFile) before calling OpenDatabase.
    explicit TBDB(UserMessages& messages) : messages_(&messages) {}
    // A file made elsewhere is opened as it is, for reading only (see
    // MadeElsewhere).
    bool keepsForeignTables_ = false;

private:
    bool report(const std::string& what, const std::string& detail);
    // A text of the messages' words with the file's full name for %1.
    std::string named(const std::string& text) const;
    bool badID(std::string_view id);
    bool fileHandlingError(const std::string& id, const SqlError& e);
    void begin();
    // The duplicates of RemoveDuplicateDeals into IDList without a sort of
    // every row, where the columns hold only text; found is false when the
    // rows must be grouped by SQLite instead.
    bool findDuplicatesByText(bool& found);
    // The ID of a row as a whole number; reported when it is not one.
    bool rowID(const SqlStatement& st, int col, std::int64_t& id);
    bool createFreshFile();
    bool openExisting();
    // While the opening waits for another program's lock: the window
    // answers (Pump), and a stop asked for ends the wait.
    static int onLockWait(void* self);
    // Why the open file's own SQL (views, triggers) keeps it from being
    // opened; empty when it has none.
    std::string foreignSchema();
    void finalizeCached();
    bool upgradeSteps(bool& changed);
    std::vector<std::string> missingGameColumns();
    // RebuildGameTable within an upgrade; a failure reported (false), but
    // for a full disk, which ends the upgrade as one.
    bool rebuild();
    // Gives the Game table the program's columns, case-free, matched by
    // name (see MissingColumns); the file's own further columns are kept
    // after them. Runs inside the upgrade's transaction; throws SqlError.
    void RebuildGameTable();
    // After an upgrade that the file could not take (a full disk): the file
    // opened for reading as it is, said with its full name.
    bool openAsItIs();

    UserMessages* messages_;
    bool upgrading_ = false;
    bool upgradeUnwritable_ = false;
    std::string upgradeFailure_;
    SqliteDb db_;
    SqlStatement insertGame_;
    SqlStatement insertData_;
    // The kept par of the row being written.
    std::string keptScore_, keptResult_;
};

}  // namespace vm
