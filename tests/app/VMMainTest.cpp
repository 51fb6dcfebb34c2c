/*
 * Drives the main window end to end with QTest and GoogleTest. Each test writes an options file
 * into a private data folder, opens an AppState and a TVMMainUnit over it, and acts through
 * widgets, timers and menu actions. It then checks the state, the window, the recorded message
 * boxes, the options INI and the deals database. Modal editors and long runs block the click that
 * starts them, so in-dialog and in-run actions are queued as QTimer callbacks that fire inside the
 * nested event loop. Closing the window is what writes the options back, so every file check
 * follows a close.
 */
#include "app/VMMain.h"

#include <QAccessible>
#include <QGroupBox>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "logic/AppTestSupport.h"
#include "logic/SaveAsDialogs.h"
#include "app/ApplicationNames.h"
#include "app/logic/AppState.h"
#include "app/logic/FileCommands.h"
#include "app/logic/InviteAnalysis.h"
#include "app/BiddingPages.h"
#include "app/HandPanel.h"
#include "app/LeadsPage.h"
#include "app/logic/LeadAnalysis.h"
#include "app/logic/LeadRun.h"
#include "app/logic/OptionsUnit.h"
#include "app/RunOptionsPanel.h"
#include "app/UserGuideWindow.h"
#include "engine/MyIniFile.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "support/reference/PerDealReference.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/SuitText.h"
#include "ui/dialogs/AdjUnit.h"
#include "ui/dialogs/PatternLibraryUnit.h"
#include "ui/dialogs/PatternPage.h"
#include "ui/dialogs/RestrictUnit.h"
#include <QMenu>

namespace vm {
namespace {

using test::Pattern;

// A main window on a data folder of its own; the user's files are never touched.
class MainWindowTest : public ::testing::Test {
protected:
    // Points XDG_DATA_HOME at the temporary folder before any window exists, so the program's data
    // folder resolves under it. The folder is created so that writeOptions has a directory to
    // write into.
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(dataFolder());
    }
    std::filesystem::path dataFolder() const { return data.path() / "Vellomar"; }
    std::filesystem::path optionsFile() const { return dataFolder() / "Vellomar Options.INI"; }
    // Replaces the whole options file with raw INI text, so each test spells out exactly the
    // sections and keys it starts from.
    void writeOptions(const std::string& text) {
        std::ofstream(optionsFile()) << text;
    }
    // Builds the state first and the window over it, because the window takes the state by
    // reference. Start results are checked right after show(). A second call replaces both, as the
    // restart in the library test does.
    TVMMainUnit& open() {
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        return *window;
    }
    // close() comes before reset because the tests read the options file only after this call and
    // rely on the close to have written it.
    void closeWindow() {
        window->close();
        window.reset();
    }

    test::TempDir data;
    test::RecordingMessages messages;
    // Declared before window, so the window that refers to this state is destroyed first when the
    // fixture ends.
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(MainWindowTest, StartReadsTheOptionsAndCloseWritesThemBack) {
    writeOptions("[Options]\nPgmType=1\nVul=2\nDealer=3\nDeals=25\nProject=P1\nXIFDown2=0\n");
    TVMMainUnit& w = open();
    EXPECT_FALSE(w.startFailed());
    EXPECT_EQ(w.tabControl()->currentIndex(), 1);
    EXPECT_EQ(w.runOptions()->vul(), 2);
    EXPECT_EQ(w.runOptions()->dealer(), 3);
    EXPECT_EQ(w.runOptions()->dealNumberText(), "25");
    EXPECT_TRUE(w.biddingPages()->xifNo()->isChecked());
    EXPECT_EQ(w.windowTitle(), "Vellomar - Version 4.07  -  Project: P1");

    // The fourth vulnerability button, index 3, is clicked so the saved Vul can be seen to follow
    // the click rather than the file's 2.
    QTest::mouseClick(w.runOptions()->vulGroup()->findChildren<QRadioButton*>()[3], Qt::LeftButton);
    w.setGeometry(40, 50, 900, 800);
    closeWindow();
    tMyINIFile ini(optionsFile());
    // setGeometry(40, 50, 900, 800) is stored as left, top, right, bottom: 40 + 900 = 940 and 50 +
    // 800 = 850.
    EXPECT_EQ(ini.ReadRect("Options", "MainScreen", Rect{}), (Rect{40, 50, 940, 850}));
    EXPECT_EQ(ini.ReadInteger("Options", "Vul", -1), 3);
    EXPECT_EQ(ini.ReadInteger("Options", "Deals", -1), 25);
    EXPECT_EQ(ini.ReadInteger("Options", "PgmType", -1), 1);
    // Closing writes the hand sections too, so North's is present although the starting file had
    // none.
    EXPECT_TRUE(ini.SectionExists("North"));
    // front() on an empty vector is never reached, because GoogleTest builds the streamed text
    // only when the expectation fails.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(MainWindowTest, FreshDataFolderStartsWithDefaults) {
    // With the folder removed, the start meets no options file at all. The defaults are the leads
    // tab and ten deals, and the close creates the folder and the file again.
    std::filesystem::remove_all(dataFolder());
    TVMMainUnit& w = open();
    EXPECT_EQ(w.tabControl()->currentIndex(), 0);
    // Opening leads want South's 13 cards: South's own line says so, and no
    // message box comes before the window.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_TRUE(w.handPanel(South)->problemLabel()->isVisible());
    EXPECT_EQ(w.handPanel(South)->problemLabel()->text(), "South must have exactly 13 cards.");
    for (int seat : {North, East, West}) EXPECT_FALSE(w.handPanel(seat)->problemLabel()->isVisible());
    // The box comes when the user asks for deals.
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"South must have exactly 13 cards."});
    // Cards given: the line goes.
    state->Conditions[South].UseCardsText = {"5432", "KQ", "AJ3", "AKQ4"};
    // The state is edited directly, so the summaries are redrawn by calling ShowHandSummaries
    // before the line is checked.
    w.ShowHandSummaries();
    EXPECT_FALSE(w.handPanel(South)->problemLabel()->isVisible());
    EXPECT_EQ(w.runOptions()->dealNumberText(), "10");
    EXPECT_EQ(w.windowTitle(), "Vellomar - Version 4.07");
    closeWindow();
    EXPECT_TRUE(std::filesystem::exists(optionsFile()));
}

