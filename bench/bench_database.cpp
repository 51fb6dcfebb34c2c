// Whole-database work of the bidding decisions at 1k, 10k and 100k deals,
// as the user meets it: every command is timed as the main window runs it,
// once, on a fresh copy of the database, and the longest stretch the window
// leaves unanswered is taken from a timer on the application's own event
// loop (firing every 5 ms: the largest gap between two firings). Each line
// shows its target and says "missed" when a figure misses it; the processor
// time beside the wall time tells how much of a slow figure a busy machine
// made. The passes
// are then timed without the window, the former way (each deal loaded whole)
// beside the streamed one, each on a fresh copy, the streamed way first.
//
// The databases are built here: a few thousand random deals are solved for
// real, and every database deal is one of them with its seats turned and
// its suits renamed (the table turned and renamed with it), so that the
// double-dummy pass finds nothing to solve. Dealer and vulnerability are
// drawn at random, the par is computed for each deal's own, and Event,
// Site, the players and the contract played are filled. With the 1100
// solved deals of the default no two rows of 100,000 hold the same deal.
//
//   bench_database [sizes=1000,10000,100000] [solved deals=1100] [folder] [create|window]
//
// "create" times Create Deals alone, "window" only the commands in the main
// window; the deals solved in a folder given are taken again by the next
// run in it.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "app/logic/AcceptAnalysis.h"
#include "app/logic/AppState.h"
#include "app/logic/BiddingAnalysis.h"
#include "app/logic/InviteAnalysis.h"
#include "app/logic/LeadAnalysis.h"
#include "app/logic/LeadRun.h"
#include "app/logic/WindowPass.h"
#include "app/logic/RunController.h"
#include "app/logic/RunWindow.h"
#include "app/logic/TrickTables.h"
#include "engine/PatternMatch.h"
#include "engine/SolverLink.h"
#include "engine/TextFileLines.h"
#include "storage/BridgeINIunit.h"
#include "storage/LinImport.h"
#include "storage/PBNLines.h"
#include "storage/PBNReader.h"
#include "storage/PBNWriter.h"
#include "storage/ParResults.h"
#include "tests/app/logic/QuietRunWindow.h"
#include "tests/app/logic/SaveAsDialogs.h"
#include "tests/support/RandomDeal.h"
#include "tests/support/reference/PerDealPBNWriter.h"
#include "tests/support/reference/PerDealReference.h"
#include "tests/support/reference/RowByRowPreview.h"

#include <execinfo.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include "app/BiddingPages.h"
#include "app/VMMain.h"
#include "app/logic/CSVExport.h"
#include "app/logic/FileCommands.h"
#include "app/logic/InviteDealRows.h"
#include "bench/AnswerProbe.h"
#include "engine/FileUtils.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/dialogs/PreVueUnit.h"
#include "ui/dialogs/logic/PreviewRows.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class SilentMessages : public vm::UserMessages {
public:
    void show(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
    bool ask(const std::string&) override { return false; }
};

// VM_BENCH_STALLS=ms: where the window thread is when it has left its
// events waiting that long (a stack written to stderr once per stretch).
class StallWatch {
public:
    explicit StallWatch(int ms) : limit_(ms) {
        main_ = pthread_self();
        std::signal(SIGUSR2, [](int) {
            void* frames[48];
            const int n = backtrace(frames, 48);
            const char line[] = "---- window thread stalled here:\n";
            (void)!write(2, line, sizeof line - 1);
            backtrace_symbols_fd(frames, n, 2);
        });
        watcher_ = std::thread([this] {
            while (!done_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                const auto since = Clock::now() - Clock::time_point(Clock::duration(last_.load()));
                if (since > std::chrono::milliseconds(limit_) && !reported_) {
                    reported_ = true;
                    pthread_kill(main_, SIGUSR2);
                }
            }
        });
    }
    ~StallWatch() {
        done_ = true;
        watcher_.join();
    }
    void alive() {
        last_ = Clock::now().time_since_epoch().count();
        reported_ = false;
    }

private:
    int limit_;
    pthread_t main_;
    std::thread watcher_;
    std::atomic<bool> done_{false}, reported_{false};
    std::atomic<Clock::rep> last_{Clock::now().time_since_epoch().count()};
};

StallWatch* gStalls = nullptr;

// The window of a pass run without the main window: nothing to draw, but
// its events run on the application's loop as the main window's do (aside
// work and lanes run beside it as in the program: WindowPass).
class BenchWindow : public vm::test::QuietRunWindow {
public:
    void processEvents() override { QCoreApplication::processEvents(); }
};

// The former way of reading a PBN file: the whole file held as its lines.
class WholeFileReaders : public vm::BridgeFileReaders {
public:
    bool ReadPBN(vm::TextFileLines& file, vm::TFillRecord& deal, vm::TBridgeINI& target) override {
        std::vector<std::string> lines;
        for (std::string line; file.next(line);) lines.push_back(std::move(line));
        std::size_t i = 0;
        vm::PBNLines text([&](std::string& line) {
            if (i >= lines.size()) return false;
            line = lines[i++];
            return true;
        });
        vm::PBNReader reader(deal, target, "bench.pbn");
        return reader.Read(text);
    }
    bool ImportLinLines(std::vector<std::string>& lines, vm::TBridgeINI& target, const std::string& date,
                        vm::TFillRecord& deal, const std::string& fileName) override {
        return vm::ImportLinLines(lines, target, date, deal, fileName);
    }
};

