#include "app/UserGuideWindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/controls/WindowPlacement.h"

namespace vm {

UserGuideWindow::UserGuideWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("UserGuide"));
    setWindowTitle(tr("Vellomar - User Guide"));
    // Not modal: the guide stays open beside the window it describes.
    setModal(false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("GuideText"));
    // Links into the guide move within it; links to the web go to the
    // desktop's browser.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 680);
    const QUrl address(QString::fromLatin1(kGuideAddress));
    loaded_ = QFile::exists(QStringLiteral(":") + address.path());
    if (loaded_) browser_->setSource(address);
}

void UserGuideWindow::showSection(const QString& anchor) {
    // A section is found by the layout of the page, which a window not yet
    // shown does not have at its size.
    if (!isVisible()) {
        pendingSection_ = anchor;
        return;
    }
    browser_->scrollToAnchor(anchor);
}

void UserGuideWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Where the user left it, or beside the window it describes.
    WindowPlacement::Keep(*this);
    if (pendingSection_.isEmpty()) return;
    browser_->scrollToAnchor(pendingSection_);
    pendingSection_.clear();
}

}  // namespace vm