TEST_F(MainWindowTest, CaptionWithAndWithoutProject) {
    TVMMainUnit& w = open();
    state->Opts.Project = "";
    // SetCaption reads Opts.Project on each call, and an empty project leaves off the "  -
    // Project:" tail.
    w.SetCaption();
    EXPECT_EQ(w.windowTitle(), "Vellomar - Version 4.07");
    state->Opts.Project = "P1";
    w.SetCaption();
    EXPECT_EQ(w.windowTitle(), "Vellomar - Version 4.07  -  Project: P1");
}

TEST_F(MainWindowTest, ProgramChangeSwitchesSouthAndColours) {
    TVMMainUnit& w = open();
    // Changing the tab is what switches the program. Index 1 is bidding decisions, which turns
    // South to patterns. Index 0 is opening leads, which turns South to cards and shows its grid.
    w.tabControl()->setCurrentIndex(1);
    EXPECT_TRUE(state->Conditions[South].UsesPatterns);
    EXPECT_EQ(w.programColour(), QColor(125, 189, 152));
    EXPECT_TRUE(w.biddingPages()->isVisible());
    EXPECT_FALSE(w.leadsPage()->isVisible());
    EXPECT_TRUE(w.runOptions()->analyzeButton()->isVisible());
    EXPECT_FALSE(w.runOptions()->analyzeButton()->isEnabled());
    EXPECT_EQ(w.programTitle()->text(), "Bidding Decisions");

    w.tabControl()->setCurrentIndex(0);
    EXPECT_FALSE(state->Conditions[South].UsesPatterns);
    EXPECT_EQ(w.programColour(), QColor(145, 200, 200));
    EXPECT_TRUE(w.leadsPage()->isVisible());
    EXPECT_FALSE(w.biddingPages()->isVisible());
    EXPECT_FALSE(w.runOptions()->analyzeButton()->isVisible());
    EXPECT_EQ(w.programTitle()->text(), "Opening Leads");
    EXPECT_TRUE(w.handPanel(South)->grid()->isVisible());

    // Back to bidding: a South of 13 fixed cards stays a Use Cards hand.
    state->Conditions[South].UseCardsText = {"5432", "KQ", "AJ3", "AKQ4"};
    w.tabControl()->setCurrentIndex(1);
    EXPECT_FALSE(state->Conditions[South].UsesPatterns);
    w.tabControl()->setCurrentIndex(0);
    // 4 + 2 + 3 + 3 = 12 cards is not a full hand, so going back to bidding turns South to
    // patterns again.
    state->Conditions[South].UseCardsText = {"5432", "KQ", "AJ3", "AKQ"};
    w.tabControl()->setCurrentIndex(1);
    EXPECT_TRUE(state->Conditions[South].UsesPatterns);
}

TEST_F(MainWindowTest, DealCountIsCheckedAsItIsTyped) {
    TVMMainUnit& w = open();
    QLineEdit* deals = w.runOptions()->dealNumber();
    // Each pair is the text typed over a full selection and the NumDeals expected. Both "0" and an
    // empty field give 1, the lowest count kept.
    const std::pair<const char*, int> cases[] = {{"25", 25}, {"0", 1}, {"", 1}, {"7", 7}};
    for (const auto& [typed, expected] : cases) {
        deals->setFocus();
        deals->selectAll();
        QTest::keyClicks(deals, typed);
        // Typing an empty string sends no key, so Backspace removes the selected text to leave the
        // field empty.
        if (!*typed) QTest::keyClick(deals, Qt::Key_Backspace);
        EXPECT_EQ(state->Run.NumDeals, expected) << typed;
    }
    // Only digits can be typed.
    deals->selectAll();
    QTest::keyClicks(deals, "1x2");
    EXPECT_EQ(deals->text(), "12");
}

TEST_F(MainWindowTest, XIfMinusTwo) {
    TVMMainUnit& w = open();
    w.tabControl()->setCurrentIndex(1);
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    QWidget* panel = w.biddingPages()->xifPanel();
    // The last QLabel under the panel is clicked as the Yes caption, and that click must act like
    // the Yes button itself.
    auto* yesLabel = panel->findChildren<QLabel*>().back();
    QTest::mouseClick(w.biddingPages()->xifNo(), Qt::LeftButton);
    EXPECT_FALSE(state->Opts.XIFDown2);
    EXPECT_TRUE(w.biddingPages()->xifNo()->isChecked());
    QTest::mouseClick(yesLabel, Qt::LeftButton);
    EXPECT_TRUE(state->Opts.XIFDown2);
    EXPECT_TRUE(w.biddingPages()->xifYes()->isChecked());
    EXPECT_FALSE(w.biddingPages()->xifNo()->isChecked());
    // The panel itself switches it off.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(state->Opts.XIFDown2);
    EXPECT_TRUE(w.biddingPages()->xifNo()->isChecked());
    QTest::mouseClick(w.biddingPages()->xifYes(), Qt::LeftButton);
    EXPECT_TRUE(state->Opts.XIFDown2);
    // While the option is on, the Accept page is disabled.
    EXPECT_FALSE(w.biddingPages()->tab()->isTabEnabled(BiddingPages::Accept));
}

TEST_F(MainWindowTest, SummariesInTheWindow) {
    TVMMainUnit& w = open();
    w.tabControl()->setCurrentIndex(1);
    // North and East get different patterns. The test expects North's caption marked "Ex:" in red,
    // East's plain in black, and West, which is untouched, as Totally Random.
    state->Conditions[North].PatternStrings = {Pattern({{0, "1"}, {2, "0-11"}})};
    state->Conditions[North].UsesPatterns = true;
    state->Conditions[East].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}})};
    w.ShowHandSummaries();
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "Ex: 0-11 HCP");
    EXPECT_EQ(w.handPanel(North)->label()->FontColor, QColor(Qt::red));
    EXPECT_EQ(w.handPanel(East)->label()->Caption(), "15-17 HCP, Balanced");
    EXPECT_EQ(w.handPanel(East)->label()->FontColor, QColor(Qt::black));
    EXPECT_EQ(w.handPanel(West)->label()->Caption(), "Totally Random");

    // Clear resets the conditions, so North's caption goes back to Totally Random.
    QTest::mouseClick(w.runOptions()->clearButton(), Qt::LeftButton);
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "Totally Random");
}