struct Solved {
    vm::DealHoldings holdings{};
    std::string table, optResult, optScore;
};

// Resets the peak of resident memory so the next figure is this step's own.
void ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// Peak resident memory since the last reset, in MB.
double PeakMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

double RssMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

struct Figure {
    double seconds = 0, peakMB = 0, longestGap = 0;
    // Processor time of the whole process: on a machine shared with other
    // work the wall time grows with the load, this far less.
    double cpuSeconds = 0;
};

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

vm::bench::AnswerProbe* gProbe = nullptr;
bool gWindowOnly = false;

Figure Measure(const std::function<void()>& work) {
    ResetPeak();
    const double before = RssMB();
    gProbe->start();
    const double cpuStart = ProcessCpuSeconds();
    const auto start = Clock::now();
    work();
    Figure f;
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.cpuSeconds = ProcessCpuSeconds() - cpuStart;
    f.longestGap = gProbe->stop();
    f.peakMB = PeakMB() - before;
    return f;
}

// The longest the window may leave the user's events waiting.
constexpr double kAnswerTarget = 0.1;
// No target of its own for the time of an operation.
constexpr double kNoTarget = 0;

// One line: the figure, its target beside it, "missed" when it misses.
void Print(const char* operation, std::size_t deals, const Figure* old, const Figure& now, double target) {
    const bool missed = (target > 0 && now.seconds > target) || now.longestGap > kAnswerTarget;
    char oldText[64] = "";
    if (old != nullptr) std::snprintf(oldText, sizeof oldText, "old %7.2f s %7.1f MB", old->seconds, old->peakMB);
    char targetText[32] = "";
    if (target > 0) std::snprintf(targetText, sizeof targetText, "<= %.1f s", target);
    std::printf("%-38s %7zu  %-24s new %7.2f s %-9s (cpu %5.2f s) %7.1f MB  unanswered %5.0f ms <= %.0f ms%s\n",
                operation, deals, oldText, now.seconds, targetText, now.cpuSeconds, now.peakMB, now.longestGap * 1000,
                kAnswerTarget * 1000, missed ? "  missed" : "");
    std::fflush(stdout);
}

std::vector<Solved> SolveDeals(std::size_t n, const fs::path& folder) {
    SilentMessages messages;
    vm::SolverLink solver;
    if (solver.LoadSolverLibrary(messages) != 0) std::exit(1);
    // The deals solved by an earlier run in the same folder are taken again.
    const fs::path file = folder / ("solved-" + std::to_string(n) + ".sql");
    const bool earlier = fs::exists(file);
    vm::SeatHands hands = vm::MakeSeatHands();
    vm::TBridgeINI db(file.string(), false, messages, hands);
    std::mt19937 rng(2025);
    std::vector<Solved> solved(n);
    vm::TFillRecord record(messages);
    if (earlier) {
        for (std::size_t i = 0; i < n; ++i) solved[i].holdings = vm::test::RandomDeal(rng);
    }
    for (std::size_t i = 0; i < n && !earlier; ++i) {
        solved[i].holdings = vm::test::RandomDeal(rng);
        std::array<std::array<vm::Holding, 4>, 4> h{};
        for (std::size_t s = 0; s < 4; ++s) h[s] = solved[i].holdings[s];
        record.GameRecord[vm::tpDeal] = vm::DealTextFromArray(vm::North, h);
        record.GameRecord[vm::tpDealer] = "N";
        record.GameRecord[vm::tpVulnerable] = "None";
        db.RowPending = true;
        if (!db.WriteGameRow(std::to_string(i + 1), record, true)) std::abort();
    }
    if (!db.Commit()) std::abort();
    std::atomic<bool> cancel{false};
    vm::ParResults pass(db, solver, cancel);
    const auto start = Clock::now();
    if (!pass.FillOptimumResults()) std::abort();
    std::printf("solved %zu deals for real in %.1f s%s\n", n,
                std::chrono::duration<double>(Clock::now() - start).count(), earlier ? " (solved before)" : "");
    vm::SqlStatement st(db.Connection(),
                        "SELECT ID, OptimumResultTable, OptimumResult, OptimumScore FROM Game ORDER BY ID");
    while (st.step()) {
        Solved& s = solved[static_cast<std::size_t>(st.columnInt64(0) - 1)];
        s.table = st.columnText(1);
        s.optResult = st.columnText(2);
        s.optScore = st.columnText(3);
    }
    return solved;
}

// Deal `index` of a database: a solved deal with its seats turned by r and
// its suits renamed by the permutation p (the table follows).
void VariantOf(const std::vector<Solved>& solved, std::size_t index, std::array<std::array<vm::Holding, 4>, 4>& h,
               std::string& table) {
    static const std::vector<std::array<int, 4>> perms = [] {
        std::vector<std::array<int, 4>> all;
        std::array<int, 4> p{0, 1, 2, 3};
        do all.push_back(p);
        while (std::next_permutation(p.begin(), p.end()));
        return all;
    }();
    const Solved& s = solved[index % solved.size()];
    const std::size_t variant = index / solved.size();
    const std::size_t r = variant % 4;
    const std::array<int, 4>& p = perms[(variant / 4) % perms.size()];
    table.assign(20, '?');
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const std::size_t to = (seat + r) % 4;
        for (std::size_t suit = 0; suit < 4; ++suit) {
            h[to][static_cast<std::size_t>(p[suit])] = s.holdings[seat][suit];
            table[5 * to + static_cast<std::size_t>(p[suit])] = s.table[5 * seat + suit];
        }
        table[5 * to + 4] = s.table[5 * seat + 4];
    }
}

