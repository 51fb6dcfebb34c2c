#pragma once
// Shows the busy cursor for as long as it lives, so that a return or an
// exception in the middle of long work cannot leave the cursor busy.
#include <QApplication>

namespace vm {

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace vm
