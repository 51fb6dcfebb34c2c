#include "app/logic/FileCommands.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/logic/CommandScope.h"
#include "app/logic/EndSimFigures.h"
#include "app/logic/WindowPass.h"
#include "app/logic/WindowPass.h"
#include "app/logic/RunWindow.h"
#include "engine/FileUtils.h"
#include "engine/TextUtils.h"
#include "storage/DatabaseCopy.h"
#include "storage/NamingMessages.h"
#include "storage/PBNWriter.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

constexpr int kAdjustmentTagValues = 40;
constexpr std::string_view kAdjustmentsPrefix = "{Adjustments";
constexpr std::string_view kPatternPrefix = "Pattern:";
constexpr std::string_view kFixedPrefix = "Fixed:";
constexpr const char* kDefinitionDeal = "1";

// A definition name inside its tag: blanks become "_" and every character
// that would split the tag or end its comment is written %XX.
std::string escapedName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ') {
            out += '_';
        } else if (u < ' ' || std::string_view("%_,{}\"").find(c) != std::string_view::npos) {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string unescapedName(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string folderOf(const std::string& fileName) { return fs::path(fileName).parent_path().string(); }
std::string withoutFolder(const std::string& fileName) { return fs::path(fileName).filename().string(); }

int commaFieldCount(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
}

// The comment the definition deal keeps with its Event tag: the
// adjustments, in a file this program saved.
std::string storedAdjustments(TBDB& db) {
    std::string value;
    db.ReadDataValue(kDefinitionDeal, "_Event", value, "xxx");
    return value;
}

// The adjustment values of a comment that begins with their prefix.
std::vector<std::string> adjustmentFields(const std::string& value) {
    std::string inner = value.substr(kAdjustmentsPrefix.size());
    if (!inner.empty() && inner.front() == ' ') inner.erase(0, 1);
    if (!inner.empty() && inner.back() == '}') inner.pop_back();
    inner = ReplaceAll(inner, "/", ",");
    return SplitToList(',', inner);
}

// How many values the comment gives: the adjustments', or else its comma
// fields.
int adjustmentValueCount(const std::string& value) {
    if (value.rfind(kAdjustmentsPrefix, 0) != 0) return commaFieldCount(value);
    return static_cast<int>(adjustmentFields(value).size());
}

// Whether this program saved the file read into the database: its
// definition deal holds every adjustment value.
bool savedByThisProgram(TBDB& db) { return adjustmentValueCount(storedAdjustments(db)) == kAdjustmentTagValues; }

// The save dialog of the bridge-file object, answered by the command's dialogs.
class SaveDialogAdapter : public SaveFileDialog {
public:
    explicit SaveDialogAdapter(FileDialogs& dialogs) : dialogs_(dialogs) {}
    bool Execute(const std::string& proposedName, const std::string& initialFolder, const std::string& defaultExt,
                 const std::string& filter, std::string& chosenName) override {
        return dialogs_.SaveFile(proposedName, initialFolder, defaultExt, filter, chosenName);
    }

private:
    FileDialogs& dialogs_;
};

}  // namespace

FileCommands::FileCommands(AppState& state, FileCommandWindow& window, FileDialogs& dialogs)
    : state_(state), window_(window), dialogs_(&dialogs) {}

// ---- reading a bridge file ----

bool FileCommands::ReadBridgeFileClick() {
    if (!state_.CommandEnabled(RunCommand::ReadBridgeFile)) return false;
    std::string chosen;
    if (!dialogs_->OpenFile(state_.Opts.LastFolder, ".SQL", Texts.bridgefiles + "|*.PBN;*.LIN;*.SQL", chosen)) return false;
    return ReadBridgeFile(chosen);
}

bool FileCommands::ReadBridgeFile(const std::string& fileName) {
    if (!state_.CommandEnabled(RunCommand::ReadBridgeFile)) return false;
    // A file with many problems says so in one message, not one box each.
    const GatheredMessages::Scope gathering(state_.Gathering);
    std::error_code ec;
    if (!fs::is_regular_file(fileName, ec)) {
        // An SQL name that does not exist would otherwise be created empty.
        state_.Messages.show(ReplaceAll(state_.Messages.texts().fileNotFound, "%1", fileName));
        return false;
    }
    // Reading, solving and analysing are one command: one Esc stops it all.
    const CommandScope command(state_.Run, &state_.StopWatch);
    if (!state_.StopWatch.IsRunning()) state_.StopWatch.Start();
    // The file could be opened for reading only: its deals are shown, and
    // nothing that stores results runs on it.
    bool viewOnly = false;
    {
        BusyGuard busy(window_.runWindow());
        // The file's database is made beside the file; the open database is
        // given up only once it exists, so a file that cannot be read leaves
        // everything as it was.
        // A bridge file on read-only media, or whose SQL file beside it is
        // marked read-only, is read into the work database, whose deals are
        // out of use once another file is read.
        const bool sqlFile = EqualsNoCase(fs::path(fileName).extension().string(), ".sql");
        const std::string besideDatabase = TBridgeINI::BridgeDatabasePath(fileName);
        const bool intoWork =
            !sqlFile && !state_.WorkDatabaseFile.empty() && !ReplaceRefusal(besideDatabase).empty();
        const bool copied = sqlFile && !CanChangeInPlace(fileName);
        // The work database is the only other place for the file's deals.
        if ((intoWork || copied) && !state_.DataFolderWritable()) {
            state_.Messages.show(ReplaceAll(Texts.nowhere, "%1", state_.AppFolder) + "\n" + fileName);
            return false;
        }
        std::unique_ptr<TBridgeINI> database;
        // An SQL file that cannot be changed where it lies is read from a
        // copy made by SQLite (which undoes a change left unfinished in it).
        if (copied) {
            database = openCopyOfReadOnlyFile(fileName);
            if (!database) return false;
        } else {
            // The window answers while the file is read; Esc stops the
            // reading, and nothing of the file is kept then.
            WindowPass pump(&window_.runWindow(), state_.Run, PumpInterval);
            // The par of a file this program saved is read in the form
            // the program keeps.
            database = std::make_unique<TBridgeINI>(fileName, true, state_.Messages, state_.Hands, nullptr,
                                                    intoWork ? state_.WorkDatabaseFile : std::string(), &pump,
                                                    savedByThisProgram);
        }
        // A reading stopped keeps nothing of the file; a close says nothing.
        const auto readStopped = [&] {
            if (!state_.Run.CloseRequested) state_.Messages.show(Texts.readstopped + "\n" + fileName);
            return false;
        };
        if (database->Stopped()) return readStopped();
        if (!database->IsOpen()) return false;
        if (intoWork && !CanCreateFilesIn(fs::path(besideDatabase).parent_path()))
            state_.Messages.show(Texts.readonlyfolder + "\n" + fileName);
        else if (intoWork)
            state_.Messages.show(Texts.readonlydatabase + "\n" + besideDatabase);
        if (database->ReadOnly) {
            // A file from elsewhere, which stays as it is, or one that
            // could not be brought up to date where it lies (a full disk),
            // is worked on in a copy in the data folder. Without one, a
            // file of the program is shown as it holds its deals, which a
            // save puts where they can be worked on; a file from elsewhere
            // is not read, since the program reads files laid out
            // otherwise only through such a copy.
            std::unique_ptr<TBridgeINI> copy;
            if (state_.DataFolderWritable())
                copy = openCopyOfReadOnlyFile(fileName, database->MadeElsewhere, database->TextInUTF16);
            else
                state_.Messages.show(ReplaceAll(database->MadeElsewhere ? Texts.elsewherenowhere : Texts.copynowhere,
                                                "%1", state_.AppFolder) +
                                     "\n" + fileName);
            if (copy)
                database = std::move(copy);
            else if (database->MadeElsewhere)
                return false;
            else
                viewOnly = true;
        }
        database->Texts = state_.FileMessages;
        database->GridSQL = "Select * from Game ORDER BY ID ASC";
        {
            // Counting the deals reads every page: the window answers.
            WindowPass pacer(&window_.runWindow(), state_.Run, PumpInterval);
            pacer.LeaveProgress();
            pacer.Watch(database->Connection());
            database->ReadGameSummary();
        }
        // Esc (or closing the window) while the deals were counted stops
        // the reading: the open database stays the one open before.
        if (state_.Run.EscPressed || state_.Run.CloseRequested) return readStopped();
        state_.BridgeINI = std::move(database);
        state_.Run.FileDeals = !state_.BridgeINI->IsOpenDatabase(state_.WorkDatabaseFile);
        // The last run's deals are now out of use; its file goes unless it
        // is the very file that was read.
        if (!state_.WorkDatabaseFile.empty() && state_.DataFolderWritable() &&
            !state_.BridgeINI->IsOpenDatabase(state_.WorkDatabaseFile))
            DeleteExistingFile(state_.WorkDatabaseFile, state_.Messages);
    }
    RunState& run = state_.Run;
    run.FromFile = true;
    state_.Opts.LastFolder = folderOf(fs::absolute(fileName, ec).string());
    dropFormerFigures();

    // The file's deals are analysed as bidding decisions; the hands are
    // checked in that program type. A user who was looking at the opening
    // leads is told where the deals went.
    const bool fromOpeningLeads = state_.Opts.PgmType != 1;
    window_.showBiddingDecisions();
    showFileDeals(fileName, fromOpeningLeads);
    RestoreDefinitions();
    const int count = RestoreAdjustments();
    const bool pbnFile = upperAscii(fs::path(fileName).extension().string()) == ".PBN";
    // Esc while the deals are solved keeps those solved so far, and tables
    // given up to another program's lock are solved again later: either way
    // the deals read stay open, as after a stopped Analyze, and Analyze
    // solves the rest.
    bool solvingStopped = false;
    if (pbnFile && count != kAdjustmentTagValues) {
        // Tables that came with a file from elsewhere are not trusted.
        if (!markTablesForRecompute()) return true;
        if (!window_.storeDD()) {
            if (run.CloseRequested) return true;
            solvingStopped = true;
        }
    }
    // A file this program saved brings its tables and the par computed with
    // them, which the reading keeps in the program's form: Analyze computes
    // only what a deal still lacks.

    TBridgeINI& db = *state_.BridgeINI;
    run.DealCount = static_cast<int>(std::min<std::int64_t>(db.TableRowCount("Game"), INT32_MAX));
    run.NumDeals = run.DealCount;
    window_.optionsControls().showDealNumber(std::to_string(run.DealCount));
    db.WritePlayerValues = false;

    run.DealsReady = true;
    // The readers leave the deal record empty: the vulnerability shown is
    // that of the file's first deal.
    if (!db.FirstID.empty()) db.LoadDeal(db.FirstID, db.CurrentDeal, true, state_.Hands);
    window_.selectVul(db.CurrentDeal.DealVul & 3);
    run.SkipInvTable = true;
    run.ResultsStale = true;

    window_.languageChange();
    if (viewOnly) {
        // The deals can be viewed, printed and saved elsewhere; no analysis
        // can store its results in the file.
        run.FromFile = false;
        run.DealsReady = false;
        window_.runWindow().setAnalyzeEnabled(false);
        run.OutputMenuEnabled = true;
        window_.runWindow().enableOutputMenu(true);
        return true;
    }
    if (solvingStopped) {
        // Nothing is analysed: the pages say why (the stop's notes).
        window_.runWindow().setAnalyzeEnabled(true);
        run.OutputMenuEnabled = true;
        window_.runWindow().enableOutputMenu(true);
        return true;
    }
    window_.createDeals();
    run.FromFile = false;
    window_.analyze();
    // The run and the analysis show their own figures: the line that says
    // whose deals they are comes back under them.
    showFileDeals(fileName, fromOpeningLeads);
    return true;
}

void FileCommands::dropFormerFigures() {
    RunWindow& window = window_.runWindow();
    state_.Run.ResultsStale = true;
    window.disableAcceptPage();
    window.clearAllGrids();
    window_.clearLeadFigures();
    for (RunLabel label : {RunLabel::Filter, RunLabel::Time, RunLabel::PlayTime, RunLabel::Result})
        window.hideLabel(label);
}

void FileCommands::showFileDeals(const std::string& fileName, bool fromOpeningLeads) {
    if (!state_.BridgeINI) return;
    const std::int64_t deals = state_.BridgeINI->TableRowCount("Game");
    std::string text =
        ReplaceAll(fromOpeningLeads ? Texts.filedealsbidding : Texts.filedeals, "%1", std::to_string(deals));
    text = ReplaceAll(text, "%2", withoutFolder(fileName));
    window_.runWindow().showLabel(RunLabel::Filter, text, kLabelBlack);
}

std::unique_ptr<TBridgeINI> FileCommands::openCopyOfReadOnlyFile(const std::string& fileName, bool madeElsewhere,
                                                                  bool textInUTF16) {
    // The analyses write their results into the open database, so a file
    // that cannot be changed is worked on in a copy: the work database,
    // whose deals are out of use once another file is read.
    const std::string& work = state_.WorkDatabaseFile;
    if (work.empty()) {
        state_.Messages.show("The file " + fileName + " is read-only, and there is no data folder to copy it into.");
        return nullptr;
    }
    std::optional<ReplacingName> copy;
    std::vector<std::string> missing;
    try {
        copy.emplace(work, ".sql");
    } catch (const FileError& e) {
        state_.Messages.show(e.what());
        return nullptr;
    }
    // SQLite copies the file: a change left unfinished in it is undone in
    // the copy, never kept half.
    try {
        DatabaseCopy::CopyFile(fileName, copy->string(), false);
    } catch (const FileError& e) {
        state_.Messages.show(e.what());
        return nullptr;
    } catch (const SqlError& e) {
        if (IsLockError(e))
            state_.Messages.show(DatabaseErrorText(state_.Messages.texts(), fileName, e));
        else
            state_.Messages.show(ReplaceAll(state_.Messages.texts().damagedOrNotDealDatabase, "%1", fileName) + ":\n" +
                                 e.what());
        return nullptr;
    }
    {
        // The copy is brought up to date before it replaces the work file;
        // what it says of the copy is said of the file.
        NamingMessages naming(state_.Messages, copy->string(), fileName);
        TBDB check(copy->string(), true, naming);
        if (!check.IsOpen() || check.ReadOnly) return nullptr;
        missing = check.MissingColumns;
    }
    try {
        copy->Commit();
    } catch (const FileError& e) {
        state_.Messages.show("The deal database " + work + " cannot be replaced:\n" + e.what());
        return nullptr;
    }
    // The copy's duplicates were offered for deleting above: not again.
    auto database = std::make_unique<TBridgeINI>(work, false, state_.Messages, state_.Hands);
    if (!database->IsOpen()) return nullptr;
    database->FileName = FileBaseName(fileName);
    if (!madeElsewhere) state_.Messages.show(Texts.readonlyfile + "\n" + fileName);
    if (!missing.empty()) {
        std::string columns;
        for (const std::string& c : missing) columns += (columns.empty() ? "" : ", ") + c;
        state_.Messages.show(ReplaceAll(Texts.foreigntable, "%1", columns) + "\n" + fileName);
    } else if (textInUTF16) {
        state_.Messages.show(Texts.foreignencoding + "\n" + fileName);
    } else if (madeElsewhere) {
        state_.Messages.show(Texts.foreignlayout + "\n" + fileName);
    }
    return database;
}

bool FileCommands::markTablesForRecompute() {
    TBridgeINI& db = *state_.BridgeINI;
    WindowPass pacer(&window_.runWindow(), state_.Run, PumpInterval);
    pacer.LeaveProgress();
    // Tables from elsewhere left unmarked would be taken for the solver's:
    // an Esc meanwhile stops the command after the marks.
    pacer.Watch(db.Connection(), false);
    try {
        db.Connection().exec("UPDATE Game SET OptimumResultTable='x' WHERE ID <> 0");
    } catch (const SqlError& e) {
        return ShowDatabaseError(state_.Messages, db.Path, e);
    }
    return db.Commit();
}

void FileCommands::RestoreDefinitions() {
    for (int seat = North; seat <= West; ++seat) {
        restoreHand(seat);
        ConvertPatternList(state_.Conditions[static_cast<std::size_t>(seat)].PatternStrings);
        window_.handSummary(seat);
    }
}

void FileCommands::restoreHand(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    HandConditions& hand = state_.Conditions[s];
    const std::vector<std::string> defaultList{std::string(DefaultPattern)};
    hand.PatternStrings.clear();
    std::string value;
    state_.BridgeINI->ReadDataValue(kDefinitionDeal, "_" + std::string(kSeatNames[s]), value, "xxx");
    if (value == "xxx" || value.size() < 2) {
        // Deals from elsewhere: nothing was fixed in any hand, whatever
        // cards the hand held before.
        hand.UsesPatterns = true;
        hand.PatternStrings = defaultList;
        return;
    }
    value = ReplaceAll(value, " ", ",");
    const std::vector<std::string> fields = SplitToList(',', std::string_view(value).substr(1, value.size() - 2));
    if (!fields.empty() && fields[0] == kFixedPrefix) {
        hand.PatternStrings = defaultList;
        // The hand's cards were fixed for the file's deals: they are the
        // cards the hand holds in them, whatever the hand holds now.
        const std::optional<std::array<std::string, 4>> cards = fixedCardsOfFile(seat);
        hand.UsesPatterns = !cards.has_value();
        if (cards) hand.UseCardsText = *cards;
        return;
    }
    hand.UsesPatterns = true;
    if (fields.size() < 2 || fields[0].size() <= kPatternPrefix.size()) {
        hand.PatternStrings = defaultList;
        return;
    }
    state_.Hands[s].DefinitionName = unescapedName(std::string_view(fields[0]).substr(kPatternPrefix.size()));
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string pattern = ReplaceAll(fields[i], "/", ",");
        // A list saved before the Kaplan-Rubens field was added has 47
        // fields; ConvertPatternList brings it up to date.
        const int n = commaFieldCount(pattern);
        if (n != kPatternFieldCount && n != kPatternFieldCount - 1) {
            hand.PatternStrings = defaultList;
            state_.Hands[s].DefinitionName = state_.WindowTexts.summary.totallyRandom;
            state_.Messages.show(state_.Texts.seatNames[s] + " " + Texts.randompat);
            return;
        }
        hand.PatternStrings.push_back(pattern);
    }
}