TEST_F(MainWindowTest, HandGridsDrawNoLinesAndResultGridsDo) {
    TVMMainUnit& w = open();
    for (int seat : {North, East, South, West}) EXPECT_FALSE(w.handPanel(seat)->grid()->VerticalLines()) << seat;
    const QList<TBridgeGrid*> grids = w.findChildren<TBridgeGrid*>();
    const auto lined = std::count_if(grids.begin(), grids.end(), [](TBridgeGrid* g) { return g->VerticalLines(); });
    // Exactly the four hand grids lack vertical lines. Every other grid in the window has them,
    // and there are at least seven of those.
    EXPECT_EQ(lined, grids.size() - 4);
    EXPECT_GE(lined, 7);
}

TEST_F(MainWindowTest, SeatButtonOpensTheEditorAndOkRefreshesTheHand) {
    writeOptions("[Options]\nPgmType=1\nProject=P1\n");
    TVMMainUnit& w = open();
    ASSERT_EQ(w.windowTitle(), "Vellomar - Version 4.07  -  Project: P1");
    // DealsReady and ResultsStale are set by hand so the test can see OK mark the results stale
    // and drop the deals when the patterns changed.
    state->Run.DealsReady = true;
    state->Run.ResultsStale = false;
    // The editor is modal: it is answered once it is showing.
    QTimer::singleShot(0, &w, [&] {
        TRestrictForm& form = w.restrictForm();
        EXPECT_TRUE(form.isVisible());
        form.ReturnBtnClick();
    });
    QTest::mouseClick(w.handPanel(East)->button(), Qt::LeftButton);
    EXPECT_TRUE(state->Run.ResultsStale);
    // OK from the editor clears the project, and the window caption loses its project tail with
    // it.
    EXPECT_EQ(state->Opts.Project, "");
    EXPECT_EQ(w.windowTitle(), "Vellomar - Version 4.07");
    // DealsReady survives only when the editor reports no pattern change.
    EXPECT_EQ(state->Run.DealsReady, !w.restrictForm().PatternsChanged());
    EXPECT_EQ(w.handPanel(East)->label()->Caption(), "Totally Random");
}

// The editor's checks as the user meets them: a range typed the wrong way
// round is told as such, and a ten typed "10" is kept as the T, into the
// options file.
TEST_F(MainWindowTest, TheEditorTellsAReversedRangeAndKeepsTheTenTypedAsTen) {
    writeOptions("[Options]\nPgmType=1\n[North]\n1=" + Pattern({{pf::HCP, "15-17"}}) + "\n");
    TVMMainUnit& w = open();
    bool stayed = false;
    std::string afterMessage;
    QTimer::singleShot(0, &w, [&] {
        TRestrictForm& form = w.restrictForm();
        form.activateWindow();
        // Typed keys reach the form only once it is active. An ASSERT inside the lambda returns
        // only from the lambda, so a failure here shows up in the expectations below.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QLineEdit* hcp = form.Page()->Edit(pf::HCP);
        hcp->setFocus();
        hcp->selectAll();
        // Replaces the selected 15-17 with a range whose low end is above its high end.
        QTest::keyClicks(hcp, QStringLiteral("25-10"));
        QTest::mouseClick(form.Button("ReturnBtn"), Qt::LeftButton);
        // Read right after the refused OK: the form is still open and the text is left as it was
        // typed.
        stayed = form.isVisible();
        afterMessage = hcp->text().toStdString();
        hcp->selectAll();
        QTest::keyClicks(hcp, QStringLiteral("10-25"));
        QLineEdit* always = form.Page()->Edit(pf::Always + heart);
        always->setFocus();
        // The lower-case "ak10" is expected in the file as "AKT", with the letters raised and the
        // ten kept as T.
        QTest::keyClicks(always, QStringLiteral("ak10"));
        QTest::mouseClick(form.Button("ReturnBtn"), Qt::LeftButton);
    });
    QTest::mouseClick(w.handPanel(North)->button(), Qt::LeftButton);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(afterMessage, "25-10");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front(), "The low end 25 is above the high end 10\nHCP: 25-10");
    // Only the reversed-range box appears, so the second OK passes.
    EXPECT_EQ(messages.shown.size(), 1u) << messages.shown.back();
    EXPECT_FALSE(w.restrictForm().isVisible());
    closeWindow();
    // The edited pattern reaches the file only through the close.
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadString("North", "1", ""),
              Pattern({{pf::HCP, "10-25"}, {pf::Always + heart, "AKT"}}));
}

TEST_F(MainWindowTest, AdjustmentsMenuEditsTheOptionsAndAChangeDropsTheDeals) {
    writeOptions("[Options]\nPgmType=1\n");
    TVMMainUnit& w = open();
    ASSERT_TRUE(w.adjustmentsAction()->isEnabled());
    state->Run.DealsReady = true;
    // OK with nothing changed leaves DealsReady true; only a changed value drops the deals.
    QTimer::singleShot(0, &w, [&] { w.adjForm().OkBtnClick(); });
    w.adjustmentsAction()->trigger();
    EXPECT_TRUE(state->Run.DealsReady);

    QTimer::singleShot(0, &w, [&] {
        // Value 0 becomes 4. AdjustmentsText must be rebuilt to match the array, and the analyze
        // button goes off along with the deals.
        w.adjForm().ValueEdit(0)->setText("4");
        w.adjForm().OkBtnClick();
    });
    w.adjustmentsAction()->trigger();
    EXPECT_EQ(state->Opts.Adjustments[0], 4);
    EXPECT_EQ(state->Opts.AdjustmentsText, AdjustmentsToText(state->Opts.Adjustments));
    EXPECT_FALSE(state->Run.DealsReady);
    EXPECT_FALSE(w.runOptions()->analyzeButton()->isEnabled());
}

