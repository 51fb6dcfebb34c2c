// Renders the main window in both program types, after a run, at the
// window's default size and on a laptop screen, for a person to look at.
// Runs only when tests/app/screenshot.sh asks for it (it sets the folder).
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "logic/AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/BiddingPages.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

using test::Pattern;

struct ShotSize {
    const char* name;
    QSize size;
};
// The window's default size, and the room a 1366 x 768 screen leaves under
// its title bar and panel.
const std::array<ShotSize, 2> kSizes{{{"default", QSize(805, 754)}, {"laptop", QSize(1366, 710)}}};

class Screenshots {
public:
    explicit Screenshots(QString folder) : folder_(std::move(folder)) {}
    void save(QWidget& window, const std::string& name) {
        QApplication::processEvents();
        QTest::qWait(50);
        const QString file = folder_ + "/" + QString::fromStdString(name) + ".png";
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }

private:
    QString folder_;
};

TEST(Screenshot, BothProgramTypes) {
    const QByteArray folder = qgetenv("VELLOMAR_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "tests/app/screenshot.sh sets VELLOMAR_SCREENSHOT_DIR";
    Screenshots shots(QString::fromLocal8Bit(folder));
    for (const ShotSize& size : kSizes) {
        for (int type = 0; type < 2; ++type) {
            test::TempDir data;
            qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
            std::filesystem::create_directories(data.path() / "Vellomar");
            std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI")
                << "[Options]\nPgmType=" << type << "\nDeals=40\nVul=3\n";
            test::RecordingMessages messages;
            AppState state(messages);
            TVMMainUnit window(state);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.resize(size.size);
            const std::string prefix = std::string(type == 0 ? "opening-leads-" : "bidding-decisions-") + size.name;
            shots.save(window, prefix + "-start");
            if (type == 0) {
                state.Conditions[South].UsesPatterns = false;
                state.Conditions[South].UseCardsText = {"", "", "AQT864", "AQT8642"};
            } else {
                state.Conditions[North].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}, {16, "5+"}})};
                state.Conditions[South].PatternStrings = {Pattern({{2, "8-9"}})};
            }
            window.ShowHandSummaries();
            QTest::mouseClick(window.runOptions()->createDealsButton(), Qt::LeftButton);
            shots.save(window, prefix + "-run");
            if (type == 1) {
                QTest::mouseClick(window.runOptions()->analyzeButton(), Qt::LeftButton);
                const std::array<const char*, 5> pages{"exactly", "at-least", "compare", "invite", "accept"};
                for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
                    window.biddingPages()->tab()->setCurrentIndex(page);
                    shots.save(window, prefix + "-" + pages[static_cast<std::size_t>(page)]);
                }
            }
            for (const std::string& m : messages.shown) ADD_FAILURE() << m;
            window.close();
        }
    }
}

}  // namespace
}  // namespace vm
