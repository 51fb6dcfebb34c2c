#include "storage/BridgeINIunit.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <limits>
#include <filesystem>
#include <optional>

#include "engine/FileUtils.h"
#include "engine/TextFileLines.h"
#include "engine/TextUtils.h"
#include "storage/DatabaseCopy.h"
#include "storage/LinImport.h"
#include "storage/NamingMessages.h"
#include "storage/PBNReader.h"
#include "storage/WorkPump.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string extensionOf(const std::string& fileName) { return fs::path(fileName).extension().string(); }

// Redirects the messages of a database for the life of the object.
class MessagesRedirect {
public:
    MessagesRedirect(TBDB& db, UserMessages& messages) : db_(db), former_(db.RedirectMessages(messages)) {}
    ~MessagesRedirect() { db_.RedirectMessages(former_); }
    MessagesRedirect(const MessagesRedirect&) = delete;
    MessagesRedirect& operator=(const MessagesRedirect&) = delete;

private:
    TBDB& db_;
    UserMessages& former_;
};

std::string fileDateText(const fs::path& file) {
    const auto when = FileDateOf(file);
    if (!when) return {};
    const std::time_t t = std::chrono::system_clock::to_time_t(*when);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y.%m.%d", &tm);
    return buf;
}

}  // namespace

TBridgeINI::TBridgeINI(const std::string& fileName, bool checkDuplicates, UserMessages& messages,
                       SeatHands& hands, BridgeFileReaders* readers, const std::string& databaseFile,
                       WorkPump* pump, std::function<bool(TBDB&)> savedByProgram, bool pagesKnownWhole)
    : TBDB(messages), CurrentDeal(messages), hands_(hands), readers_(readers),
      savedByProgram_(std::move(savedByProgram)) {
    Pump = pump;
    PagesKnownWhole = pagesKnownWhole;
    // The user's file: one from elsewhere is worked on in a copy.
    keepsForeignTables_ = true;
    CurrentDeal.ScoreTables = &scoreTables_;
    CheckDuplicates = checkDuplicates;
    IsSQLFile = EqualsNoCase(extensionOf(fileName), ".sql");
    SetDatabasePath(fileName);
    if (!IsSQLFile && !databaseFile.empty()) Path = databaseFile;
    FileName = FileBaseName(fileName);
    GridSQL = "SELECT ID,Date,Deal From Game INNER JOIN Player ON ID = IDNo WHERE FP>='0' ORDER BY ID ASC";
    if (IsSQLFile)
        OpenDatabase();
    else
        ImportBridgeFile(fileName, CurrentDeal);
    CurrentDeal.PlayerTable = IsOpen() && TableExists("Player");
    if (IsOpen()) Commit();
    // The pump is the caller's for this call only.
    Pump = nullptr;
    PagesKnownWhole = false;
}

TBridgeINI::~TBridgeINI() { CloseDatabase(); }

std::string TBridgeINI::DataFolder() { return (fs::path(GetAppDataFolder()) / "Vellomar").string(); }

std::string TBridgeINI::BridgeDatabasePath(const std::string& fileName) {
    fs::path p(fileName);
    if (!EqualsNoCase(p.extension().string(), ".sql")) p.replace_extension(".sql");
    // A bare name belongs in the data folder, where the program keeps its
    // files; the program's own folder is not the user's to write in.
    if (!p.has_parent_path()) p = fs::path(DataFolder()) / p;
    return p.string();
}

void TBridgeINI::SetDatabasePath(const std::string& fileName) { Path = BridgeDatabasePath(fileName); }

bool TBridgeINI::IsOpenDatabase(const std::string& fileName) const {
    std::error_code ec1, ec2;
    const fs::path a = fs::weakly_canonical(fileName, ec1), b = fs::weakly_canonical(Path, ec2);
    if (ec1 || ec2) return fileName == Path;
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        // Also two names of one file (a hard link).
        const bool same = fs::equivalent(a, b, ec);
        if (!ec) return same;
    }
    return a == b;
}