// A value typed that is no whole number (a decimal, as the user types it)
// is named when OK is pressed; the window stays open, and closed without
// mending it every value is as it was, in the window and in the file.
TEST_F(MainWindowTest, AnAdjustmentTypedThatIsNoWholeNumberIsNamedAndEveryValueKept) {
    // Starts from the defaults with one entry set to 3, so the checks can tell the file's values
    // apart from the defaults.
    AdjustmentValues stored = kDefaultAdjustments;
    stored[AdjDeclarerShortness + 1] = 3;
    writeOptions("[Options]\nPgmType=1\nAdjustments=" + AdjustmentsToText(stored) + "\n");
    TVMMainUnit& w = open();
    state->Run.DealsReady = true;
    bool stayed = false;
    QTimer::singleShot(0, &w, [&] {
        TAdjForm& form = w.adjForm();
        QLineEdit* singleton = form.ValueEdit(AdjDeclarerShortness + 1);
        singleton->clear();
        QTest::keyClicks(singleton, QStringLiteral("2.5"));
        // OK on the decimal raises one message and leaves the form open. Cancel then leaves
        // without changing anything.
        QTest::mouseClick(form.Button("ReturnBtn"), Qt::LeftButton);
        stayed = form.isVisible();
        QTest::mouseClick(form.Button("CancelBtn"), Qt::LeftButton);
    });
    w.adjustmentsAction()->trigger();
    EXPECT_TRUE(stayed);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Only the tail of the message is fixed: the field's name and the text as typed.
    EXPECT_TRUE(messages.shown[0].ends_with(":\nDeclarer Points, Singleton: 2.5")) << messages.shown[0];
    EXPECT_EQ(state->Opts.Adjustments, stored);
    EXPECT_TRUE(state->Run.DealsReady);
    closeWindow();
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadString("Options", "Adjustments", ""), AdjustmentsToText(stored));
}

// The pattern library refuses the name that stands for a hand without a
// definition: a hand saved under it would lose its patterns at the next
// start. The hand keeps its own name and patterns, through a restart.
TEST_F(MainWindowTest, TheLibraryRefusesTheNameOfNoDefinitionAndTheHandKeepsItsPatterns) {
    const std::string opener = Pattern({{pf::HCP, "15-17"}});
    writeOptions("[Options]\nPgmType=1\n[North]\n1=" + opener + "\nCnvt=Opener\n");
    TVMMainUnit& w = open();
    bool libraryStayed = false;
    // This callback runs inside the editor's modal loop and queues a second one. The second runs
    // inside the library form's loop, which SaveHandDefClick opens, so the two dialogs are
    // answered in order.
    QTimer::singleShot(0, &w, [&] {
        TRestrictForm& form = w.restrictForm();
        QTimer::singleShot(0, &w, [&] {
            TPatternLibraryForm* library = w.libraryForm();
            library->NameEdit()->setText(QStringLiteral("xx"));
            QTest::mouseClick(library->Button("ReturnBtn"), Qt::LeftButton);
            // Read before Cancel: OK with the refused name keeps the library form open.
            libraryStayed = library->isVisible();
            QTest::mouseClick(library->Button("CancelBtn"), Qt::LeftButton);
        });
        form.SaveHandDefClick();
        form.ReturnBtnClick();
    });
    QTest::mouseClick(w.handPanel(North)->button(), Qt::LeftButton);
    EXPECT_TRUE(libraryStayed);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"The name \"xx\" cannot be used: it stands for a hand without "
                                                       "a definition, and a hand of that name would lose its patterns "
                                                       "at the next start."});
    EXPECT_EQ(state->Hands[North].DefinitionName, "Opener");
    closeWindow();
    // The refused name leaves no section behind in Library.INI.
    EXPECT_FALSE(tMyINIFile(dataFolder() / "Library.INI").SectionExists("xx"));
    // The second open() builds a new state and window over the same folder. The restart must bring
    // back the definition name and its single pattern and show no message.
    messages.shown.clear();
    open();
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    EXPECT_EQ(state->Hands[North].DefinitionName, "Opener");
    EXPECT_EQ(state->Conditions[North].PatternStrings, std::vector<std::string>{opener});
}

TEST_F(MainWindowTest, TheEditorOffersTheLibrary) {
    TVMMainUnit& w = open();
    // The library form exists before any editor opens. The check made inside the editor is that
    // its library menu is enabled.
    ASSERT_NE(w.libraryForm(), nullptr);
    bool menuEnabled = false;
    QTimer::singleShot(0, &w, [&] {
        menuEnabled = w.restrictForm().LibraryMenu()->isEnabled();
        w.restrictForm().CancelBtnClick();
    });
    QTest::mouseClick(w.handPanel(East)->button(), Qt::LeftButton);
    EXPECT_TRUE(menuEnabled);
}

TEST_F(MainWindowTest, BruteForceTogglesAndIsSaved) {
    TVMMainUnit& w = open();
    EXPECT_FALSE(w.bruteForceAction()->isChecked());
    w.bruteForceAction()->trigger();
    EXPECT_TRUE(state->Opts.BruteForce);
    EXPECT_TRUE(w.bruteForceAction()->isChecked());
    // BruteForce reaches the file only through the close.
    closeWindow();
    EXPECT_TRUE(tMyINIFile(optionsFile()).ReadBool("Options", "BruteForce", false));
}

// The guide is part of the program: no file beside it can be missing.
TEST_F(MainWindowTest, HelpNeedsNoFileInTheDataFolder) {
    TVMMainUnit& w = open();
    // A help file of this name is made sure to be absent, so the guide must open without it and
    // raise no message.
    ASSERT_FALSE(std::filesystem::exists(dataFolder() / "Vellomar4.chm"));
    const std::size_t before = messages.shown.size();
    w.helpAction()->trigger();
    EXPECT_EQ(messages.shown.size(), before) << messages.shown.back();
    ASSERT_NE(w.guideWindow(), nullptr);
    EXPECT_TRUE(w.guideWindow()->isVisible());
}

TEST_F(MainWindowTest, DonationButtonHiddenWithoutAddress) {
    TVMMainUnit& w = open();
    // The button is expected to be visible exactly when kDonationAddress has at least one
    // character.
    EXPECT_EQ(w.runOptions()->donateButton()->isVisible(), *TVMMainUnit::kDonationAddress != '\0');
}

