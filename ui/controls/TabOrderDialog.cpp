/*
 * Tab and Shift+Tab try the dialog's own focus walk first, else Qt's.
 */
#include "ui/controls/TabOrderDialog.h"

#include "ui/controls/FocusOrder.h"

namespace vm {

bool TabOrderDialog::focusNextPrevChild(bool next) {
    return MoveFocusInDialog(*this, next) || QDialog::focusNextPrevChild(next);
}

}  // namespace vm
