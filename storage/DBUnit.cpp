#include "storage/DBUnit.h"

#include "engine/FileUtils.h"
#include "engine/TextUtils.h"
#include "storage/KeyGroups.h"
#include "storage/WorkPump.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace vm {

namespace fs = std::filesystem;

namespace {

// Tables this layer names in statements; no other name is ever pasted into SQL.
constexpr std::array<std::string_view, 5> kKnownTables{"Game", "Data", "Player", "TempGame", "InvTable"};

bool knownTable(std::string_view name) {
    return std::find(kKnownTables.begin(), kKnownTables.end(), name) != kKnownTables.end();
}

std::string gameTableStatement(std::string_view name) {
    std::string s = "CREATE TABLE ";
    s += name;
    s += " (ID int";
    for (int k = tpEvent; k <= tpDDLead; ++k) {
        s += ',';
        s += kPBNKeyNames[k];
        s += k == tpAuction ? " VARCHAR(1000) COLLATE NOCASE " : " COLLATE NOCASE ";
    }
    s += ", PRIMARY KEY (ID));";
    return s;
}

std::string lowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string shownValue(const SqlStatement& st, int col) {
    if (st.columnType(col) == SQLITE_NULL) return "NULL";
    return st.columnText(col);
}

// Why an existing file cannot be a deal database; empty when it may be one.
std::string headerProblem(const std::string& path, const MessageTexts& texts) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return texts.cannotBeRead;
    if (size == 0) return texts.emptyFile;
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char head[16] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(head, sizeof head) || !std::equal(head, head + 16, kMagic))
        return texts.notSQLite;
    return {};
}

// A column as pragma_table_xinfo tells it, with its collation.
struct ColumnLayout {
    std::string name, type, collation;
    bool key = false;  // part of the primary key
    bool plain = true;  // no default, no NOT NULL, not generated, not hidden
};

std::vector<ColumnLayout> columnLayout(SqliteDb& db, const char* table) {
    std::vector<ColumnLayout> columns;
    SqlStatement st(db, "SELECT name, type, pk, \"notnull\", dflt_value IS NULL, hidden FROM pragma_table_xinfo(?1, 'main')");
    st.bind(1, table);
    while (st.step()) {
        ColumnLayout c;
        c.name = st.columnText(0);
        c.type = st.columnText(1);
        c.key = st.columnInt64(2) != 0;
        c.plain = st.columnInt64(3) == 0 && st.columnInt64(4) != 0 && st.columnInt64(5) == 0;
        const char* collation = nullptr;
        if (sqlite3_table_column_metadata(db.handle(), "main", table, c.name.c_str(), nullptr, &collation, nullptr,
                                          nullptr, nullptr) == SQLITE_OK &&
            collation != nullptr)
            c.collation = collation;
        columns.push_back(std::move(c));
    }
    return columns;
}

// A plain rowid table (not WITHOUT ROWID, not STRICT) whose indexes are
// the program's: its primary key's and the index of deals.
bool plainTable(SqliteDb& db, const char* table) {
    {
        SqlStatement st(db, "SELECT wr, strict FROM pragma_table_list WHERE schema='main' AND name=?1");
        st.bind(1, table);
        if (!st.step() || st.columnInt64(0) != 0 || st.columnInt64(1) != 0) return false;
    }
    SqlStatement indexes(db, "SELECT name, origin FROM pragma_index_list(?1)");
    indexes.bind(1, table);
    while (indexes.step())
        if (indexes.columnView(1) != "pk" && indexes.columnView(0) != "aDeal") return false;
    {
        SqlStatement keys(db, "SELECT 1 FROM pragma_foreign_key_list(?1)");
        keys.bind(1, table);
        if (keys.step()) return false;
    }
    return true;
}

// Whether the file's tables are laid out as this program makes them, or as
// one of its older versions made them: a Game table of ID (declared "int",
// the primary key) followed by the program's columns in its order, Lead
// last (the oldest files lack it), untyped but Auction; every column
// case-free, or none but Lead (the oldest files, made before the case-free
// columns, and given Lead by an upgrade); in a case-free table, columns a
// file from elsewhere brought, which the program keeps after its own
// (untyped and case-free); and the Data table of ID, Key and Value keyed
// by ID and Key. Anything else (a table made by CREATE TABLE ... AS
// SELECT, which keeps no key; a generated column; another order or type;
// a missing table) was made elsewhere.
bool laidOutAsOwn(SqliteDb& db) {
    const std::vector<ColumnLayout> game = columnLayout(db, "Game");
    const std::size_t own = static_cast<std::size_t>(tpOptTable - tpEvent) + 2;  // ID, Event ... OptimumResultTable
    if (game.size() < own || !plainTable(db, "Game")) return false;
    if (game[0].name != "ID" || !EqualsNoCase(game[0].type, "int") || !game[0].key || !game[0].plain) return false;
    const bool caseFree = EqualsNoCase(game[1].collation, "NOCASE");
    if (!caseFree && !EqualsNoCase(game[1].collation, "BINARY")) return false;
    for (std::size_t i = 1; i < game.size(); ++i) {
        const ColumnLayout& c = game[i];
        if (c.key || !c.plain) return false;
        const int k = tpEvent + static_cast<int>(i) - 1;
        if (k <= tpDDLead) {
            if (c.name != kPBNKeyNames[k]) return false;
            const bool typeOwn = c.type.empty() || (k == tpAuction && EqualsNoCase(c.type, "VARCHAR(1000)"));
            // An upgrade added Lead as it is declared in the oldest files.
            const bool collationOwn = EqualsNoCase(c.collation, caseFree ? "NOCASE" : "BINARY") ||
                                      (k == tpDDLead && EqualsNoCase(c.collation, "BINARY"));
            if (!typeOwn || !collationOwn) return false;
        } else if (!caseFree || !c.type.empty() || !EqualsNoCase(c.collation, "NOCASE") || GameColumnKey(c.name) >= 0 ||
                   EqualsNoCase(c.name, "ID")) {
            return false;
        }
    }
    const std::vector<ColumnLayout> data = columnLayout(db, "Data");
    if (data.size() != 3 || !plainTable(db, "Data")) return false;
    const char* names[] = {"ID", "Key", "Value"};
    for (std::size_t i = 0; i < 3; ++i)
        if (data[i].name != names[i] || !data[i].plain || data[i].key != (i < 2) ||
            !EqualsNoCase(data[i].type, i == 0 ? "int" : ""))
            return false;
    return true;
}

}  // namespace