TEST_F(MainWindowTest, UnexpectedOptionValuesFallBack) {
    // Fields with unreadable values sit beside one valid field. The later summary shows the valid
    // range and reads the odd fields as the default pattern's.
    const std::string odd = Pattern({{33, "1"}, {34, "x"}, {36, "?"}, {2, "12-14"}});
    writeOptions(
        "[Options]\nPgmType=7\nVul=9\nDealer=x\nDeals=-4\nMainScreen=a,b\n"
        "[North]\n1=" + odd + "\nCnvt=Mine\n"
        "[East]\n1=0,1,2\nCnvt=Short\n");
    TVMMainUnit& w = open();
    // Each unusable value falls back: Deals=-4 to 10, PgmType=7 to tab 0, and Vul=9 and Dealer=x
    // to 0.
    EXPECT_EQ(state->Run.NumDeals, 10);
    EXPECT_EQ(w.runOptions()->dealNumberText(), "10");
    EXPECT_EQ(w.tabControl()->currentIndex(), 0);
    EXPECT_EQ(w.runOptions()->vul(), 0);
    EXPECT_EQ(w.runOptions()->dealer(), 0);
    // The start names each value it could not use; the hands that hold one
    // keep their default.
    ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
    for (const char* named : {"[Options] PgmType = 7:", "[Options] Vul = 9:", "[Options] Dealer = x:",
                              "[Options] Deals = -4: accepted is a whole number of at least 1",
                              "[Options] MainScreen = a,b:", "[North] 1 (Balanced Allowances) = x:",
                              "[North] 1 (Relative Lengths Spades-Hearts) = ?:", "[East] 1 = 0,1,2:"})
        EXPECT_NE(messages.shown[0].find(named), std::string::npos) << named << "\n" << messages.shown[0];
    // Both hands kept their defaults, so in bidding each reads Totally Random.
    w.tabControl()->setCurrentIndex(1);
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "Totally Random");
    EXPECT_EQ(w.handPanel(East)->label()->Caption(), "Totally Random");
    // A named definition shows its name whatever its strings hold, and a
    // summary reads odd fields as the default pattern's.
    state->Conditions[North].PatternStrings = {odd};
    state->Hands[North].DefinitionName = "Mine";
    w.HandSummary(North);
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "Mine");
    state->Hands[North].DefinitionName.clear();
    w.HandSummary(North);
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "12-14 HCP, Balanced");
}

TEST_F(MainWindowTest, SolverLoadFailureEndsTheProgram) {
    state = std::make_unique<AppState>(messages);
    window = std::make_unique<TVMMainUnit>(*state);
    // Set between construction and show(), so the start tries this library name. The test expects
    // that start to fail and to report the failure.
    window->solverLibraryFile = "libno-such-solver.so";
    window->show();
    EXPECT_TRUE(window->startFailed());
    EXPECT_FALSE(messages.shown.empty());
}

// A small bidding-decisions condition set: North opens 1NT, South invites.
void BiddingConditions(AppState& state) {
    state.Conditions[North].UsesPatterns = true;
    state.Conditions[North].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}})};
    state.Conditions[South].UsesPatterns = true;
    state.Conditions[South].PatternStrings = {Pattern({{2, "8-9"}})};
}

// Conditions so rare that a run is still dealing when the test acts.
void RareConditions(AppState& state) {
    state.Conditions[North].UsesPatterns = true;
    state.Conditions[North].PatternStrings = {Pattern({{2, "37"}})};
    // Brute force together with so rare a condition keeps the run dealing long enough for the 200
    // ms timers in the stop tests to fire while it runs.
    state.Opts.BruteForce = true;
}

TEST_F(MainWindowTest, BiddingRunFromTheButtonStoresItsDeals) {
    writeOptions("[Options]\nPgmType=1\nDeals=6\n");
    TVMMainUnit& w = open();
    BiddingConditions(*state);
    w.ShowHandSummaries();
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "15-17 HCP, Balanced");
    messages.shown.clear();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    // The click returns only after the whole run has ended, so the results are checked straight
    // after it.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    ASSERT_TRUE(state->BridgeINI);
    // The deals land in the Game table one row per deal: Deals=6 gives six rows.
    EXPECT_EQ(state->BridgeINI->TableRowCount("Game"), 6);
    EXPECT_EQ(state->Run.DealCount, 6);
    EXPECT_TRUE(state->Run.DealsReady);
    EXPECT_TRUE(w.runOptions()->analyzeButton()->isEnabled());
    EXPECT_TRUE(w.runOptions()->createDealsButton()->isEnabled());
    EXPECT_TRUE(w.runOptions()->timeLabel()->isVisible());
    // The run also leaves its temporary database file in the data folder.
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "Vellomar-tempfile.sql"));
    // The run saved the options first.
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadInteger("Options", "PgmType", -1), 1);
}

TEST_F(MainWindowTest, DealCountOfAFileIsAtMostItsDeals) {
    writeOptions("[Options]\nPgmType=1\nDeals=3\n");
    TVMMainUnit& w = open();
    BiddingConditions(*state);
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_TRUE(state->BridgeINI);
    messages.shown.clear();
    // As while a bridge file's deals are being analysed.
    state->Run.FromFile = true;
    QLineEdit* deals = w.runOptions()->dealNumber();
    deals->setFocus();
    deals->selectAll();
    QTest::keyClicks(deals, "10");
    QTest::keyClick(deals, Qt::Key_Return);
    // Asking for 10 when the file holds 3 is refused with a message, and both the count and the
    // field fall back to the 3 available. Asking for 2 is accepted.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Must be <= number of deals in PBN file.... 10"});
    EXPECT_EQ(state->Run.NumDeals, 3);
    EXPECT_EQ(deals->text(), "3");
    deals->selectAll();
    QTest::keyClicks(deals, "2");
    QTest::keyClick(deals, Qt::Key_Return);
    EXPECT_EQ(state->Run.NumDeals, 2);
    state->Run.FromFile = false;
}

