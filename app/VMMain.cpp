#include "app/VMMain.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <chrono>
#include <filesystem>

#include "app/BiddingController.h"
#include "app/BiddingPages.h"
#include "app/HandPanel.h"
#include "app/InviteController.h"
#include "app/LanguageCatalogues.h"
#include "app/LanguageTexts.h"
#include "app/LeadGrid.h"
#include "app/logic/LeadRun.h"
#include "app/LeadsPage.h"
#include "app/QtFileDialogs.h"
#include "app/logic/MainWindowRules.h"
#include "app/logic/RunController.h"
#include "app/logic/WindowPass.h"
#include "app/RunOptionsPanel.h"
#include "app/UserGuideWindow.h"
#include "engine/FileUtils.h"
#include "engine/MyIniFile.h"
#include "engine/PatternChecks.h"
#include "engine/SolverLink.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/DiagnosticText.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/HandPanels.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/ProgramPictures.h"
#include "ui/controls/WindowPlacement.h"
#include "ui/dialogs/Aboutunit.h"
#include "ui/dialogs/AdjUnit.h"
#include "ui/dialogs/DetailUnit.h"
#include "ui/dialogs/logic/HandDefinitionRules.h"
#include "ui/dialogs/PatternLibraryUnit.h"
#include "ui/dialogs/RestrictUnit.h"

namespace vm {

namespace {
const QColor kLeadsColour(145, 200, 200);
const QColor kBiddingColour(125, 189, 152);
// The window's size at a first start, when the screen has room for it.
const QSize kFirstSize(805, 754);
// The smallest window that keeps every control in sight; below the first
// size the results scroll. It fits a 1366 x 768 screen under a panel.
const QSize kMinimumSize(800, 600);

constexpr char kEscape = 27;
}  // namespace

TVMMainUnit::TVMMainUnit(AppState& state, const std::string& dataHome, QWidget* parent)
    : QMainWindow(parent), solverLibraryFile(SolverLink::kDefaultLibraryFile), state_(state),
      run_(std::make_unique<RunController>(state, *this)) {
    FormCreate(dataHome);
}

TVMMainUnit::~TVMMainUnit() {
    if (qApp) qApp->removeEventFilter(this);
    FreeHandPanels(state_.Hands);
    if (shown_) FormDestroy();
}

// ---- start and stop ----

void TVMMainUnit::FormCreate(const std::string& dataHome) {
    catalogues_ = std::make_unique<LanguageCatalogues>();
    languageTexts_ = std::make_unique<LanguageTexts>(CurrentLanguageTexts("en"));
    setObjectName(QStringLiteral("VMMainUnit"));
    setWindowTitle(QStringLiteral("---  no data  ---"));
    // The dialogs, made with this window as their parent, show the same icon.
    setWindowIcon(ProgramIcon());
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(13);
    setFont(f);
    buildMenus();
    buildLayout();
    // The hands' card panels live, hidden, on a hidden panel of their own,
    // which is also where a dragged card is played.
    auto* cardArea = new QWidget(centralWidget());
    cardArea->setObjectName(QStringLiteral("HandPanel"));
    cardArea->hide();
    CreateHandPanels(state_.Hands, cardArea, state_.Play);
    setMinimumSize(kMinimumSize);
    resize(kFirstSize);
    state_.Run.ResultsStale = true;
    checkEachSummary_ = true;
    state_.MessageText = &DiagnosticText;

    // Nothing could be saved without the data folder, so it is made when missing.
    state_.SetDataFolder(dataHome);
    if (!state_.AppFolder.empty()) {
        try {
            libraryINI_ = std::make_unique<tMyINIFile>(std::filesystem::path(state_.AppFolder) / kLibraryFile);
        } catch (const FileError& e) {
            state_.Messages.show(e.what());
        }
    }
}

void TVMMainUnit::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("File"));
    auto later = [](QAction* a) {
        // Nothing to save or show before a run or a bridge file gives
        // deals: MenuEnable turns the output items on then.
        a->setEnabled(false);
        return a;
    };
    readBridgeFile_ = file->addAction(tr("Read deals from bridge file"));
    readBridgeFile_->setShortcut(Qt::Key_F3);
    const std::array<std::pair<const char*, int>, 6> outputs{{{QT_TR_NOOP("Save deals to bridge file"), Qt::Key_F5},
                                                              {QT_TR_NOOP("Save deals to CSV"), Qt::Key_F6},
                                                              {QT_TR_NOOP("Print output"), Qt::Key_F8},
                                                              {QT_TR_NOOP("Save output to CSV file"), Qt::Key_F9},
                                                              {QT_TR_NOOP("Preview Deals"), Qt::Key_F10},
                                                              {QT_TR_NOOP("View/Print Deals"), Qt::Key_F11}}};
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (i == 4) {
            bruteForce_ = file->addAction(tr("Brute Force"));
            bruteForce_->setCheckable(true);
            connect(bruteForce_, &QAction::triggered, this, [this] { BruteForceClick(); });
        }
        outputItems_[i] = later(file->addAction(tr(outputs[i].first)));
        outputItems_[i]->setShortcut(outputs[i].second);
    }
    for (std::size_t csv : {std::size_t{1}, std::size_t{3}}) outputItems_[csv]->setProperty("available", true);
    connect(outputItems_[1], &QAction::triggered, this, [this] { SaveDealstoCSVClick(); });
    connect(outputItems_[3], &QAction::triggered, this, [this] { SaveOutputtoCSVClick(); });
    outputItems_[4]->setProperty("available", true);
    connect(outputItems_[4], &QAction::triggered, this, [this] { MIPreviewDealsClick(); });
    outputItems_[5]->setProperty("available", true);
    connect(outputItems_[5], &QAction::triggered, this, [this] { PrintAllDeals(); });
    exit_ = file->addAction(tr("Exit"));
    connect(exit_, &QAction::triggered, this, [this] { ExitMenuClick(); });

    QMenu* language = menuBar()->addMenu(tr("Language"));
    const std::array<const char*, 6> languages{QT_TR_NOOP("Chinese"), QT_TR_NOOP("Dutch"),   QT_TR_NOOP("English"),
                                               QT_TR_NOOP("German"),  QT_TR_NOOP("Italian"), QT_TR_NOOP("Swedish")};
    for (std::size_t i = 0; i < languages.size(); ++i) languageItems_[i] = language->addAction(tr(languages[i]));
    languageMenu_ = language;
    connectLanguageItems();
    adjustments_ = menuBar()->addAction(tr("Total Point Adjustments"));
    connect(adjustments_, &QAction::triggered, this, [this] { DefineAdjustments(); });
    QMenu* project = menuBar()->addMenu(tr("Project files"));
    projectRead_ = project->addAction(tr("Read"));
    projectSave_ = project->addAction(tr("Save"));
    QMenu* help = menuBar()->addMenu(tr("Help"));
    helpMenu_ = help->addAction(tr("User Guide"));
    helpMenu_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    connect(helpMenu_, &QAction::triggered, this, [this] { HelpBtnClick(); });
    about_ = help->addAction(tr("About Vellomar"));
    connect(about_, &QAction::triggered, this, [this] { AboutClick(); });
    connectFileCommands();
}