// A database as the user keeps one: dealers and vulnerabilities drawn at
// random (each deal's par computed for its own by the program's par pass),
// Event, Site, the four players and the contract played filled.
void BuildDatabase(const fs::path& file, std::size_t n, const std::vector<Solved>& solved) {
    SilentMessages messages;
    fs::remove(file);
    vm::SeatHands hands = vm::MakeSeatHands();
    vm::TBridgeINI db(file.string(), true, messages, hands);
    vm::TFillRecord record(messages);
    std::array<std::array<vm::Holding, 4>, 4> h{};
    std::string table;
    std::mt19937 rng(static_cast<std::uint32_t>(n));
    const char* dealers[] = {"N", "E", "S", "W"};
    const char* vuls[] = {"None", "NS", "EW", "All"};
    const char* players[] = {"Ada",   "Bram",  "Cleo", "Dirk",  "Edda", "Finn", "Greta", "Hugo",
                             "Ilse",  "Joost", "Karin", "Lars", "Mira", "Nils", "Olga",  "Piet"};
    const char* sites[] = {"Club House", "Town Hall", "Online"};
    const char* contracts[] = {"3NT", "4S", "4H", "2S", "3C", "1NT", "5D", "6H", "2H", "4SX"};
    const char* seats[] = {"N", "E", "S", "W"};
    const char* dates[] = {"2024.03.01", "2024.03.02", "2024.03.03", "2024.03.04", "2024.03.05"};
    for (std::size_t i = 0; i < n; ++i) {
        VariantOf(solved, i, h, table);
        const std::string id = std::to_string(i + 1);
        for (std::string& value : record.GameRecord) value.clear();
        record.GameRecord[vm::tpDeal] = vm::DealTextFromArray(vm::North, h);
        record.GameRecord[vm::tpDealer] = dealers[rng() % 4];
        record.GameRecord[vm::tpVulnerable] = vuls[rng() % 4];
        record.GameRecord[vm::tpEvent] = "Spring Pairs " + std::to_string(1 + i / 2000);
        record.GameRecord[vm::tpSite] = sites[(i / 2000) % 3];
        record.GameRecord[vm::tpBoard] = std::to_string(1 + i % 36);
        record.GameRecord[vm::tpDate] = dates[(i / 20000) % 5];
        for (int seat : {vm::tpNorth, vm::tpEast, vm::tpSouth, vm::tpWest})
            record.GameRecord[static_cast<std::size_t>(seat)] = players[rng() % 16];
        record.GameRecord[vm::tpDeclarer] = seats[rng() % 4];
        record.GameRecord[vm::tpContract] = contracts[rng() % 10];
        record.GameRecord[vm::tpResult] = std::to_string(6 + rng() % 7);
        record.GameRecord[vm::tpScoring] = "IMP";
        record.GameRecord[vm::tpOptTable] = table;
        record.GameRecord[vm::tpOptResult] = "?";
        record.GameRecord[vm::tpOptScore] = "?";
        record.GameRecord[vm::tpDDLead] = "8.50";
        db.RowPending = true;
        if (!db.WriteGameRow(id, record, true)) std::abort();
        if (!db.StoreDataValue(id, "PatNo", "1~1~1~1")) std::abort();
    }
    if (!db.Commit()) std::abort();
    vm::SolverLink solver;
    if (solver.LoadSolverLibrary(messages) != 0) std::abort();
    std::atomic<bool> cancel{false};
    vm::ParResults par(db, solver, cancel);
    if (par.CountMissingTables() != 0 || !par.FillOptimumResults()) std::abort();
}

// Deals solved fresh in the window's figures: few, since each one takes
// the solver a while (about a second of processor time for a table).
constexpr std::size_t kFreshDeals = 100;

// The first `fresh` deals of the database become deals never solved, with
// neither table nor par, as Create Deals leaves its deals; returns them.
std::vector<vm::DealHoldings> MakeFresh(const fs::path& file, std::size_t fresh, std::size_t n) {
    std::mt19937 rng(static_cast<std::uint32_t>(7919 + n));
    std::vector<vm::DealHoldings> deals(fresh);
    vm::SqliteDb db;
    db.open(file.string(), false);
    db.exec("BEGIN");
    vm::SqlStatement update(db, "UPDATE Game SET Deal=?1, OptimumResultTable=NULL, OptimumResult='?', "
                                "OptimumScore='?' WHERE ID=?2");
    for (std::size_t i = 0; i < fresh; ++i) {
        deals[i] = vm::test::RandomDeal(rng);
        update.reset();
        update.bind(1, vm::DealTextFromArray(vm::North, deals[i]));
        update.bind(2, static_cast<std::int64_t>(i + 1));
        update.step();
    }
    db.exec("COMMIT");
    return deals;
}

// The deals' tables from libdds itself, as many to a call as it takes.
void SolveAlone(const std::vector<vm::DealHoldings>& deals) {
    auto batch = std::make_unique<ddTableDealsPBN>();
    auto results = std::make_unique<ddTablesRes>();
    auto par = std::make_unique<allParResults>();
    int filter[DDS_STRAINS] = {0, 0, 0, 0, 0};
    for (std::size_t first = 0; first < deals.size(); first += vm::kMaxTableBatch) {
        const std::size_t count = std::min<std::size_t>(deals.size() - first, vm::kMaxTableBatch);
        batch->noOfTables = static_cast<int>(count);
        for (std::size_t k = 0; k < count; ++k) {
            std::string text;
            vm::SolverDealBuffer buffer{};
            vm::DealToPBNBuffer(deals[first + k], text, buffer);
            std::memset(batch->deals[k].cards, 0, sizeof batch->deals[k].cards);
            std::memcpy(batch->deals[k].cards, text.data(), std::min(text.size(), sizeof batch->deals[k].cards - 1));
        }
        if (CalcAllTablesPBN(batch.get(), -1, filter, results.get(), par.get()) != RETURN_NO_FAULT) std::abort();
    }
}

