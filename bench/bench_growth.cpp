// Work that must grow in step with what a file holds, timed as the user
// meets it in the main window (built offscreen, shown to no one), each at a
// tenth of the size and at the full size, with the growth between the two
// (10 for work that grows in step with the size, 100 for work that grows
// with its square):
//
//  - a settings file of many sections (a hand-edited or merged file): the
//    program's start reading it as its options file, the window's closing
//    saving it back, and "Project files > Read" of a project file of as
//    many; beside it Qt's own reader of INI files (QSettings) reading the
//    same file, the peer;
//  - "Save deals to bridge file" as PBN of a deal with many Data rows (one
//    tag and, for every tenth, a comment); beside it SQLite alone reading
//    the rows and writing each as a line, the floor.
//
// Every figure is taken once, on fresh files; "unanswered" is the longest
// the window left its events waiting, from a timer on the application's own
// event loop.
//
//   bench_growth [sections=200000] [rows=40000] [folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include <QApplication>
#include <QSettings>
#include <QTimer>

#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "app/logic/FileCommands.h"
#include "bench/AnswerProbe.h"
#include "engine/FileUtils.h"
#include "engine/Patterns.h"
#include "storage/BridgeINIunit.h"
#include "storage/SqliteDb.h"
#include "tests/app/logic/SaveAsDialogs.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class Quiet : public vm::UserMessages {
public:
    void show(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
    // Yes to replacing a file, no to the rest.
    bool ask(const std::string& text) override { return text.rfind("Replace", 0) == 0; }
};

struct Figure {
    double seconds = 0, unanswered = 0;
};

vm::bench::AnswerProbe* gProbe = nullptr;

Figure Measure(const std::function<void()>& work) {
    gProbe->start();
    const auto start = Clock::now();
    work();
    Figure f;
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.unanswered = gProbe->stop();
    return f;
}

double Seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One line per figure: the time at a tenth of the size, at the size, and
// the growth between them, beside the peer's or the floor's.
void Print(const char* operation, std::size_t size, const Figure& tenth, const Figure& full, const char* besideName,
           double besideTenth, double besideFull) {
    std::printf("%-40s %7zu / %7zu  %8.3f s -> %8.3f s  x%6.1f  unanswered %6.0f ms   %s %7.3f s -> %7.3f s  x%6.1f\n",
                operation, size / 10, size, tenth.seconds, full.seconds, full.seconds / std::max(tenth.seconds, 1e-6),
                full.unanswered * 1000, besideName, besideTenth, besideFull,
                besideFull / std::max(besideTenth, 1e-6));
    std::fflush(stdout);
}

// The default pattern with the HCP range given.
std::string Pattern(const char* hcp) {
    std::string pattern(vm::DefaultPattern);
    pattern.replace(pattern.find("0-37"), 4, hcp);
    return pattern;
}

// An options or project file: the program's own sections, then the given
// number of sections of other names (as a file merged with another
// program's settings, or edited by hand, may hold).
std::string SettingsFile(std::size_t sections) {
    std::string text =
        "[Contracts]\nLead=3NE\nABox=3SN\nBBox=4SN\n"
        "[Options]\nPgmType=1\nLanguage=0\nDeals=10\nVul=2\nDealer=1\n"
        "[North]\n1=" + Pattern("15-17") + "\nCnvt=Opener\nUsePatterns=1\n"
        "[South]\n1=" + Pattern("8-9") + "\nCnvt=Responder\nUsePatterns=1\n"
        "[East]\nCnvt=xx\n[West]\nCnvt=xx\n[PrintOptions]\nHands=4\n";
    text.reserve(text.size() + sections * 40);
    for (std::size_t i = 1; i <= sections; ++i)
        text += "[Other program " + std::to_string(i) + "]\nKey=" + std::to_string(i * 7) + "\n";
    return text;
}

// Qt's own reader of INI files reading every section's name.
double PeerReads(const fs::path& file) {
    return Seconds([&] {
        QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
        if (settings.childGroups().isEmpty()) std::abort();
    });
}

struct SettingsFigures {
    Figure start, close, project;
    double peer = 0;
};

SettingsFigures SettingsAt(const fs::path& folder, std::size_t sections) {
    SettingsFigures f;
    const std::string text = SettingsFile(sections);
    const fs::path home = folder / ("settings-" + std::to_string(sections));
    fs::remove_all(home);
    fs::create_directories(home / "Vellomar");
    const fs::path options = home / "Vellomar" / "Vellomar Options.INI";
    std::ofstream(options, std::ios::binary) << text;
    const fs::path project = home / "Many.ini";
    std::ofstream(project, std::ios::binary) << text;
    f.peer = PeerReads(project);

    Quiet messages;
    vm::AppState state{messages};
    std::unique_ptr<vm::TVMMainUnit> window;
    f.start = Measure([&] {
        window = std::make_unique<vm::TVMMainUnit>(state, home.string());
        window->show();
    });
    if (state.Hands[vm::North].DefinitionName != "Opener") std::abort();
    vm::test::Named dialogs;
    dialogs.name = project.string();
    window->fileCommands().SetDialogs(dialogs);
    f.project = Measure([&] {
        if (!window->fileCommands().Read4Click()) std::abort();
    });
    f.close = Measure([&] {
        window->close();
        window.reset();
    });
    if (!vm::tMyINIFile(options).SectionExists("Other program " + std::to_string(sections))) std::abort();
    fs::remove_all(home);
    return f;
}