void TVMMainUnit::buildLayout() {
    auto* central = new QWidget(this);
    central->setAutoFillBackground(true);
    setCentralWidget(central);

    tabControl_ = new QTabBar(central);
    tabControl_->setObjectName(QStringLiteral("TabControl"));
    tabControl_->addTab(tr("Opening Leads"));
    tabControl_->addTab(tr("Bidding Decisions"));
    tabControl_->setExpanding(false);

    for (int seat = North; seat <= West; ++seat) {
        auto* panel = new HandPanel(seat, central);
        hands_[static_cast<std::size_t>(seat)] = panel;
        connect(panel, &HandPanel::defineClicked, this, [this](int s) { DefineClick(s); });
    }
    runOptions_ = new RunOptionsPanel(central);
    leads_ = new LeadsPage(central);
    bidding_ = new BiddingPages(central);
    biddingResults_ = std::make_unique<BiddingController>(state_, *this, *run_, *bidding_);
    invite_ = std::make_unique<InviteController>(state_, *this, *biddingResults_, *bidding_);
    InviteDealsToCSV = [this](CSVExport& file) { return writeInviteDeals(file); };
    programTitle_ = new QLabel(central);
    programTitle_->setObjectName(QStringLiteral("ProgramTitle"));
    creditLine_ = new QLabel(tr("Double-dummy results by DDS, the solver of Bo Haglund and Soren Hein"), central);
    creditLine_->setObjectName(QStringLiteral("Label2"));
    QFont small = creditLine_->font();
    small.setBold(false);
    small.setPixelSize(11);
    creditLine_->setFont(small);

    runOptions_->donateButton()->setVisible(*kDonationAddress != '\0');

    // The hands as at the table, North above South with West and East
    // between them, each spanning two of the four rows; the run's controls
    // take the four corners. The results get everything below.
    auto* compass = new QGridLayout;
    compass->setHorizontalSpacing(8);
    compass->setVerticalSpacing(2);
    compass->addWidget(runOptions_->choicesBlock(), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    compass->addWidget(hands_[North], 0, 1, 2, 1);
    compass->addWidget(runOptions_->startBlock(), 0, 2, Qt::AlignTop);
    compass->addWidget(hands_[West], 1, 0, 2, 1);
    compass->addWidget(hands_[East], 1, 2, 2, 1);
    compass->addWidget(hands_[South], 2, 1, 2, 1);
    compass->addWidget(runOptions_->reportBlock(), 3, 0);
    compass->addWidget(runOptions_->progressBlock(), 3, 2);
    for (int column = 0; column < 3; ++column) compass->setColumnMinimumWidth(column, HandPanel::kWidth);
    auto* table = new QHBoxLayout;
    table->addStretch(1);
    table->addLayout(compass);
    table->addStretch(1);

    // The results scroll where the window is too low to show them whole;
    // the controls above them never do.
    resultArea_ = new QScrollArea(central);
    resultArea_->setObjectName(QStringLiteral("ResultArea"));
    resultArea_->setFrameShape(QFrame::NoFrame);
    resultArea_->setWidgetResizable(true);
    auto* resultPane = new QWidget;
    resultPane->setObjectName(QStringLiteral("ResultPane"));
    // The window's colour shows through.
    resultArea_->viewport()->setAutoFillBackground(false);
    resultPane->setAutoFillBackground(false);
    leads_->setParent(resultPane);
    bidding_->setParent(resultPane);
    leads_->side()->setParent(resultPane);
    bidding_->side()->setParent(resultPane);
    auto* sides = new QVBoxLayout;
    sides->addWidget(leads_->side());
    sides->addWidget(bidding_->side());
    auto* results = new QHBoxLayout(resultPane);
    results->setContentsMargins(0, 0, 0, 0);
    results->addLayout(sides);
    results->addWidget(leads_, 1);
    results->addWidget(bidding_, 1);
    // The side column is as wide as its contract boxes: all other width is
    // the result pages', which need it for their columns at the window's
    // smallest width, beside the results' scroll bar.
    const int sideWidth = std::max(bidding_->aBox()->width(), leads_->leadBox()->width());
    leads_->side()->setFixedWidth(sideWidth);
    bidding_->side()->setFixedWidth(sideWidth);
    resultArea_->setWidget(resultPane);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(creditLine_);
    bottom->addStretch(1);
    bottom->addWidget(programTitle_);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(tabControl_);
    layout->addLayout(table);
    layout->addWidget(resultArea_, 1);
    layout->addLayout(bottom);

    connect(tabControl_, &QTabBar::currentChanged, this, [this] {
        if (shown_) ProgramChange();
    });
    connect(runOptions_, &RunOptionsPanel::vulClicked, this, [this](int i) { VulGroupClick(i); });
    connect(runOptions_, &RunOptionsPanel::dealerClicked, this, [this](int i) { DealerGroupClick(i); });
    connect(runOptions_, &RunOptionsPanel::dealNumberEdited, this, [this] { DealNumberChange(); });
    connect(runOptions_->createDealsButton(), &TPanelButton::OnClick, this, [this] { CreateDealsBtnClick(); });
    connect(runOptions_->clearButton(), &TPanelButton::OnClick, this, [this] { ClearBtnClick(); });
    connect(runOptions_->analyzeButton(), &TPanelButton::OnClick, this, [this] { AnalyzeBtnClick(); });
    connect(runOptions_->donateButton(), &TPanelButton::OnClick, this, [this] { DonateButtonClick(); });
    connect(bidding_->allIMPsButton(), &TPanelButton::OnClick, this, [this] { AllIMPBtnClick(); });
    connect(bidding_, &BiddingPages::xifClicked, this, [this](bool yes) { Xif2Click(yes); });
    connect(bidding_, &BiddingPages::pageChanged, this, [this] {
        fitResultsToView();
        TabChange();
    });
    connect(bidding_, &BiddingPages::choiceClicked, this, [this] { TabChange(); });
    connect(bidding_, &BiddingPages::totArrowsResized, this, [this] {
        const int page = bidding_->tab()->currentIndex();
        if (page == BiddingPages::MadeExactly || page == BiddingPages::MadeAtLeast) TabChange();
    });
    for (ContractBoxIndex box : {LeadContractBox, AContractBox, BContractBox})
        connect(contractBox(box), &TBidBox::OnClick, this, [this, box] {
            // A box reports a new level twice (its update runs nested) and
            // reports again when it is resized: a report of the contract the
            // option already holds changes nothing, and must not start the
            // passes of the pages again (which would also take back an Esc
            // that stopped the first ones).
            if (shownChoice(box) == state_.Opts.Contracts[static_cast<std::size_t>(box)]) return;
            contractBoxChanged(box);
        });

    // The results scroll to the control that takes the focus; the scrolling
    // area itself is no stop of Tab.
    resultArea_->setFocusPolicy(Qt::NoFocus);
    // Tab walks the controls as the user reads them: the program type, the
    // four corners and the seats row by row, then the results, the column
    // beside them first.
    tabOrder_ = {tabControl_};
    const auto add = [this](const std::vector<QWidget*>& controls) {
        tabOrder_.insert(tabOrder_.end(), controls.begin(), controls.end());
    };
    add(FocusableControls(runOptions_->choicesBlock()));
    add(FocusableControls(hands_[North]));
    add(FocusableControls(runOptions_->startBlock()));
    add(FocusableControls(hands_[West]));
    add(FocusableControls(hands_[East]));
    add(FocusableControls(hands_[South]));
    add(FocusableControls(runOptions_->progressBlock()));
    add(FocusableControls(leads_->side()));
    add(FocusableControls(leads_));
    add(bidding_->tabOrder());
}

bool TVMMainUnit::focusNextPrevChild(bool next) {
    QWidget* target = NextInOrder(tabOrder_, focusWidget(), next);
    if (target == nullptr) return QMainWindow::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TVMMainUnit::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TVMMainUnit::FormShow() {
    // What the options file brings to complain about (four hands of
    // patterns, the solver) is told in one message once the window is set up.
    const GatheredMessages::Scope gathering(state_.Gathering);
    state_.NorthHasContracts = false;
    state_.CSVSeparator = QLocale().decimalPoint() == QLatin1Char(',') ? ";" : ",";
    if (state_.Solver.LoadSolverLibrary(state_.Messages, solverLibraryFile) != 0) {
        // Its message is shown; the remaining steps still run, and the
        // program ends instead of entering its event loop.
        startFailed_ = true;
    }
    state_.Run.DealsReady = false;
    leads_->leadGrid()->SortKind = 5;
    qApp->installEventFilter(this);

    // The file dialogs open on the desktop until the user chooses a folder.
    state_.DesktopFolder = QtFileDialogs::DesktopFolder().toStdString();
    state_.Opts.LastFolder = state_.DesktopFolder;
    state_.ReadStartOptions(*this);
    placeWindow(state_.Opts.MainScreen);

    leads_->leadGrid()->SetRowCount(14);
    state_.Run.FromFile = false;
    state_.Run.AnalysedStamp = "xx";
    bidding_->tab()->setCurrentIndex(BiddingPages::Invite);
    leads_->leadGrid()->Color = QColor(238, 238, 208);

    state_.Random.seed(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count()));

    {
        const QSignalBlocker block(tabControl_);
        tabControl_->setCurrentIndex(state_.Opts.PgmType == BiddingDecisions ? 1 : 0);
    }
    runOptions_->createDealsButton()->setFocus();
    runOptions_->setDealNumber(state_.Run.NumDeals);
    leads_->leadBox()->SetDcl(East);
    runOptions_->progressBar()->hide();
    MenuEnable(false);
    LanguageChange();
    ProgramChange();
    // Told in the language the options chose.
    for (const std::string& message : state_.StartMessages()) state_.Messages.show(message);
}

// The part of the language switch that applies the option values to the
// controls once their texts are in the language. The controls only show the
// options: nothing the user chose changed, so the result pages are not
// worked out again here.
void TVMMainUnit::applyOptionsToControls() {
    SetCaption();
    runOptions_->setVul(state_.Opts.Vul);
    state_.CurrentVul = state_.Opts.Vul;
    runOptions_->setDealer(state_.Opts.Dealer);
    bidding_->showXifDown2(state_.Opts.XIFDown2);
    bruteForce_->setChecked(state_.Opts.BruteForce);
    bidding_->setAcceptEnabled(false);
}

void TVMMainUnit::placeWindow(const Rect& saved) {
    // A rectangle of the options' first size (a first start, also when its
    // place was moved onto another screen) stands for the window's first
    // size. Any other is the size the user left the window at, kept down to
    // the minimum.
    QRect wanted = WindowPlacement::ToQRect(saved);
    const QRect first = WindowPlacement::ToQRect(Options().MainScreen);
    if (wanted.size() == first.size()) wanted.setSize(kFirstSize);
    WindowPlacement::Place(*this, wanted);
}

void TVMMainUnit::closeEvent(QCloseEvent* event) {
    if (!run_->RequestClose()) {
        // The run stops at its next attempt; the window closes once it has
        // ended, so nothing is freed under the running loop.
        event->ignore();
        return;
    }
    FormDestroy();
    QMainWindow::closeEvent(event);
}

void TVMMainUnit::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    const QRect g = normalGeometry();
    state_.Opts.MainScreen = Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    state_.SaveOptionsToDataFolder();
    state_.BridgeINI.reset();
}