std::optional<std::array<std::string, 4>> FileCommands::fixedCardsOfFile(int seat) {
    TFillRecord record(state_.Messages);
    SeatHands hands = MakeSeatHands();
    if (!state_.BridgeINI->LoadDeal(kDefinitionDeal, record, true, hands)) return std::nullopt;
    const THands& hand = hands[static_cast<std::size_t>(seat)];
    std::array<std::string, 4> cards;
    int count = 0;
    for (int suit = club; suit <= spade; ++suit) {
        const auto u = static_cast<std::size_t>(suit);
        cards[u] = HoldingToText(hand.Suits[u].Holding);
        count += static_cast<int>(cards[u].size());
    }
    if (count != 13) return std::nullopt;
    return cards;
}

int FileCommands::RestoreAdjustments() {
    const std::string value = storedAdjustments(*state_.BridgeINI);
    if (value.rfind(kAdjustmentsPrefix, 0) != 0) return commaFieldCount(value);
    const std::vector<std::string> fields = adjustmentFields(value);
    LoadAdjustments(fields, state_.Opts.Adjustments, state_.Opts.AdjustmentsText);
    return static_cast<int>(fields.size());
}

// ---- saving to a bridge file ----

std::string FileCommands::DefinitionTag(const HandConditions& hand, const std::string& definitionName) {
    std::string tag = "{";
    if (hand.UsesPatterns)
        tag += std::string(kPatternPrefix) + escapedName(definitionName);
    else
        tag += std::string(kFixedPrefix);
    for (const std::string& pattern : hand.PatternStrings) tag += " " + ReplaceAll(pattern, ",", "/");
    return tag + "}";
}

