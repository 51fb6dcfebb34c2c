#pragma once
// Messages and yes/no questions of the engine and storage layers, shown as
// modal message boxes over the main window.
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "engine/UserMessages.h"

namespace vm {

class QtUserMessages : public UserMessages {
public:
    explicit QtUserMessages(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the boxes stand over.
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(const std::string& text) override;
    bool ask(const std::string& text) override;

    // The width a box needs for its title bar to show the whole title.
    static int TitleWidth(const QString& title);
    // Keeps the box at least that wide.
    static void FitTitle(QMessageBox& box);

private:
    int Run(QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons);
    QPointer<QWidget> parent_;
};

}  // namespace vm
