// View/Print Deals with "All Deals" at 10k to 100k deals, timed as the user
// runs the command: the viewer opened over the deal database, then All Deals
// (F6) until the window has painted it, then a jump to the last deal. Beside
// it, the former way: every deal's diagram laid out at once.
//
// Each figure comes from a process of its own, so that its peak memory is
// its own. The databases are built here from random deals with the columns
// a file brings (event, site, players, dealer, vulnerability, contract,
// result, score, par).
//
//   bench_viewer [sizes=10000,20000,40000,100000] [folder] [old way up to=40000]
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "tests/support/RandomDeal.h"
#include "ui/dialogs/PrintAllForm.h"
#include "ui/dialogs/SheetView.h"
#include "ui/dialogs/logic/HandViewer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Shows nothing and answers yes to every question, so no dialog can hold up a timed run.
class SilentMessages : public vm::UserMessages {
public:
    void show(const std::string&) override {}
    bool ask(const std::string&) override { return true; }
};

// Reads a line of /proc/self/status such as "VmRSS:  123456 kB". atof skips the blanks after the
// key and stops at " kB", and the kB count divided by 1024 gives MB; a key that is not found gives
// 0.
double MB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::string(key).size()) / 1024.0;
    return 0;
}

// Replaces the file with n rows whose ids run "1" to "n", committed once at the end. The fixed
// seed gives the same deals for the same n on every run, and any failed write aborts, so no
// figures come from a partial database.
void BuildDatabase(const fs::path& file, std::size_t n) {
    SilentMessages messages;
    fs::remove(file);
    vm::TBDB db(file.string(), true, messages);
    vm::TFillRecord record(messages);
    std::mt19937 rng(20261213);
    const char* dealers[] = {"N", "E", "S", "W"};
    const char* vuls[] = {"None", "NS", "EW", "All"};
    const char* contracts[] = {"4S", "3NT", "4H", "2D", "5C", "6NT"};
    const char* declarers[] = {"N", "E", "S", "W"};
    for (std::size_t i = 0; i < n; ++i) {
        const std::string id = std::to_string(i + 1);
        const vm::DealHoldings h = vm::test::RandomDeal(rng);
        // Each event holds twenty-eight boards: i = 30 gives event "Club Pairs 2" and board 3.
        record.GameRecord[vm::tpEvent] = "Club Pairs " + std::to_string(i / 28 + 1);
        record.GameRecord[vm::tpSite] = "Vienna AUT";
        record.GameRecord[vm::tpDate] = "2024.05." + std::to_string(i % 28 + 1);
        record.GameRecord[vm::tpBoard] = std::to_string(i % 28 + 1);
        record.GameRecord[vm::tpDealer] = dealers[i % 4];
        // The vulnerability index is (i/4 + i) mod 4, so i = 5 gives (1 + 5) mod 4 = 2, which is
        // "EW".
        record.GameRecord[vm::tpVulnerable] = vuls[(i / 4 + i) % 4];
        record.GameRecord[vm::tpNorth] = "Ann";
        record.GameRecord[vm::tpEast] = "Bob";
        record.GameRecord[vm::tpSouth] = "Cid";
        record.GameRecord[vm::tpWest] = "Dee";
        record.GameRecord[vm::tpDeal] = vm::DealTextFromArray(vm::North, h);
        record.GameRecord[vm::tpContract] = contracts[i % 6];
        // The declarer steps on once per full cycle of the six contracts.
        record.GameRecord[vm::tpDeclarer] = declarers[(i / 6) % 4];
        record.GameRecord[vm::tpResult] = std::to_string(7 + i % 6);
        record.GameRecord[vm::tpScore] = "NS " + std::to_string(50 * (i % 13));
        record.GameRecord[vm::tpOptResult] = "4S NS";
        record.GameRecord[vm::tpOptScore] = "NS 420";
        db.RowPending = true;
        if (!db.WriteGameRow(id, record, true)) std::abort();
    }
    if (!db.Commit()) std::abort();
}

