/*
 * Runs a modal window over a HandViewer: its menu toggles display options, picks the hands and the
 * page of deals, and prints, while a SheetView draws the viewer's sheet and asks the viewer for
 * rows as it scrolls. Every menu command passes through command(), which sets busy_, runs the work
 * under a busy cursor, then either refills the grid (filled) or only resets the menu marks
 * (marks). During a long command the viewer's KeepGoing pumps events, so Esc reaches reject, sets
 * stopRequested_ and makes KeepGoing answer false. View is Begin, then exec, then copying the
 * viewer's settings back.
 */
#include "ui/dialogs/PrintAllForm.h"
#include "ui/controls/BusyCursor.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "ui/controls/ProgramPictures.h"
#include "ui/controls/WindowPlacement.h"
#include "ui/dialogs/SheetPrint.h"
#include "ui/dialogs/SheetView.h"

namespace vm {

namespace {

const char* const kCaption = QT_TRANSLATE_NOOP("vm::TPrintAllForm", "View Hands");

// Every option and choice item is checkable; the groups below decide which marks exclude each
// other.
QAction* Checkable(QMenu* menu, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    return a;
}

}  // namespace

TPrintAllForm::TPrintAllForm(UserMessages& messages, QWidget* parent)
    : TabOrderDialog(parent), messages_(messages), viewer_(messages) {
    setObjectName(QStringLiteral("PrintAllForm"));
    setWindowTitle(tr(kCaption));
    resize(890, 676);

    menu_ = new QMenuBar(this);
    QMenu* options = menu_->addMenu(tr("Print Display Options"));
    infoMI_ = Checkable(options, tr("Info and results"));
    colorSuitsMI_ = Checkable(options, tr("4 Color suit symbols"));
    showHCPMI_ = Checkable(options, tr("Show HCP"));
    showDDMI_ = Checkable(options, tr("Show DD results"));
    connect(infoMI_, &QAction::triggered, this, [this] { InfoMIClick(); });
    connect(colorSuitsMI_, &QAction::triggered, this, [this] { ColorSuitsMIClick(); });
    connect(showHCPMI_, &QAction::triggered, this, [this] { ShowHCPMIClick(); });
    connect(showDDMI_, &QAction::triggered, this, [this] { ShowDDMIClick(); });

    QMenu* hands = menu_->addMenu(tr("What Hands"));
    // A default action group is exclusive: one of the five hand items is checked at a time.
    auto* handsGroup = new QActionGroup(this);
    const std::array<const char*, 5> handNames{
        QT_TRANSLATE_NOOP("vm::TPrintAllForm", "North"), QT_TRANSLATE_NOOP("vm::TPrintAllForm", "East"),
        QT_TRANSLATE_NOOP("vm::TPrintAllForm", "South"), QT_TRANSLATE_NOOP("vm::TPrintAllForm", "West"),
        QT_TRANSLATE_NOOP("vm::TPrintAllForm", "All")};
    for (std::size_t i = 0; i < handNames.size(); ++i) {
        whatHands_[i] = Checkable(hands, tr(handNames[i]));
        // Object names run MenuItem3..MenuItem7, and the data 0..4 is the same tag WhatHandsClick
        // receives.
        whatHands_[i]->setObjectName(QStringLiteral("MenuItem%1").arg(i + 3));
        whatHands_[i]->setData(static_cast<int>(i));
        handsGroup->addAction(whatHands_[i]);
        connect(whatHands_[i], &QAction::triggered, this, [this, i] { WhatHandsClick(static_cast<int>(i)); });
    }

    QMenu* deals = menu_->addMenu(tr("What Deals"));
    auto* dealsGroup = new QActionGroup(this);
    // A page that none of the choices names leaves all three unchecked.
    dealsGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::array<std::pair<const char*, int>, 3> dealItems{
        {{QT_TRANSLATE_NOOP("vm::TPrintAllForm", "Prior 25"), Qt::Key_F3},
         {QT_TRANSLATE_NOOP("vm::TPrintAllForm", "Next 25"), Qt::Key_F4},
         {QT_TRANSLATE_NOOP("vm::TPrintAllForm", "All Deals"), Qt::Key_F6}}};
    for (std::size_t i = 0; i < dealItems.size(); ++i) {
        whatDeals_[i] = Checkable(deals, tr(dealItems[i].first));
        whatDeals_[i]->setObjectName(QStringLiteral("MD%1").arg(i));
        // F3, F4 and F6 page back, page forward and show all deals.
        whatDeals_[i]->setShortcut(dealItems[i].second);
        dealsGroup->addAction(whatDeals_[i]);
    }
    connect(whatDeals_[0], &QAction::triggered, this, [this] { MD0Click(); });
    connect(whatDeals_[1], &QAction::triggered, this, [this] { MD1Click(); });
    connect(whatDeals_[2], &QAction::triggered, this, [this] { MD2Click(); });

    print_ = menu_->addAction(PrintPicture(), tr("Print"));
    print_->setObjectName(QStringLiteral("Print"));
    connect(print_, &QAction::triggered, this, [this] { PrintClick(); });

    grid_ = new SheetView(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    // The diagrams are read as a list named as the window.
    grid_->setAccessibleName(tr(kCaption));
    grid_->setSheet(&viewer_.Sheet());
    grid_->OnCopyKey = [this] { messages_.show(tr("Copying is not implemented").toStdString()); };
    // Rows of the sheet are filled lazily: the grid names the range it is about to draw and the
    // viewer makes those rows first.
    grid_->OnRowsNeeded = [this](int first, int last) { viewer_.EnsureRows(first, last); };
    grid_->DiagramCount = [this] { return viewer_.DiagramCount(); };
    grid_->DiagramParts = [this](int index) { return viewer_.DiagramParts(index); };
    // Pumping events here is what lets Esc and menu clicks arrive while a command walks the deals;
    // once reject sets stopRequested_, the viewer is told to stop.
    viewer_.KeepGoing = [this] {
        QCoreApplication::processEvents();
        return !stopRequested_;
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu_);
    layout->addWidget(grid_, 1);
}

TPrintAllForm::~TPrintAllForm() = default;

void TPrintAllForm::View(const HandViewerContext& context, HandViewerSettings& settings) {
    // The settings are copied back whatever the dialog's result, so Esc also keeps the options
    // changed in the window.
    Begin(context, settings);
    exec();
    settings = viewer_.Settings();
}

void TPrintAllForm::Begin(const HandViewerContext& context, const HandViewerSettings& settings) {
    setWindowTitle(tr(kCaption));
    WindowPlacement::PlaceAt(*this, settings.PreviewDeals);
    // The busy cursor lasts through opening the database and ends when Begin returns.
    BusyCursor busy;
    viewer_.Open(context.Database, context.CurrentDeal, settings, context.Texts);
    FormShow();
}

void TPrintAllForm::FormShow() {
    const HandViewerSettings& s = viewer_.Settings();
    infoMI_->setChecked(s.Info);
    colorSuitsMI_->setChecked(s.FourColors);
    showHCPMI_->setChecked(s.ShowHCP);
    showDDMI_->setChecked(s.DD);
    filled();
    grid_->setFocus();
}

void TPrintAllForm::filled() {
    marks();
    grid_->sheetChanged();
    // Every fill shows deals other than those in view: it starts at the top.
    grid_->showFromTop();
}

void TPrintAllForm::marks() {
    const HandViewer& v = viewer_;
    // Hands is clamped to 0..kViewerAllHands before indexing the five items, so an out-of-range
    // stored value still checks an item instead of reading outside the array.
    whatHands_[static_cast<std::size_t>(std::clamp(v.Settings().Hands, 0, kViewerAllHands))]->setChecked(true);
    // Only the item equal to WhatDeals is checked; a page that matches none of them clears all
    // three.
    for (int i = PriorDeals; i <= AllDealsShown; ++i) whatDeals_[static_cast<std::size_t>(i)]->setChecked(i == v.WhatDeals());
    const bool any = v.DealCount() > 0;
    whatDeals_[PriorDeals]->setEnabled(v.PriorEnabled());
    whatDeals_[NextDeals]->setEnabled(v.NextEnabled());
    whatDeals_[AllDealsShown]->setEnabled(any);
    print_->setEnabled(any);
    // The viewer's caption replaces the title only when there are deals and the caption is not
    // empty; otherwise the title stays as Begin set it.
    if (any && !v.Caption().empty()) setWindowTitle(QString::fromStdString(v.Caption()));
}

template <class Command>
void TPrintAllForm::command(Command&& work) {
    // KeepGoing pumps events, so a second menu click can arrive while a command runs. It is
    // refused, and the marks Qt already toggled are put back.
    if (busy_) {
        // The menu's own check marks must not change under a running command.
        marks();
        return;
    }
    busy_ = true;
    // Cleared so that an Esc pressed during an earlier command cannot stop this one.
    stopRequested_ = false;
    bool done = false;
    {
        BusyCursor busy;
        done = work();
    }
    busy_ = false;
    // A stopped command left the deals as they were shown.
    if (done)
        filled();
    else
        marks();
}

void TPrintAllForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    WindowPlacement::Keep(*this);
}

void TPrintAllForm::reject() {
    if (busy_) {
        // The dialog stays open; the running command sees the request at its next KeepGoing and
        // returns false.
        stopRequested_ = true;
        return;
    }
    QDialog::reject();
}

// The member pointer picks the option to toggle. The setting is flipped in place in the viewer's
// settings, and the sheet is rebuilt with Refill.
void TPrintAllForm::flip(bool HandViewerSettings::*option, QAction* item) {
    command([&] {
        bool& value = viewer_.Settings().*option;
        value = !value;
        item->setChecked(value);
        viewer_.Refill();
        return true;
    });
    // Re-syncs the mark with the setting after command, which matters when a busy window refused
    // the flip after Qt had already toggled the checkable item.
    item->setChecked(viewer_.Settings().*option);
}

void TPrintAllForm::InfoMIClick() { flip(&HandViewerSettings::Info, infoMI_); }
void TPrintAllForm::ColorSuitsMIClick() { flip(&HandViewerSettings::FourColors, colorSuitsMI_); }
void TPrintAllForm::ShowHCPMIClick() { flip(&HandViewerSettings::ShowHCP, showHCPMI_); }
void TPrintAllForm::ShowDDMIClick() { flip(&HandViewerSettings::DD, showDDMI_); }

void TPrintAllForm::WhatHandsClick(int tag) {
    command([&] { return viewer_.ChooseHands(tag); });
}

void TPrintAllForm::MD0Click() {
    // With no deals, paging does nothing at all, not even a refill.
    if (viewer_.DealCount() == 0) return;
    command([&] {
        viewer_.PriorPage();
        return true;
    });
}

void TPrintAllForm::MD1Click() {
    if (viewer_.DealCount() == 0) return;
    command([&] {
        viewer_.NextPage();
        return true;
    });
}

void TPrintAllForm::MD2Click() {
    // With no deals there is nothing to show, so the empty sheet is only redrawn and the marks are
    // reset.
    if (viewer_.DealCount() == 0) {
        filled();
        return;
    }
    command([&] { return viewer_.AllDeals(); });
}

void TPrintAllForm::PrintClick() {
    if (viewer_.DealCount() == 0 || busy_) return;
    QPrinter printer(QPrinter::HighResolution);
    // ChoosePrinter, when set, replaces the print dialog. A false from it, or a cancelled dialog,
    // prints nothing.
    if (ChoosePrinter) {
        if (!ChoosePrinter(printer)) return;
    } else {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    PrintTo(printer);
}

bool TPrintAllForm::PrintTo(QPrinter& printer) {
    QString problem;
    BusyCursor busy;
    // The printer fills rows the grid never drew through the same EnsureRows callback. On failure
    // the problem text it wrote is shown to the user.
    const bool ok = SheetPrint::Print(viewer_.Sheet(), printer, windowTitle(), grid_->gridFont(), problem,
                                      [this](int first, int last) { viewer_.EnsureRows(first, last); });
    if (!ok) messages_.show(problem.toStdString());
    // Printing filled the sheet page after page: the rows in view come back.
    grid_->sheetChanged();
    return ok;
}

}  // namespace vm