bool TBridgeINI::ImportBridgeFile(const std::string& fileName, TFillRecord& deal) {
    stopped_ = false;
    keptParAsked_ = false;
    savedParKept_ = false;
    const std::string ext = upperAscii(extensionOf(fileName));
    std::error_code ec;
    if (!fs::exists(fileName, ec)) {
        Messages().show(ReplaceAll(Messages().texts().fileNotFound, "%1", fileName));
        SetDatabasePath(fileName);
        return false;
    }
    const bool pbn = ext == ".PBN";
    if (!pbn && ext != ".LIN") {
        Messages().show("Only .PBN, .LIN and .SQL files can be read.");
        return false;
    }
    // A PBN file is read a line at a time; a LIN file's importer takes the
    // whole file's lines.
    std::vector<std::string> lines;
    std::optional<TextFileLines> file;
    try {
        file.emplace(fileName);
        // The readers decode what they keep, and name the deals that held
        // bytes that are not UTF-8: they are given the file's bytes.
        if (!pbn) {
            for (std::string line; file->next(line);) lines.push_back(std::move(line));
            file.reset();
        }
    } catch (const FileError& e) {
        Messages().show(e.what());
        return false;
    }
    // The file is read into a new database beside the old one, which it
    // replaces only when the reading succeeded.
    const std::string target = Path;
    std::optional<ReplacingName> tempName;
    try {
        tempName.emplace(target, ".sql");
    } catch (const FileError& e) {
        Messages().show(e.what());
        return false;
    }
    const std::string temp = tempName->string();
    NamingMessages naming(Messages(), temp, target);
    MessagesRedirect redirect(*this, naming);
    CloseDatabase();
    Path = temp;
    deferDealIndex_ = true;
    bool ok = OpenDatabase();
    deferDealIndex_ = false;
    // The index of deals is built at the commit after the reading.
    dealIndexPending_ = ok;
    {
        // The reading's commits wait for the disk aside.
        const AsideCommits aside(*this, Pump);
        if (ok && pbn) {
            try {
                // An empty file gives an empty database.
                if (!file->atEnd() && readers_ != nullptr) {
                    ok = readers_->ReadPBN(*file, deal, *this);
                } else if (!file->atEnd()) {
                    if (Pump != nullptr) {
                        std::error_code sizeError;
                        const auto size = fs::file_size(fileName, sizeError);
                        Pump->Begin(sizeError ? 0 : static_cast<std::int64_t>(size));
                    }
                    keepsSavedPar_ = savedByProgram_;
                    ok = ReadPBN(*file, deal, *this, fileName, Pump, &stopped_);
                }
            } catch (const FileError& e) {
                Messages().show(e.what());
                ok = false;
            }
        } else if (ok && !lines.empty()) {
            ok = ImportLinFile(fileName, lines, deal);
        }
    }
    keepsSavedPar_ = nullptr;
    file.reset();
    lines.clear();
    // A file not read keeps nothing: its index is not built.
    if (!ok) {
        dealIndexPending_ = false;
        savedParKept_ = false;
    }
    if (ok && Pump != nullptr && (Connection().inTransaction() || dealIndexPending_)) {
        // Writing out every deal read waits for the disk: the window answers
        // meanwhile. A failed commit is reported here, where messages may be
        // shown.
        try {
            Pump->Aside([this] { commitSteps(); });
        } catch (const SqlError& e) {
            ShowDatabaseError(Messages(), Path, e);
            ok = false;
        }
    }
    if (ok) ok = Commit();
    return finishImport(*tempName, target, ok);
}

