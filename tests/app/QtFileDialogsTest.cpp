#include "app/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/TestData.h"

namespace vm {
namespace {

TEST(QtFileDialogs, FiltersOfferBothCasesOfEachPattern) {
    EXPECT_EQ(QtFileDialogs::QtFilter("Bridge File|*.PBN;*.SQL").toStdString(),
              "Bridge File (*.PBN *.pbn *.SQL *.sql)");
    EXPECT_EQ(QtFileDialogs::QtFilter("PBN Bridge File|*.pbn|SQL Bridge File|*.sql").toStdString(),
              "PBN Bridge File (*.pbn *.PBN);;SQL Bridge File (*.sql *.SQL)");
    EXPECT_EQ(QtFileDialogs::QtFilter("").toStdString(), "");
}

// The dialog as the user meets it: its folder and the name it fills in.
struct DialogSeen {
    QString folder;
    QString name;
};

DialogSeen SeeDialog(const std::function<void()>& open) {
    DialogSeen seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.folder = QDir(dialog->directory()).canonicalPath();
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) seen.name = edit->text();
        dialog->reject();
    });
    open();
    return seen;
}

TEST(QtFileDialogs, OpenWhereTheUsersFilesAreWithAnEmptyName) {
    test::TempDir home;
    std::filesystem::create_directories(home.path() / "deals");
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    const QString homePath = QDir(QString::fromStdString(home.path().string())).canonicalPath();
    const std::string deals = (home.path() / "deals").string();
    const std::string missing = (home.path() / "Desktop").string();
    QWidget parent;
    QtFileDialogs dialogs(&parent);
    std::string chosen;

    struct Case {
        std::string folder;
        QString expected;
    };
    for (const Case& c : {Case{missing, homePath}, Case{deals, homePath + "/deals"}, Case{"", homePath}}) {
        const DialogSeen open =
            SeeDialog([&] { dialogs.OpenFile(c.folder, ".SQL", "Bridge File|*.PBN;*.SQL", chosen); });
        EXPECT_EQ(open.folder, c.expected) << c.folder;
        EXPECT_EQ(open.name, QString()) << c.folder;
        const DialogSeen save = SeeDialog(
            [&] { dialogs.SaveFile("Vellomar 12-13.pbn", c.folder, ".pbn", "PBN Bridge File|*.pbn", chosen); });
        EXPECT_EQ(save.folder, c.expected) << c.folder;
        EXPECT_EQ(save.name, QStringLiteral("Vellomar 12-13.pbn")) << c.folder;
    }
    // A proposed name in a folder that is gone lands in the start folder.
    const DialogSeen save = SeeDialog(
        [&] { dialogs.SaveFile(missing + "/VM 12-13.ini", missing, "ini", "Initialization File|*.ini", chosen); });
    EXPECT_EQ(save.folder, homePath);
    EXPECT_EQ(save.name, QStringLiteral("VM 12-13.ini"));
    qputenv("HOME", oldHome);
}

}  // namespace
}  // namespace vm
