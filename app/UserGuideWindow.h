#pragma once
// The user guide, an HTML page built into the program, in a window of its
// own beside the main window: the user reads it while working on.
#include <QDialog>

class QTextBrowser;

namespace vm {

class UserGuideWindow : public QDialog {
    Q_OBJECT
public:
    // Where the guide is inside the program.
    static constexpr const char* kGuideAddress = "qrc:/guide/user-guide.html";

    explicit UserGuideWindow(QWidget* parent = nullptr);

    // False when the guide is not in the program (its page stays empty).
    bool loaded() const { return loaded_; }
    QTextBrowser* browser() const { return browser_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
    bool loaded_ = false;
};

}  // namespace vm