TEST_F(MainWindowTest, ExitEndsTheEventLoopNormally) {
    TVMMainUnit& w = open();
    // The loop ends when the last window closes: a window another test left
    // open (a page's side column without a parent, say) would keep it running.
    for (QWidget* other : QApplication::topLevelWidgets())
        ASSERT_TRUE(other == &w || !other->isVisible()) << other->objectName().toStdString();
    // 50 ms in, the Exit action closes the window. exec must return 0 once the last visible window
    // is gone.
    QTimer::singleShot(50, &w, [&] { w.exitAction()->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
    // Exit goes through the close, so the options file gets written.
    EXPECT_TRUE(std::filesystem::exists(optionsFile()));
}

TEST_F(MainWindowTest, EscStopsTheRun) {
    writeOptions("[Options]\nPgmType=1\nDeals=50\n");
    TVMMainUnit& w = open();
    RareConditions(*state);
    w.ShowHandSummaries();
    messages.shown.clear();
    // Yes answers are queued for any question raised while stopping. The only message expected is
    // the terminated notice.
    messages.answers = {true, true, true, true, true, true, true, true};
    bool sawRunControlsDisabled = false;
    // 200 ms into the run, the create button, the tabs and the seat buttons must be off while
    // dealing goes on. Esc is then sent to the deal-count field to stop the run.
    QTimer::singleShot(200, &w, [&] {
        sawRunControlsDisabled = !w.runOptions()->createDealsButton()->isEnabled() &&
                                 !w.tabControl()->isEnabled() && !w.handPanel(North)->button()->isEnabled();
        QTest::keyClick(w.runOptions()->dealNumber(), Qt::Key_Escape);
    });
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    EXPECT_TRUE(sawRunControlsDisabled);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Processing terminated"});
    // A stopped run leaves no deals ready, and the create button is back on.
    EXPECT_FALSE(state->Run.DealsReady);
    EXPECT_FALSE(w.runOptions()->analyzeButton()->isEnabled());
    EXPECT_TRUE(w.runOptions()->createDealsButton()->isEnabled());
    EXPECT_TRUE(w.isVisible());
}

// An opening-lead run solves its deals in batches of seconds: while one is
// solved the window paints and hears Esc, says at once that the run stops,
// and the batch is still counted and kept. A new run first takes the old
// run's caption away.
TEST_F(MainWindowTest, EscDuringASolverBatchIsHeardAtOnceAndTheBatchIsKept) {
    writeOptions("[Options]\nPgmType=0\nDeals=20\n");
    TVMMainUnit& w = open();
    // South holds 13 fixed cards, the South the opening-lead program needs.
    state->Conditions[South].UsesPatterns = false;
    state->Conditions[South].UseCardsText = {"5432", "KQ", "AJ3", "AKQ4"};
    w.ShowHandSummaries();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    // A first full run of 20 deals leaves a result caption, which the second run must take away.
    ASSERT_EQ(w.leadRun()->Analysis().SolvedDeals(), 20);
    ASSERT_TRUE(w.leadsPage()->resultLabel()->isVisible());
    const std::string firstRun = w.leadsPage()->resultLabel()->text().toStdString();

    w.runOptions()->setDealNumber(1000);  // batches of 100
    messages.shown.clear();
    bool heardDuringSolve = false, captionGone = false, stoppingShown = false;
    QTimer poll;
    // Fires every 5 ms from the event loop, so it can act only if the window keeps processing
    // events while the solver works.
    QObject::connect(&poll, &QTimer::timeout, &w, [&] {
        if (!state->Run.RunInProgress || heardDuringSolve) return;
        // The first batch is dealt and not yet solved: the solver is at work.
        if (state->Run.DealCount != 100 || w.leadRun()->Analysis().SolvedDeals() != 0) return;
        heardDuringSolve = true;
        captionGone = !w.leadsPage()->resultLabel()->isVisible();
        QTest::keyClick(w.runOptions()->dealNumber(), Qt::Key_Escape);
        stoppingShown = w.runOptions()->actionLabel()->isVisible() &&
                        w.runOptions()->actionLabel()->text() == "Stopping: the deals being solved are finished first";
    });
    poll.start(5);
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    poll.stop();
    EXPECT_TRUE(heardDuringSolve) << "the window was not alive while the solver worked";
    EXPECT_TRUE(captionGone) << "'" << firstRun << "' stood over the new run";
    EXPECT_TRUE(stoppingShown);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Processing terminated"});
    // The batch that was in flight when Esc came, 100 deals, is still solved and stored. The run
    // ends with 100 Game rows, and the caption says so.
    EXPECT_EQ(w.leadRun()->Analysis().SolvedDeals(), 100);
    EXPECT_EQ(w.leadsPage()->resultLabel()->text(), "Results after 100 deals");
    EXPECT_FALSE(w.runOptions()->actionLabel()->isVisible());
    ASSERT_TRUE(state->BridgeINI);
    EXPECT_EQ(state->BridgeINI->TableRowCount("Game"), 100);
}

TEST_F(MainWindowTest, OtherKeysDoNotStopTheRun) {
    writeOptions("[Options]\nPgmType=1\nDeals=4\n");
    TVMMainUnit& w = open();
    BiddingConditions(*state);
    w.ShowHandSummaries();
    messages.shown.clear();
    // A plain A on the deal field during the run must not set CancelRequested, and all four deals
    // must still be made.
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.runOptions()->dealNumber(), Qt::Key_A); });
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    EXPECT_FALSE(state->Run.CancelRequested) << "a key other than Esc asks nothing";
    EXPECT_EQ(state->Run.DealCount, 4);
}

TEST_F(MainWindowTest, ClosingDuringARunStopsItAndClosesAfterwards) {
    writeOptions("[Options]\nPgmType=1\nDeals=50\nVul=1\n");
    TVMMainUnit& w = open();
    RareConditions(*state);
    w.ShowHandSummaries();
    messages.answers = {true, true, true, true, true, true, true, true};
    bool stillOpenWhileRunning = false;
    // close() during the run is held: the window stays up while the run is in progress, and the
    // run is stopped.
    QTimer::singleShot(200, &w, [&] {
        w.close();
        stillOpenWhileRunning = w.isVisible() && state->Run.RunInProgress;
    });
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    EXPECT_TRUE(stillOpenWhileRunning);
    EXPECT_FALSE(state->Run.RunInProgress);
    // The held close arrives after the click returns. Up to 100 waits of 20 ms, two seconds in
    // all, are allowed for it.
    for (int i = 0; i < 100 && w.isVisible(); ++i) QTest::qWait(20);
    EXPECT_FALSE(w.isVisible());
    // The close still writes the options, with Vul=1 as the run started.
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadInteger("Options", "Vul", -1), 1);
}