void TVMMainUnit::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!shown_) return;
    // The opening-lead grid's widths are the lead analysis's business; the
    // "Accept" grid fits itself.
    if (state_.Opts.PgmType == BiddingDecisions) {
        const int page = bidding_->tab()->currentIndex();
        if (page != BiddingPages::Accept)
            bidding_->grid(page < BiddingPages::Accept ? static_cast<BiddingPages::Page>(page) : BiddingPages::SlamTry)
                ->FitColumns();
    }
    const int page = bidding_->tab()->currentIndex();
    if (page == BiddingPages::MadeExactly || page == BiddingPages::MadeAtLeast) TabChange();
}

void TVMMainUnit::fitResultsToView() {
    // The Accept grid scrolls under its title row, its scroll bar at the
    // foot of its box: both are in sight at once only when the results do
    // not reach below the room the window shows for them, where scrolling
    // down to the scroll bar would take the title row away. The page asks
    // only its own minimum then (BiddingPages::fitHeightToPageShown); where
    // even that is more than the room, the results scroll as on any page.
    QWidget* pane = resultArea_->widget();
    const bool accept = !bidding_->isHidden() && bidding_->tab()->currentIndex() == BiddingPages::Accept;
    const int most = accept ? std::max(resultArea_->viewport()->height(), pane->minimumSizeHint().height())
                            : QWIDGETSIZE_MAX;
    if (pane->maximumHeight() != most) pane->setMaximumHeight(most);
}