// The longest stretch in which a timer of the window's event loop, firing
// every 5 ms, did not fire.
class Answering {
public:
    // Each firing restarts the clock and keeps the largest gap seen so far; a gap far above 5 ms
    // means the event loop was busy for that long.
    Answering() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.restart());
        });
    }
    void start() {
        longest_ = 0;
        clock_.start();
        timer_.start();
    }
    // The time since the last firing counts too, so a block that lasts right up to stop is not
    // missed.
    qint64 stop() {
        timer_.stop();
        return std::max(longest_, clock_.elapsed());
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

struct Figures {
    // Seconds for each step, the growth of peak resident memory in MB, and the longest unanswered
    // stretch in ms.
    double open = 0, allDeals = 0, toLast = 0, peakMB = 0;
    qint64 unanswered = 0;
};

// Runs five passes of pending events rather than waiting for the loop to go idle; each step below
// relies on these passes to run its single-shot call and the paints it causes.
void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The command as the user runs it, in this process.
Figures NewWay(const fs::path& file) {
    SilentMessages messages;
    vm::TBDB db(file.string(), false, messages);
    vm::TPrintAllForm form(messages);
    form.resize(890, 676);
    form.show();
    Settle();
    vm::HandViewerContext context;
    context.Database = &db;
    vm::HandViewerSettings settings;
    Answering answering;
    // The baseline is taken after the window is shown. VmHWM is the process's peak resident size,
    // so peakMB is how far the three steps raised it above this.
    const double before = MB("VmRSS:");
    Figures f;
    answering.start();
    auto t = Clock::now();
    // What the window's event loop runs on the menu's command: the viewer
    // opens on its first page and paints it.
    QTimer::singleShot(0, [&] {
        // Running from a zero-delay timer puts the work inside the event loop, where the answering
        // timer can see it block; repaint paints at once, so painting falls inside the timed span.
        form.Begin(context, settings);
        form.Grid()->viewport()->repaint();
    });
    // The step's time runs until these passes return, painting included.
    Settle();
    f.open = std::chrono::duration<double>(Clock::now() - t).count();
    t = Clock::now();
    QTimer::singleShot(0, [&] {
        form.WhatDealsItem(vm::AllDealsShown)->trigger();
        form.Grid()->viewport()->repaint();
    });
    Settle();
    f.allDeals = std::chrono::duration<double>(Clock::now() - t).count();
    t = Clock::now();
    QTimer::singleShot(0, [&] {
        QScrollBar* bar = form.Grid()->verticalScrollBar();
        bar->setValue(bar->maximum());
        form.Grid()->viewport()->repaint();
    });
    Settle();
    f.toLast = std::chrono::duration<double>(Clock::now() - t).count();
    f.unanswered = answering.stop();
    // Aborts when no deal is shown or the sheet has no rows, so an empty view cannot pass as a
    // fast one; Measure then reports the run as failed.
    if (form.Viewer().ShownIDs().empty() || form.Viewer().Sheet().RowCount() == 0) std::abort();
    f.peakMB = MB("VmHWM:") - before;
    return f;
}

// The former way: every deal on display laid out before anything shows.
Figures OldWay(const fs::path& file) {
    SilentMessages messages;
    vm::TBDB db(file.string(), false, messages);
    vm::HandViewer viewer(messages);
    vm::HandViewerSettings settings;
    vm::HandViewerTexts texts;
    const double before = MB("VmRSS:");
    Figures f;
    auto t = Clock::now();
    viewer.Open(&db, nullptr, settings, texts);
    f.open = std::chrono::duration<double>(Clock::now() - t).count();
    t = Clock::now();
    viewer.SetKeptBlocks(static_cast<std::size_t>(-1));
    viewer.AllDeals();
    // Every row of the sheet, from 0 up to its count, is laid out before the time is taken.
    viewer.EnsureRows(0, viewer.Sheet().RowCount());
    f.allDeals = std::chrono::duration<double>(Clock::now() - t).count();
    // No event loop turns here, so the window could not answer during any of the opening and
    // layout; that whole span in ms becomes the unanswered figure.
    f.unanswered = static_cast<qint64>((f.open + f.allDeals) * 1000);
    f.peakMB = MB("VmHWM:") - before;
    return f;
}

// Runs one measurement in a child process and reads its figures back.
bool Measure(const fs::path& file, bool oldWay, Figures& f) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    // The child builds its own QApplication and writes one line of five numbers. _exit then ends
    // it without running the parent's copies of static destructors or atexit handlers.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        int argc = 1;
        char name[] = "bench_viewer";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        const Figures r = oldWay ? OldWay(file) : NewWay(file);
        char line[256];
        const int len = std::snprintf(line, sizeof line, "%f %f %f %f %lld\n", r.open, r.allDeals, r.toLast, r.peakMB,
                                      static_cast<long long>(r.unanswered));
        // A short write exits with 1, so the parent counts the run as failed.
        if (write(pipeEnds[1], line, static_cast<std::size_t>(len)) != len) _exit(1);
        _exit(0);
    }
    // The parent closes its write end so that read reaches end of file once the child exits; left
    // open, the loop below would wait forever.
    close(pipeEnds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long unanswered = 0;
    std::istringstream in(text);
    in >> f.open >> f.allDeals >> f.toLast >> f.peakMB >> unanswered;
    f.unanswered = unanswered;
    // A child that aborted or crashed sends no text, so the run counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && !text.empty();
}