std::string FileCommands::AdjustmentsTag(const AdjustmentValues& values) {
    return std::string(kAdjustmentsPrefix) + " " + ReplaceAll(AdjustmentsToText(values), ",", "/") + "}";
}

bool FileCommands::StoreDefinitionTags() {
    TBridgeINI& db = *state_.BridgeINI;
    for (int seat = North; seat <= West; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        if (!db.StoreDataValue(kDefinitionDeal, "_" + std::string(kSeatNames[s]),
                               DefinitionTag(state_.Conditions[s], state_.Hands[s].DefinitionName)))
            return false;
    }
    return db.StoreDataValue(kDefinitionDeal, "_Event", AdjustmentsTag(state_.Opts.Adjustments));
}

void FileCommands::SaveBridgeFileClick() {
    RunState& run = state_.Run;
    if (run.DealCount == 0 || !state_.BridgeINI || !state_.BridgeINI->IsOpen()) return;
    if (!state_.CommandEnabled(RunCommand::OutputMenu)) return;
    const CommandScope command(run);
    TBridgeINI& db = *state_.BridgeINI;
    db.GridSQL = "SELECT * From Game ORDER BY ID;";

    RunWindow& window = window_.runWindow();
    const auto showProgress = [&window](const ProgressInfo& info) {
        if (!info.visible) return window.hideProgress();
        if (info.position == 0) window.showProgress(static_cast<int>(std::min<std::int64_t>(info.maximum, INT32_MAX)));
        window.setProgress(static_cast<int>(std::min<std::int64_t>(info.position, INT32_MAX)));
    };
    window.showLabel(RunLabel::Action, db.Texts.sb_pbn, 0);

    std::atomic<bool> cancel{false};
    // The writing is a pass: events run when due (and before its first
    // deal), and Esc pressed meanwhile stops it. The bar shows the writer's
    // own count.
    std::optional<WindowPass> pass;
    const auto letEventsRun = [&](std::int64_t position) {
        if (pass && (pass->Step(position) || run.CancelRequested)) cancel = true;
    };
    db.Progress = [&](const ProgressInfo& info) {
        showProgress(info);
        if (info.visible) letEventsRun(info.position);
    };
    PBNWriterHooks hooks;
    hooks.ProcessEvents = [&] { letEventsRun(0); };
    hooks.Progress = showProgress;
    hooks.Interval = PumpInterval;
    hooks.Status = [&window](const std::string& caption) {
        if (caption.empty())
            window.hideLabel(RunLabel::Action);
        else
            window.showLabel(RunLabel::Action, caption, 0);
    };
    TPBNWriter writer(cancel, hooks);
    db.PBNWriter = &writer;
    SaveDialogAdapter dialog(*dialogs_);
    // The definitions go into deal 1 only once the user has confirmed the
    // save: a cancelled save leaves the open file as it was. A PBN file
    // goes with the SQL file of its name beside it, which it replaces: one
    // the user may not change refuses the save before anything is written.
    const auto confirmed = [this, &db] {
        if (const fs::path chosen(db.SaveName); EqualsNoCase(chosen.extension().string(), ".pbn")) {
            const std::string beside = fs::path(chosen).replace_extension(".sql").string();
            const std::string refusal = db.IsOpenDatabase(beside) ? std::string() : ReplaceRefusal(beside);
            if (!refusal.empty()) {
                state_.Messages.show(refusal);
                return false;
            }
        }
        // A database open for reading only (a file shown as it holds
        // it) is saved as it is: a save to another file never writes into
        // the open one.
        return (db.ReadOnly || StoreDefinitionTags()) && db.Commit();
    };
    int result = 0;
    {
        // The writer lets events run: nothing may start or close under it.
        const HeldCommands held(run, window);
        pass.emplace(&window, run, PumpInterval);
        pass->LeaveProgress();
        pass->NextStepAnswers();
        result = db.SaveBridgeFileAs(dialog, "Vellomar", ".pbn", state_.Opts.LastFolder, cancel, true, confirmed);
        pass.reset();
    }
    db.PBNWriter = nullptr;
    db.Progress = nullptr;
    window.hideProgress();
    window.hideLabel(RunLabel::Action);

    const bool appended = result == 3;
    if (run.CancelRequested || cancel) {
        // What became of the chosen file: a file that existed is never
        // replaced by a stopped one; a new PBN file keeps the deals written;
        // an SQL file is written (or appended to) whole or not at all, so a
        // stop too late to keep it from being written leaves it whole, as it
        // leaves a PBN file whose every deal was written.
        std::string text = state_.RunMessages.escaped;
        if (!db.SaveName.empty()) {
            const bool whole = result != 2 && (EqualsNoCase(fs::path(db.SaveName).extension().string(), ".sql") ||
                                               writer.WroteEveryDeal());
            text += "\n" + (result == 2 ? Texts.savestopped : whole ? Texts.savewhole : Texts.savepartial) + "\n" +
                    db.SaveName;
        }
        state_.Messages.show(text);
        return;
    }
    if (result == 2) return;

    const std::string chosen = db.SaveName;
    // The database beside the file: the chosen name with ".sql" for its
    // extension. (Only the extension changes: a folder whose name holds
    // "pbn" is the same folder.)
    fs::path sqlPath(chosen);
    sqlPath.replace_extension(".sql");
    const std::string sqlName = sqlPath.string();
    const std::string notice = writer.SaveNotice();
    const bool sqlChosen = EqualsNoCase(fs::path(chosen).extension().string(), ".sql");
    // An SQL file chosen in the dialog is the one file written: it is named
    // once, and not at all when the save told of the deals appended to it.
    if (sqlChosen && !appended)
        state_.Messages.show(ReplaceAll(db.Texts.sb_pbn, "PBN", "SQL") + ": " + withoutFolder(chosen) +
                             (notice.empty() ? "" : "\n\n" + notice));
    else if (!sqlChosen)
        state_.Messages.show(Texts.bothfiles + "\n     " + withoutFolder(chosen) + "\n     " + withoutFolder(sqlName) +
                             (notice.empty() ? "" : "\n\n" + notice));

    if (db.IsOpenDatabase(sqlName)) return;
    // An SQL file chosen in the dialog holds the deals already (written, or
    // appended to its own deals): it becomes the open database as it is.
    // Copying the open database over it would throw away the deals an
    // append kept.
    if (!sqlChosen) {
        // The copy becomes the open database; the file open now stays as
        // it is. The copy is made beside its target and renamed over it
        // when complete.
        try {
            // The copy waits for the disk: it is made aside while the
            // window answers, the commands held back.
            WindowPass held(&window, run, PumpInterval);
            held.Aside([&] { DatabaseCopy::CopyOpenReplacing(db.Connection(), sqlName); });
        } catch (const FileError& e) {
            state_.Messages.show(e.what());
            return;
        } catch (const SqlError& e) {
            state_.Messages.show(DatabaseErrorText(state_.Messages.texts(), sqlName, e));
            return;
        }
    }
    // The saved file is opened as any SQL file is, except that its pages
    // are not read back for a check: the program has just written them (a
    // file appended to was checked when the deals went in). Its search for
    // duplicates and the count of its deals read every deal: the window
    // answers meanwhile. Esc there leaves the file saved and the deals open
    // before open.
    std::unique_ptr<TBridgeINI> copy;
    {
        WindowPass pump(&window, run, PumpInterval);
        copy = std::make_unique<TBridgeINI>(sqlName, true, state_.Messages, state_.Hands, nullptr, std::string(),
                                            &pump, std::function<bool(TBDB&)>{}, true);
    }
    const auto openingStopped = [&] {
        if (!run.CloseRequested) state_.Messages.show(Texts.readstopped + "\n" + sqlName);
    };
    if (copy->Stopped()) return openingStopped();
    if (!copy->IsOpen()) return;
    copy->GridSQL = db.GridSQL;
    copy->Texts = db.Texts;
    copy->WritePlayerValues = db.WritePlayerValues;
    copy->SaveName = db.SaveName;
    {
        WindowPass pacer(&window, run, PumpInterval);
        pacer.LeaveProgress();
        pacer.Watch(copy->Connection());
        copy->ReadGameSummary();
    }
    if (run.EscPressed || run.CloseRequested) return openingStopped();
    state_.BridgeINI = std::move(copy);
    // The saved file need not hold North's figures or the stamp of the
    // last analysis: the figures are worked out again from its deals when
    // they are next needed.
    run.AnalysedStamp.clear();
    // A file appended to holds its own deals besides these: the figures
    // shown are not about the open deals any more, and the next Analyze
    // counts them all.
    const std::int64_t deals = state_.BridgeINI->TableRowCount("Game");
    if (deals != run.DealCount) {
        run.DealCount = static_cast<int>(std::min<std::int64_t>(deals, INT32_MAX));
        run.NumDeals = run.DealCount;
        window_.optionsControls().showDealNumber(std::to_string(run.DealCount));
        run.ResultsStale = true;
        window.disableAcceptPage();
        window.clearAllGrids();
    }
}

