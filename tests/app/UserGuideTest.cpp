// The user guide: Help > User Guide opens it from inside the program, and
// every menu command, page and button it names is one the window has (and
// every menu command and page of the window is in it).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "app/BiddingPages.h"
#include "app/HandPanel.h"
#include "app/LeadGrid.h"
#include "app/LeadsPage.h"
#include "app/RunOptionsPanel.h"
#include "app/logic/FileCommands.h"
#include "support/PatternText.h"
#include "ui/controls/BridgeGrid.h"
#include "app/logic/AppState.h"
#include "app/UserGuideWindow.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

// Drops every '&', the mnemonic marker in Qt action and tab texts, so "&Save deals" compares equal
// to the guide's "Save deals".
QString Plain(QString text) {
    text.remove(QLatin1Char('&'));
    return text;
}

// Reads the guide from its address less the first three characters; an empty string when the file
// can't be opened, which the menu test rejects with its ASSERT before comparing any names.
QString GuideSource() {
    QFile file(QString::fromLatin1(UserGuideWindow::kGuideAddress).mid(3));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// One name the guide marks; key stays empty when its span has no data-key attribute, and then only
// the text is checked.
struct Named {
    QString text;
    QString key;  // the shortcut the guide gives, if any
};

// The names the guide marks as one kind ("menu", "page", "button").
std::vector<Named> GuideNames(const QString& source, const QString& kind) {
    std::vector<Named> names;
    // Group 1 is the optional data-key, group 2 the span's text, which may hold no tag; e.g. <span
    // class="menu" data-key="Ctrl+S">File &gt; Save</span> gives text "File > Save" and key
    // "Ctrl+S".
    const QRegularExpression span(QStringLiteral(R"re(<span class="%1"(?: data-key="([^"]*)")?>([^<]*)</span>)re").arg(kind));
    for (auto it = span.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        // simplified() joins a name that the HTML source wraps over two lines into one
        // blank-separated string.
        QString text = m.captured(2).simplified();
        // &gt; is replaced before &amp;, so a written "&amp;gt;" ends as the literal "&gt;" and is
        // not decoded twice into ">".
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        names.push_back({text, m.captured(1)});
    }
    return names;
}

class UserGuideTest : public ::testing::Test {
protected:
    // The data home is pointed at the test's own folder before AppState and the window are made,
    // so whatever they read or write there starts empty for each test.
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        // Messages from startup are dropped so each test sees only those its own steps cause.
        messages.shown.clear();
    }
    void TearDown() override {
        window->close();
        window.reset();
    }
    // selectAll makes the typed digits replace the number already in the field instead of being
    // added to it.
    void typeDeals(const char* number) {
        QLineEdit* deals = window->runOptions()->dealNumber();
        deals->setFocus();
        deals->selectAll();
        QTest::keyClicks(deals, number);
    }
    // Every command of the menu bar as "Menu > Item" (a command on the bar
    // itself by its own name), with its shortcut.
    std::map<QString, QString> menuCommands() const {
        // Keys are "Menu > Item" after Plain, values the shortcut in PortableText form, or empty
        // when an action has none; separators and hidden items are left out, so the guide is not
        // asked to tell of them.
        std::map<QString, QString> commands;
        for (QAction* top : window->menuBar()->actions()) {
            if (top->isSeparator()) continue;
            if (!top->menu()) {
                commands[Plain(top->text())] = top->shortcut().toString(QKeySequence::PortableText);
                continue;
            }
            for (QAction* item : top->menu()->actions())
                if (!item->isSeparator() && item->isVisible())
                    commands[Plain(top->text()) + QStringLiteral(" > ") + Plain(item->text())] =
                        item->shortcut().toString(QKeySequence::PortableText);
        }
        return commands;
    }
    // The pages the user can step to: the program types and the result pages.
    std::set<QString> pages() const {
        std::set<QString> out;
        // Every program-type tab counts, but a result tab only while it is visible, since the user
        // can't step to a hidden one.
        QTabBar* types = window->tabControl();
        for (int i = 0; i < types->count(); ++i) out.insert(Plain(types->tabText(i)));
        QTabWidget* results = window->biddingPages()->tab();
        for (int i = 0; i < results->count(); ++i)
            if (results->isTabVisible(i)) out.insert(Plain(results->tabText(i)));
        return out;
    }

    // Serves both as the data home set in SetUp and as the place where a test writes its bridge
    // file.
    test::TempDir data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(UserGuideTest, HelpOpensTheGuideInItsOwnWindow) {
    EXPECT_EQ(window->helpAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    window->helpAction()->trigger();
    // front() is read only when the expectation fails, that is, when there is a message to show.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    UserGuideWindow* guide = window->guideWindow();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->isModal()) << "the guide stays open beside the window";
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("Vellomar - User Guide"));
    const QString text = guide->browser()->document()->toPlainText();
    for (const char* part : {"Stating the hands", "Opening leads", "Bidding decisions", "Reading the result pages",
                             "Files", "Languages", "Options and project files", "Stopping and timing"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    // Asked for again, the same window comes forward.
    guide->hide();
    // Triggered again after hide(), the action must bring back the same window, not build a second
    // one.
    window->helpAction()->trigger();
    EXPECT_EQ(window->guideWindow(), guide);
    EXPECT_TRUE(guide->isVisible());

    const QByteArray folder = qgetenv("VELLOMAR_SCREENSHOT_DIR");
    // A screenshot is taken only when the variable is set; processEvents lets the guide lay out
    // and paint before grab().
    if (!folder.isEmpty()) {
        QApplication::processEvents();
        EXPECT_TRUE(guide->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/user-guide.png")));
    }
}

TEST_F(UserGuideTest, EveryMenuCommandItNamesIsInTheWindowWithItsKey) {
    const QString source = GuideSource();
    ASSERT_FALSE(source.isEmpty());
    const std::map<QString, QString> commands = menuCommands();
    const std::vector<Named> named = GuideNames(source, QStringLiteral("menu"));
    // At least 15 names, so a pattern that matched nothing can't pass the loops below vacuously.
    EXPECT_GE(named.size(), 15u);
    std::set<QString> mentioned;
    for (const Named& n : named) {
        mentioned.insert(n.text);
        const auto it = commands.find(n.text);
        if (it == commands.end()) {
            ADD_FAILURE() << "the guide names a command the window does not have: " << n.text.toStdString();
            continue;
        }
        // A command the guide gives no key for is checked by name only.
        if (!n.key.isEmpty()) {
            EXPECT_EQ(it->second, n.key) << n.text.toStdString();
        }
    }
    // The reverse direction: every visible menu command must be told of somewhere in the guide.
    for (const auto& [command, key] : commands)
        EXPECT_TRUE(mentioned.count(command)) << "the guide does not tell of " << command.toStdString();
}

TEST_F(UserGuideTest, EveryPageAndButtonItNamesIsInTheWindow) {
    const QString source = GuideSource();
    const std::set<QString> shown = pages();
    std::set<QString> mentioned;
    for (const Named& n : GuideNames(source, QStringLiteral("page"))) {
        mentioned.insert(n.text);
        EXPECT_TRUE(shown.count(n.text)) << "the guide names a page the window does not have: " << n.text.toStdString();
    }
    for (const QString& page : shown)
        EXPECT_TRUE(mentioned.count(page)) << "the guide does not tell of the page " << page.toStdString();

    // Buttons are checked one way only: the guide may leave a button out, but may not name one the
    // window lacks.
    std::set<QString> buttons;
    for (const TPanelButton* b : window->findChildren<TPanelButton*>()) buttons.insert(Plain(b->Caption()));
    const std::vector<Named> named = GuideNames(source, QStringLiteral("button"));
    EXPECT_GE(named.size(), 5u);
    for (const Named& n : named)
        EXPECT_TRUE(buttons.count(n.text)) << "the guide names a button the window does not have: "
                                           << n.text.toStdString();
}

// The guide as the user reads it, blanks and line ends made one blank.
QString GuideText() {
    // Rendering the HTML removes tags and decodes entities, and simplified() lets a sentence
    // wrapped across source lines match as one phrase.
    QTextDocument document;
    document.setHtml(GuideSource());
    return document.toPlainText().simplified();
}

// What the guide says of the lead grid's order is the order a run shows.
TEST_F(UserGuideTest, TheLeadGridIsSortedAsTheGuideSays) {
    EXPECT_TRUE(GuideText().contains(QStringLiteral("The grid is sorted by Tricks, the most first")));
    window->tabControl()->setCurrentIndex(TVMMainUnit::OpeningLeads);
    state->Conditions[South].UsesPatterns = false;
    state->Conditions[South].UseCardsText = {"", "", "AQT864", "AQT8642"};
    window->ShowHandSummaries();
    typeDeals("20");
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    const TBridgeGrid& grid = *window->leadsPage()->leadGrid();
    // Row 0 is the header; the loop compares rows 1 to 13 pairwise by column 2, each at least the
    // next one down.
    ASSERT_EQ(grid.RowCount(), 14);
    for (int r = 2; r < grid.RowCount(); ++r)
        EXPECT_GE(grid.Cells(2, r - 1).toDouble(), grid.Cells(2, r).toDouble()) << r;
}

// The best accept value stands where the guide says: below the grid.
TEST_F(UserGuideTest, TheBestAcceptValueStandsWhereTheGuideSays) {
    EXPECT_TRUE(GuideText().contains(QStringLiteral("The best accept value found is shown below the grid.")));
    window->tabControl()->setCurrentIndex(TVMMainUnit::BiddingDecisions);
    state->Conditions[North].PatternStrings = {test::Pattern({{2, "15-17"}, {33, "1"}})};
    state->Conditions[South].UsesPatterns = true;
    state->Conditions[South].PatternStrings = {test::Pattern({{2, "6-10"}})};
    window->ShowHandSummaries();
    typeDeals("20");
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    QTest::mouseClick(window->runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    BiddingPages& pages = *window->biddingPages();
    pages.tab()->setCurrentIndex(BiddingPages::Accept);
    // Lets the page switch lay out the grid and label before their places are read.
    QApplication::processEvents();
    const QLabel* best = pages.optVal();
    ASSERT_TRUE(best->isVisible());
    EXPECT_FALSE(best->text().isEmpty());
    const TBridgeGrid* grid = pages.grid(BiddingPages::Accept);
    // Both rectangles are mapped into window coordinates, so they compare even though the widgets
    // have different parents.
    const QRect gridPlace(grid->mapTo(window.get(), QPoint(0, 0)), grid->size());
    const QRect bestPlace(best->mapTo(window.get(), QPoint(0, 0)), best->size());
    EXPECT_GE(bestPlace.top(), gridPlace.bottom());
}

// Reading a bridge file sets Number of deals to the deals read, as the
// guide says.
TEST_F(UserGuideTest, ReadingAFileSetsTheNumberOfDealsAsTheGuideSays) {
    EXPECT_TRUE(GuideText().contains(QStringLiteral("and Number of deals is set to that number")));
    // Two boards, so the expected count differs from the field's starting value.
    const std::filesystem::path file = data.path() / "two.pbn";
    std::ofstream(file) << "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
                           "[Deal \"N:AKQ2.KQ2.AK2.K32 J543.J543.543.54 T98.AT9.QJT9.QJT 76.876.876.A9876\"]\n\n"
                           "[Event \"Club\"]\n[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
                           "[Deal \"N:T98.AT9.QJT9.QJT J543.J543.543.54 AKQ2.KQ2.AK2.K32 76.876.876.A9876\"]\n\n";
    // Without this precondition the check after reading could pass with the field never having
    // changed.
    ASSERT_NE(window->runOptions()->dealNumberText(), QStringLiteral("2"));
    ASSERT_TRUE(window->fileCommands().ReadBridgeFile(file.string()));
    EXPECT_EQ(window->runOptions()->dealNumberText(), QStringLiteral("2"));
    EXPECT_EQ(state->Run.NumDeals, 2);
}

// The line of the guide at the top of its view.
QString TopLine(const UserGuideWindow& guide) {
    // The cursor a few pixels inside the viewport's top-left corner lies in the first visible
    // block, whose text is returned.
    return guide.browser()->cursorForPosition(QPoint(4, 4)).block().text();
}

// The hand editor's own Help shows the same guide at its section on the
// editor, ready for the user while the editor waits, wherever the user
// left the guide before.
TEST_F(UserGuideTest, TheHandEditorsHelpShowsTheGuideAtItsSection) {
    // The guide is opened, scrolled to its end and hidden first, so the editor's Help must both
    // reshow it and scroll it back to the section.
    window->helpAction()->trigger();
    UserGuideWindow* beside = window->guideWindow();
    ASSERT_NE(beside, nullptr);
    QApplication::processEvents();
    beside->browser()->verticalScrollBar()->setValue(beside->browser()->verticalScrollBar()->maximum());
    beside->hide();
    bool guideTookOver = false;
    QString topLine;
    // The click opens the editor modally and blocks, so this timer runs inside the editor's event
    // loop, where the editor is the active modal widget.
    QTimer::singleShot(0, window.get(), [&] {
        QWidget* editor = QApplication::activeModalWidget();
        ASSERT_NE(editor, nullptr);
        QAction* help = nullptr;
        for (QAction* a : editor->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Help")) help = a;
        ASSERT_NE(help, nullptr);
        // Queued before help is triggered, this runs inside the guide's own modal loop, while it
        // is shown above the waiting editor.
        QTimer::singleShot(0, window.get(), [&] {
            UserGuideWindow* guide = window->guideWindow();
            guideTookOver = guide != nullptr && guide->isVisible() && QApplication::activeModalWidget() == guide;
            if (guide) topLine = TopLine(*guide);
            // Closing the guide, then the editor at 890, unwinds both nested loops so the mouse
            // click returns to the test.
            if (guide) guide->close();
        });
        help->trigger();
        editor->close();
    });
    QTest::mouseClick(window->handPanel(North)->button(), Qt::LeftButton);
    EXPECT_TRUE(guideTookOver);
    // The top line must be the editor section's heading even though the guide was last left at its
    // end.
    EXPECT_EQ(topLine.toStdString(), "2. Stating the hands");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

}  // namespace
}  // namespace vm