// ---- program type, caption, option controls ----

void TVMMainUnit::ProgramChange() {
    runOptions_->filterLabel()->hide();
    runOptions_->timeLabel()->hide();
    runOptions_->playTimeLabel()->hide();
    bidding_->resultLabel()->hide();
    leads_->resultLabel()->hide();

    state_.Opts.PgmType = tabControl_->currentIndex();
    const bool bidding = state_.Opts.PgmType == BiddingDecisions;
    bidding_->aBox()->setVisible(bidding);
    bidding_->bBox()->setVisible(bidding);
    runOptions_->createDealsButton()->SetCaption(QString::fromStdString(state_.WindowTexts.createdeals));
    runOptions_->analyzeButton()->setEnabled(false);
    runOptions_->analyzeButton()->setVisible(bidding);
    programTitle_->setText(tabControl_->tabText(tabControl_->currentIndex()));

    HandConditions& south = state_.Conditions[South];
    if (!bidding) {
        colour_ = kLeadsColour;
        leads_->setColour(colour_);
        south.UsesPatterns = false;
        leads_->show();
        // The lead figures stay between runs, and with them their count.
        leads_->leadGrid()->ShowResultLabel();
        bidding_->hide();
    } else {
        colour_ = kBiddingColour;
        bidding_->setColour(colour_);
        leads_->hide();
        bidding_->show();
        if (!south.UsesPatterns && !HasThirteenFixedCards(south)) south.UsesPatterns = true;
    }
    QPalette pal = centralWidget()->palette();
    pal.setColor(QPalette::Window, colour_);
    centralWidget()->setPalette(pal);
    ShowHandSummaries();
    state_.Run.DealCount = 0;
    MenuEnable(state_.CommandEnabled(RunCommand::OutputMenu));
}

