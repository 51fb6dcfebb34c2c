// Renders the main window in both program types, before and after a run, in
// every language, at the window's first size and on a laptop screen, for a
// person to look at.
// Runs only when tests/app/screenshot.sh asks for it (it sets the folder).
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>

#include "logic/AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/logic/CSVExport.h"
#include "app/logic/LanguageTable.h"
#include "app/BiddingPages.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"
#include "ui/dialogs/Aboutunit.h"
#include "ui/dialogs/RestrictUnit.h"

namespace vm {
namespace {

using test::Pattern;

struct ShotSize {
    const char* name;
    QSize size;
};
// The window's first size, the room a 1366 x 768 screen leaves under a
// 40-pixel panel and a 20-pixel title bar, the whole of that room, and a
// small screen (the window keeps its minimum size there).
const std::array<ShotSize, 4> kSizes{{{"default", QSize(805, 754)},
                                      {"laptop", QSize(805, 708)},
                                      {"wide", QSize(1366, 728)},
                                      {"small", QSize(800, 600)}}};

// "Save output to CSV" writes to the one file it is given.
class CSVFile : public CSVFileChooser {
public:
    explicit CSVFile(std::filesystem::path file) : file_(std::move(file)) {}
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override { return file_.string(); }

private:
    std::filesystem::path file_;
};

class Screenshots {
public:
    explicit Screenshots(QString folder) : folder_(std::move(folder)) {}
    void save(QWidget& window, const std::string& name) {
        QApplication::processEvents();
        QTest::qWait(50);
        const QString file = folder_ + "/" + QString::fromStdString(name) + ".png";
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
    // A modal window, shown by `open` and taken as soon as it shows.
    void saveModal(QWidget& owner, const std::function<QWidget*()>& modal, const std::function<void()>& open,
                   const std::string& name) {
        QTimer::singleShot(0, &owner, [&, modal] {
            QWidget* w = modal();
            save(*w, name);
            w->close();
        });
        open();
    }

private:
    QString folder_;
};

// Each program type before and after a run, every result page (also after
// Esc stopped Analyze), and the notice that Esc shows during a run, in each
// language at each size.
TEST(Screenshot, BothProgramTypes) {
    const QByteArray folder = qgetenv("VELLOMAR_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "tests/app/screenshot.sh sets VELLOMAR_SCREENSHOT_DIR";
    Screenshots shots(QString::fromLocal8Bit(folder));
    const std::vector<std::string> only = {qEnvironmentVariable("VELLOMAR_SCREENSHOT_LANGUAGES").toStdString()};
    for (const MenuLanguage& language : kMenuLanguages) {
        if (!only.front().empty() && only.front().find(language.code) == std::string::npos) continue;
        for (const ShotSize& size : kSizes) {
            test::TempDir data;
            qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
            std::filesystem::create_directories(data.path() / "Vellomar");
            // The classic invitation: 2NT, and 3NT as the game.
            std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI")
                << "[Options]\nPgmType=0\nDeals=40\nVul=3\nLanguage=" << language.index
                << "\n[Contracts]\nABox=2NN\nBBox=3NN\n";
            test::RecordingMessages messages;
            AppState state(messages);
            TVMMainUnit window(state);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.resize(size.size);
            const std::string tail = "-" + std::string(language.code) + "-" + size.name;
            shots.save(window, "opening-leads-start" + tail);
            state.Conditions[South].UsesPatterns = false;
            state.Conditions[South].UseCardsText = {"", "", "AQT864", "AQT8642"};
            window.ShowHandSummaries();
            QTimer::singleShot(0, &window, [&] {
                QTest::keyClick(window.runOptions()->dealNumber(), Qt::Key_Escape);
                shots.save(window, "opening-leads-esc" + tail);
            });
            QTest::mouseClick(window.runOptions()->createDealsButton(), Qt::LeftButton);
            QTest::mouseClick(window.runOptions()->createDealsButton(), Qt::LeftButton);
            shots.save(window, "opening-leads-run" + tail);

            window.tabControl()->setCurrentIndex(1);
            state.Conditions[North].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}, {16, "5+"}})};
            state.Conditions[South].UsesPatterns = true;
            state.Conditions[South].PatternStrings = {Pattern({{2, "8-9"}})};
            window.ShowHandSummaries();
            shots.save(window, "bidding-decisions-start" + tail);
            QTest::mouseClick(window.runOptions()->createDealsButton(), Qt::LeftButton);
            shots.save(window, "bidding-decisions-run" + tail);
            QTest::mouseClick(window.runOptions()->analyzeButton(), Qt::LeftButton);
            const std::array<const char*, 5> pages{"exactly", "at-least", "compare", "invite", "accept"};
            for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
                window.biddingPages()->tab()->setCurrentIndex(page);
                shots.save(window, std::string("bidding-decisions-") + pages[static_cast<std::size_t>(page)] + tail);
            }
            // The trick pages as they show after "Save output to CSV", which
            // fills every declarer's tables on its way.
            for (int page : {BiddingPages::MadeExactly, BiddingPages::MadeAtLeast}) {
                CSVFile csv(data.path() / ("output" + std::to_string(page) + ".csv"));
                window.setCSVFileChooser(&csv);
                window.biddingPages()->tab()->setCurrentIndex(page);
                const std::size_t told = messages.shown.size();
                window.SaveOutputtoCSVClick();
                window.setCSVFileChooser(nullptr);
                // The one message: the file was written.
                EXPECT_EQ(messages.shown.size(), told + 1);
                messages.shown.resize(told);
                shots.save(window, std::string("bidding-decisions-csv-") + pages[static_cast<std::size_t>(page)] + tail);
            }
            // Esc while Analyze solves new deals: every page says that its
            // figures were stopped.
            QTest::mouseClick(window.runOptions()->createDealsButton(), Qt::LeftButton);
            bool stopped = false;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, &window, [&] {
                if (stopped || !state.Run.RunInProgress || window.runOptions()->progressBar()->maximum() <= 1) return;
                stopped = true;
                QTest::keyClick(window.runOptions()->dealNumber(), Qt::Key_Escape);
            });
            watch.start(0);
            QTest::mouseClick(window.runOptions()->analyzeButton(), Qt::LeftButton);
            watch.stop();
            EXPECT_TRUE(stopped);
            for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
                window.biddingPages()->tab()->setCurrentIndex(page);
                shots.save(window,
                           std::string("bidding-decisions-stopped-") + pages[static_cast<std::size_t>(page)] + tail);
            }
            // Every hand random, as a first start has them: South's point
            // counts give the Accept grid more columns than its box shows.
            QTest::mouseClick(window.runOptions()->clearButton(), Qt::LeftButton);
            QTest::mouseClick(window.runOptions()->createDealsButton(), Qt::LeftButton);
            QTest::mouseClick(window.runOptions()->analyzeButton(), Qt::LeftButton);
            for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
                window.biddingPages()->tab()->setCurrentIndex(page);
                shots.save(window,
                           std::string("bidding-decisions-random-") + pages[static_cast<std::size_t>(page)] + tail);
            }
            if (size.size == kSizes[0].size) {
                // The windows the main window opens, once per language.
                const std::string code = "-" + std::string(language.code);
                auto editor = [&]() -> QWidget* { return &window.restrictForm(); };
                shots.saveModal(window, editor, [&] { window.DefineClick(North); }, "editor-patterns" + code);
                state.Conditions[West].UsesPatterns = false;
                state.Conditions[West].UseCardsText = {"432", "8765", "JT9", "AKQ"};
                shots.saveModal(window, editor, [&] { window.DefineClick(West); }, "editor-cards" + code);
                shots.saveModal(
                    window, [&]() -> QWidget* { return &window.aboutForm(); }, [&] { window.AboutClick(); }, "about" + code);
                shots.saveModal(window, [&] { return QApplication::activeModalWidget(); },
                                [&] { window.PrintAllDeals(); }, "viewer" + code);
            }
            // Each Esc is answered by one message.
            if (messages.shown.size() == 2) messages.shown.clear();
            for (const std::string& m : messages.shown) ADD_FAILURE() << m;
            window.close();
        }
    }
}

}  // namespace
}  // namespace vm