bool TBridgeINI::finishImport(ReplacingName& temp, const std::string& targetPath, bool ok) {
    CloseDatabase();
    Path = targetPath;
    if (!ok) return false;
    try {
        temp.Commit();
    } catch (const FileError& e) {
        Messages().show(ReplaceAll(Messages().texts().databaseNotReplaced, "%1", targetPath) + ":\n" + e.what());
        return false;
    }
    try {
        Connection().open(Path, false);
        return true;
    } catch (const SqlError& e) {
        Messages().show(ReplaceAll(Messages().texts().databaseNotOpened, "%1", Path) + ":\n" + e.what());
        return false;
    }
}

bool TBridgeINI::ImportLinFile(const std::string& fileName, std::vector<std::string>& lines, TFillRecord& deal) {
    const std::string name = fs::path(fileName).filename().string();
    std::string date = DateFromFileName(name);
    if (date.empty()) {
        fs::path p(fileName);
        p.replace_extension(".lin");
        date = fileDateText(p);
    }
    return readers_ != nullptr ? readers_->ImportLinLines(lines, *this, date, deal, name)
                               : vm::ImportLinLines(lines, *this, date, deal, name);
}

bool TBridgeINI::collectIDs(std::vector<std::int64_t>& ids) {
    ids.clear();
    try {
        SqlStatement st(Connection(), "SELECT ID FROM Game ORDER BY ID");
        while (st.step()) {
            if (st.columnType(0) != SQLITE_INTEGER) {
                Messages().show("Deal ID is not a whole number:\n\"" + st.columnText(0) + "\" in " + Path);
                return false;
            }
            ids.push_back(st.columnInt64(0));
        }
        return true;
    } catch (const SqlError& e) {
        ShowDatabaseError(Messages(), Path, e);
        return false;
    }
}

bool TBridgeINI::copyDeal(std::int64_t fromID, TBDB& target, std::int64_t toID, TFillRecord& record) {
    // The Game row itself, by its ID: loading the deal could join other
    // tables and miss it.
    try {
        SqlStatement st(Connection(), "SELECT * FROM Game WHERE ID=?1");
        st.bind(1, fromID);
        if (!st.step()) {
            Messages().show("Deal " + std::to_string(fromID) + " is not in " + Path);
            return false;
        }
        for (int k = tpEvent; k <= tpDDLead; ++k) {
            const int c = st.columnIndex(kPBNKeyNames[k]);
            record.GameRecord[k] = c < 0 ? std::string("?") : st.columnText(c);
        }
    } catch (const SqlError& e) {
        ShowDatabaseError(Messages(), Path, e);
        return false;
    }
    const std::string to = std::to_string(toID);
    target.RowPending = true;
    if (!target.WriteGameRow(to, record, true)) return false;
    std::vector<std::string> rows;
    return ReadDataRows(std::to_string(fromID), rows) && target.StoreDataList(to, rows);
}

bool TBridgeINI::CopyDealTo(const std::string& id, TBDB& target) {
    std::int64_t from = 0;
    if (!ParseDealID(id, from)) {
        Messages().show("Deal ID is not a whole number:\n\"" + id + "\"");
        return false;
    }
    std::int64_t next = 0;
    return nextFreeID(target, 1, target.Path, next) && copyDealAs(from, target, next);
}

bool TBridgeINI::copyDealAs(std::int64_t fromID, TBDB& target, std::int64_t toID) {
    TFillRecord record(Messages());
    if (!copyDeal(fromID, target, toID, record)) return false;
    LoadDeal(std::to_string(fromID), CurrentDeal, false, hands_);
    return true;
}

bool TBridgeINI::nextFreeID(TBDB& target, std::int64_t count, const std::string& shownName, std::int64_t& next) {
    std::string last;
    if (!target.LastDealID(last)) return false;
    std::int64_t lastID = 0;
    ParseDealID(last, lastID);
    // Numbered past the largest ID, the deals would wrap round to the
    // smallest and each replace the one before.
    if (lastID > 0 && count > std::numeric_limits<std::int64_t>::max() - lastID) {
        Messages().show(Texts.sb_appendnoroom + "\n" + shownName);
        return false;
    }
    next = lastID + 1;
    return true;
}

