#pragma once
// The main window. It only wires the controls to the application state and
// to the GUI-free units: the hand summaries, the options and the run.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>
#include <functional>
#include <memory>
#include <string>

#include "app/logic/AppState.h"
#include "app/logic/FileCommands.h"
#include "app/logic/HandSummary.h"
#include "app/logic/MainWindowRules.h"
#include "app/logic/RunWindow.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QPrinter;
class QTabBar;

namespace vm {

class BiddingController;
class CSVExport;
class CSVFileChooser;
enum class CSVCommandEnd;
struct CSVFormat;
class BiddingPages;
class HandPanel;
class InviteController;
class LanguageCatalogues;
struct LanguageTexts;
class LeadRun;
class LeadsPage;
class RunController;
class RunOptionsPanel;
class TAbout;
class TAdjForm;
class TBidBox;
class TDetailForm;
class TPatternLibraryForm;
class TRestrictForm;
class TPreVueForm;
class UserGuideWindow;
class TPrintAllForm;
class tMyINIFile;

class TVMMainUnit : public QMainWindow, public RunWindow, public OptionsControls, public FileCommandWindow {
    Q_OBJECT
public:
    static constexpr const char* kVersionText = "4.07";
    static constexpr const char* kLibraryFile = "Library.INI";
    // The maker's donation page; the button stays hidden while there is none.
    static constexpr const char* kDonationAddress = "";
    // Program types, the index of the tab strip.
    enum ProgramType { OpeningLeads = 0, BiddingDecisions = 1 };

    // dataHome: the folder that holds the data folder "Vellomar"; empty for
    // the user's data folder.
    explicit TVMMainUnit(AppState& state, const std::string& dataHome = {}, QWidget* parent = nullptr);
    ~TVMMainUnit() override;

    // The first showing failed to load the solver: the program ends.
    bool startFailed() const { return startFailed_; }
    // The solver library the first showing loads.
    std::string solverLibraryFile;

    // Handlers that other parts of the program run as well.
    void ProgramChange();
    void SetCaption();
    void ShowHandSummaries();
    void HandSummary(int seat);
    void MenuEnable(bool on);
    void CreateDealsBtnClick();
    void DefineClick(int seat);
    void DefineAdjustments();
    void AnalyzeBtnClick();
    void AllIMPBtnClick();
    void AboutClick();
    // The Language menu (VMMainLanguage.cpp): an item chosen (0..5 in menu
    // order), and the language of the option Language applied.
    void LanguageClick(int item);
    void LanguageChange();
    QMenu* languageMenu() const { return languageMenu_; }
    QAction* languageItem(int item) const { return languageItems_[static_cast<std::size_t>(item)]; }
    // The texts of the two string tables in the current language.
    const LanguageTexts& languageTexts() const { return *languageTexts_; }
    // The CSV files of the File menu (VMMainCSV.cpp).
    void SaveDealstoCSVClick();
    void SaveOutputtoCSVClick();
    // The deal preview of the File menu (VMMainPreview.cpp).
    void MIPreviewDealsClick();
    TPreVueForm* previewForm() const { return previewForm_; }
    // "View/Print Deals": the hand viewer (VMMainPrintAll.cpp).
    void PrintAllDeals();
    TPrintAllForm* printAllForm() const { return printAllForm_; }
    // The invite pass in CSV mode: recomputes every deal's invite figures and
    // adds its row (StoreCSV) to the file; false after its message when it
    // fails. Without it the bidding deals cannot be saved.
    std::function<bool(CSVExport&)> InviteDealsToCSV;
    // Tests choose the CSV file without a dialog; null for the save dialog.
    void setCSVFileChooser(CSVFileChooser* chooser) { csvChooser_ = chooser; }

    // The "File" and "Project files" commands (VMMainFiles.cpp).
    void ReadBridgeFileClick();
    void SaveBridgeFileClick();
    void Read4Click();
    void Save4Click();
    void PrintClick();
    // "Print output" on a printer already chosen; false (reported) when it failed.
    bool PrintTo(QPrinter& printer);
    FileCommands& fileCommands() { return *fileCommands_; }