std::string QuotedName(std::string_view name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

std::string ForeignColumnDeclaration(std::string_view name) { return QuotedName(name) + " COLLATE NOCASE"; }

bool IsLockError(const SqlError& e) {
    const int primary = e.code() & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsInterrupt(const SqlError& e) { return (e.code() & 0xff) == SQLITE_INTERRUPT; }

bool ShowDatabaseError(UserMessages& messages, const std::string& fileName, const SqlError& e) {
    if (!IsInterrupt(e)) messages.show(DatabaseErrorText(messages.texts(), fileName, e));
    return false;
}

std::string DatabaseErrorText(const MessageTexts& texts, const std::string& fileName, const SqlError& e) {
    if (IsLockError(e)) return ReplaceAll(texts.fileLocked, "%1", fileName);
    return ReplaceAll(texts.databaseError, "%1", fileName) + "\n" + e.what();
}

TBDB::TBDB(const std::string& fileName, bool checkDuplicates, UserMessages& messages)
    : messages_(&messages) {
    CheckDuplicates = checkDuplicates;
    std::string ext = fs::path(fileName).extension().string();
    IsSQLFile = EqualsNoCase(ext, ".sql");
    Path = DatabasePathFor(fileName);
    FileName = fs::path(Path).filename().string();
    OpenDatabase();
    PendingID.clear();
    RowPending = false;
}

TBDB::~TBDB() {
    if (db_.isOpen()) Commit();
    finalizeCached();
    db_.close();
}

std::string TBDB::DatabasePathFor(const std::string& fileName) {
    fs::path p(fileName);
    // On a case-sensitive file system "X.SQL" must stay "X.SQL".
    if (!EqualsNoCase(p.extension().string(), ".sql")) p.replace_extension(".sql");
    if (!p.has_parent_path()) {
        // A bare name lives in the data folder: the program's own folder is
        // not the user's to write on this platform.
        const std::string appData = GetAppDataFolder();
        std::error_code ec;
        p = (appData.empty() ? fs::current_path(ec) : fs::path(appData) / "Vellomar") / p.filename();
    }
    return p.string();
}

bool TBDB::report(const std::string& what, const std::string& detail) {
    messages_->show(what + (detail.empty() ? "" : ":\n" + detail));
    return false;
}

std::string TBDB::named(const std::string& text) const { return ReplaceAll(text, "%1", Path); }

bool TBDB::fileHandlingError(const std::string& id, const SqlError& e) {
    // The file and the cause: a full disk or a file gone read-only is
    // something the user can mend. A stop is told by whoever stopped.
    if (!IsInterrupt(e)) messages_->show("File handling error of deal:\n" + id + "\n\n" + Path + ":\n" + e.what());
    return false;
}

bool TBDB::badID(std::string_view id) {
    return report("Deal ID is not a whole number", "\"" + std::string(id) + "\" in " + Path);
}

bool TBDB::rowID(const SqlStatement& st, int col, std::int64_t& id) {
    if (st.columnType(col) == SQLITE_INTEGER) {
        id = st.columnInt64(col);
        return true;
    }
    return badID(shownValue(st, col));
}

void TBDB::begin() {
    if (!db_.inTransaction()) db_.exec("BEGIN");
}

void TBDB::commitSteps() {
    if (dealIndexPending_) {
        begin();
        db_.exec(kDealIndexStatement);
        dealIndexPending_ = false;
    }
    db_.exec("COMMIT");
}

bool TBDB::Commit() {
    try {
        if (!db_.inTransaction() && !dealIndexPending_) return true;
        if (commitPump_ != nullptr) {
            // Writing out a whole file's deals, or a pass's results, waits
            // for the disk: the program's window answers meanwhile. Nothing
            // may let its events run from the worker: a watch of the
            // connection rests until the commit has ended.
            std::optional<SqlError> failure;
            struct RestedWatch {
                SqliteDb& db;
                SqliteDb::ProgressWatch watch;
                ~RestedWatch() { db.watchProgress(watch); }
            } rested{db_, db_.watchProgress({})};
            commitPump_->Aside([this, &failure] {
                try {
                    commitSteps();
                } catch (const SqlError& e) {
                    failure = e;
                }
            });
            if (failure) return report(DatabaseErrorText(messages_->texts(), Path, *failure), "");
            return true;
        }
        commitSteps();
        return true;
    } catch (const SqlError& e) {
        // Most often a full disk: the whole name says which one.
        return report(DatabaseErrorText(messages_->texts(), Path, e), "");
    }
}

void TBDB::CloseDatabase() {
    if (db_.isOpen()) Commit();
    finalizeCached();
    db_.close();
}

void TBDB::finalizeCached() {
    insertGame_ = SqlStatement();
    insertData_ = SqlStatement();
}

bool TBDB::OpenDatabase() {
    // Opening the connection again would roll back what is stored and leave
    // the cached statements writing through the old one.
    CloseDatabase();
    std::error_code ec;
    bool exists = fs::exists(Path, ec);
    bool ok;
    ReadOnly = false;
    if (exists && IsSQLFile)
        ok = openExisting() && (ReadOnly || UpgradeDatabase() || openAsItIs());
    else
        ok = createFreshFile();
    if (Pump != nullptr && db_.isOpen()) sqlite3_progress_handler(db_.handle(), 0, nullptr, nullptr);
    // The pump is the opening's only.
    if (Pump != nullptr) db_.watchLockWaits({});
    if (!ok) {
        finalizeCached();
        db_.close();
        return false;
    }
    return Commit();
}

bool TBDB::createFreshFile() {
    // The new file is built beside the target and renamed over it, so that
    // the old database stays whole until its replacement exists.
    std::optional<ReplacingName> fresh;
    try {
        fresh.emplace(Path, ".sql");
    } catch (const FileError& e) {
        return report(named(messages_->texts().databaseNotCreated), e.what());
    }
    const fs::path& tmp = fresh->path();
    try {
        db_.open(tmp.string(), true);
        const bool made = CreateTables();
        db_.close();
        if (!made) return false;
    } catch (const SqlError& e) {
        db_.close();
        return report(named(messages_->texts().databaseNotCreated), e.what());
    }
    try {
        fresh->Commit();
    } catch (const FileError& e) {
        return report(named(messages_->texts().databaseNotCreated), e.what());
    }
    try {
        db_.open(Path, false);
        return true;
    } catch (const SqlError& e) {
        return report(named(messages_->texts().databaseNotOpened), e.what());
    }
}

bool TBDB::openExisting() {
    std::string problem = headerProblem(Path, messages_->texts());
    if (!problem.empty()) return report(named(messages_->texts().notDealDatabase), problem);
    // A file that cannot be changed where it lies is opened for reading:
    // its deals can still be shown and copied elsewhere.
    ReadOnly = !CanChangeInPlace(Path);
    MissingColumns.clear();
    TextInUTF16 = false;
    MadeElsewhere = false;
    if (!ReadOnly) RemoveLeftoverFiles(fs::path(WriteTargetOf(Path)).parent_path());
    // A lock another program holds on the file is waited for once, as the
    // file is opened, with the window answering; Esc ends the wait and
    // the opening. So too a lock met while the file is brought up to date.
    if (Pump != nullptr) db_.watchLockWaits({&TBDB::onLockWait, this});
    try {
        db_.open(Path, false, ReadOnly);
        MissingColumns = missingGameColumns();
        {
            SqlStatement encoding(db_, "PRAGMA main.encoding");
            TextInUTF16 = encoding.step() && encoding.columnView(0) != "UTF-8";
        }
        MadeElsewhere = !MissingColumns.empty() || TextInUTF16 || !laidOutAsOwn(db_);
        if (MadeElsewhere && keepsForeignTables_ && !ReadOnly) {
            // Nothing may be added to it, not even by accident. (Opened as
            // any file is, a change that a killed writer left unfinished
            // in it is still undone, as SQLite does for every reader.)
            ReadOnly = true;
            db_.exec("PRAGMA query_only=1");
        }
        // The check reads the whole file in one statement: it runs aside
        // while the window answers, and Esc stops the opening before
        // anything of the file was changed (a file half checked is not
        // known to be whole, so it is not opened).
        std::string verdict;
        const auto check = [this, &verdict] {
            SqlStatement st(db_, "PRAGMA quick_check");
            verdict = st.step() ? st.columnText(0) : std::string();
        };
        try {
            if (PagesKnownWhole)
                verdict = "ok";
            else if (Pump == nullptr)
                check();
            else {
                // The check itself looks at the stop as it goes: a stop
                // asked before its statement began is heard as well (an
                // interrupt of a connection with no statement at work
                // would be forgotten). It runs on a thread of its own,
                // where nothing may let the window's events run.
                const SqliteDb::ProgressWatch outer = db_.watchProgress({});
                const SqliteDb::ProgressWatch locks = db_.watchLockWaits({});
                RunBeside(
                    1,
                    [this, &check](std::size_t, const std::atomic<bool>& stop) {
                        const auto stopAsked = [](void* flag) {
                            return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
                        };
                        db_.watchProgress({stopAsked, const_cast<void*>(static_cast<const void*>(&stop))});
                        if (!stop) check();
                    },
                    [this] {
                        if (!stopped_ && Pump->Step(0)) stopped_ = true;
                        return stopped_;
                    });
                db_.watchProgress(outer);
                db_.watchLockWaits(locks);
            }
        } catch (const SqlError&) {
            if (!stopped_) throw;
        }
        if (stopped_) {
            db_.close();
            return false;
        }
        // Bringing the file up to date is never cut short: the window only
        // answers.
        if (Pump != nullptr)
            sqlite3_progress_handler(
                db_.handle(), 20000,
                [](void* pump) {
                    static_cast<WorkPump*>(pump)->Step(0);
                    return 0;
                },
                Pump);
        if (verdict != "ok") {
            db_.close();
            return report(named(messages_->texts().damaged), verdict);
        }
        const std::string foreign = foreignSchema();
        if (!foreign.empty()) {
            db_.close();
            return report("The file " + Path + " is not opened", foreign);
        }
        return true;
    } catch (const SqlError& e) {
        db_.close();
        // Esc while the lock was waited for: nothing to tell.
        if (stopped_) return false;
        // Another copy writing the file is no damage.
        if (IsLockError(e)) return report(DatabaseErrorText(messages_->texts(), Path, e), "");
        return report(named(messages_->texts().damagedOrNotDealDatabase), e.what());
    }
}

int TBDB::onLockWait(void* self) {
    auto* db = static_cast<TBDB*>(self);
    if (!db->stopped_ && db->Pump->Step(0)) db->stopped_ = true;
    return db->stopped_ ? 1 : 0;
}

std::string TBDB::foreignSchema() {
    // The program makes no views and no triggers: a file from elsewhere
    // that has them would run SQL of its own when the program reads or
    // changes its deals (deleting deals, or never ending).
    std::string views, triggers, notTables;
    SqlStatement st(db_, "SELECT type, name FROM sqlite_master WHERE type IN ('view','trigger') ORDER BY name");
    while (st.step()) {
        std::string& list = st.columnView(0) == "view" ? views : triggers;
        if (!list.empty()) list += ", ";
        list += st.columnText(1);
        const std::string name = st.columnText(1);
        if (EqualsNoCase(name, "Game") || EqualsNoCase(name, "Data")) {
            if (!notTables.empty()) notTables += ", ";
            notTables += name;
        }
    }
    if (views.empty() && triggers.empty()) return {};
    std::string text = "it holds SQL of its own that would run when its deals are read or changed";
    if (!notTables.empty()) text += "; " + notTables + " must be a plain table";
    if (!triggers.empty()) text += "\ntriggers: " + triggers;
    if (!views.empty()) text += "\nviews: " + views;
    return text + "\nOnly deal files without views and triggers are opened.";
}

bool TBDB::CreateTables() {
    try {
        begin();
        db_.exec(gameTableStatement("Game"));
        if (!deferDealIndex_) db_.exec(kDealIndexStatement);
        db_.exec(kDataTableStatement);
        return Commit();
    } catch (const SqlError& e) {
        if (db_.inTransaction()) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        return report("The tables of " + Path + " cannot be created", e.what());
    }
}

bool TBDB::UpgradeDatabase() {
    if (!Commit()) return false;
    // Every step runs in one transaction: an upgrade that fails anywhere
    // leaves the file exactly as it was.
    bool changed = false;
    try {
        upgrading_ = true;
        const std::int64_t before = db_.totalChanges();
        begin();
        const bool ok = upgradeSteps(changed);
        upgrading_ = false;
        if (!ok) {
            if (db_.inTransaction()) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        changed |= db_.totalChanges() != before;
        db_.exec("COMMIT");
    } catch (const SqlError& e) {
        upgrading_ = false;
        if (db_.inTransaction()) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        // Where the file cannot take the changes (a full disk), its deals
        // are still read as they are.
        const int primary = e.code() & 0xff;
        upgradeUnwritable_ = primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
                             primary == SQLITE_CANTOPEN;
        if (upgradeUnwritable_) {
            upgradeFailure_ = e.what();
            return false;
        }
        // Esc while a lock was waited for: the file is as it was.
        if (stopped_) return false;
        if (IsLockError(e)) return report(DatabaseErrorText(messages_->texts(), Path, e), "");
        return report(named(messages_->texts().databaseNotUpgraded), e.what());
    }
    if (changed) {
        // Only compaction: a file it cannot compact (a full disk) is whole
        // and up to date all the same.
        finalizeCached();
        sqlite3_exec(db_.handle(), "VACUUM", nullptr, nullptr, nullptr);
    }
    return true;
}

bool TBDB::openAsItIs() {
    if (!upgradeUnwritable_) return false;
    upgradeUnwritable_ = false;
    finalizeCached();
    db_.close();
    try {
        db_.open(Path, false, true);
    } catch (const SqlError& e) {
        return report(named(messages_->texts().databaseNotOpened), e.what());
    }
    ReadOnly = true;
    // %2 first: a folder's name may hold "%2" (as "%20"), SQLite's reason never "%1".
    messages_->show(named(ReplaceAll(messages_->texts().databaseReadAsItIs, "%2", upgradeFailure_)));
    return true;
}

bool TBDB::upgradeSteps(bool& changed) {
    const bool hasGame = TableExists("Game");
    // A table from elsewhere gets the program's columns first: every later
    // step reads them.
    if (hasGame && !missingGameColumns().empty()) {
        if (!rebuild()) return false;
        changed = true;
    }
    if (TableExists("Player")) {
        bool match = false;
        SqlStatement cols(db_, "SELECT name FROM pragma_table_info('Player')");
        bool hasBottom = false, hasCodes = false;
        while (cols.step()) {
            hasBottom |= cols.columnView(0) == "Bottom";
            hasCodes |= cols.columnView(0) == "FilterCodes";
        }
        if (hasBottom) {
            SqlStatement row(db_, hasCodes ? "SELECT FilterCodes FROM Player WHERE IDNo>0 LIMIT 1"
                                           : "SELECT 1 FROM Player WHERE IDNo>0 LIMIT 1");
            if (!row.step())
                match = true;
            else
                match = hasCodes && row.columnView(0).size() == 47;
        }
        if (!match) {
            // The par results are computed again with the table gone.
            if (hasGame) db_.exec("UPDATE Game SET OptimumScore='?', OptimumResult='?'");
            db_.exec("DROP TABLE IF EXISTS Player");
            changed = true;
        }
    }
    if (!hasGame) return true;
    db_.exec("UPDATE Game SET Date=substr(Date,1,4)||'.'||substr(Date,6,2)||'.'||substr(Date,9,2) "
             "WHERE Date LIKE '____-__-__'");
    // A first part above 12 cannot be a month: such dates are day-month.
    db_.exec("UPDATE Game SET Date=CASE WHEN CAST(substr(Date,1,2) AS INTEGER)>12 "
             "THEN substr(Date,7,4)||'.'||substr(Date,4,2)||'.'||substr(Date,1,2) "
             "ELSE substr(Date,7,4)||'.'||substr(Date,1,5) END "
             "WHERE Date LIKE '__.__.____'");
    bool hasLead = false;
    {
        SqlStatement cols(db_, "SELECT name FROM pragma_table_xinfo('Game') WHERE hidden<>1");
        while (cols.step()) hasLead |= cols.columnView(0) == "Lead";
    }
    if (!hasLead) {
        db_.exec("ALTER TABLE Game ADD Lead");
        // Only the rows the new column left empty; stored leads stay.
        db_.exec("UPDATE Game SET Lead='X' WHERE Lead IS NULL");
        changed = true;
    }
    // A failed search for duplicates has been reported and the file stays
    // usable; a failed deletion has undone the whole upgrade.
    if (CheckDuplicates) RemoveDuplicateDeals();
    if (stopped_ || !db_.inTransaction()) return false;
    SqlStatement def(db_, "SELECT sql FROM sqlite_master WHERE type='table' AND tbl_name='Game'");
    if (def.step() && def.columnView(0).find("NOCASE") == std::string_view::npos) {
        def = SqlStatement();
        if (!rebuild()) return false;
        changed = true;
    }
    return true;
}

bool TBDB::rebuild() {
    try {
        RebuildGameTable();
        return true;
    } catch (const SqlError& e) {
        // A file that cannot take the change is still read as it is.
        const int primary = e.code() & 0xff;
        if (primary == SQLITE_FULL || primary == SQLITE_IOERR) throw;
        return report("The Game table of " + Path + " cannot be rebuilt", e.what());
    }
}

std::vector<std::string> TBDB::missingGameColumns() {
    std::vector<std::string> present, missing;
    // Generated columns too: a column's values are there, however made.
    SqlStatement cols(db_, "SELECT name FROM pragma_table_xinfo('Game') WHERE hidden<>1");
    while (cols.step()) present.push_back(cols.columnText(0));
    // No Game table: nothing to miss.
    if (present.empty()) return missing;
    const auto has = [&present](std::string_view name) {
        return std::any_of(present.begin(), present.end(), [name](const std::string& c) { return EqualsNoCase(c, name); });
    };
    if (!has("ID")) missing.emplace_back("ID");
    // Lead came with a later version: adding it is the upgrade of the
    // program's own older files.
    for (int k = tpEvent; k < tpDDLead; ++k)
        if (!has(kPBNKeyNames[k])) missing.emplace_back(kPBNKeyNames[k]);
    return missing;
}

void TBDB::RebuildGameTable() {
    // A TempGame left by an interrupted rebuild of an older version.
    db_.exec("DROP TABLE IF EXISTS TempGame");
    // The old table's columns are matched by name, whatever their order: a
    // file from elsewhere may have them in another order, lack some (they
    // hold "?", as a column nothing has set) or bring more (kept after ours).
    // A generated column is kept as a column holding the values it gave.
    std::vector<std::string> oldColumns;
    {
        SqlStatement cols(db_, "SELECT name FROM pragma_table_xinfo('Game') WHERE hidden<>1");
        while (cols.step()) oldColumns.push_back(cols.columnText(0));
    }
    const auto hasColumn = [&oldColumns](std::string_view name) {
        return std::any_of(oldColumns.begin(), oldColumns.end(),
                           [name](const std::string& c) { return EqualsNoCase(c, name); });
    };
    std::string create = gameTableStatement("TempGame");
    std::string into = "ID", from = hasColumn("ID") ? "ID" : "rowid";
    for (int k = tpEvent; k <= tpDDLead; ++k) {
        const std::string name(kPBNKeyNames[k]);
        into += "," + name;
        from += hasColumn(name) ? "," + QuotedName(name) : k == tpDDLead ? std::string(",'X'") : std::string(",'?'");
    }
    std::string extra;
    for (const std::string& c : oldColumns) {
        if (EqualsNoCase(c, "ID") || GameColumnKey(c) >= 0) continue;
        extra += "," + ForeignColumnDeclaration(c);
        into += "," + QuotedName(c);
        from += "," + QuotedName(c);
    }
    if (!extra.empty()) create.insert(create.rfind(", PRIMARY KEY"), extra);
    db_.exec(create);
    db_.exec("INSERT INTO TempGame (" + into + ") SELECT " + from + " FROM Game");
    db_.exec("DROP TABLE Game");
    db_.exec("ALTER TABLE TempGame RENAME TO Game");
    db_.exec("CREATE INDEX IF NOT EXISTS aDeal ON Game(Deal)");
}

bool TBDB::findDuplicatesByText(bool& found) {
    // Groups as the columns' own collation makes them (NOCASE folds A-Z
    // only) and NULL a group of its own, as PARTITION BY has them, without
    // SQLite's sort of every row. Only plain text, NULL and whole-number IDs
    // are grouped here; anything else is left to SQLite.
    found = false;
    bool fold = false;
    for (const char* column : {"Deal", "Date", "South"}) {
        const char* collation = nullptr;
        if (sqlite3_table_column_metadata(db_.handle(), nullptr, "Game", column, nullptr, &collation, nullptr,
                                          nullptr, nullptr) != SQLITE_OK ||
            collation == nullptr)
            return true;
        const bool nocase = EqualsNoCase(collation, "NOCASE");
        if (!nocase && !EqualsNoCase(collation, "BINARY")) return true;
        if (column != std::string_view("Deal") && nocase != fold) return true;
        fold = nocase;
    }
    // Only a deal whose Deal text another row repeats (or a NULL one) can
    // be a duplicate: the index of deals finds those without reading every
    // row. Its grouping and the IN compare as PARTITION BY does.
    KeyGroups groups;
    SqlStatement st(db_, "SELECT ID, Deal, Date, South FROM Game WHERE Deal IS NULL OR Deal IN "
                         "(SELECT Deal FROM Game GROUP BY Deal HAVING count(*) > 1)");
    while (st.step()) {
        if (st.columnType(0) != SQLITE_INTEGER) return true;
        std::string& key = groups.BeginKey();
        for (int c = 1; c <= 3; ++c) {
            const int type = st.columnType(c);
            if (type == SQLITE_NULL) {
                key += '\0';
                continue;
            }
            if (type != SQLITE_TEXT) return true;
            const std::string_view text = st.columnView(c);
            // NOCASE compares texts only up to a NUL byte inside them.
            if (fold && text.find('\0') != std::string_view::npos) return true;
            key += '\1';
            key += std::to_string(text.size());
            key += ':';
            for (char ch : text) key += fold && ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
        }
        if (!groups.Add(st.columnInt64(0))) return true;
        if (Pump != nullptr && Pump->Step(static_cast<std::int64_t>(groups.Count()))) {
            // Nothing was changed yet: the opening ends as if never begun.
            stopped_ = true;
            return false;
        }
    }
    groups.LaterOfEachGroup(IDList);
    found = true;
    return true;
}

bool TBDB::RemoveDuplicateDeals() {
    IDList.clear();
    bool grouped = false;
    try {
        if (!findDuplicatesByText(grouped)) return false;
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
    if (!grouped) try {
        // Every deal after the first of its (Deal, Date, South) group; the
        // columns' own collation makes case variants one group.
        SqlStatement st(db_,
                        "SELECT ID FROM (SELECT ID, ROW_NUMBER() OVER "
                        "(PARTITION BY Deal, Date, South ORDER BY ID) AS n FROM Game) WHERE n>1");
        while (st.step()) {
            std::int64_t id = 0;
            if (!rowID(st, 0, id)) {
                IDList.clear();
                return false;
            }
            IDList.push_back(id);
        }
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
    if (IDList.empty()) return true;
    std::sort(IDList.begin(), IDList.end());
    std::string q = std::to_string(IDList.size()) +
                    " duplicate deals in this SQL file.\n\nDo you want to delete those duplicates?";
    if (!messages_->ask(q)) return true;
    return DeleteDeals(IDList);
}

bool TBDB::DeleteDeals(std::span<const std::int64_t> ids) {
    try {
        const bool hasData = TableExists("Data"), hasPlayer = TableExists("Player");
        begin();
        SqlStatement game(db_, "DELETE FROM Game WHERE ID=?1");
        SqlStatement data, player;
        if (hasData) data = SqlStatement(db_, "DELETE FROM Data WHERE ID=?1");
        if (hasPlayer) player = SqlStatement(db_, "DELETE FROM Player WHERE IDNo=?1");
        for (std::int64_t id : ids) {
            for (SqlStatement* st : {&game, &data, &player}) {
                if (!st->prepared()) continue;
                st->bind(1, id);
                st->step();
                st->reset();
            }
        }
    } catch (const SqlError& e) {
        if (db_.inTransaction()) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        return report("The deals of " + Path + " cannot be deleted", e.what());
    }
    // Inside an upgrade the deletion is committed with the other steps.
    return upgrading_ || Commit();
}

bool TBDB::DropTable(std::string_view name) {
    if (!knownTable(name)) return report("Unknown table", std::string(name));
    if (!Commit()) return false;
    try {
        db_.exec("DROP TABLE IF EXISTS " + std::string(name));
        return true;
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
}

bool TBDB::TableExists(std::string_view name) {
    if (!db_.isOpen()) return false;
    try {
        SqlStatement st(db_, "SELECT name FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE");
        st.bind(1, name);
        return st.step();
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
}

std::int64_t TBDB::TableRowCount(std::string_view name) {
    if (!db_.isOpen() || !knownTable(name) || !TableExists(name)) return 0;
    try {
        SqlStatement st(db_, "SELECT Count(*) AS KT FROM " + std::string(name));
        return st.step() ? st.columnInt64(0) : 0;
    } catch (const SqlError& e) {
        ShowDatabaseError(*messages_, Path, e);
        return 0;
    }
}

bool TBDB::LastDealID(std::string& id) {
    id = "0";
    try {
        SqlStatement st(db_, "SELECT ID from Game ORDER BY ID DESC LIMIT 1");
        if (!st.step()) return true;
        std::int64_t n = 0;
        if (!rowID(st, 0, n)) return false;
        id = std::to_string(n);
        return true;
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
}

bool TBDB::ReadGameSummary() {
    FirstID.clear();
    LastID.clear();
    FirstDeal.clear();
    LastDeal.clear();
    try {
        for (bool first : {true, false}) {
            SqlStatement st(db_, first ? "SELECT ID, Deal FROM Game ORDER BY ID ASC LIMIT 1"
                                       : "SELECT ID, Deal FROM Game ORDER BY ID DESC LIMIT 1");
            if (!st.step()) break;
            std::int64_t n = 0;
            if (!rowID(st, 0, n)) return false;
            (first ? FirstID : LastID) = std::to_string(n);
            (first ? FirstDeal : LastDeal) = st.columnText(1);
        }
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
    GameRowCount = TableRowCount("Game");
    return true;
}

bool TBDB::ReadDataRows(const std::string& id, std::vector<std::string>& lines) {
    lines.clear();
    std::int64_t n = 0;
    if (!ParseDealID(id, n)) return badID(id);
    try {
        SqlStatement st(db_, "SELECT Cast(Value as Blob), Key FROM Data WHERE ID=?1");
        st.bind(1, n);
        while (st.step()) lines.push_back(st.columnText(1) + "=" + st.columnText(0));
        return true;
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
}

bool TBDB::StoreDataList(const std::string& id, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::size_t eq = line.find('=');
        std::string_view l(line);
        std::string_view key = eq == std::string::npos ? l : l.substr(0, eq);
        std::string_view value = eq == std::string::npos ? std::string_view() : l.substr(eq + 1);
        if (!StoreDataValue(id, key, value)) return false;
    }
    return true;
}

bool TBDB::LoadDeal(const std::string& id, TFillRecord& record, bool skipDataRows, SeatHands& hands) {
    if (!skipDataRows) {
        record.DataRowsID.reset();
        if (!ReadDataRows(id, record.DataRows)) {
            // The deal loaded before must not stay behind as if it were this one.
            record.FillFromQuery(nullptr, hands);
            return false;
        }
        std::int64_t n = 0;
        if (ParseDealID(id, n)) record.DataRowsID = n;
        if (record.ScoreTables != nullptr) record.ScoreTables->ReadScoreTableSetup(record);
    }
    record.LoadDealByID(db_, id, hands);
    return record.DealValid;
}

bool TBDB::StoreTag(const std::string& id, std::string_view tag, TFillRecord& record, std::string_view value) {
    int k = PBNKeyFromTag(tag);
    if (k < 0 || k == tpData) return StoreDataValue(id, tag, value);
    return StoreGameTag(id, static_cast<tPBNKey>(k), record, value);
}

bool TBDB::StoreGameTag(const std::string& id, tPBNKey k, TFillRecord& record, std::string_view value) {
    if (id != PendingID && !PendingID.empty())
        if (!WriteGameRow(PendingID, record, true)) return false;
    PendingID = id;
    record.GameRecord[k] = value;
    RowPending = true;
    return true;
}

bool TBDB::WriteGameRow(const std::string& id, TFillRecord& record, bool reset) {
    if (!RowPending) return true;
    RowPending = false;
    std::int64_t n = 0;
    if (!ParseDealID(id, n)) return badID(id);
    record.GameRecord[tpID] = id;
    if (keepsSavedPar_ && !keptParAsked_ && n == 1) {
        keptParAsked_ = true;
        savedParKept_ = keepsSavedPar_(*this);
    }
    const bool keepPar = savedParKept_ && KeptPar(record.GameRecord[tpOptScore], record.GameRecord[tpOptResult],
                                                   record.GameRecord[tpOptTable], keptScore_, keptResult_);
    try {
        begin();
        if (!insertGame_.prepared()) {
            // By name: a file from elsewhere may order its columns otherwise.
            std::string sql = "INSERT OR REPLACE INTO Game (ID";
            for (int k = tpEvent; k <= tpDDLead; ++k) sql += "," + std::string(kPBNKeyNames[k]);
            sql += ") VALUES(?1";
            for (int i = 0; i < kGameColumnCount; ++i) sql += ",?" + std::to_string(i + 2);
            sql += ")";
            insertGame_ = SqlStatement(db_, sql);
        }
        insertGame_.bind(1, n);
        for (int k = tpEvent; k <= tpDDLead; ++k) {
            const std::string& value = !keepPar         ? record.GameRecord[k]
                                       : k == tpOptScore  ? keptScore_
                                       : k == tpOptResult ? keptResult_
                                                          : record.GameRecord[k];
            insertGame_.bind(k - tpEvent + 2, value, false);
        }
        insertGame_.step();
        insertGame_.reset();
    } catch (const SqlError& e) {
        insertGame_.reset();
        if (db_.inTransaction()) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        return fileHandlingError(id, e);
    }
    if (reset) {
        for (int k = tpEvent; k <= tpPlay; ++k) record.GameRecord[k].clear();
        for (int k = tpRoom; k <= tpDDLead; ++k) record.GameRecord[k] = "?";
    }
    return true;
}

bool TBDB::StoreDataValue(const std::string& id, std::string_view key, std::string_view value) {
    std::int64_t n = 0;
    if (!ParseDealID(id, n)) return badID(id);
    std::string collapsed;
    if (key == "ScoreTable" || key == "TotalScoreTable") {
        collapsed.assign(value);
        for (std::size_t p; (p = collapsed.find("  ")) != std::string::npos;) collapsed.erase(p, 1);
        value = collapsed;
    }
    if (value.empty()) value = "?";
    try {
        begin();
        if (!insertData_.prepared()) insertData_ = SqlStatement(db_, "INSERT OR REPLACE INTO Data VALUES (?1,?2,?3)");
        insertData_.bind(1, n).bind(2, key, false).bind(3, value, false);
        insertData_.step();
        insertData_.reset();
        return true;
    } catch (const SqlError& e) {
        insertData_.reset();
        // Everything stored since the last commit goes: a run must not keep
        // deals whose values are partly missing.
        if (db_.inTransaction()) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        RowPending = false;
        return fileHandlingError(id, e);
    }
}

bool TBDB::UpdateGameColumn(const std::string& id, std::string_view column, std::string_view value) {
    int k = GameColumnKey(column);
    if (k < 0) return report("Unknown Game column", std::string(column));
    std::int64_t n = 0;
    if (!ParseDealID(id, n)) return badID(id);
    try {
        begin();
        SqlStatement st(db_, "UPDATE Game SET " + std::string(kPBNKeyNames[k]) + "=?1 WHERE ID=?2");
        st.bind(1, value).bind(2, n);
        st.step();
        return true;
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
}

bool TBDB::ReadDataValue(const std::string& id, std::string_view key, std::string& value,
                         const std::string& defaultValue) {
    value = defaultValue;
    if (id.empty()) return true;
    std::int64_t n = 0;
    if (!ParseDealID(id, n)) return badID(id);
    try {
        SqlStatement st(db_, "SELECT Cast(Value as Blob) FROM Data WHERE ID=?1 AND lower(Key)=?2");
        st.bind(1, n).bind(2, lowerAscii(key));
        if (st.step()) value = st.columnText(0);
        return true;
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
}

bool TBDB::ReportMissingDeclarers() {
    std::string ids;
    try {
        // An unknown value is "?" or, in files of older versions, empty.
        SqlStatement st(db_, "SELECT ID FROM Game WHERE Declarer IN ('','?') AND Contract NOT IN ('','?','Pass')");
        while (st.step()) {
            if (!ids.empty()) ids += ", ";
            // Deals are named "# ID" in every message about them.
            ids += "# " + shownValue(st, 0);
        }
    } catch (const SqlError& e) {
        return ShowDatabaseError(*messages_, Path, e);
    }
    if (!ids.empty()) messages_->show("A Contract exists but no Declarer for these ID numbers:\n" + ids);
    return true;
}

std::string TBDB::KeptParCondition(std::string_view id, std::string_view score, std::string_view result,
                                   std::string_view table) {
    // The comparisons fold case as the columns do.
    const std::string s(score), r(result), t(table);
    return "typeof(" + std::string(id) + ")='integer' AND typeof(" + s + ")='text' AND " + s + "=CAST(CAST(" + s +
           " AS INTEGER) AS TEXT) COLLATE NOCASE AND length(" + r + ")>=4 AND " + r +
           "<>'?' COLLATE NOCASE AND CompleteDDTable(" + t + ")";
}

std::string TBDB::KeptParScore(std::string_view score) { return "'NS '||" + std::string(score); }

namespace {

// A text as SQLite's text functions see it: up to its first NUL byte.
std::string_view sqlText(std::string_view text) { return text.substr(0, text.find('\0')); }

// The bytes of the character at text[i] as SQLite's length() and substr()
// step over them: a lead byte takes the continuation bytes after it.
std::size_t sqlCharSize(std::string_view text, std::size_t i) {
    std::size_t j = i + 1;
    if (static_cast<unsigned char>(text[i]) >= 0xC0)
        while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;
    return j - i;
}

std::size_t sqlLength(std::string_view text) {
    text = sqlText(text);
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += sqlCharSize(text, i)) ++n;
    return n;
}

}  // namespace

bool TBDB::KeptPar(std::string_view score, std::string_view result, std::string_view table, std::string& keptScore,
                   std::string& keptResult) {
    // A score is one when it is the text SQLite gives its whole number.
    std::int64_t number = 0;
    const char* end = score.data() + score.size();
    const auto [stop, error] = std::from_chars(score.data(), end, number);
    if (error != std::errc() || stop != end || std::to_string(number) != score) return false;
    if (sqlLength(result) < 4 || result == "?") return false;
    const std::string_view t = sqlText(table);
    if (t.size() != 20 || !std::all_of(t.begin(), t.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'D');
        }))
        return false;
    keptScore = "NS ";
    keptScore += score;
    // "3NT NS" becomes "3N NS": the "T" of an "NT " after the first
    // character goes.
    const std::string_view z = sqlText(result);
    const std::size_t first = sqlCharSize(z, 0);
    if (z.substr(first).starts_with("NT ")) {
        keptResult.assign(z.substr(0, first + 1));
        keptResult += z.substr(first + 2);
    } else {
        keptResult.assign(result);
    }
    return true;
}

std::string TBDB::KeptParResult(std::string_view result) {
    const std::string r(result);
    return "CASE WHEN substr(" + r + ",2,3)='NT ' THEN substr(" + r + ",1,2)||substr(" + r + ",4) ELSE " + r + " END";
}

int TBDB::TableKind(std::string_view tag) {
    static constexpr std::array<std::string_view, 7> kKinds{
        "Auction", "Play", "OptimumPlayTable", "OptimumResultTable", "PlayTimeTable", "ScoreTable",
        "TotalScoreTable"};
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (tag.size() == kKinds[i].size() && EqualsNoCase(tag, kKinds[i])) return static_cast<int>(i) + 3;
    if (tag.size() > 5 && tag.substr(tag.size() - 5) == "Table") return 10;
    return 0;
}

std::string TBDB::DDTableToText(const DDTable& table) {
    std::string s(20, '?');
    for (int i = 0; i < 20; ++i) {
        const int v = table[static_cast<std::size_t>(i / 5)][static_cast<std::size_t>(i % 5)];
        if (v >= 0 && v <= 9)
            s[i] = static_cast<char>('0' + v);
        else if (v >= 10)
            s[i] = static_cast<char>('A' + std::min(v, 13) - 10);
    }
    return s;
}

}  // namespace vm