// ---- project files ----

bool FileCommands::Read4Click() {
    if (!state_.CommandEnabled(RunCommand::ProjectFiles)) return false;
    std::string chosen;
    if (!dialogs_->OpenFile(state_.Opts.LastFolder, ".ini", Texts.projectfilesread + "|*.ini", chosen)) return false;
    // The hands of a project file complain in one message, as at the start.
    const GatheredMessages::Scope gathering(state_.Gathering);
    std::error_code ec;
    if (!fs::exists(chosen, ec)) {
        state_.Messages.show(ReplaceAll(state_.Messages.texts().fileNotFound, "%1", chosen));
        return false;
    }
    // A project file that cannot be read (a folder or a pipe under its name
    // among them), or holds no project, changes no option (reported).
    OptionsReport report;
    if (!state_.ReadOptions(chosen, window_.optionsControls(), OptionsFileKind::Project, &report)) {
        if (report.holdsNoOptions)
            state_.Messages.show(state_.OptionsReportMessage(report, chosen, OptionsFileKind::Project));
        return false;
    }
    state_.Opts.LastFolder = folderOf(fs::absolute(chosen, ec).string());
    state_.Opts.Project = FileBaseName(chosen);
    window_.setCaption();
    state_.Run.SkipInvTable = true;
    window_.projectRead();
    // Told in the words the window now shows.
    const std::string problems = state_.OptionsReportMessage(report, chosen, OptionsFileKind::Project);
    if (!problems.empty()) state_.Messages.show(problems);
    return true;
}

