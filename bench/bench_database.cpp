// Whole-database work of the bidding decisions at 1k, 10k and 100k deals:
// seconds and peak memory of each operation, each deal loaded whole per
// deal (the former way) beside the streamed pass, in the same run on the
// same database.
//
// The databases are built here: a few hundred random deals are solved for
// real, and every database deal is one of them with its seats turned and
// its suits renamed (the table turned and renamed with it), on one of five
// dates, so that the double-dummy pass finds nothing to solve. With the 300
// solved deals of the default no two rows are the same deal of the same day
// up to 144,000 deals; fewer solved deals give repeats sooner (96 variants
// of each on each date).
//
//   bench_database [sizes=1000,10000,100000] [solved deals=300] [folder] [create]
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
#include <exception>
#include <thread>
#include <vector>

#include "app/logic/AcceptAnalysis.h"
#include "app/logic/AppState.h"
#include "app/logic/BiddingAnalysis.h"
#include "app/logic/InviteAnalysis.h"
#include "app/logic/LeadAnalysis.h"
#include "app/logic/LeadRun.h"
#include "app/logic/PacedPump.h"
#include "app/logic/RunController.h"
#include "app/logic/RunWindow.h"
#include "app/logic/TrickTables.h"
#include "engine/PatternMatch.h"
#include "engine/SolverLink.h"
#include "storage/BridgeINIunit.h"
#include "storage/LinImport.h"
#include "storage/PBNReader.h"
#include "storage/PBNWriter.h"
#include "storage/ParResults.h"
#include "tests/app/logic/QuietRunWindow.h"
#include "tests/support/RandomDeal.h"

#ifdef VM_BENCH_PREVIEW
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <malloc.h>

#include "ui/controls/BridgeGrid.h"
#include "ui/dialogs/PreVueUnit.h"
#include "ui/dialogs/logic/PreviewRows.h"
#endif

#ifdef VM_BENCH_CSV
#include <malloc.h>

#include "app/VMMain.h"
#include "app/logic/CSVExport.h"
#include "app/logic/InviteDealRows.h"
#include "engine/FileUtils.h"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class SilentMessages : public vm::UserMessages {
public:
    void show(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
    bool ask(const std::string&) override { return false; }
};

// The window of a pass run here: nothing to draw, but the pumps are counted
// and the longest stretch without one is kept.
class BenchWindow : public vm::test::QuietRunWindow {
public:
    void processEvents() override {
        const auto now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double>(now - last).count());
        last = now;
        ++pumps;
    }
    void restart() {
        last = Clock::now();
        longest = 0;
        pumps = 0;
    }
    void finish() { processEvents(); }
    // As the program's window: its loop goes on while the work runs.
    void runAside(const std::function<void()>& work) override {
        std::atomic<bool> done{false};
        std::exception_ptr failure;
        std::thread worker([&] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
        });
        while (!done) {
            processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        worker.join();
        if (failure) std::rethrow_exception(failure);
    }

    Clock::time_point last = Clock::now();
    double longest = 0;
    long pumps = 0;
};