void TVMMainUnit::SetCaption() {
    setWindowTitle(QString::fromStdString(
        CaptionText(kVersionText, state_.Opts.Project, state_.WindowTexts.version, state_.WindowTexts.project)));
}

void TVMMainUnit::VulGroupClick(int index) {
    state_.Opts.Vul = index;
    state_.Run.AnalysedStamp.clear();
    state_.CurrentVul = index;
    if (state_.Run.DealCount > 0) {
        bidding_->setAcceptEnabled(false);
        TabChange();
    }
}

void TVMMainUnit::DealerGroupClick(int index) { state_.Opts.Dealer = index; }

void TVMMainUnit::Xif2Click(bool yes) {
    state_.Opts.XIFDown2 = yes;
    bidding_->showXifDown2(yes);
    state_.Run.AnalysedStamp.clear();
    bidding_->setAcceptEnabled(false);
    TabChange();
}

void TVMMainUnit::BruteForceClick() {
    state_.Opts.BruteForce = !state_.Opts.BruteForce;
    bruteForce_->setChecked(state_.Opts.BruteForce);
    ShowHandSummaries();
}

void TVMMainUnit::DealNumberChange() {
    const QString entered = runOptions_->dealNumberText();
    int deals = DealNumberFromText(entered.toStdString());
    if (state_.Run.FromFile && state_.BridgeINI) {
        const std::int64_t available = state_.BridgeINI->TableRowCount("Game");
        if (available < deals) {
            state_.Messages.show(state_.WindowTexts.maxpbn + entered.toStdString());
            deals = static_cast<int>(std::max<std::int64_t>(available, 1));
            runOptions_->setDealNumber(deals);
            runOptions_->dealNumber()->setFocus();
        }
    }
    state_.Run.NumDeals = deals;
}

void TVMMainUnit::ClearBtnClick() {
    for (HandConditions& hand : state_.Conditions) {
        hand.PatternStrings.assign(1, std::string(DefaultPattern));
        hand.UsesPatterns = true;
        hand.UseCardsText = {};
    }
    ShowHandSummaries();
    leads_->leadBox()->SetLev(1);
    leads_->leadBox()->SetTrp(club);
    clearLeadFigures();
}

TDetailForm& TVMMainUnit::detailForm() {
    if (!detailForm_) detailForm_ = new TDetailForm(this);
    return *detailForm_;
}

TAbout& TVMMainUnit::aboutForm() {
    if (!aboutForm_) aboutForm_ = new TAbout(this);
    return *aboutForm_;
}

void TVMMainUnit::AllIMPBtnClick() {
    DetailContext context;
    context.ALevel = bidding_->aBox()->Lev();
    context.AStrain = bidding_->aBox()->Trp();
    context.BLevel = bidding_->bBox()->Lev();
    context.BStrain = bidding_->bBox()->Trp();
    context.DealCount = state_.Run.DealCount;
    context.CurrentVul = state_.CurrentVul;
    context.Texts = state_.Texts;
    context.NoTrumpText = languageTexts().noTrump;
    context.TricksText = languageTexts().tricks;
    context.HeaderText = languageTexts().expectedImps;
    detailForm().Open(context);
}

void TVMMainUnit::AboutClick() {
    AboutContext context;
    for (std::size_t i = 0; i < languageItems_.size(); ++i) context.LanguageNames[i] = languageItems_[i]->text();
    context.VersionText = QString::fromLatin1(kVersionText);
    context.VersionWord = QString::fromStdString(state_.WindowTexts.version);
    context.LanguageTitle = languageTexts().languageTitle;
    context.TranslatedByTitle = languageTexts().translatedBy;
    TAbout& about = aboutForm();
    about.move(pos() + QPoint(50, 50));
    about.Open(context);
}

TRestrictForm& TVMMainUnit::restrictForm() {
    if (!restrictForm_) restrictForm_ = new TRestrictForm(state_.Messages, this);
    return *restrictForm_;
}

TPatternLibraryForm* TVMMainUnit::libraryForm() {
    if (!libraryForm_ && libraryINI_)
        libraryForm_ = new TPatternLibraryForm(*libraryINI_, state_.Opts.LibScreen, state_.Messages, this);
    return libraryForm_;
}

TAdjForm& TVMMainUnit::adjForm() {
    if (!adjForm_) adjForm_ = new TAdjForm(&AdjustmentsToText, state_.Messages, this);
    return *adjForm_;
}

void TVMMainUnit::DefineAdjustments() {
    if (!state_.CommandEnabled(RunCommand::Adjustments)) return;
    TAdjForm& form = adjForm();
    form.SetAdjScreen(state_.Opts.AdjScreen);
    const bool changed = form.Edit(state_.Opts.Adjustments, state_.Opts.AdjustmentsText, languageTexts().totalPoints);
    state_.Opts.AdjScreen = form.AdjScreen();
    // North's summary shows his total points.
    HandSummary(North);
    state_.Run.DealsReady = state_.Run.DealsReady && !changed;
    runOptions_->analyzeButton()->setEnabled(state_.Run.DealsReady);
}