TEST_F(MainWindowTest, AnalyzeFillsTheMadeExactlyPage) {
    writeOptions("[Options]\nPgmType=1\nDeals=20\n");
    TVMMainUnit& w = open();
    BiddingConditions(*state);
    w.ShowHandSummaries();
    messages.shown.clear();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_EQ(state->Run.DealCount, 20);
    ASSERT_TRUE(w.runOptions()->analyzeButton()->isEnabled());
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::MadeExactly);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    EXPECT_FALSE(state->Run.ResultsStale);
    TBridgeGrid* grid = w.biddingPages()->grid(BiddingPages::MadeExactly);
    int percentCells = 0;
    for (int r = 1; r < grid->RowCount(); ++r)
        for (int c = 1; c < grid->ColCount(); ++c) percentCells += grid->Cells(c, r).endsWith('%');
    EXPECT_GE(percentCells, 5);
    // A strain's column adds up to all 20 deals.
    double total = 0;
    for (int r = 1; r < grid->RowCount(); ++r) {
        // Column 1 + NT holds the no-trump strain. Its percentages over all rows must total 100
        // within rounding.
        const QString cell = grid->Cells(1 + NT, r).trimmed();
        if (cell.endsWith('%')) total += cell.chopped(1).toDouble();
    }
    EXPECT_NEAR(total, 100.0, 0.01);
    EXPECT_TRUE(w.runOptions()->analyzeButton()->isEnabled());
}

// A run of 100,000 deals moves the bar after every deal: the bar takes a
// step only when it can show, so it repaints about a thousand times, not a
// hundred thousand; its ends always show, and a short run shows every deal.
TEST_F(MainWindowTest, TheProgressBarTakesOnlyTheStepsItCanShow) {
    TVMMainUnit& w = open();
    QProgressBar* bar = w.runOptions()->progressBar();
    int changes = 0;
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] { ++changes; });
    // showProgress sets the range to 100000 and starts the bar at 0.
    w.showProgress(100000);
    EXPECT_EQ(bar->value(), 0);
    changes = 0;
    for (int i = 1; i < 100000; ++i) {
        w.setProgress(i);
        // After each step the bar may lag by at most 100 deals. That bounds the changes at 100000
        // / 100 = 1000.
        ASSERT_LE(i - bar->value(), 100) << i;
    }
    EXPECT_LE(changes, 1000);
    // The end value always shows exactly, and so does 0.
    w.setProgress(100000);
    EXPECT_EQ(bar->value(), 100000);
    w.setProgress(0);
    EXPECT_EQ(bar->value(), 0);

    // With a range of 10, every deal shows: the bar equals i at each step.
    w.showProgress(10);
    for (int i = 1; i <= 10; ++i) {
        w.setProgress(i);
        EXPECT_EQ(bar->value(), i);
    }
    w.hideProgress();
}

// The dealer and vulnerability stay live while a run deals; the run's rows,
// the closing values of a complete run included, keep the ones it started
// with, so that each row's dealer is the seat its deal starts at.
TEST_F(MainWindowTest, ARunKeepsTheDealerAndVulnerabilityItStartedWith) {
    writeOptions("[Options]\nPgmType=1\nDeals=20\nDealer=1\nVul=1\n");
    TVMMainUnit& w = open();
    BiddingConditions(*state);
    w.ShowHandSummaries();
    messages.shown.clear();
    bool changed = false;
    // At the run's first look at the window's events.
    QTimer::singleShot(0, &w, [&] {
        // Clicks the fourth dealer button and the third vulnerability button. Afterwards Opts
        // reads West and 2, while every row keeps the E dealer and NS vulnerability that Dealer=1
        // and Vul=1 gave at the start.
        QTest::mouseClick(w.runOptions()->dealerGroup()->findChildren<QRadioButton*>()[3], Qt::LeftButton);
        QTest::mouseClick(w.runOptions()->vulGroup()->findChildren<QRadioButton*>()[2], Qt::LeftButton);
        // True only if the clicks came while the run was in progress.
        changed = state->Run.RunInProgress;
    });
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    ASSERT_TRUE(changed);
    EXPECT_EQ(state->Opts.Dealer, West);
    EXPECT_EQ(state->Opts.Vul, 2);
    ASSERT_TRUE(state->Run.DealsReady);
    SqlStatement st(state->BridgeINI->Connection(), "SELECT Dealer, Vulnerable, Deal, Event FROM Game ORDER BY ID");
    int rows = 0;
    while (st.step()) {
        ++rows;
        EXPECT_EQ(st.columnText(0), "E");
        EXPECT_EQ(st.columnText(1), "NS");
        EXPECT_EQ(st.columnText(2).substr(0, 2), "E:");
        EXPECT_EQ(st.columnText(3), "Vellomar");  // the closing values were set
    }
    EXPECT_EQ(rows, 20);
}

// A game-try click while the deals are written to a file is held until the
// save ends: nothing rebuilds North's figures or rewrites the deals under
// the writer, and the kind clicked is the one in force afterwards.
TEST_F(MainWindowTest, AGameTryClickDuringASaveTakesEffectAfterIt) {
    writeOptions("[Options]\nPgmType=1\nDeals=20\nGameTry=0\n");
    TVMMainUnit& w = open();
    BiddingConditions(*state);
    w.ShowHandSummaries();
    messages.shown.clear();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();

    test::TempDir out;
    // test::SaveAs answers the save dialog with this path, so the save runs without a user.
    test::SaveAs dialogs((out.path() / "deals.pbn").string());
    w.fileCommands().SetDialogs(dialogs);
    // A zero pump interval makes the save process events between its steps, so the timer below
    // fires while the file is being written.
    w.fileCommands().PumpInterval = std::chrono::milliseconds(0);
    bool clickedInSave = false, optionDuringSave = true;
    QTimer::singleShot(0, &w, [&] {
        clickedInSave = state->Run.RunInProgress;
        w.biddingPages()->gameTry()->button(gtLTC)->click();
        // Read right after the click: the option must still hold the old kind while the save runs.
        optionDuringSave = state->Opts.GameTry == gtLTC;
    });
    w.fileCommands().SaveBridgeFileClick();
    ASSERT_TRUE(clickedInSave);
    EXPECT_FALSE(optionDuringSave);
    for (const std::string& m : messages.shown)
        EXPECT_EQ(m.find("error"), std::string::npos) << m;
    EXPECT_TRUE(std::filesystem::exists(out.path() / "deals.pbn"));
    // The held click is handled once events are processed after the save. GameTry is then LTC, and
    // InvTable holds its 20 rows.
    QApplication::processEvents();
    EXPECT_EQ(state->Opts.GameTry, gtLTC);
    EXPECT_EQ(state->BridgeINI->TableRowCount("InvTable"), 20);
}