std::vector<std::size_t> Sizes(const char* text) {
    std::vector<std::size_t> sizes;
    std::stringstream in(text);
    // Reads comma-separated counts; an item that is not a number makes stoul throw, and nothing
    // here catches it.
    for (std::string item; std::getline(in, item, ',');) sizes.push_back(std::stoul(item));
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless the user chose one, so the bench runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::vector<std::size_t> sizes = Sizes(argc > 1 ? argv[1] : "10000,20000,40000,100000");
    const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "vellomar-bench-viewer";
    const std::size_t oldUpTo = argc > 3 ? std::stoul(argv[3]) : 40000;
    fs::create_directories(folder);
    std::printf("View/Print Deals, All Deals (targets at 100k deals: 3 s, 300 MB, window answering within 100 ms)\n");
    std::printf("%8s  %-6s %9s %9s %9s %9s %12s\n", "deals", "way", "open s", "F6 s", "to end s", "peak MB",
                "unanswered");
    for (std::size_t n : sizes) {
        const fs::path file = folder / ("viewer-" + std::to_string(n) + ".sql");
        // A database already in the folder under this size's name is reused as it is.
        if (!fs::exists(file)) BuildDatabase(file, n);
        for (bool oldWay : {false, true}) {
            // The former way is skipped above the cutoff given as the third argument, 40000 by
            // default.
            if (oldWay && n > oldUpTo) {
                std::printf("%8zu  %-6s %s\n", n, "old", "(left out: the former way holds every diagram at once)");
                continue;
            }
            Figures f;
            if (!Measure(file, oldWay, f)) {
                std::printf("%8zu  %-6s failed\n", n, oldWay ? "old" : "new");
                continue;
            }
            const double total = f.open + f.allDeals + f.toLast;
            // Targets are checked only for the new way at 100000 deals or more: more than 3 s in
            // total, more than 300 MB, or more than 100 ms unanswered marks the row as missed.
            const bool missed = !oldWay && n >= 100000 && (total > 3 || f.peakMB > 300 || f.unanswered > 100);
            std::printf("%8zu  %-6s %9.3f %9.3f %9.3f %9.1f %9lld ms%s\n", n, oldWay ? "old" : "new", f.open,
                        f.allDeals, f.toLast, f.peakMB, static_cast<long long>(f.unanswered), missed ? "  missed" : "");
            std::fflush(stdout);
        }
    }
    return 0;
}
