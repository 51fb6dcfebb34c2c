#pragma once
// A dialog whose Tab and Shift+Tab walk its controls as the main window's
// do: a choice of radio buttons is entered at its checked button.
#include <QDialog>

namespace vm {

class TabOrderDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    bool focusNextPrevChild(bool next) override;
};

}  // namespace vm