void TVMMainUnit::DefineClick(int seat) {
    if (!state_.CommandEnabled(RunCommand::HandButtons)) return;
    const auto s = static_cast<std::size_t>(seat & 3);
    TRestrictForm& form = restrictForm();
    RestrictContext context;
    context.EditedSeat = seat & 3;
    context.PgmType = state_.Opts.PgmType;
    context.Texts = state_.Texts;
    context.NoTrumpText = languageTexts().noTrump;
    context.Library = libraryINI_.get();
    context.Chooser = libraryForm();
    context.OpenGuide = [this] { showGuide(QString::fromLatin1(UserGuideWindow::kHandsSection)); };
    form.SetPatternScreen(state_.Opts.PatternScreen);
    const bool ok = form.Edit(state_.Conditions[s], state_.Hands[s].DefinitionName, context);
    state_.Opts.PatternScreen = form.PatternScreen();
    if (!ok) return;
    state_.Run.ResultsStale = true;
    HandSummary(seat);
    state_.Opts.Project.clear();
    SetCaption();
    state_.Run.DealsReady = state_.Run.DealsReady && !form.PatternsChanged();
    runOptions_->analyzeButton()->setEnabled(state_.Run.DealsReady);
    clearAllGrids();
}

void TVMMainUnit::HelpBtnClick() { showGuide(QString()); }

void TVMMainUnit::showGuide(const QString& section) {
    // The guide is part of the program; its window is made once and shown
    // again where the user left it.
    if (!guideWindow_) guideWindow_ = new UserGuideWindow(this);
    if (!guideWindow_->loaded()) {
        state_.Messages.show(HelpMissingText(UserGuideWindow::kGuideAddress));
        return;
    }
    if (!section.isEmpty()) guideWindow_->showSection(section);
    // Asked for from a dialog that holds the window (the hand editor's
    // Help), the guide must take the keys and the mouse itself: it is read
    // before the dialog goes on.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != guideWindow_) {
        guideWindow_->exec();
        return;
    }
    guideWindow_->show();
    guideWindow_->raise();
    guideWindow_->activateWindow();
}

void TVMMainUnit::DonateButtonClick() {
    if (*kDonationAddress) QDesktopServices::openUrl(QUrl(QString::fromLatin1(kDonationAddress)));
}

void TVMMainUnit::ExitMenuClick() { close(); }

void TVMMainUnit::MenuEnable(bool on) {
    // Only items whose windows exist can be enabled, and an item that saves
    // the deals only while there are deals to save (a switch of the program
    // type leaves none counted).
    const bool deals = state_.Run.DealCount > 0;
    for (QAction* item : outputItems_)
        item->setEnabled(on && item->property("available").toBool() && (deals || !item->property("needsDeals").toBool()));
}

void TVMMainUnit::TabChange() {
    biddingResults_->TabChange();
    if (CloseDue(state_.Run))
        QTimer::singleShot(0, this, &QWidget::close);
}

TBidBox* TVMMainUnit::contractBox(ContractBoxIndex box) const {
    switch (box) {
        case LeadContractBox: return leads_->leadBox();
        case AContractBox: return bidding_->aBox();
        case BContractBox: return bidding_->bBox();
    }
    return leads_->leadBox();
}

ContractChoice TVMMainUnit::shownChoice(ContractBoxIndex box) const {
    const TBidBox* b = contractBox(box);
    return ContractChoice{b->Lev(), b->Trp(), b->Dcl(), b->AllowX() ? b->DoublingList()->currentIndex() : 0};
}

// Contract A or B changed (the box's own click, as any change of its
// contract): the invite figures are out of date and the page shows the new
// contracts' figures.
void TVMMainUnit::contractBoxChanged(ContractBoxIndex box) {
    ContractChoice& choice = state_.Opts.Contracts[static_cast<std::size_t>(box)];
    choice = shownChoice(box);
    if (box == LeadContractBox) leads_->leadGrid()->ShowForContract(choice.level, choice.strain);
    if (box != LeadContractBox) {
        state_.Run.AnalysedStamp.clear();
        // Without figures to show, the result pages are not filled again;
        // the grids' titles name A and B all the same, so they follow the
        // contracts at once (a running pass sets them up when it ends).
        if (!PassUnderWay(state_.Run) && (state_.Run.ResultsStale || state_.Run.DealCount == 0))
            biddingResults_->ShowContractTitles();
        // The Accept page reads the invite figures of the former contracts
        // until a new invite pass has stored those of these.
        bidding_->setAcceptEnabled(false);
        TabChange();
    }
}

// ---- option controls ----

void TVMMainUnit::showVul(int index) { runOptions_->setVul(index); }
void TVMMainUnit::showDealer(int seat) { runOptions_->setDealer(seat); }
void TVMMainUnit::showDealNumber(const std::string& text) {
    runOptions_->dealNumber()->setText(QString::fromStdString(text));
}
void TVMMainUnit::showGameTrySuit(int suit) { invite_->showTrySuit(suit); }
void TVMMainUnit::showGameTry(int index) { invite_->showGameTry(index); }