// A deal database of one deal whose Data rows are `rows` tags, every tenth
// with a comment.
void BuildDeal(const fs::path& database, std::size_t rows) {
    const fs::path pbn = database.parent_path() / (database.stem().string() + ".pbn");
    std::ofstream(pbn, std::ios::binary)
        << "[Event \"Club\"]\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
           "[Deal \"N:AKQ2.KQ2.AK2.K32 J543.J543.543.54 T98.AT9.QJT9.QJT 76.876.876.A9876\"]\r\n"
           "[Declarer \"S\"]\r\n[Contract \"3NT\"]\r\n[Result \"9\"]\r\n\r\n";
    Quiet messages;
    vm::SeatHands hands = vm::MakeSeatHands();
    vm::TBridgeINI db(pbn.string(), false, messages, hands);
    if (!db.IsOpen()) std::abort();
    vm::SqliteDb& connection = db.Connection();
    connection.exec("BEGIN");
    {
        vm::SqlStatement insert(connection, "INSERT INTO Data (ID, Key, Value) VALUES (1, ?1, ?2)");
        for (std::size_t i = 1; i <= rows; ++i) {
            const std::string key = "Tag" + std::to_string(i);
            insert.bind(1, key).bind(2, "value of tag " + std::to_string(i));
            insert.step();
            insert.reset();
            if (i % 10 == 0) {
                insert.bind(1, "_" + key).bind(2, "{a comment on tag " + std::to_string(i) + "}\r\n");
                insert.step();
                insert.reset();
            }
        }
    }
    connection.exec("COMMIT");
    fs::remove(pbn);
}

// SQLite alone: the deal's rows read and each written as a line.
double RowsAsLines(const fs::path& database, const fs::path& out) {
    return Seconds([&] {
        vm::SqliteDb db;
        db.open(database.string(), false, true);
        std::ofstream file(out, std::ios::binary);
        vm::SqlStatement rows(db, "SELECT Key, Value FROM Data WHERE ID=1");
        while (rows.step()) file << "[" << rows.columnText(0) << " \"" << rows.columnText(1) << "\"]\r\n";
    });
}

struct SaveFigures {
    Figure save;
    double floor = 0;
};

SaveFigures SaveAt(const fs::path& folder, std::size_t rows) {
    SaveFigures f;
    const fs::path home = folder / ("save-" + std::to_string(rows));
    fs::remove_all(home);
    fs::create_directories(home / "Vellomar");
    std::ofstream(home / "Vellomar" / "Vellomar Options.INI") << "[Options]\nPgmType=1\n";
    const fs::path database = home / "many rows.sql";
    BuildDeal(database, rows);
    f.floor = RowsAsLines(database, home / "floor.txt");

    Quiet messages;
    vm::AppState state{messages};
    vm::TVMMainUnit window(state, home.string());
    window.show();
    // The deal open as a read of its file leaves it.
    state.BridgeINI = std::make_unique<vm::TBridgeINI>(database.string(), false, messages, state.Hands);
    state.Run.FileDeals = true;
    state.Run.DealCount = 1;
    state.Run.NumDeals = 1;
    state.Run.OutputMenuEnabled = true;
    vm::test::Named dialogs;
    dialogs.name = (home / "saved.pbn").string();
    window.fileCommands().SetDialogs(dialogs);
    f.save = Measure([&] { window.fileCommands().SaveBridgeFileClick(); });
    const std::string saved = vm::ReadFileBytes(dialogs.name);
    if (saved.find("[Tag" + std::to_string(rows) + " ") == std::string::npos) std::abort();
    if (saved.find("{a comment on tag " + std::to_string(rows) + "}") == std::string::npos) std::abort();
    state.BridgeINI.reset();
    window.close();
    fs::remove_all(home);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    // The windows are built, never shown to anyone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vm::bench::AnswerProbe probe;
    gProbe = &probe;
    const std::size_t sections = argc > 1 ? static_cast<std::size_t>(std::atol(argv[1])) : 200000;
    const std::size_t rows = argc > 2 ? static_cast<std::size_t>(std::atol(argv[2])) : 40000;
    std::random_device rd;
    const fs::path folder =
        argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path() / ("vellomar-growth-" + std::to_string(rd()));
    fs::create_directories(folder);

    std::printf("%-40s %17s  %26s  %7s  %19s   %s\n", "operation", "size / 10 / size", "seconds at each",
                "growth", "", "beside it");
    const SettingsFigures tenth = SettingsAt(folder, sections / 10), full = SettingsAt(folder, sections);
    Print("start, options file of many sections", sections, tenth.start, full.start, "QSettings reads it",
          tenth.peer, full.peer);
    Print("Project files > Read, as many sections", sections, tenth.project, full.project, "QSettings reads it",
          tenth.peer, full.peer);
    Print("closing, the options file saved", sections, tenth.close, full.close, "QSettings reads it", tenth.peer,
          full.peer);
    const SaveFigures few = SaveAt(folder, rows / 10), many = SaveAt(folder, rows);
    Print("Save deals to bridge file, PBN, Data rows", rows, few.save, many.save, "SQLite rows as lines", few.floor,
          many.floor);
    if (argc <= 3) fs::remove_all(folder);
    return 0;
}