fs::path FreshCopy(const fs::path& from, const fs::path& folder, const std::string& name) {
    const fs::path copy = folder / name;
    fs::copy_file(from, copy, fs::copy_options::overwrite_existing);
    return copy;
}

// The bidding contracts of every pass: 3S against 4S, both by North.
const vm::AnalysisContracts kContracts{{vm::MakeContractCode(3, vm::spade, 0), vm::North},
                                       {vm::MakeContractCode(4, vm::spade, 0), vm::North}};

// A copy of `from` opened as the state's database, with its deals ready.
void OpenFresh(vm::AppState& state, SilentMessages& messages, const fs::path& from, const fs::path& copy,
               std::size_t n) {
    state.BridgeINI.reset();
    fs::copy_file(from, copy, fs::copy_options::overwrite_existing);
    state.BridgeINI = std::make_unique<vm::TBridgeINI>(copy.string(), false, messages, state.Hands);
    if (!state.BridgeINI->IsOpen()) std::abort();
    state.Run.DealCount = static_cast<int>(n);
    state.Run.NumDeals = static_cast<int>(n);
    state.Run.DealsReady = true;
    state.Run.AnalysedStamp = "stale";
}

void PreviewFigures(vm::AppState& state, BenchWindow& window, std::size_t n) {
    (void)window;
    vm::PreviewContext context;
    context.Database = state.BridgeINI.get();
    context.Conditions = &state.Conditions;
    context.Adjustments = &state.Opts.Adjustments;
    context.Texts = state.Texts;
    double left[2] = {0, 0};
    Figure f[2];
    // The window first: the former way leaves memory behind that would
    // hide the window's own. Pages freed by the steps before are given back
    // first, so the figure left is the preview's own.
    malloc_trim(0);
    {
        const double start = RssMB();
        vm::TPreVueForm form;
        vm::PreviewSettings settings;
        f[1] = Measure([&] { form.Begin(context, settings); });
        if (form.DealRowCount() != static_cast<int>(n) + 1) std::abort();
        form.reject();
        form.FreeRows();
        left[1] = RssMB() - start;
    }
    {
        const double start = RssMB();
        auto grid = std::make_unique<vm::TBridgeGrid>();
        grid->SetColCount(vm::kAllHandsColumns);
        grid->SetFixedRows(1);
        f[0] = Measure([&] {
            std::vector<vm::PreviewRow> rows;
            vm::PreviewSource source{*state.BridgeINI, state.Conditions, state.Opts.Adjustments};
            if (!vm::test::ReadPreviewRows(source, vm::kPreviewAllHands, rows)) std::abort();
            grid->SetRowCount(static_cast<int>(rows.size()) + 1);
            for (int r = 0; r < static_cast<int>(rows.size()); ++r)
                for (int c = 0; c < vm::kAllHandsColumns; ++c)
                    grid->SetCells(c, r + 1, QString::fromStdString(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            grid->SortByColumn(0, -1, 0);
            grid->FitColumns();
        });
        grid.reset();
        left[0] = RssMB() - start;
    }
    Print("Preview Deals, all hands", n, &f[0], f[1], kNoTarget);
    std::printf("%-38s %7zu  old %7.1f MB left after closing   new %7.1f MB\n", "  held after the preview closes", n,
                left[0], left[1]);
}

// "Create Deals" end to end, driven as the window drives it: the checks, a
// fresh work database, the dealing with each deal's rows stored, the
// run-wide columns and InvTable at the end. Once with the default pattern
// on every hand, once with a few patterns on North and South.
class CreateDealsWindow : public BenchWindow {
public:
    CreateDealsWindow(vm::AppState& state, std::size_t n) : state_(state), invite_(state, *this), n_(n) {}
    std::string dealNumberText() override { return std::to_string(n_); }
    void adjustTrySuit() override {
        if (state_.BridgeINI && state_.BridgeINI->IsOpen() && !state_.Run.SkipInvTable) invite_.BuildInvTable();
    }
    void closeResults() override {
        if (state_.BridgeINI) vm::CloseResults(*state_.BridgeINI, vm::RunWideColumnsFrom(state_));
    }

private:
    vm::AppState& state_;
    vm::InviteAnalysis invite_;
    std::size_t n_;
};

void CreateDealsFigures(std::size_t n, const fs::path& folder) {
    const std::string defaultPattern(vm::DefaultPattern);
    auto withFields = [&](std::initializer_list<std::pair<int, const char*>> fields) {
        std::vector<std::string> f;
        std::stringstream list(defaultPattern);
        for (std::string item; std::getline(list, item, ',');) f.push_back(item);
        for (const auto& [i, v] : fields) f[static_cast<std::size_t>(i)] = v;
        std::string text;
        for (const std::string& item : f) text += (text.empty() ? "" : ",") + item;
        return text;
    };
    struct Setup {
        const char* name;
        std::array<std::vector<std::string>, 4> patterns;
    };
    const Setup setups[] = {
        {"Create Deals, default patterns", {{{defaultPattern}, {defaultPattern}, {defaultPattern}, {defaultPattern}}}},
        {"Create Deals, patterns on N and S",
         {{{withFields({{2, "12-14"}, {33, "1"}})},
           {defaultPattern},
           {withFields({{2, "8-11"}}), withFields({{2, "6-7"}, {13, "3-5"}})},
           {defaultPattern}}}},
    };
    for (const Setup& setup : setups) {
        SilentMessages messages;
        vm::AppState state{messages};
        if (!state.SetDataFolder((folder / "create").string())) std::abort();
        state.Random.seed(2025);
        state.Opts.PgmType = 1;
        state.Opts.Dealer = vm::North;
        state.Opts.Contracts[vm::AContractBox] = {3, vm::spade, vm::North, 0};
        state.Opts.Contracts[vm::BContractBox] = {4, vm::spade, vm::North, 0};
        for (int seat = vm::North; seat <= vm::West; ++seat) {
            const std::size_t s = static_cast<std::size_t>(seat);
            state.Conditions[s].UsesPatterns = true;
            state.Conditions[s].PatternStrings = setup.patterns[s];
            vm::Diagnostics diagnostics;
            if (!vm::LoadHandPatterns(state.Conditions[s], state.Hands[s], diagnostics)) std::abort();
        }
        CreateDealsWindow window(state, n);
        vm::RunController run(state, window);
        const Figure f = Measure([&] { run.CreateDealsBtnClick(); });
        if (state.Run.DealCount != static_cast<int>(n) || !state.Run.DealsReady) std::abort();
        Print(setup.name, n, nullptr, f, kNoTarget);
        state.BridgeINI.reset();
    }
    fs::remove_all(folder / "create");
}

// Yes to replacing a file, no to the rest.
class AnswerYes : public SilentMessages {
public:
    bool ask(const std::string& text) override { return text.rfind("Replace", 0) == 0; }
};

class NamedCSV : public vm::CSVFileChooser {
public:
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override { return name; }
    std::string name;
};

// SQLite's own copy of a whole database (its backup interface), the floor
// for saving the deals as an SQL file.
void RawCopy(const fs::path& from, const fs::path& to) {
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    bool ok = sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
              sqlite3_open(to.c_str(), &target) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* copy = sqlite3_backup_init(target, "main", source, "main");
        ok = copy != nullptr && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
        if (copy != nullptr) ok = sqlite3_backup_finish(copy) == SQLITE_OK && ok;
    }
    sqlite3_close(source);
    sqlite3_close(target);
    if (!ok) std::abort();
}

// The commands as the user gives them in the main window (built offscreen,
// shown to no one), each on a fresh copy of the database: File > Read of
// the .sql and of a PBN file the program saved (each analysed at once),
// the first Analyze of deals as Create Deals leaves them (every table
// already stored), the Invite page and contract B changed on it, the Accept
// page, the CSV and bridge-file commands, and last the first Analyze with
// a hundred deals to solve, beside libdds alone solving them.
void WindowFigures(const fs::path& database, const fs::path& folder, std::size_t n) {
    const fs::path data = folder / "data";
    fs::create_directories(data / "Vellomar");
    std::ofstream(data / "Vellomar" / "Vellomar Options.INI") << "[Options]\nPgmType=1\n";
    AnswerYes messages;
    vm::AppState state{messages};
    NamedCSV chooser;
    // The save dialog of "Save deals to bridge file", answered with the name set last.
    vm::test::Named saveDialog;
    const std::string tag = std::to_string(n);
    vm::TVMMainUnit window(state, data.string());
    window.setCSVFileChooser(&chooser);
    window.show();
    vm::BiddingPages& pages = *window.biddingPages();
    const auto showPage = [&](vm::BiddingPages::Page page) { pages.tab()->setCurrentIndex(page); };
    // The run state a finished Create Deals leaves on the work database.
    const auto openAsCreateDealsLeavesIt = [&](const fs::path& work) {
        state.BridgeINI = std::make_unique<vm::TBridgeINI>(work.string(), false, messages, state.Hands);
        state.Run.FileDeals = false;
        state.Run.DealCount = static_cast<int>(n);
        state.Run.NumDeals = static_cast<int>(n);
        state.Run.DealsReady = true;
        state.Run.ResultsStale = true;
        state.Run.SkipInvTable = false;
        state.Run.AnalysedStamp.clear();
    };

    // The .sql as it is kept, then saved as PBN with the definitions (as
    // "Save deals to bridge file" writes it) for the PBN reading.
    const fs::path sql = FreshCopy(database, folder, "read-" + tag + ".sql");
    Print("File > Read, .sql file (and analysis)", n, nullptr, Measure([&] {
              if (!window.fileCommands().ReadBridgeFile(sql.string())) std::abort();
          }),
          5.0);
    const fs::path pbn = folder / ("saved-" + tag + ".pbn");
    {
        if (!window.fileCommands().StoreDefinitionTags() || !state.BridgeINI->Commit()) std::abort();
        std::atomic<bool> cancel{false};
        vm::TPBNWriter writer(cancel, vm::PBNWriterHooks{});
        if (!writer.WritePBN(*state.BridgeINI, pbn.string())) std::abort();
    }
    Print("File > Read, PBN file (par, analysis)", n, nullptr, Measure([&] {
              if (!window.fileCommands().ReadBridgeFile(pbn.string())) std::abort();
          }),
          5.0);
    if (state.BridgeINI->TableRowCount("Game") != static_cast<std::int64_t>(n)) std::abort();

    // The deals as Create Deals leaves them: the work database with InvTable
    // built and nothing analysed yet, every deal's table already stored.
    Figure present;
    {
        const fs::path work = FreshCopy(database, folder, "work-" + tag + ".sql");
        openAsCreateDealsLeavesIt(work);
        showPage(vm::BiddingPages::CompareBids);
        Print("InvTable (end of Create Deals)", n, nullptr, Measure([&] { window.adjustTrySuit(); }), kNoTarget);
        present = Measure([&] { window.AnalyzeBtnClick(); });
        Print("Analyze, first, all tables present", n, nullptr, present, 1.5);
        Print("Analyze again, nothing changed", n, nullptr, Measure([&] { window.AnalyzeBtnClick(); }), 1.5);
        Print("Invite page", n, nullptr, Measure([&] { showPage(vm::BiddingPages::Invite); }), 1.0);
        Print("Invite page, contract B changed", n, nullptr, Measure([&] { pages.bBox()->SetTrp(vm::NT); }), 1.0);
        Print("Accept page (reading and aggregation)", n, nullptr,
              Measure([&] { showPage(vm::BiddingPages::Accept); }), 1.0);
        Print("Compare Bids page", n, nullptr, Measure([&] { showPage(vm::BiddingPages::CompareBids); }), kNoTarget);
        pages.bBox()->SetTrp(vm::spade);
    }

    const auto save = [&](const char* name, const char* file, void (vm::TVMMainUnit::*command)()) {
        chooser.name = (folder / file).string();
        // What earlier steps freed and the heap kept would hide this one's own.
        malloc_trim(0);
        const Figure f = Measure([&] { (window.*command)(); });
        Print(name, n, nullptr, f, kNoTarget);
        const std::string bytes = vm::ReadFileBytes(chooser.name);
        std::printf("%-38s %7zu  %.1f MB written, %zd lines\n", "", n, static_cast<double>(bytes.size()) / 1e6,
                    std::count(bytes.begin(), bytes.end(), '\n'));
        fs::remove(chooser.name);
    };
    save("Save output to CSV, first", "output1.csv", &vm::TVMMainUnit::SaveOutputtoCSVClick);
    save("Save output to CSV, again", "output2.csv", &vm::TVMMainUnit::SaveOutputtoCSVClick);
    save("Save deals to CSV", "deals.csv", &vm::TVMMainUnit::SaveDealstoCSVClick);

    // "Save deals to bridge file": as PBN (with the SQL file beside it that
    // then becomes the open database), then that database as an SQL file.
    // SQLite's own copy of the same database is the floor beside it.
    window.fileCommands().SetDialogs(saveDialog);
    const fs::path savedPBN = folder / ("copy-" + tag + ".pbn");
    const fs::path savedSQL = folder / ("copy-" + tag + ".sql");
    const fs::path bySQL = folder / ("saved-as-" + tag + ".sql");
    const fs::path raw = folder / ("raw-copy-" + tag + ".sql");
    saveDialog.name = savedPBN.string();
    Print("Save deals to bridge file, PBN", n, nullptr,
          Measure([&] { window.fileCommands().SaveBridgeFileClick(); }), kNoTarget);
    if (!fs::exists(savedPBN) || !fs::exists(savedSQL)) std::abort();
    const std::int64_t deals = state.BridgeINI->TableRowCount("Game");
    saveDialog.name = bySQL.string();
    Print("Save deals to bridge file, .sql", n, nullptr,
          Measure([&] { window.fileCommands().SaveBridgeFileClick(); }), 1.0);
    if (state.BridgeINI->TableRowCount("Game") != deals) std::abort();
    {
        // The floor, not a command of the window: nothing of it is asked to answer.
        const Figure copy = Measure([&] { RawCopy(savedSQL, raw); });
        std::printf("%-38s %7zu  %-24s raw %7.2f s\n", "  SQLite's own copy (backup interface)", n, "", copy.seconds);
    }
    // After a real Create Deals no deal has its table: the first Analyze
    // solves every one. The first rows get deals never solved (tables and
    // par gone), Analyze solves them, and libdds alone then solves the same
    // deals in batches as large as it takes: both rates in the same run, on
    // the same machine's load.
    {
        const std::size_t fresh = std::min(n, kFreshDeals);
        const fs::path work = FreshCopy(database, folder, "fresh-" + tag + ".sql");
        const std::vector<vm::DealHoldings> unsolved = MakeFresh(work, fresh, n);
        openAsCreateDealsLeavesIt(work);
        window.adjustTrySuit();
        const Figure solving = Measure([&] { window.AnalyzeBtnClick(); });
        {
            vm::SqlStatement unsolvedLeft(state.BridgeINI->Connection(),
                                          "SELECT count(*) FROM Game WHERE OptimumResultTable IS NULL");
            if (!unsolvedLeft.step() || unsolvedLeft.columnInt64(0) != 0) std::abort();
        }
        const Figure alone = Measure([&] { SolveAlone(unsolved); });
        char name[48];
        std::snprintf(name, sizeof name, "Analyze, first, %zu deals to solve", fresh);
        Print(name, n, nullptr, solving, kNoTarget);
        // The rate of the solving alone: what this Analyze took beyond the
        // one with every table present.
        const double beyond = std::max(solving.seconds - present.seconds, 1e-3);
        std::printf("%-38s %7zu  solved %7.2f deals/s   libdds alone %7.2f deals/s (%.2f s, cpu %.2f s)\n",
                    "  solve rate beside libdds alone", n, static_cast<double>(fresh) / beyond,
                    static_cast<double>(fresh) / std::max(alone.seconds, 1e-3), alone.seconds, alone.cpuSeconds);
        // The wall-time ratio divides by a difference of two wall times, so
        // the load of the moment swings it; the processor time of the same
        // work, beyond the Analyze with every table present, hardly moves.
        const double cpuBeyond = std::max(solving.cpuSeconds - present.cpuSeconds, 1e-3);
        std::printf("%-38s %7zu  time beside libdds alone: wall %5.2f   cpu %5.2f  (1.00: as fast)\n",
                    "  solving's ratio to libdds alone", n, beyond / std::max(alone.seconds, 1e-3),
                    cpuBeyond / std::max(alone.cpuSeconds, 1e-3));
        std::fflush(stdout);
        state.BridgeINI.reset();
        fs::remove(work);
    }

    state.BridgeINI.reset();
    for (const char* file : {"read-", "saved-", "work-"}) fs::remove(folder / (file + tag + ".sql"));
    for (const fs::path& file : {pbn, savedPBN, savedSQL, bySQL, raw}) fs::remove(file);
}

// The program's PBN writer, each deal loaded with its own statements beside
// the statements prepared once, letting events run as the window does.
void WritePBNFigures(vm::TBridgeINI& db, BenchWindow& window, const fs::path& pbn, std::size_t n) {
    std::atomic<bool> cancel{false};
    vm::PBNWriterHooks hooks;
    hooks.ProcessEvents = [&window] { window.processEvents(); };
    hooks.Interval = std::chrono::milliseconds(15);
    vm::test::PerDealPBNWriter perDeal(cancel, hooks);
    vm::TPBNWriter prepared(cancel, hooks);
    Figure f[2];
    for (int m : {1, 0}) {
        vm::TPBNWriter& writer = m == 0 ? perDeal : prepared;
        f[m] = Measure([&] {
            if (!writer.WritePBN(db, pbn.string())) std::abort();
        });
    }
    Print("write the deals as PBN", n, &f[0], f[1], kNoTarget);
}

// The passes without the main window, the former way (each deal loaded
// whole) beside the streamed way: each on a fresh copy of the database in
// the state the pass meets in the program, the streamed way first.
void PassFigures(const fs::path& database, const fs::path& folder, std::size_t n) {
    SilentMessages messages;
    vm::AppState state{messages};
    BenchWindow window;
    const std::string tag = std::to_string(n);
    const fs::path copy = folder / ("pass-" + tag + ".sql");
    const fs::path prepared = folder / ("prepared-" + tag + ".sql");
    const fs::path analysed = folder / ("analysed-" + tag + ".sql");
    const vm::AnalysisContracts& contracts = kContracts;
    vm::InviteSettings settings;
    settings.contracts = contracts;
    settings.xif = {true, false, contracts.b.code};
    settings.acceptValue = 12;
    settings.dealCount = static_cast<std::int64_t>(n);
    settings.aText = "3!S N";
    const vm::XifContext xif{false, false, contracts.b.code};
    vm::BiddingTexts texts;

    // Each way on its own fresh copy of `from`; the streamed way's copy is
    // kept as `keep` when one is named.
    const auto both = [&](const char* name, const fs::path& from, const std::function<void()>& work,
                          const fs::path& keep = {}) {
        Figure f[2];
        for (int m : {1, 0}) {
            OpenFresh(state, messages, from, copy, n);
            state.Reference = m == 0 ? &vm::test::kPerDealReference : nullptr;
            f[m] = Measure(work);
            state.Reference = nullptr;
            state.BridgeINI.reset();
            if (m == 1 && !keep.empty()) fs::copy_file(copy, keep, fs::copy_options::overwrite_existing);
        }
        Print(name, n, &f[0], f[1], kNoTarget);
    };
    {
        const fs::path fresh = FreshCopy(database, folder, "open-" + tag + ".sql");
        Figure open = Measure([&] {
            vm::WindowPass pump(&window, state.Run);
            state.BridgeINI = std::make_unique<vm::TBridgeINI>(fresh.string(), true, messages, state.Hands,
                                                               nullptr, "", &pump);
        });
        if (!state.BridgeINI->IsOpen()) std::abort();
        Print("open the .sql (database only)", n, nullptr, open, kNoTarget);
        // The database written as PBN by the program's writer, then read
        // back: the whole file held as lines beside the file read line by
        // line.
        const fs::path pbn = folder / ("read-" + tag + ".pbn");
        WritePBNFigures(*state.BridgeINI, window, pbn, n);
        state.BridgeINI.reset();
        fs::remove(folder / ("open-" + tag + ".sql"));
        WholeFileReaders whole;
        Figure read[2];
        for (int m : {1, 0}) {
            vm::SeatHands hands = vm::MakeSeatHands();
            read[m] = Measure([&] {
                vm::WindowPass pump(&window, state.Run);
                vm::TBridgeINI db(pbn.string(), false, messages, hands, m == 0 ? &whole : nullptr, {},
                                  m == 0 ? nullptr : &pump);
                if (!db.IsOpen()) std::abort();
            });
            fs::remove(folder / ("read-" + tag + ".sql"));
        }
        Print("read the PBN file (reader alone)", n, &read[0], read[1], kNoTarget);
        fs::remove(pbn);
    }
    {
        // The par pass of a whole database, every row's par gone.
        Figure f;
        OpenFresh(state, messages, database, copy, n);
        state.BridgeINI->Connection().exec("UPDATE Game SET OptimumScore='?'");
        if (!state.BridgeINI->Commit()) std::abort();
        if (!state.Solver.loaded() && state.Solver.LoadSolverLibrary(messages) != 0) std::abort();
        vm::BiddingAnalysis analysis(state, window);
        f = Measure([&] {
            if (!analysis.StoreDD()) std::abort();
        });
        Print("par of every deal (double-dummy pass)", n, nullptr, f, kNoTarget);
        state.BridgeINI.reset();
    }
    {
        vm::InviteAnalysis invite(state, window);
        both("InvTable (end of Create Deals)", database, [&] {
            if (!invite.BuildInvTable()) std::abort();
        }, prepared);
    }
    {
        vm::BiddingAnalysis analysis(state, window);
        vm::InviteAnalysis invite(state, window);
        both("Analyze, nothing to solve", prepared, [&] {
            // As the window runs it: the invite pass writes the Game columns.
            analysis.GameColumnsFollow = true;
            if (analysis.Analyze(contracts) != vm::BiddingAnalysis::Outcome::Done) std::abort();
            analysis.GameColumnsFollow = false;
            if (!invite.ShowInvite(settings).filled) std::abort();
            if (!analysis.SettleOwedGameColumns()) std::abort();
        }, analysed);
    }
    {
        vm::InviteAnalysis invite(state, window);
        both("Invite page", analysed, [&] {
            if (!invite.ShowInvite(settings).filled) std::abort();
        });
        vm::InviteSettings other = settings;
        other.acceptValue = 14;
        both("Invite page, another accept value", analysed, [&] {
            if (!invite.ShowInvite(other).filled) std::abort();
        });
    }
    both("Compare Bids page", analysed, [&] {
        if (!vm::CompareBids(state, contracts, static_cast<std::int64_t>(n), xif, texts, &window).filled) std::abort();
    });
    both("Slam page", analysed, [&] {
        if (!vm::SlamTry(state, contracts, static_cast<std::int64_t>(n), xif, vm::SlamChoice{3, false}, "3!S N", texts,
                         &window)
                 .filled)
            std::abort();
    });
    {
        OpenFresh(state, messages, analysed, copy, n);
        vm::AcceptAnalysis accept(state, &window);
        vm::AcceptSettings s;
        s.kind = vm::gtStrength;
        s.dealCount = static_cast<std::int64_t>(n);
        Print("Accept page (reading and aggregation)", n, nullptr, Measure([&] {
                  if (!accept.ShowAccept(s).filled) std::abort();
              }),
              kNoTarget);
        PreviewFigures(state, window, n);
        state.BridgeINI.reset();
    }
    for (const fs::path& p : {copy, prepared, analysed}) fs::remove(p);
}

void RunSize(std::size_t n, const std::vector<Solved>& solved, const fs::path& folder) {
    const fs::path file = folder / ("bidding-" + std::to_string(n) + ".sql");
    {
        const auto start = Clock::now();
        BuildDatabase(file, n, solved);
        std::printf("\n%zu deals: database built in %.1f s (%.1f MB)\n", n,
                    std::chrono::duration<double>(Clock::now() - start).count(),
                    static_cast<double>(fs::file_size(file)) / 1e6);
    }
    std::printf("as the user meets it, in the main window:\n");
    WindowFigures(file, folder, n);
    if (gWindowOnly) {
        fs::remove(file);
        return;
    }
    CreateDealsFigures(n, folder);
    std::printf("the passes without the window:\n");
    PassFigures(file, folder, n);
    fs::remove(file);
}

}  // namespace