void TVMMainUnit::showContract(ContractBoxIndex box, const ContractChoice& shown) {
    // A copy: the option this may be given is rewritten at the end.
    const ContractChoice choice = shown;
    TBidBox* b = contractBox(box);
    {
        // Each step of the filling would report a half-set contract (a new
        // level with the strain not yet set) back into the option.
        const QSignalBlocker block(b);
        b->SetLev(choice.level);
        b->SetTrp(choice.strain);
        if (box != LeadContractBox) b->SetDcl(choice.declarer);
        if (b->AllowX()) b->DoublingList()->setCurrentIndex(std::clamp(choice.doubled, 0, 2));
        b->UpdateContract();
    }
    // Once, with the whole contract: the option then says what the box shows.
    contractBoxChanged(box);
}

void TVMMainUnit::showTableData(int index) {
    if (QAbstractButton* item = bidding_->dataChoice()->button(std::clamp(index, 0, 3))) item->setChecked(true);
}

// ---- hand summaries ----

void TVMMainUnit::HandSummary(int seat) {
    showMessages(showSummary(seat));
    if (checkEachSummary_) CheckCardCount(seat, true);
}

Diagnostics TVMMainUnit::showSummary(int seat) {
    const auto s = static_cast<std::size_t>(seat & 3);
    SummaryChecks checks;
    // The card count is checked below: the hand's own line shows it.
    checks.cardCounts = false;
    checks.inviteContracts = [this](const HandConditions& north, Diagnostics& messages) {
        state_.NorthHasContracts = CheckInviteContracts(north, messages).NorthHasContracts;
    };
    Diagnostics messages;
    const HandSummaryView view =
        vm::HandSummary(state_.Hands[s], state_.Conditions[s], state_.WindowTexts.summary, checks, messages);
    hands_[s]->showSummary(view, colour_);
    return messages;
}

void TVMMainUnit::ShowHandSummaries() {
    checkEachSummary_ = false;
    for (int seat = North; seat <= West; ++seat) HandSummary(seat);
    checkEachSummary_ = true;
    // Nobody asked for these summaries (the window opening, the program type
    // changing): a hand that cannot be dealt says so in its own line, and the
    // message comes when the user asks for deals.
    for (int seat = North; seat <= West; ++seat) CheckCardCount(seat, false);
}

void TVMMainUnit::CheckCardCount(int seat, bool tellUser) {
    const auto s = static_cast<std::size_t>(seat & 3);
    Diagnostics messages;
    CheckPatternCardCounts(state_.Conditions[s], state_.Hands[s].SeatName, messages);
    hands_[s]->showProblem(messages.empty() ? QString() : QString::fromStdString(state_.ShownText(messages.front())));
    if (tellUser) showMessages(messages);
}

void TVMMainUnit::showMessages(const Diagnostics& messages) { state_.ShowDiagnostics(messages); }

// ---- the run ----

bool TVMMainUnit::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Resize && watched == resultArea_->viewport()) ||
        (event->type() == QEvent::LayoutRequest && watched == resultArea_->widget()))
        fitResultsToView();
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        run_->LoopEscape(key->key() == Qt::Key_Escape ? kEscape : (text.isEmpty() ? '\0' : text[0].toLatin1()));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TVMMainUnit::CreateDealsBtnClick() {
    if (!state_.CommandEnabled(RunCommand::CreateDeals)) return;
    run_->CreateDealsBtnClick();
    if (state_.Run.CloseRequested) QTimer::singleShot(0, this, &QWidget::close);
}

void TVMMainUnit::AnalyzeBtnClick() {
    if (!state_.CommandEnabled(RunCommand::Analyze)) return;
    // Deals the solver refuses are told in one message.
    const GatheredMessages::Scope gathering(state_.Gathering);
    biddingResults_->AnalyzeBtnClick();
    if (state_.Run.CloseRequested) QTimer::singleShot(0, this, &QWidget::close);
}

void TVMMainUnit::updateCommands() {
    QWidget* focused = focusWidget();
    // A second run must not start, and no hand may change under the dealer.
    tabControl_->setEnabled(state_.CommandEnabled(RunCommand::ProgramTabs));
    runOptions_->createDealsButton()->setEnabled(state_.CommandEnabled(RunCommand::CreateDeals));
    runOptions_->clearButton()->setEnabled(state_.CommandEnabled(RunCommand::ClearHands));
    runOptions_->analyzeButton()->setEnabled(state_.CommandEnabled(RunCommand::Analyze));
    bruteForce_->setEnabled(!state_.Run.RunInProgress);
    readBridgeFile_->setEnabled(state_.CommandEnabled(RunCommand::ReadBridgeFile));
    projectRead_->setEnabled(state_.CommandEnabled(RunCommand::ProjectFiles));
    projectSave_->setEnabled(state_.CommandEnabled(RunCommand::ProjectFiles));
    adjustments_->setEnabled(state_.CommandEnabled(RunCommand::Adjustments));
    for (QAction* item : languageItems_) item->setEnabled(state_.CommandEnabled(RunCommand::Language));
    for (HandPanel* panel : hands_) panel->setDefineEnabled(state_.CommandEnabled(RunCommand::HandButtons));
    MenuEnable(state_.CommandEnabled(RunCommand::OutputMenu));
    // A control greyed while the user worked it by the keys (Space on
    // "Create Deals") hands the focus on; it takes it back once it can,
    // unless the user has put the focus elsewhere meanwhile.
    if (focused != nullptr && !focused->isEnabled()) {
        greyedFocus_ = focused;
        focusHandedTo_ = focusWidget();
    } else if (greyedFocus_ && greyedFocus_->isEnabled()) {
        if (focusWidget() == focusHandedTo_) greyedFocus_->setFocus(Qt::OtherFocusReason);
        greyedFocus_ = nullptr;
        focusHandedTo_ = nullptr;
    }
}