    // Controls, for the tests and the screenshots.
    QTabBar* tabControl() const { return tabControl_; }
    HandPanel* handPanel(int seat) const { return hands_[static_cast<std::size_t>(seat & 3)]; }
    RunOptionsPanel* runOptions() const { return runOptions_; }
    LeadsPage* leadsPage() const { return leads_; }
    // The last opening-lead run, null before the first: its stored rows are
    // what the lead exports go through.
    const LeadRun* leadRun() const { return leadRun_.get(); }
    BiddingPages* biddingPages() const { return bidding_; }
    QAction* bruteForceAction() const { return bruteForce_; }
    QAction* readBridgeFileAction() const { return readBridgeFile_; }
    // "Project files" > "Read".
    QAction* projectReadAction() const { return projectRead_; }
    QAction* helpAction() const { return helpMenu_; }
    // The user guide's window; null until the guide was first asked for.
    UserGuideWindow* guideWindow() const { return guideWindow_; }
    QAction* exitAction() const { return exit_; }
    QLabel* programTitle() const { return programTitle_; }
    // The results below the controls: they scroll when the window is too low.
    InviteController& inviteController() { return *invite_; }
    QScrollArea* resultArea() const { return resultArea_; }
    QColor programColour() const { return colour_; }
    RunController& runController() const { return *run_; }
    BiddingController& biddingController() const { return *biddingResults_; }
    TRestrictForm& restrictForm();
    TDetailForm& detailForm();
    TAbout& aboutForm();
    QAction* aboutAction() const { return about_; }
    TAdjForm& adjForm();
    // Null while the library file could not be opened.
    TPatternLibraryForm* libraryForm();
    QAction* adjustmentsAction() const { return adjustments_; }

    // What the run needs of the window.
    void processEvents() override;
    std::string dealNumberText() override;
    void focusDealNumber() override;
    void setBusy(bool busy) override;
    void disableAcceptPage() override;
    void setAnalyzeEnabled(bool enabled) override;
    void enableOutputMenu(bool enabled) override;
    void runStateChanged(bool inProgress) override;
    void passesEnded() override;
    void showProgress(int maximum) override;
    void setProgress(int position) override;
    void hideProgress() override;
    void showLabel(RunLabel label, const std::string& text, std::uint32_t colour) override;
    void hideLabel(RunLabel label) override;
    void clearAllGrids() override;
    void adjustTrySuit() override;
    void getBestLeads(RunController& run) override;
    void closeResults() override;

    // The controls that show the option values.
    void showVul(int index) override;
    void showDealer(int seat) override;
    void showDealNumber(const std::string& text) override;
    void showGameTrySuit(int suit) override;
    void showGameTry(int index) override;
    void showContract(ContractBoxIndex box, const ContractChoice& choice) override;
    void showTableData(int index) override;

    // What the file commands need of the window.
    RunWindow& runWindow() override { return *this; }
    OptionsControls& optionsControls() override { return *this; }
    void handSummary(int seat) override { HandSummary(seat); }
    void selectVul(int index) override;
    bool storeDD() override;
    void showBiddingDecisions() override;
    void languageChange() override { LanguageChange(); }
    void createDeals() override { CreateDealsBtnClick(); }
    void analyze() override { AnalyzeBtnClick(); }
    void setCaption() override { SetCaption(); }
    void projectRead() override;
    void clearLeadFigures() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab walk the controls in the order the user reads them.
    bool focusNextPrevChild(bool next) override;
    // Key preview: every key typed anywhere in this window. Also hears the
    // results' pane and their room change.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const std::string& dataHome);
    void FormShow();
    void FormDestroy();
    void buildMenus();
    void connectLanguageItems();
    void connectFileCommands();
    void buildLayout();
    // While the Accept page shows, the results are no taller than the room
    // the window shows for them.
    void fitResultsToView();
    void applyOptionsToControls();
    // At the kept client rectangle, fitted to the screen that holds it.
    void placeWindow(const Rect& saved);
    void updateCommands();
    TBidBox* contractBox(ContractBoxIndex box) const;
    // The contract the box shows, as the option keeps it.
    ContractChoice shownChoice(ContractBoxIndex box) const;
    void contractBoxChanged(ContractBoxIndex box);