// The former way of reading a PBN file: the whole file held as its lines.
class WholeFileReaders : public vm::BridgeFileReaders {
public:
    bool ReadPBN(std::vector<std::string>& lines, vm::TFillRecord& deal, vm::TBridgeINI& target) override {
        return vm::ReadPBN(lines, deal, target, "bench.pbn");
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
};

Figure Measure(BenchWindow& window, const std::function<void()>& work) {
    ResetPeak();
    const double before = RssMB();
    window.restart();
    const auto start = Clock::now();
    work();
    Figure f;
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    window.finish();
    f.longestGap = window.longest;
    f.peakMB = PeakMB() - before;
    return f;
}

void Print(const char* operation, std::size_t deals, const Figure* old, const Figure& now) {
    if (old != nullptr)
        std::printf("%-34s %7zu  old %7.2f s %7.1f MB   new %7.2f s %7.1f MB  longest unanswered %6.0f ms\n",
                    operation, deals, old->seconds, old->peakMB, now.seconds, now.peakMB, now.longestGap * 1000);
    else
        std::printf("%-34s %7zu  %27s new %7.2f s %7.1f MB  longest unanswered %6.0f ms\n", operation, deals, "",
                    now.seconds, now.peakMB, now.longestGap * 1000);
    std::fflush(stdout);
}

std::vector<Solved> SolveDeals(std::size_t n, const fs::path& folder) {
    SilentMessages messages;
    vm::SolverLink solver;
    if (solver.LoadSolverLibrary(messages) != 0) std::exit(1);
    const fs::path file = folder / "solved.sql";
    fs::remove(file);
    vm::SeatHands hands = vm::MakeSeatHands();
    vm::TBridgeINI db(file.string(), false, messages, hands);
    std::mt19937 rng(2025);
    std::vector<Solved> solved(n);
    vm::TFillRecord record(messages);
    for (std::size_t i = 0; i < n; ++i) {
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
    std::printf("solved %zu deals for real in %.1f s\n", n,
                std::chrono::duration<double>(Clock::now() - start).count());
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

void BuildDatabase(const fs::path& file, std::size_t n, const std::vector<Solved>& solved) {
    SilentMessages messages;
    fs::remove(file);
    vm::SeatHands hands = vm::MakeSeatHands();
    vm::TBridgeINI db(file.string(), true, messages, hands);
    vm::TFillRecord record(messages);
    std::array<std::array<vm::Holding, 4>, 4> h{};
    std::string table;
    const std::size_t variants = solved.size() * 96;
    const char* dates[] = {"2024.03.01", "2024.03.02", "2024.03.03", "2024.03.04", "2024.03.05"};
    for (std::size_t i = 0; i < n; ++i) {
        VariantOf(solved, i % variants, h, table);
        const Solved& s = solved[i % solved.size()];
        const std::string id = std::to_string(i + 1);
        record.GameRecord[vm::tpDeal] = vm::DealTextFromArray(vm::North, h);
        record.GameRecord[vm::tpDealer] = "N";
        record.GameRecord[vm::tpVulnerable] = "None";
        record.GameRecord[vm::tpBoard] = id;
        record.GameRecord[vm::tpDate] = dates[(i / variants) % 5];
        record.GameRecord[vm::tpContract] = "";
        record.GameRecord[vm::tpOptTable] = table;
        record.GameRecord[vm::tpOptResult] = s.optResult;
        record.GameRecord[vm::tpOptScore] = s.optScore;
        record.GameRecord[vm::tpDDLead] = "8.50";
        db.RowPending = true;
        if (!db.WriteGameRow(id, record, true)) std::abort();
        if (!db.StoreDataValue(id, "PatNo", "1~1~1~1")) std::abort();
    }
    if (!db.Commit()) std::abort();
}

#ifdef VM_BENCH_PREVIEW
// Opening the deal preview on all four hands: the former way, an item per
// cell filled from rows of texts read deal by deal, beside the window as it
// is (compact rows read in one query). "left" is the resident memory the closed preview still holds.
void PreviewFigures(vm::AppState& state, BenchWindow& window, std::size_t n) {
    vm::PreviewContext context;
    context.Database = state.BridgeINI.get();
    context.Conditions = &state.Conditions;
    context.Adjustments = &state.Opts.Adjustments;
    context.Texts = state.Texts;
    double left[2] = {0, 0};
    Figure f[2];
    // The window's reading lets events run through the application's own
    // loop: each of its turns counts as an answer.
    const QMetaObject::Connection turns =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                         [&window] { window.processEvents(); });
    // The window first: the former way leaves memory behind that would
    // hide the window's own. Pages freed by the steps before are given back
    // first, so the figure left is the preview's own.
    malloc_trim(0);
    {
        const double start = RssMB();
        vm::TPreVueForm form;
        vm::PreviewSettings settings;
        f[1] = Measure(window, [&] { form.Begin(context, settings); });
        if (form.DealRowCount() != static_cast<int>(n) + 1) std::abort();
        form.reject();
        form.FreeRows();
        left[1] = RssMB() - start;
    }
    QObject::disconnect(turns);
    {
        const double start = RssMB();
        auto grid = std::make_unique<vm::TBridgeGrid>();
        grid->SetColCount(vm::kAllHandsColumns);
        grid->SetFixedRows(1);
        f[0] = Measure(window, [&] {
            std::vector<vm::PreviewRow> rows;
            vm::PreviewSource source{*state.BridgeINI, state.Conditions, state.Opts.Adjustments};
            if (!vm::ReadPreviewRows(source, vm::kPreviewAllHands, rows)) std::abort();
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
    Print("Preview Deals, all hands", n, &f[0], f[1]);
    std::printf("%-34s %7zu  old %7.1f MB left after closing   new %7.1f MB\n", "  held after the preview closes", n,
                left[0], left[1]);
}
#endif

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
         {{{withFields({{2, "15-17"}, {33, "1"}}), withFields({{2, "12-14"}, {33, "1"}})},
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
        const Figure f = Measure(window, [&] { run.CreateDealsBtnClick(); });
        if (state.Run.DealCount != static_cast<int>(n) || !state.Run.DealsReady) std::abort();
        Print(setup.name, n, nullptr, f);
        state.BridgeINI.reset();
    }
    fs::remove_all(folder / "create");
}

// The program's PBN writer, each deal loaded with its own statements beside
// the statements prepared once, letting events run as the window does; the
// file the new way writes stays for reading back.
void WritePBNFigures(vm::TBridgeINI& db, BenchWindow& window, const fs::path& pbn, std::size_t n) {
    std::atomic<bool> cancel{false};
    vm::PBNWriterHooks hooks;
    hooks.ProcessEvents = [&window] { window.processEvents(); };
    hooks.Interval = std::chrono::milliseconds(15);
    vm::TPBNWriter writer(cancel, hooks);
    Figure f[2];
    for (int m = 0; m < 2; ++m) {
        writer.Mode = m == 0 ? vm::TPBNWriter::Reading::PerDeal : vm::TPBNWriter::Reading::Streamed;
        f[m] = Measure(window, [&] {
            if (!writer.WritePBN(db, pbn.string())) std::abort();
        });
    }
    Print("write the deals as PBN", n, &f[0], f[1]);
}

#ifdef VM_BENCH_CSV
// The two CSV commands of the main window, as the user gives them: the
// database read as a bridge file (which analyses it), then "Save output to
// CSV file" twice (the first right after the analysis) and "Save deals to
// CSV". The window is built offscreen, never shown to anyone.
// Yes to replacing a CSV file, no to the rest (the deals the database holds
// twice stay, as when the database is opened above).
class AnswerYes : public SilentMessages {
public:
    bool ask(const std::string& text) override { return text.rfind("Replace", 0) == 0; }
};

class NamedCSV : public vm::CSVFileChooser {
public:
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override { return name; }
    std::string name;
};

// "Save deals to CSV" without the window: the streamed invite pass with a
// row per deal, the former rows (an InvTable look-up per row, every real
// through SQLite's text, the file assembled in memory) beside the rows
// read along with the pass and written as they come.
void InviteDealsFigures(vm::AppState& state, vm::InviteAnalysis& invite, const vm::InviteSettings& settings,
                        BenchWindow& window, const fs::path& folder, std::size_t n) {
    if (!state.Solver.loaded() && state.Solver.LoadSolverLibrary(state.Messages) != 0) std::abort();
    const std::string name = (folder / "invite-deals.csv").string();
    std::string bytes[2];
    Figure f[2];
    for (int m = 0; m < 2; ++m) {
        const bool streamed = m == 1;
        malloc_trim(0);
        f[m] = Measure(window, [&] {
            vm::CSVExport file(vm::CSVFormat{});
            if (streamed) file.WriteInto(name);
            file.AddLine(vm::BiddingDealsHeader(","));
            // The rows take their way from the state when they are made.
            state.PassReading = streamed ? vm::DealReader::Mode::Streamed : vm::DealReader::Mode::PerDeal;
            vm::InviteDealRows rows(state, file, {"None", vm::spade, settings.contracts});
            state.PassReading = vm::DealReader::Mode::Streamed;
            if (!rows.Begin()) std::abort();
            invite.StoreCSV = [&rows](const vm::InviteDeal& d, const std::string& p) { rows.Add(d, p); };
            const bool filled = invite.ShowInvite(settings).filled;
            invite.StoreCSV = nullptr;
            if (!filled || !rows.Ok()) std::abort();
            if (streamed)
                file.Finish();
            else
                vm::WriteFileReplacing(name, file.Text());
        });
        bytes[m] = vm::ReadFileBytes(name);
    }
    Print("Save deals to CSV, without window", n, &f[0], f[1]);
    if (bytes[0] != bytes[1]) std::printf("  the two files differ!\n");
    fs::remove(name);
}

void CSVCommandFigures(const fs::path& database, const fs::path& folder, std::size_t n) {
    const fs::path copy = folder / ("csv-" + std::to_string(n) + ".sql");
    fs::copy_file(database, copy, fs::copy_options::overwrite_existing);
    const fs::path data = folder / "data";
    fs::create_directories(data / "Vellomar");
    std::ofstream(data / "Vellomar" / "Vellomar Options.INI") << "[Options]\nPgmType=1\n";
    AnswerYes messages;
    vm::AppState state{messages};
    NamedCSV chooser;
    BenchWindow idle;
    // The window lets events run through the application's own loop: each
    // of its turns counts as an answer.
    const QMetaObject::Connection turns =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                         [&idle] { idle.processEvents(); });
    {
        vm::TVMMainUnit window(state, data.string());
        window.setCSVFileChooser(&chooser);
        window.show();
        Print("  the window reads the .sql, analyses", n, nullptr, Measure(idle, [&] {
                  if (!window.fileCommands().ReadBridgeFile(copy.string())) std::abort();
              }));
        const auto save = [&](const char* name, const char* file, void (vm::TVMMainUnit::*command)()) {
            chooser.name = (folder / file).string();
            // What earlier steps freed and the heap kept would hide this one's own.
            malloc_trim(0);
            const Figure f = Measure(idle, [&] { (window.*command)(); });
            Print(name, n, nullptr, f);
            const std::string bytes = vm::ReadFileBytes(chooser.name);
            std::printf("%-34s %7zu  %.1f MB written, %zd lines\n", "", n, static_cast<double>(bytes.size()) / 1e6,
                        std::count(bytes.begin(), bytes.end(), '\n'));
        };
        save("Save output to CSV, first", "output1.csv", &vm::TVMMainUnit::SaveOutputtoCSVClick);
        save("Save output to CSV, again", "output2.csv", &vm::TVMMainUnit::SaveOutputtoCSVClick);
        save("Save deals to CSV", "deals.csv", &vm::TVMMainUnit::SaveDealstoCSVClick);
        // The same deals taken as the program's own (as after Create Deals):
        // the passes write their contracts into the Game columns, so Compare
        // Bids and the invite pass take turns in them.
        state.Run.FileDeals = false;
        Print("  analysed as the program's deals", n, nullptr, Measure(idle, [&] { window.AnalyzeBtnClick(); }));
        save("Save output to CSV, first", "output1.csv", &vm::TVMMainUnit::SaveOutputtoCSVClick);
        save("Save deals to CSV", "deals.csv", &vm::TVMMainUnit::SaveDealstoCSVClick);
    }
    QObject::disconnect(turns);
    for (const char* file : {"output1.csv", "output2.csv", "deals.csv"}) fs::remove(folder / file);
    fs::remove(copy);
}
#endif

void RunSize(std::size_t n, const std::vector<Solved>& solved, const fs::path& folder) {
    const fs::path file = folder / ("bidding-" + std::to_string(n) + ".sql");
    {
        const auto start = Clock::now();
        BuildDatabase(file, n, solved);
        std::printf("\n%zu deals: database built in %.1f s (%.1f MB)\n", n,
                    std::chrono::duration<double>(Clock::now() - start).count(),
                    static_cast<double>(fs::file_size(file)) / 1e6);
    }
    SilentMessages messages;
    vm::AppState state{messages};
    BenchWindow window;
    Figure open;
    open = Measure(window, [&] {
        // As the program opens a file the user chose: the window answers.
        vm::PacedPump pump(&window, state.Run);
        state.BridgeINI =
            std::make_unique<vm::TBridgeINI>(file.string(), true, messages, state.Hands, nullptr, "", &pump);
    });
    if (!state.BridgeINI->IsOpen()) std::abort();
    Print("open the up-to-date .sql", n, nullptr, open);
    {
        // The database written as PBN by the program's writer, then read
        // back: the whole file held as lines beside the file read line by
        // line.
        const fs::path pbn = folder / ("read-" + std::to_string(n) + ".pbn");
        WritePBNFigures(*state.BridgeINI, window, pbn, n);
        WholeFileReaders whole;
        Figure read[2];
        for (int m = 0; m < 2; ++m) {
            vm::SeatHands hands = vm::MakeSeatHands();
            read[m] = Measure(window, [&] {
                // Read line by line, the window answers as the program's does.
                vm::PacedPump pump(&window, state.Run);
                vm::TBridgeINI db(pbn.string(), false, messages, hands, m == 0 ? &whole : nullptr, {},
                                  m == 0 ? nullptr : &pump);
                if (!db.IsOpen()) std::abort();
            });
            fs::remove(folder / ("read-" + std::to_string(n) + ".sql"));
        }
        Print("read the PBN file", n, &read[0], read[1]);
        fs::remove(pbn);
    }
    state.Run.DealCount = static_cast<int>(n);
    state.Run.NumDeals = static_cast<int>(n);
    state.Run.DealsReady = true;
    const vm::AnalysisContracts contracts{{vm::MakeContractCode(3, vm::spade, 0), vm::North},
                                          {vm::MakeContractCode(4, vm::spade, 0), vm::North}};
    vm::InviteAnalysis invite(state, window);
    vm::BiddingAnalysis analysis(state, window);
    vm::InviteSettings settings;
    settings.contracts = contracts;
    settings.xif = {true, false, contracts.b.code};
    settings.acceptValue = 12;
    settings.dealCount = static_cast<std::int64_t>(n);
    settings.aText = "3!S N";
    const vm::XifContext xif{false, false, contracts.b.code};
    vm::BiddingTexts texts;

    auto both = [&](const char* name, const std::function<void()>& work) {
        Figure f[2];
        for (int m = 0; m < 2; ++m) {
            state.PassReading = m == 0 ? vm::DealReader::Mode::PerDeal : vm::DealReader::Mode::Streamed;
            f[m] = Measure(window, work);
        }
        Print(name, n, &f[0], f[1]);
    };
    both("InvTable (end of Create Deals)", [&] {
        if (!invite.BuildInvTable()) std::abort();
    });
    both("Analyze, nothing to solve", [&] {
        state.Run.AnalysedStamp = "stale";
        // As the window runs it: the invite pass writes the Game columns.
        analysis.GameColumnsFollow = true;
        if (analysis.Analyze(contracts) != vm::BiddingAnalysis::Outcome::Done) std::abort();
        analysis.GameColumnsFollow = false;
        if (!invite.ShowInvite(settings).filled) std::abort();
        if (!analysis.SettleOwedGameColumns()) std::abort();
    });
    Print("  of which the double-dummy check", n, nullptr, Measure(window, [&] {
              if (!analysis.StoreDD()) std::abort();
          }));
    Print("  of which the per-deal results", n, nullptr, Measure(window, [&] {
              if (!analysis.StoreResults(contracts)) std::abort();
          }));
    both("Invite page", [&] {
        if (!invite.ShowInvite(settings).filled) std::abort();
    });
    {
        // The page again for another accept value: the deals whose reached
        // contract changes are written again, the others left alone.
        settings.acceptValue = 14;
        Print("Invite page, another accept value", n, nullptr, Measure(window, [&] {
                  if (!invite.ShowInvite(settings).filled) std::abort();
              }));
        settings.acceptValue = 12;
    }
    both("Compare Bids page", [&] {
        if (!vm::CompareBids(state, contracts, static_cast<std::int64_t>(n), xif, texts, &window).filled)
            std::abort();
    });
    both("Slam page", [&] {
        if (!vm::SlamTry(state, contracts, static_cast<std::int64_t>(n), xif, vm::SlamChoice{3, false}, "3!S N",
                         texts, &window)
                 .filled)
            std::abort();
    });
    Print("Made exactly / at least pages", n, nullptr, Measure(window, [&] {
              for (int d = 0; d < 4; ++d)
                  (void)vm::ExactTable(analysis.Histogram(), d, static_cast<std::int64_t>(n), contracts.a.code,
                                       contracts.b.code);
          }));
    vm::AcceptAnalysis accept(state, &window);
    Print("Accept page", n, nullptr, Measure(window, [&] {
              std::vector<vm::AcceptDeal> deals;
              if (!accept.ReadDeals(deals)) std::abort();
          }));
#ifdef VM_BENCH_CSV
    InviteDealsFigures(state, invite, settings, window, folder, n);
    CSVCommandFigures(file, folder, n);
#endif
#ifdef VM_BENCH_PREVIEW
    PreviewFigures(state, window, n);
#endif
    state.BridgeINI.reset();
    fs::remove(file);
    CreateDealsFigures(n, folder);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef VM_BENCH_PREVIEW
    // The preview's window is built, never shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    std::vector<std::size_t> sizes{1000, 10000, 100000};
    if (argc > 1) {
        sizes.clear();
        std::stringstream list(argv[1]);
        std::string item;
        while (std::getline(list, item, ',')) sizes.push_back(static_cast<std::size_t>(std::atol(item.c_str())));
    }
    const std::size_t solvedCount = argc > 2 ? static_cast<std::size_t>(std::atol(argv[2])) : 300;
    std::random_device rd;
    const fs::path folder =
        argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path() / ("vellomar-dbbench-" + std::to_string(rd()));
    fs::create_directories(folder);
    // "create": only the Create Deals figures, which need no solved deals.
    if (argc > 4 && std::string(argv[4]) == "create") {
        for (std::size_t n : sizes) CreateDealsFigures(n, folder);
        return 0;
    }
    const std::vector<Solved> solved = SolveDeals(solvedCount, folder);
    std::printf("operation                            deals  seconds and peak memory above the start of the step\n");
    for (std::size_t n : sizes) RunSize(n, solved, folder);
    if (argc <= 3) fs::remove_all(folder);
    return 0;
}