void TVMMainUnit::processEvents() { QCoreApplication::processEvents(); }

std::string TVMMainUnit::dealNumberText() { return runOptions_->dealNumberText().toStdString(); }

void TVMMainUnit::focusDealNumber() { runOptions_->dealNumber()->setFocus(); }

void TVMMainUnit::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TVMMainUnit::disableAcceptPage() { bidding_->setAcceptEnabled(false); }

void TVMMainUnit::setAnalyzeEnabled(bool enabled) { runOptions_->analyzeButton()->setEnabled(enabled); }

void TVMMainUnit::enableOutputMenu(bool enabled) { MenuEnable(enabled); }

void TVMMainUnit::runStateChanged(bool inProgress) {
    if (inProgress)
        updateCommands();
    else
        passesEnded();
}

void TVMMainUnit::passesEnded() {
    // An inner pass may have greyed the commands that its outer one, ending
    // now, never did.
    updateCommands();
    // A close asked for during a pass waits for its end; a close that comes
    // while another pass has begun is put off again by closeEvent.
    if (CloseDue(state_.Run))
        QTimer::singleShot(0, this, &QWidget::close);
    // Clicks held while a pass ran take effect once the command that ran it
    // has returned.
    else if (invite_ && invite_->HasHeldClicks())
        QTimer::singleShot(0, this, [this] { invite_->ReplayHeldClicks(); });
}

void TVMMainUnit::showProgress(int maximum) {
    QProgressBar* bar = runOptions_->progressBar();
    bar->setRange(0, std::max(1, maximum));
    bar->setValue(0);
    bar->show();
}

void TVMMainUnit::setProgress(int position) {
    QProgressBar* bar = runOptions_->progressBar();
    // A run moves the bar after every deal, and the bar repaints at once for
    // each change it can show: a step under a thousandth of the range waits
    // for a later one (no bar is a thousand steps wide); the ends always show.
    const qint64 range = qint64{bar->maximum()} - bar->minimum();
    const qint64 step = qAbs(qint64{position} - bar->value());
    if (position != bar->minimum() && position != bar->maximum() && step * 1000 < range) return;
    bar->setValue(position);
}

void TVMMainUnit::hideProgress() { runOptions_->progressBar()->hide(); }

void TVMMainUnit::showLabel(RunLabel label, const std::string& text, std::uint32_t colour) {
    QLabel* l = runOptions_->actionLabel();
    switch (label) {
        case RunLabel::Filter: l = runOptions_->filterLabel(); break;
        case RunLabel::Time: l = runOptions_->timeLabel(); break;
        case RunLabel::PlayTime: l = runOptions_->playTimeLabel(); break;
        case RunLabel::Result: l = bidding_->resultLabel(); break;
        case RunLabel::Action: break;
    }
    QPalette pal = l->palette();
    // Colours are $BBGGRR.
    pal.setColor(QPalette::WindowText, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    l->setPalette(pal);
    l->setText(QString::fromStdString(text));
    l->show();
}

void TVMMainUnit::hideLabel(RunLabel label) {
    switch (label) {
        case RunLabel::Filter: runOptions_->filterLabel()->hide(); break;
        case RunLabel::Time: runOptions_->timeLabel()->hide(); break;
        case RunLabel::PlayTime: runOptions_->playTimeLabel()->hide(); break;
        case RunLabel::Result:
            // The old figures' caption must not stand over a new run's empty grid.
            bidding_->resultLabel()->hide();
            leads_->resultLabel()->hide();
            break;
        case RunLabel::Action: runOptions_->actionLabel()->hide(); break;
    }
}

void TVMMainUnit::clearAllGrids() { biddingResults_->ClearAllGrids(); }

void TVMMainUnit::adjustTrySuit() { invite_->AdjustTrySuit(); }

void TVMMainUnit::getBestLeads(RunController& run) {
    if (!leadRun_) {
        leadRun_ = std::make_unique<LeadRun>(state_, state_.Solver);
        leadRun_->ShowLeads = [this](const std::vector<std::string>& leadList) { leads_->leadGrid()->ShowLeads(leadList); };
        leadRun_->ShowProgress = [this](const LeadAnalysis& analysis) {
            LeadGrid& grid = *leads_->leadGrid();
            grid.ShowProgress(analysis);
            // The contract may have been changed while the run dealt.
            const ContractChoice& lead = state_.Opts.Contracts[LeadContractBox];
            grid.ShowForContract(lead.level, lead.strain);
        };
    }
    leadRun_->GetBestLeads(run, *this);
}

void TVMMainUnit::closeResults() {
    if (!state_.BridgeINI) return;
    RunWideColumns values = RunWideColumnsFrom(state_);
    if (state_.Run.RunInProgress) {
        // The dealer and vulnerability the run started with, as each of its
        // rows holds them: the window's choices may have changed while it dealt.
        values.dealer = state_.BridgeINI->CurrentDeal.DealerSeat;
        values.vul = state_.BridgeINI->CurrentDeal.DealVul;
    }
    CloseResults(*state_.BridgeINI, values);
}

}  // namespace vm
