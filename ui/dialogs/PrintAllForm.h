#pragma once
// The hand viewer's window: the deals of the open deal database as bridge
// diagrams, the display options and paging in its menu, and printing of the
// diagrams to a printer or a PDF file.
#include <array>
#include <functional>
#include <memory>

#include "ui/controls/TabOrderDialog.h"
#include "ui/dialogs/logic/HandViewer.h"

class QAction;
class QMenuBar;
class QPrinter;

namespace vm {

class SheetView;
class TBDB;
class TFillRecord;

// What the viewer shows besides its settings.
struct HandViewerContext {
    // The open deal database; none shows an empty viewer.
    TBDB* Database = nullptr;
    // The program's current deal: only its event, site and date are read.
    const TFillRecord* CurrentDeal = nullptr;
    HandViewerTexts Texts;
};

class TPrintAllForm : public TabOrderDialog {
    Q_OBJECT
public:
    explicit TPrintAllForm(UserMessages& messages, QWidget* parent = nullptr);
    ~TPrintAllForm() override;

    // Fills the window (its showing), shows it modally and returns the
    // settings as the window leaves them.
    void View(const HandViewerContext& context, HandViewerSettings& settings);
    // Takes context and settings and fills the window, without showing it.
    void Begin(const HandViewerContext& context, const HandViewerSettings& settings);
    const HandViewerSettings& Settings() const { return viewer_.Settings(); }
    const HandViewer& Viewer() const { return viewer_; }

    // Handlers of the window.
    void FormShow();
    void InfoMIClick();
    void ColorSuitsMIClick();
    void ShowHCPMIClick();
    void ShowDDMIClick();
    void WhatHandsClick(int tag);
    void MD0Click();
    void MD1Click();
    void MD2Click();
    void PrintClick();
    // Prints on a printer already chosen; false (reported) when it failed.
    bool PrintTo(QPrinter& printer);

    // Controls, for the tests.
    SheetView* Grid() const { return grid_; }
    QAction* InfoMI() const { return infoMI_; }
    QAction* ColorSuitsMI() const { return colorSuitsMI_; }
    QAction* ShowHCPMI() const { return showHCPMI_; }
    QAction* ShowDDMI() const { return showDDMI_; }
    QAction* WhatHandsItem(int index) const { return whatHands_[static_cast<std::size_t>(index)]; }
    QAction* WhatDealsItem(int index) const { return whatDeals_[static_cast<std::size_t>(index)]; }
    QAction* PrintItem() const { return print_; }

    // Tests print without the dialog; null for the print dialog.
    std::function<bool(QPrinter&)> ChoosePrinter;

    // Esc while a command runs stops it; otherwise it closes the window.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs a command of the menu unless one is running: the window answers
    // while a command goes through every deal.
    template <class Command>
    void command(Command&& work);
    void filled();
    // The check marks and the items' states as the viewer stands.
    void marks();
    void flip(bool HandViewerSettings::*option, QAction* item);

    UserMessages& messages_;
    HandViewer viewer_;
    QMenuBar* menu_ = nullptr;
    SheetView* grid_ = nullptr;
    QAction* infoMI_ = nullptr;
    QAction* colorSuitsMI_ = nullptr;
    QAction* showHCPMI_ = nullptr;
    QAction* showDDMI_ = nullptr;
    std::array<QAction*, 5> whatHands_{};
    std::array<QAction*, 3> whatDeals_{};
    QAction* print_ = nullptr;
    bool busy_ = false;
    bool stopRequested_ = false;
};

}  // namespace vm
