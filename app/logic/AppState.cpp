#include "app/logic/AppState.h"

#include <chrono>
#include <system_error>

#include "app/logic/WindowPass.h"
#include "engine/FileUtils.h"
#include "engine/PatternMatch.h"

namespace vm {

AppState::AppState(UserMessages& messages)
    : pausing_(messages, StopWatch),
      Gathering(pausing_),
      Messages(Gathering),
      Hands(MakeSeatHands()),
      // Reseeded from the clock when the main window is first shown.
      Random(static_cast<std::uint32_t>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count())) {
    ApplyHandDefinitions();
}

bool AppState::SetDataFolder(const std::string& dataHome) {
    if (dataHome.empty() && GetAppDataFolder().empty()) {
        Messages.show("The user's data folder is not known (neither XDG_DATA_HOME nor HOME is set).");
        return false;
    }
    AppFolder = dataHome.empty() ? TBridgeINI::DataFolder() : dataHome + "/Vellomar";
    WorkDatabaseFile = AppFolder + "/" + std::string(kWorkDatabaseName);
    std::error_code ec;
    std::filesystem::create_directories(AppFolder, ec);
    if (ec || !std::filesystem::is_directory(AppFolder)) {
        // No options can have chosen a language yet: the words are the
        // default language's, with the system's reason below them.
        std::string text = ReplaceAll(WindowTexts.datafolder, "%1", AppFolder);
        if (ec) text += "\n" + ec.message();
        Messages.show(text);
        return false;
    }
    // Nothing is made in a folder the user may not write, not even a lock.
    if (DataFolderWritable()) claimWorkDatabase();
    return true;
}

bool AppState::DataFolderWritable() const { return !AppFolder.empty() && CanCreateFilesIn(AppFolder); }

void AppState::claimWorkDatabase() {
    // Each running copy of the program has a work database of its own: a
    // run deletes and recreates it, which must never happen under another
    // copy. A copy that finds the first one in use takes the next free one.
    WorkLock.reset();
    const std::string stem(kWorkDatabaseName.substr(0, kWorkDatabaseName.rfind('.')));
    for (int n = 1; n <= kMaxWorkDatabases; ++n) {
        const std::string name = n == 1 ? std::string(kWorkDatabaseName) : stem + "-" + std::to_string(n) + ".sql";
        const std::string file = AppFolder + "/" + name;
        WorkLock = FileLock::TryLock(file + ".lock");
        if (!WorkLock) continue;
        WorkDatabaseFile = file;
        if (n > 1)
            Messages.show("Another copy of Vellomar is using the data folder " + AppFolder +
                          ". This copy keeps its deals in a work database of its own: " + name);
        return;
    }
    // Locks are not to be had (a folder without them): the first name, as
    // before, and no promise.
    WorkDatabaseFile = AppFolder + "/" + std::string(kWorkDatabaseName);
}

std::filesystem::path AppState::OptionsFile() const {
    return std::filesystem::path(AppFolder) / std::string(kOptionsFileName);
}

void AppState::CollectHandDefinitions() {
    for (int seat = North; seat <= West; ++seat) {
        const HandConditions& conditions = Conditions[static_cast<std::size_t>(seat)];
        HandDefinition& def = Opts.Hands[static_cast<std::size_t>(seat)];
        def.PatternStrings = conditions.PatternStrings;
        def.DefinitionName = Hands[static_cast<std::size_t>(seat)].DefinitionName;
        def.UsesPatterns = conditions.UsesPatterns;
        def.UseCardsText = conditions.UseCardsText;
    }
}

void AppState::ApplyHandDefinitions() {
    for (int seat = North; seat <= West; ++seat) {
        HandConditions& conditions = Conditions[static_cast<std::size_t>(seat)];
        const HandDefinition& def = Opts.Hands[static_cast<std::size_t>(seat)];
        conditions.PatternStrings = def.PatternStrings;
        Hands[static_cast<std::size_t>(seat)].DefinitionName = def.DefinitionName;
        conditions.UsesPatterns = def.UsesPatterns;
        conditions.UseCardsText = def.UseCardsText;
    }
}

