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
    // The section on stating a hand: the hand editor's own help.
    static constexpr const char* kHandsSection = "hands";

    explicit UserGuideWindow(QWidget* parent = nullptr);

    // False when the guide is not in the program (its page stays empty).
    bool loaded() const { return loaded_; }
    QTextBrowser* browser() const { return browser_; }

    // The guide shows that section at its top, now or as soon as it is
    // shown.
    void showSection(const QString& anchor);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
    bool loaded_ = false;
    QString pendingSection_;
};

}  // namespace vm