bool TBridgeINI::writeTempAndRename(const std::string& fileName,
                                    const std::function<bool(const std::string&)>& write) {
    std::optional<ReplacingName> tempName;
    try {
        tempName.emplace(fileName, extensionOf(fileName));
    } catch (const FileError& e) {
        Messages().show(e.what());
        return false;
    }
    const std::string temp = tempName->string();
    {
        NamingMessages naming(Messages(), temp, fileName);
        MessagesRedirect redirect(*this, naming);
        if (!write(temp)) return false;
    }
    try {
        tempName->Commit();
    } catch (const FileError& e) {
        Messages().show(e.what());
        return false;
    }
    return true;
}

bool TBridgeINI::AppendToSQLFile(const std::string& fileName) {
    if (!EqualsNoCase(extensionOf(fileName), ".sql")) {
        Messages().show(Texts.sb_appendsqlonly + "\n" + fileName);
        return false;
    }
    if (IsOpenDatabase(fileName)) {
        Messages().show(Texts.sb_appendself + "\n" + fileName);
        return false;
    }
    std::error_code ec;
    if (!fs::is_regular_file(fileName, ec)) {
        Messages().show(ReplaceAll(Messages().texts().fileNotFound, "%1", fileName));
        return false;
    }
    std::vector<std::int64_t> ids;
    if (!collectIDs(ids)) return false;
    // The deals go into a copy of the file, which replaces it when complete.
    return writeTempAndRename(fileName, [&](const std::string& temp) {
        // Copied with SQLite's own means: a change left unfinished in the
        // file is undone first, never kept half.
        try {
            DatabaseCopy::CopyFile(fileName, temp, CanChangeInPlace(fileName));
        } catch (const FileError& e) {
            Messages().show(e.what());
            return false;
        } catch (const SqlError& e) {
            ShowDatabaseError(Messages(), fileName, e);
            return false;
        }
        TBDB target(temp, true, Messages());
        if (!target.IsOpen()) return false;
        target.FileName = fs::path(fileName).filename().string();
        // Room is made sure of once for all the deals, numbered on from
        // the file's highest ID.
        std::int64_t next = 0;
        if (!nextFreeID(target, static_cast<std::int64_t>(ids.size()), fileName, next)) return false;
        for (std::int64_t id : ids)
            if (!copyDealAs(id, target, next++)) return false;
        return target.Commit();
    });
}

bool TBridgeINI::SaveAsSQLFile(const std::string& fileName, const std::atomic<bool>* cancelRequested) {
    if (!EqualsNoCase(extensionOf(fileName), ".sql")) {
        Messages().show(Texts.sb_onlyfiletype);
        return false;
    }
    if (IsOpenDatabase(fileName)) {
        Messages().show(Texts.sb_saveoveropen + "\n" + fileName);
        return false;
    }
    std::vector<std::int64_t> ids;
    if (!collectIDs(ids)) return false;
    const auto report = [this](std::int64_t position, std::int64_t maximum, bool visible) {
        if (Progress) Progress(ProgressInfo{ProgressKind::Saving, position, maximum, visible});
    };
    const auto total = static_cast<std::int64_t>(ids.size());
    // Everything stored so far goes into the copy.
    if (!Commit()) return false;
    const bool ok = writeTempAndRename(fileName, [&](const std::string& temp) {
        {
            // The new file's tables, as every new deal database has them.
            TBDB target(temp, true, Messages());
            if (!target.IsOpen()) return false;
        }
        report(0, total, true);
        if (cancelRequested != nullptr && cancelRequested->load()) return false;
        return copyDealsInto(temp, total, cancelRequested, report);
    });
    report(total, total, false);
    return ok;
}