int main(int argc, char** argv) {
    // The windows are built, never shown to anyone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each firing tells the watch of stalls that the loop still turns.
    vm::bench::AnswerProbe probe([] {
        if (gStalls != nullptr) gStalls->alive();
    });
    gProbe = &probe;
    std::unique_ptr<StallWatch> stalls;
    if (const char* ms = std::getenv("VM_BENCH_STALLS")) {
        stalls = std::make_unique<StallWatch>(std::atoi(ms));
        gStalls = stalls.get();
    }
    std::vector<std::size_t> sizes{1000, 10000, 100000};
    if (argc > 1) {
        sizes.clear();
        std::stringstream list(argv[1]);
        std::string item;
        while (std::getline(list, item, ',')) sizes.push_back(static_cast<std::size_t>(std::atol(item.c_str())));
    }
    const std::size_t solvedCount = argc > 2 ? static_cast<std::size_t>(std::atol(argv[2])) : 1100;
    std::random_device rd;
    const fs::path folder =
        argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path() / ("vellomar-dbbench-" + std::to_string(rd()));
    fs::create_directories(folder);
    // "window": only the commands in the main window.
    gWindowOnly = argc > 4 && std::string(argv[4]) == "window";
    // "create": only the Create Deals figures, which need no solved deals.
    if (argc > 4 && std::string(argv[4]) == "create") {
        for (std::size_t n : sizes) CreateDealsFigures(n, folder);
        return 0;
    }
    const std::vector<Solved> solved = SolveDeals(solvedCount, folder);
    std::printf("operation                              deals  seconds, target and peak memory above the start; "
                "the longest the window left unanswered\n");
    for (std::size_t n : sizes) RunSize(n, solved, folder);
    if (argc <= 3) fs::remove_all(folder);
    return 0;
}