    void VulGroupClick(int index);
    void DealerGroupClick(int index);
    void Xif2Click(bool yes);
    void BruteForceClick();
    void DealNumberChange();
    void ClearBtnClick();
    void HelpBtnClick();
    // The user guide, at a section when one is named.
    void showGuide(const QString& section);
    void DonateButtonClick();
    void ExitMenuClick();
    void TabChange();

    void showMessages(const Diagnostics& messages);
    // The hand's summary shown; what is wrong with its conditions returned.
    Diagnostics showSummary(int seat);
    // The card-count check of one hand: its line in the window, and its
    // message when tellUser.
    void CheckCardCount(int seat, bool tellUser);
    CSVFormat csvFormat() const;
    std::string vulCaption(int vul) const;
    CSVCommandEnd runCSVCommand(CSVExport& file, const std::function<bool(CSVExport&)>& build);
    // What InviteDealsToCSV runs (VMMainInviteCSV.cpp).
    bool writeInviteDeals(CSVExport& file);

    AppState& state_;
    std::unique_ptr<RunController> run_;
    // "Analyze" and the bidding result pages.
    std::unique_ptr<BiddingController> biddingResults_;
    // The Invite and Accept pages and the game-try controls.
    std::unique_ptr<InviteController> invite_;
    // The opening-lead part of runs, made at the first one.
    std::unique_ptr<LeadRun> leadRun_;
    std::unique_ptr<tMyINIFile> libraryINI_;
    std::unique_ptr<FileDialogs> fileDialogs_;
    std::unique_ptr<FileCommands> fileCommands_;
    CSVFileChooser* csvChooser_ = nullptr;
    bool shown_ = false;
    bool startFailed_ = false;
    bool destroyed_ = false;
    bool checkEachSummary_ = true;
    QColor colour_;

    QTabBar* tabControl_ = nullptr;
    std::array<HandPanel*, 4> hands_{};
    // Every control Tab stops at, as the user reads them.
    std::vector<QWidget*> tabOrder_;
    // The control that had the focus when a run greyed it, and where the
    // focus went then.
    QPointer<QWidget> greyedFocus_;
    QPointer<QWidget> focusHandedTo_;
    RunOptionsPanel* runOptions_ = nullptr;
    LeadsPage* leads_ = nullptr;
    BiddingPages* bidding_ = nullptr;
    QLabel* programTitle_ = nullptr;
    QLabel* creditLine_ = nullptr;
    QScrollArea* resultArea_ = nullptr;
    TRestrictForm* restrictForm_ = nullptr;
    TPreVueForm* previewForm_ = nullptr;
    TPrintAllForm* printAllForm_ = nullptr;
    TDetailForm* detailForm_ = nullptr;
    TAbout* aboutForm_ = nullptr;
    TAdjForm* adjForm_ = nullptr;
    TPatternLibraryForm* libraryForm_ = nullptr;
    UserGuideWindow* guideWindow_ = nullptr;

    QAction* readBridgeFile_ = nullptr;
    QAction* projectRead_ = nullptr;
    QAction* projectSave_ = nullptr;
    std::array<QAction*, 6> outputItems_{};
    QAction* bruteForce_ = nullptr;
    QAction* adjustments_ = nullptr;
    QAction* exit_ = nullptr;
    QAction* helpMenu_ = nullptr;
    QAction* about_ = nullptr;
    std::array<QAction*, 6> languageItems_{};
    QMenu* languageMenu_ = nullptr;
    std::unique_ptr<LanguageCatalogues> catalogues_;
    std::unique_ptr<LanguageTexts> languageTexts_;
};

}  // namespace vm