bool TBridgeINI::copyDealsInto(const std::string& target, std::int64_t total, const std::atomic<bool>* cancelRequested,
                               const std::function<void(std::int64_t, std::int64_t, bool)>& report) {
    // SQLite copies the deals itself, renumbered 1, 2, 3, ... in the order
    // of their IDs: each Game column by name (a column the file lacks holds
    // "?", a NULL the empty text) and every Data row of a deal (an empty
    // value stored as "?", runs of blanks in score tables made single), as
    // storing them one by one would. The statements and the commit, which
    // waits for the disk, run on a thread of their own while this one
    // reports the progress (the window answers there); a key press stops
    // the copy, which then leaves nothing.
    std::atomic<std::int64_t> position{0};
    const auto aside = [&](const std::function<void()>& work) {
        RunBeside(work, [&] { report(position.load(), total, true); });
    };
    SqliteDb to;
    std::string failure;
    bool stopped = false;
    try {
        to.open(target, false);
        // The new file replaces the chosen one only when complete, and goes
        // when the copy fails: it needs no journal of its own, and one
        // write to the disk at the end.
        to.exec("PRAGMA journal_mode=OFF");
        to.exec("PRAGMA synchronous=NORMAL");
        // The index of deals is sorted on helper threads.
        to.exec("PRAGMA threads=4");
        to.watchProgress({[](void* cancel) {
                              const auto* c = static_cast<const std::atomic<bool>*>(cancel);
                              return c != nullptr && c->load() ? 1 : 0;
                          },
                          const_cast<std::atomic<bool>*>(cancelRequested)});
        {
            SqlStatement attach(to, "ATTACH DATABASE ?1 AS source");
            attach.bind(1, Path);
            attach.step();
        }
        std::vector<std::string> columns;
        {
            // Generated ones too: the copy keeps the values they give.
            SqlStatement cols(to, "SELECT name FROM pragma_table_xinfo('Game','source') WHERE hidden<>1");
            while (cols.step()) columns.push_back(cols.columnText(0));
        }
        const auto has = [&columns](std::string_view name) {
            return std::any_of(columns.begin(), columns.end(),
                               [name](const std::string& c) { return EqualsNoCase(c, name); });
        };
        // Columns of its own that a file from elsewhere brings go with its
        // deals, their values as they are.
        std::vector<std::string> extras;
        for (const std::string& c : columns)
            if (!EqualsNoCase(c, "ID") && GameColumnKey(c) < 0) extras.push_back(c);
        const bool hasData = [&] {
            SqlStatement st(to, "SELECT 1 FROM source.sqlite_master WHERE type='table' AND name='Data' COLLATE NOCASE");
            return st.step();
        }();
        // Deals numbered 1, 2, 3, ... keep their numbers and need no table
        // of new ones. Their Data rows are then picked by their own IDs and
        // read in the order of the table's own key, as the join with the
        // new numbers reads them: the same rows in the same order only in a
        // Data table as the program makes it (IDs stored as numbers, one row
        // a key). Both are seen inside the copy's transaction, so that no other
        // program changes them in between.
        const auto ownData = [&] {
            if (!hasData) return true;
            SqlStatement st(to, "SELECT sql FROM source.sqlite_master WHERE type='table' AND name='Data' COLLATE NOCASE");
            const std::string_view own(kDataTableStatement);
            return st.step() && st.columnType(0) == SQLITE_TEXT && st.columnView(0) == own.substr(0, own.size() - 1);
        };
        const auto numberedInOrder = [&to] {
            SqlStatement st(to, "SELECT ID FROM source.Game ORDER BY ID");
            std::int64_t expected = 0;
            while (st.step())
                if (st.columnType(0) != SQLITE_INTEGER || st.columnInt64(0) != ++expected) return false;
            return true;
        };
        bool keepNumbers = false;
        const auto gameValues = [&] {
            std::string values = keepNumbers ? "g.ID" : "m.n";
            for (int k = tpEvent; k <= tpDDLead; ++k) {
                const std::string name(kPBNKeyNames[k]);
                values += has(name) ? ",coalesce(CAST(g." + name + " AS TEXT),'')" : std::string(",'?'");
            }
            for (const std::string& c : extras) values += ",g." + QuotedName(c);
            return values;
        };
        std::string into = "ID";
        for (int k = tpEvent; k <= tpDDLead; ++k) into += "," + std::string(kPBNKeyNames[k]);
        for (const std::string& c : extras) into += "," + QuotedName(c);
        const std::string dataValues =
            "coalesce(CAST(d.Key AS TEXT),''), "
            "CASE WHEN length(CAST(d.Value AS BLOB)) > 0 THEN CAST(d.Value AS TEXT) ELSE '?' END ";
        {
            SqlTransaction t(to);
            aside([&] {
                keepNumbers = ownData() && numberedInOrder();
                if (!keepNumbers) {
                    // The new number of each deal, found by its old one.
                    to.exec("CREATE TEMP TABLE numbers (old INTEGER PRIMARY KEY, n INTEGER)");
                    to.exec("INSERT INTO temp.numbers SELECT ID, ROW_NUMBER() OVER (ORDER BY ID) FROM source.Game");
                }
                for (const std::string& c : extras) to.exec("ALTER TABLE main.Game ADD COLUMN " + ForeignColumnDeclaration(c));
                // The index of deals is built once they are all in: a sort
                // instead of a search for every deal's place in it.
                to.exec("DROP INDEX main.aDeal");
                to.exec("INSERT INTO main.Game (" + into + ") SELECT " + gameValues() +
                        (keepNumbers ? " FROM source.Game g ORDER BY g.ID"
                                     : " FROM temp.numbers m JOIN source.Game g ON g.ID = m.old ORDER BY m.old"));
                to.exec(kDealIndexStatement);
                position = total / 2;
                if (hasData) {
                    if (keepNumbers)
                        to.exec("INSERT OR REPLACE INTO main.Data (ID, Key, Value) SELECT d.ID, " + dataValues +
                                "FROM source.Data d WHERE typeof(d.ID)='integer' AND d.ID BETWEEN 1 AND "
                                "(SELECT max(ID) FROM source.Game) ORDER BY d.ID, d.Key");
                    else
                        to.exec("INSERT OR REPLACE INTO main.Data (ID, Key, Value) SELECT m.n, " + dataValues +
                                "FROM temp.numbers m JOIN source.Data d ON d.ID = m.old ORDER BY m.old");
                    // Each pass halves every run of blanks.
                    do {
                        to.exec("UPDATE main.Data SET Value=replace(Value,'  ',' ') "
                                "WHERE Key IN ('ScoreTable','TotalScoreTable') AND instr(Value,'  ')>0");
                    } while (to.changes() > 0);
                }
                position = total;
            });
            // A key pressed before the end, also in a copy too short to be
            // interrupted, leaves nothing.
            report(total, total, true);
            if (cancelRequested != nullptr && cancelRequested->load()) {
                to.watchProgress({});
                return false;
            }
            to.watchProgress({});
            aside([&] { t.commit(); });
        }
        to.exec("DETACH DATABASE source");
        to.close();
        return true;
    } catch (const SqlError& e) {
        stopped = (e.code() & 0xff) == SQLITE_INTERRUPT && cancelRequested != nullptr && cancelRequested->load();
        // Most often the new file's disk is full: its name says which.
        failure = DatabaseErrorText(Messages().texts(), target, e);
    }
    to.close();
    if (!stopped) Messages().show(failure);
    return false;
}