bool AppState::LoadOptionsFile(const std::filesystem::path& fileName, OptionsFileKind kind, OptionsReport* report) {
    // The settings as the user has them now are what a value the file
    // cannot give leaves in place.
    CollectHandDefinitions();
    Opts.NumDeals = Run.NumDeals;
    if (!LoadOptions(fileName, Opts, DesktopFolder.empty() ? GetHomeFolder() : DesktopFolder, Messages, report, kind))
        return false;
    Run.NumDeals = Opts.NumDeals;
    CurrentVul = Opts.Vul;
    ApplyHandDefinitions();
    return true;
}

namespace {

// Whether the file holds more than blanks and line ends; false when it
// cannot be read.
bool HoldsText(const std::filesystem::path& fileName) {
    try {
        const std::string bytes = ReadFileBytes(fileName);
        return bytes.find_first_not_of(" \t\r\n") != std::string::npos;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

void AppState::ReadStartOptions(OptionsControls& controls) {
    const std::filesystem::path file = OptionsFile();
    startReport_ = {};
    optionsUnreadable_ = false;
    keptOptionsFile_.clear();
    ReadOptions(file, controls, OptionsFileKind::Options, &startReport_);
    if (!startReport_.holdsNoOptions || !HoldsText(file)) return;
    // Whatever it holds is the user's: it is kept under a name no other
    // file has before the options are next saved over it.
    optionsUnreadable_ = true;
    const std::filesystem::path stem = file.stem(), extension = file.extension();
    constexpr int kKeptNames = 99;
    for (int n = 1; n <= kKeptNames && keptOptionsFile_.empty(); ++n) {
        const std::filesystem::path kept =
            file.parent_path() /
            (stem.string() + (n == 1 ? " (unreadable)" : " (unreadable " + std::to_string(n) + ")") + extension.string());
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(kept, ec))) continue;
        try {
            CopyFileStream(file, kept);
            keptOptionsFile_ = kept.string();
        } catch (const FileError&) {
            break;
        }
    }
}

std::vector<std::string> AppState::StartMessages() const {
    std::vector<std::string> messages;
    const auto fill = [](std::string text, const std::string& first, const std::string& second = {}) {
        text = ReplaceAll(text, "%1", first);
        return ReplaceAll(text, "%2", second);
    };
    if (!AppFolder.empty() && std::filesystem::is_directory(AppFolder) && !DataFolderWritable())
        messages.push_back(fill(WindowTexts.datafolder, AppFolder));
    if (optionsUnreadable_)
        messages.push_back(keptOptionsFile_.empty()
                               ? fill(WindowTexts.optionsunreadable, OptionsFile().string())
                               : fill(WindowTexts.optionskept, OptionsFile().string(), keptOptionsFile_));
    const std::string problems = OptionsReportMessage(startReport_, OptionsFile(), OptionsFileKind::Options);
    if (!problems.empty()) messages.push_back(problems);
    return messages;
}

bool AppState::SaveOptionsToDataFolder() {
    if (!DataFolderWritable()) return false;
    if (optionsUnreadable_ && keptOptionsFile_.empty()) return false;
    // An options file the user keeps unchangeable (marked read-only) is
    // left as it is at every save: that is told once, at the first.
    if (const std::string refusal = ReplaceRefusal(OptionsFile()); !refusal.empty()) {
        if (!optionsRefusalTold_) Messages.show(refusal);
        optionsRefusalTold_ = true;
        return false;
    }
    if (!SaveOptionsFile(OptionsFile())) return false;
    optionsUnreadable_ = false;
    return true;
}

std::string AppState::OptionsReportMessage(const OptionsReport& report, const std::filesystem::path& fileName,
                                           OptionsFileKind kind) const {
    return OptionsReportText(report, fileName.string(), kind == OptionsFileKind::Project, WindowTexts.optionsReport,
                             Texts);
}

bool AppState::SaveOptionsFile(const std::filesystem::path& fileName) {
    CollectHandDefinitions();
    Opts.NumDeals = Run.NumDeals;
    return SaveOptions(fileName, Opts, Messages);
}

bool AppState::ReadOptions(const std::filesystem::path& fileName, OptionsControls& controls, OptionsFileKind kind,
                           OptionsReport* report) {
    const bool loaded = LoadOptionsFile(fileName, kind, report);
    if (!loaded && kind == OptionsFileKind::Project) return false;
    // The controls are handed copies: a control that reports its change
    // back into the options must not rewrite the very value being shown.
    const Options read = Opts;
    controls.showContract(LeadContractBox, read.Contracts[LeadContractBox]);
    controls.showContract(AContractBox, read.Contracts[AContractBox]);
    controls.showContract(BContractBox, read.Contracts[BContractBox]);
    controls.showVul(read.Vul);
    controls.showDealer(read.Dealer);
    controls.showDealNumber(std::to_string(Run.NumDeals));
    controls.showGameTrySuit(read.TrySuit);
    controls.showGameTry(read.GameTry);
    controls.showTableData(read.TableData);
    return loaded;
}

bool AppState::RecreateWorkDatabase() {
    BridgeINI.reset();
    Run.FileDeals = false;
    if (WorkDatabaseFile.empty()) {
        Messages.show("The data folder is not set; no work database can be made.");
        return false;
    }
    if (!DataFolderWritable()) {
        Messages.show(ReplaceAll(WindowTexts.datafolderrun, "%1", AppFolder));
        return false;
    }
    if (!DeleteExistingFile(WorkDatabaseFile, Messages)) return false;
    auto database = std::make_unique<TBridgeINI>(WorkDatabaseFile, true, Messages, Hands);
    if (!database->IsOpen()) return false;
    // Dealt deals have no players to export.
    database->WritePlayerValues = false;
    database->Texts = FileMessages;
    BridgeINI = std::move(database);
    return true;
}

bool AppState::CommandEnabled(RunCommand command) const {
    if (CommandsHeld(Run)) return false;
    if (command == RunCommand::OutputMenu) return Run.OutputMenuEnabled;
    if (command == RunCommand::Analyze) return Run.DealsReady;
    return true;
}

PatternCheckTexts AppState::CheckTexts() const {
    PatternCheckTexts texts;
    texts.seatNames = Texts.seatNames;
    texts.suitNames = Texts.suitNames;
    return texts;
}

void AppState::ShowDiagnostics(const Diagnostics& diagnostics) {
    // A hand of thousands of patterns may have as many complaints: one box.
    const GatheredMessages::Scope gathering(Gathering);
    for (const Diagnostic& d : diagnostics) Messages.show(ShownText(d));
}

int AppState::ContractStrain() const {
    return Opts.Contracts[Opts.PgmType == 0 ? LeadContractBox : BContractBox].strain;
}

bool AppState::PrepareDealer() {
    Diagnostics diagnostics;
    const bool ok = vm::PrepareDealer(Dealer, Conditions, Hands, Opts.BruteForce, CheckTexts(), diagnostics);
    ShowDiagnostics(diagnostics);
    if (!ok) Messages.show("The fixed cards of the hands cannot be dealt; check each hand's cards.");
    return ok;
}

bool AppState::MatchDealtCards(int contractStrain) {
    CopyDealtCards(Dealer, Hands);
    return DealMatchesPatterns(Hands, Conditions, contractStrain, Opts.Adjustments);
}

std::unique_ptr<DealReader> AppState::DealsReader() {
    TBridgeINI& db = *BridgeINI;
    if (Reference != nullptr) return Reference->Reader(db, db.CurrentDeal, Hands);
    return std::make_unique<DealReader>(db, db.CurrentDeal, Hands);
}

}  // namespace vm
