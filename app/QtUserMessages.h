#pragma once
// Messages and yes/no questions of the engine and storage layers, shown as
// modal message boxes over the main window.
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

private:
    QPointer<QWidget> parent_;
};

}  // namespace vm