int TBridgeINI::SaveBridgeFileAs(SaveFileDialog& dialog, std::string_view prefix, std::string_view defaultExt,
                                 std::string& lastFolder, const std::atomic<bool>& cancelRequested,
                                 bool exporting, const std::function<bool()>& confirmed) {
    const std::string proposed =
        fs::path(DatedFileName(lastFolder, std::string(prefix) + " ", defaultExt)).filename().string();
    SaveName = proposed;
    const std::string filter = EqualsNoCase(defaultExt, ".pbn")
                                   ? Texts.sb_pbnfiles + "|*.pbn|" + Texts.sb_sqlfiles + "|*.sql"
                                   : std::string();
    std::string chosen;
    if (!dialog.Execute(proposed, lastFolder, std::string(defaultExt), filter, chosen)) return 2;
    SaveName = chosen;
    lastFolder = fs::path(chosen).parent_path().string();
    std::string ext = extensionOf(chosen);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool sql = ext == ".sql";
    if (!sql && ext != ".pbn") {
        Messages().show(Texts.sb_onlyfiletype);
        return 2;
    }
    if (sql && IsOpenDatabase(chosen)) {
        Messages().show(Texts.sb_saveoveropen + "\n" + chosen);
        return 2;
    }
    // A file the user may not change is refused before anything is asked.
    if (const std::string refusal = ReplaceRefusal(chosen); !refusal.empty()) {
        Messages().show(refusal);
        return 2;
    }
    const std::string shortName = fs::path(chosen).filename().string();
    std::error_code ec;
    const bool existed = fs::exists(chosen, ec);
    // Nothing is changed before the user has said where the deals go.
    const auto goAhead = [&confirmed] { return !confirmed || confirmed(); };
    if (existed && !Messages().ask(Texts.sb_replacefile + ": " + shortName + "?")) {
        // Appending means adding deals to a deal database; a PBN file
        // would stay as it is, so the offer is made for SQL files only.
        if (!sql || !Messages().ask(Texts.sb_append + " " + chosen + "?")) return 2;
        if (!goAhead() || !AppendToSQLFile(chosen)) return 2;
        Messages().show(Texts.sb_dealappended);
        return 3;
    }
    if (!sql && PBNWriter == nullptr) {
        Messages().show("PBN files cannot be written yet in this version:\n" + chosen);
        return 2;
    }
    if (!goAhead()) return 2;
    std::string message, notice;
    if (sql) {
        if (!SaveAsSQLFile(chosen, &cancelRequested)) return 2;
        message = ReplaceAll(Texts.sb_pbn, "PBN", "SQL");
    } else {
        const bool ok = writeTempAndRename(chosen, [&](const std::string& temp) {
            // A file stopped half-way never replaces a whole one; a stop
            // that came once every deal was written finds the file whole.
            return PBNWriter->WritePBN(*this, temp) && !(existed && !PBNWriter->WroteEveryDeal());
        });
        if (!ok) return 2;
        message = Texts.sb_pbn;
        notice = PBNWriter->SaveNotice();
    }
    if (!cancelRequested.load() && !exporting) {
        SaveName = shortName;
        Messages().show(message + ": " + SaveName + (notice.empty() ? "" : "\n\n" + notice));
    }
    return 1;
}

bool TBridgeINI::StoreDDResults() {
    DDTable table;
    for (int i = 0; i < 20; ++i)
        table[static_cast<std::size_t>(i / 5)][static_cast<std::size_t>(i % 5)] =
            CurrentDeal.Values[static_cast<std::size_t>(i)];
    CurrentDeal.OptimumResultTable = DDTableToText(table);
    // The side follows the contract after a blank: 4S-NS is stored 4S NS.
    std::string& par = CurrentDeal.OptimumResult;
    const auto x = par.find('X');
    if (x != std::string::npos) {
        if (x + 1 < par.size()) par[x + 1] = ' ';
    } else if (par.size() >= 3 && par[0] != 'P' && par[0] != 'p') {
        par[2] = ' ';
    }
    for (const std::string& id : CurrentDeal.EqualDealIDs) {
        if (!UpdateGameColumn(id, "OptimumResult", par) ||
            !UpdateGameColumn(id, "OptimumScore", CurrentDeal.OptimumScore) ||
            !UpdateGameColumn(id, "OptimumResultTable", CurrentDeal.OptimumResultTable))
            return false;
    }
    return true;
}

}  // namespace vm