bool FileCommands::Save4Click() {
    if (!state_.CommandEnabled(RunCommand::ProjectFiles)) return false;
    const std::string proposed = DatedFileName(state_.Opts.LastFolder, "VM ", ".ini");
    std::string chosen;
    if (!dialogs_->SaveFile(proposed, state_.Opts.LastFolder, "ini", Texts.projectfilessave + "|*.ini", chosen))
        return false;
    const BridgeINITexts texts = state_.BridgeINI ? state_.BridgeINI->Texts : BridgeINITexts{};
    // A file the user may not replace is refused before anything is asked,
    // as the bridge-file saves refuse it.
    if (const std::string refusal = ReplaceRefusal(chosen); !refusal.empty()) {
        state_.Messages.show(refusal);
        return false;
    }
    std::error_code ec;
    if (fs::exists(chosen, ec) && !state_.Messages.ask(texts.sb_replacefile + ": " + withoutFolder(chosen) + "?"))
        return false;
    const std::string formerProject = state_.Opts.Project;
    state_.Opts.Project = FileBaseName(chosen);
    if (!state_.SaveOptionsFile(chosen)) {
        state_.Opts.Project = formerProject;
        return false;
    }
    window_.setCaption();
    state_.Opts.LastFolder = folderOf(fs::absolute(chosen, ec).string());
    state_.Messages.show(ReplaceAll(texts.sb_pbn, "PBN", "INI") + ": " + withoutFolder(chosen));
    return true;
}

}  // namespace vm
