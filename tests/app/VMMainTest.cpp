#include "app/VMMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/AppState.h"
#include "app/BiddingPages.h"
#include "app/HandPanel.h"
#include "app/LeadsPage.h"
#include "app/RunOptionsPanel.h"
#include "engine/MyIniFile.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

// The default pattern with some fields replaced.
std::string Pattern(std::initializer_list<std::pair<int, const char*>> changes) {
    std::vector<std::string> fields;
    for (int i = 0; i < kPatternFieldCount; ++i) fields.emplace_back(DefaultPatternField(i));
    for (const auto& [i, value] : changes) fields[static_cast<std::size_t>(i)] = value;
    std::string text;
    for (const auto& f : fields) text += (text.empty() ? "" : ",") + f;
    return text;
}

// A main window on a data folder of its own; the user's files are never touched.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(dataFolder());
    }
    std::filesystem::path dataFolder() const { return data.path() / "Vellomar"; }
    std::filesystem::path optionsFile() const { return dataFolder() / "Vellomar Options.INI"; }
    void writeOptions(const std::string& text) {
        std::ofstream(optionsFile()) << text;
    }
    TVMMainUnit& open() {
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        return *window;
    }
    void closeWindow() {
        window->close();
        window.reset();
    }

    test::TempDir data;
    test::RecordingMessages messages;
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

    QTest::mouseClick(w.runOptions()->vulGroup()->findChildren<QRadioButton*>()[3], Qt::LeftButton);
    closeWindow();
    tMyINIFile ini(optionsFile());
    EXPECT_EQ(ini.ReadInteger("Options", "Vul", -1), 3);
    EXPECT_EQ(ini.ReadInteger("Options", "Deals", -1), 25);
    EXPECT_EQ(ini.ReadInteger("Options", "PgmType", -1), 1);
    EXPECT_TRUE(ini.SectionExists("North"));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(MainWindowTest, FreshDataFolderStartsWithDefaults) {
    std::filesystem::remove_all(dataFolder());
    TVMMainUnit& w = open();
    EXPECT_EQ(w.tabControl()->currentIndex(), 0);
    // Opening leads want South's 13 cards, and the first summaries say so.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"South must have exactly 13 cards."});
    EXPECT_EQ(w.runOptions()->dealNumberText(), "10");
    EXPECT_EQ(w.windowTitle(), "Vellomar - Version 4.07");
    closeWindow();
    EXPECT_TRUE(std::filesystem::exists(optionsFile()));
}

TEST_F(MainWindowTest, CaptionWithAndWithoutProject) {
    TVMMainUnit& w = open();
    state->Opts.Project = "";
    w.SetCaption();
    EXPECT_EQ(w.windowTitle(), "Vellomar - Version 4.07");
    state->Opts.Project = "P1";
    w.SetCaption();
    EXPECT_EQ(w.windowTitle(), "Vellomar - Version 4.07  -  Project: P1");
}

TEST_F(MainWindowTest, ProgramChangeSwitchesSouthAndColours) {
    TVMMainUnit& w = open();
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
    state->Conditions[South].UseCardsText = {"5432", "KQ", "AJ3", "AKQ"};
    w.tabControl()->setCurrentIndex(1);
    EXPECT_TRUE(state->Conditions[South].UsesPatterns);
}

TEST_F(MainWindowTest, DealCountIsCheckedWhenEditingFinishes) {
    TVMMainUnit& w = open();
    QLineEdit* deals = w.runOptions()->dealNumber();
    const std::pair<const char*, int> cases[] = {{"25", 25}, {"0", 1}, {"", 1}, {"7", 7}};
    for (const auto& [typed, expected] : cases) {
        deals->setFocus();
        deals->selectAll();
        QTest::keyClicks(deals, typed);
        if (!*typed) QTest::keyClick(deals, Qt::Key_Backspace);
        QTest::keyClick(deals, Qt::Key_Return);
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
    EXPECT_FALSE(w.biddingPages()->tab()->isTabEnabled(BiddingPages::Accept));
}

TEST_F(MainWindowTest, SummariesInTheWindow) {
    TVMMainUnit& w = open();
    w.tabControl()->setCurrentIndex(1);
    state->Conditions[North].PatternStrings = {Pattern({{0, "1"}, {2, "0-11"}})};
    state->Conditions[North].UsesPatterns = true;
    state->Conditions[East].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}})};
    w.ShowHandSummaries();
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "Ex: 0-11 HCP");
    EXPECT_EQ(w.handPanel(North)->label()->FontColor, QColor(Qt::red));
    EXPECT_EQ(w.handPanel(East)->label()->Caption(), "15-17 HCP, Balanced");
    EXPECT_EQ(w.handPanel(East)->label()->FontColor, QColor(Qt::black));
    EXPECT_EQ(w.handPanel(West)->label()->Caption(), "Totally Random");

    QTest::mouseClick(w.runOptions()->clearButton(), Qt::LeftButton);
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "Totally Random");
}

TEST_F(MainWindowTest, BruteForceTogglesAndIsSaved) {
    TVMMainUnit& w = open();
    EXPECT_FALSE(w.bruteForceAction()->isChecked());
    w.bruteForceAction()->trigger();
    EXPECT_TRUE(state->Opts.BruteForce);
    EXPECT_TRUE(w.bruteForceAction()->isChecked());
    closeWindow();
    EXPECT_TRUE(tMyINIFile(optionsFile()).ReadBool("Options", "BruteForce", false));
}

TEST_F(MainWindowTest, HelpTellsWhenTheFileIsMissing) {
    TVMMainUnit& w = open();
    const std::size_t before = messages.shown.size();
    w.helpAction()->trigger();
    ASSERT_EQ(messages.shown.size(), before + 1);
    EXPECT_NE(messages.shown.back().find("Vellomar4.chm"), std::string::npos);
}

TEST_F(MainWindowTest, DonationButtonHiddenWithoutAddress) {
    TVMMainUnit& w = open();
    EXPECT_EQ(w.runOptions()->donateButton()->isVisible(), *TVMMainUnit::kDonationAddress != '\0');
}

TEST_F(MainWindowTest, UnexpectedOptionValuesFallBack) {
    writeOptions(
        "[Options]\nPgmType=7\nVul=9\nDealer=x\nDeals=-4\nMainScreen=a,b\n"
        "[North]\n1=" + Pattern({{33, "1"}, {34, "x"}, {36, "?"}, {2, "12-14"}}) + "\nCnvt=Mine\n"
        "[East]\n1=0,1,2\nCnvt=Short\n");
    TVMMainUnit& w = open();
    EXPECT_EQ(state->Run.NumDeals, 1);
    EXPECT_EQ(w.runOptions()->dealNumberText(), "1");
    w.tabControl()->setCurrentIndex(1);
    // The named definition shows its name whatever its strings hold.
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "Mine");
    state->Hands[North].DefinitionName.clear();
    w.HandSummary(North);
    EXPECT_EQ(w.handPanel(North)->label()->Caption(), "12-14 HCP, Balanced");
    EXPECT_EQ(w.handPanel(East)->label()->Caption(), "Totally Random");
}

TEST_F(MainWindowTest, SolverLoadFailureEndsTheProgram) {
    state = std::make_unique<AppState>(messages);
    window = std::make_unique<TVMMainUnit>(*state);
    window->solverLibraryFile = "libno-such-solver.so";
    window->show();
    EXPECT_TRUE(window->startFailed());
    EXPECT_FALSE(messages.shown.empty());
}

}  // namespace
}  // namespace vm