// Analyze from the window, on the page the user is on: the Game columns
// and "_Result" rows end as the former way leaves them, each deal loaded on
// its own and every row written by each pass in turn.
TEST_F(MainWindowTest, AnalyzeLeavesTheRowsTheFormerWayLeaves) {
    writeOptions("[Options]\nPgmType=1\nDeals=24\nVul=1\n");
    TVMMainUnit& w = open();
    BiddingConditions(*state);
    w.ShowHandSummaries();
    messages.shown.clear();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    ASSERT_TRUE(state->Run.DealsReady);
    SqliteDb& db = state->BridgeINI->Connection();
    // Each line joins a Game row with its '_Result' Data row, if there is one, in ID order, so the
    // two passes compare row by row.
    const auto rows = [&] {
        std::vector<std::string> out;
        SqlStatement st(db, "SELECT g.ID, Declarer, Contract, Result, Score, d.Value FROM Game g LEFT JOIN Data d "
                            "ON d.ID = g.ID AND d.Key = '_Result' ORDER BY g.ID");
        while (st.step()) {
            std::string line;
            for (int c = 0; c < st.columnCount(); ++c) line += st.columnText(c) + "|";
            out.push_back(line);
        }
        return out;
    };
    // Rows that hold none of what the passes write, and a deal that has no
    // figures of North, so no invite row.
    const auto scramble = [&] {
        db.exec("UPDATE Game SET Declarer = 'x', Contract = 'x', Result = 'x', Score = 'x'");
        db.exec("DELETE FROM Data WHERE Key = '_Result'");
        db.exec("DELETE FROM InvTable WHERE IDNo = 5");
        ASSERT_TRUE(state->BridgeINI->Commit());
        state->Run.AnalysedStamp.clear();
    };
    for (const int page : {BiddingPages::MadeExactly, BiddingPages::Invite}) {
        w.biddingPages()->tab()->setCurrentIndex(page);
        std::vector<std::string> ways[2];
        for (int m = 0; m < 2; ++m) {
            ASSERT_NO_FATAL_FAILURE(scramble());
            // Pass 0 analyses with the per-deal reference and pass 1 without it, each on freshly
            // scrambled rows. The two sets of rows must match.
            state->Reference = m == 0 ? &test::kPerDealReference : nullptr;
            QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
            ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
            ways[m] = rows();
        }
        EXPECT_EQ(ways[0], ways[1]) << page;
        ASSERT_EQ(ways[1].size(), 24u);
        // The fifth row in ID order is the deal whose invite row was deleted, and it must keep no
        // "x" left by the scramble.
        EXPECT_EQ(ways[1][4].find("|x|"), std::string::npos) << "the deal without an invite row: " << ways[1][4];
    }
}

// What a screen reader or a test tool finds in the window's accessibility
// tree: role and name of every object under the window.
void CollectAccessible(QAccessibleInterface* node, std::vector<std::pair<QAccessible::Role, QString>>& found,
                       int depth = 0) {
    // The depth limit ends the walk on a tree deeper than 30 levels, and a null child is skipped.
    if (!node || depth > 30) return;
    found.emplace_back(node->role(), node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i) CollectAccessible(node->child(i), found, depth + 1);
}

// True when some collected node has exactly this role and this name.
bool Holds(const std::vector<std::pair<QAccessible::Role, QString>>& found, QAccessible::Role role, const QString& name) {
    return std::find(found.begin(), found.end(), std::make_pair(role, name)) != found.end();
}

TEST_F(MainWindowTest, DrawnButtonsAndHandDescriptionsAreNamedLikeQtsOwn) {
    // German, so that the names are seen to follow the language.
    writeOptions("[Options]\nPgmType=1\nLanguage=5\n");
    TVMMainUnit& w = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The drawn buttons checked are the three run buttons, the all-IMPs button and the four seat
    // buttons.
    std::vector<TPanelButton*> buttons{w.runOptions()->createDealsButton(), w.runOptions()->analyzeButton(),
                                       w.runOptions()->clearButton(), w.biddingPages()->allIMPsButton()};
    for (int seat = North; seat <= West; ++seat) buttons.push_back(w.handPanel(seat)->button());
    std::vector<std::pair<QAccessible::Role, QString>> found;
    CollectAccessible(QAccessible::queryAccessibleInterface(&w), found);
    for (TPanelButton* button : buttons) {
        ASSERT_FALSE(button->Caption().isEmpty());
        EXPECT_TRUE(Holds(found, QAccessible::Button, button->Caption())) << button->Caption().toStdString();
    }
    EXPECT_EQ(w.runOptions()->createDealsButton()->Caption(), "Spiele geben");
    for (int seat = North; seat <= West; ++seat) {
        const TBridgeLab* label = w.handPanel(seat)->label();
        // Hand labels are matched by their plain text, built with the label's own no-trump text.
        EXPECT_TRUE(Holds(found, QAccessible::StaticText, SuitTextPlain(label->Caption(), label->NoTrumpText)))
            << label->Caption().toStdString();
    }

    // A button's name follows its caption, and its press action clicks it.
    state->Conditions[North].PatternStrings = {Pattern({{2, "15-17"}})};
    w.ShowHandSummaries();
    QAccessibleInterface* north = QAccessible::queryAccessibleInterface(w.handPanel(North)->label());
    EXPECT_EQ(north->text(QAccessible::Name), SuitTextPlain(w.handPanel(North)->label()->Caption()));
    QAccessibleInterface* clear = QAccessible::queryAccessibleInterface(w.runOptions()->clearButton());
    ASSERT_NE(clear->actionInterface(), nullptr);
    ASSERT_TRUE(clear->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing Clear through the accessibility action must reset North to DefaultPattern, just as
    // a click does.
    clear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(state->Conditions[North].PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(w.runOptions()->analyzeButton())->state().disabled);
}

// The window system shows the caption as the title; a display name given to
// the application would be added to it a second time (" \u2014 Vellomar").
TEST_F(MainWindowTest, TheTitleIsTheCaptionAlone) {
    // Name and version are saved here and restored at the end, because the application object
    // outlives this test.
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    NameApplication();
    TVMMainUnit& w = open();
    EXPECT_EQ(w.windowTitle(), "Vellomar - Version 4.07");
    EXPECT_EQ(QCoreApplication::applicationName(), "Vellomar");
    // Without a display name of its own the application's name stands for it.
    QCoreApplication::setApplicationName(QStringLiteral("Vellomar probe"));
    // With no display name set, applicationDisplayName falls back to applicationName.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Vellomar probe");
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
}

}  // namespace
}  // namespace vm
