/*
 * Tests how the program's Qt file dialogs appear to the user: the filter text built from a
 * pipe-separated description, the folder a dialog opens on, and the name it fills in. Each dialog
 * is caught while the command that opened it is still waiting on it, read, and then rejected so
 * the command returns. SeeDialog catches a dialog on the first pass of the event loop.
 * WindowFileDialogsTest instead waits until a modal window is visible, because window commands may
 * do other work first. The fixture points HOME and the XDG folders at a temporary home and
 * restores them afterwards, so options and desktop settings come only from files the test writes
 * there.
 */
#include "app/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "ModalWindows.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "app/logic/LanguageTable.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

// Each pattern is followed by its other-case twin, whichever case it was written in; several
// description|pattern pairs become filters joined by ";;"; an empty description gives an empty
// filter.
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
    // A zero-delay timer fires inside the event loop the modal dialog runs during open(), so the
    // dialog is already the active modal widget; a failing ASSERT leaves only this lambda.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.folder = QDir(dialog->directory()).canonicalPath();
        // The name stays empty when the dialog has no field with this object name.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) seen.name = edit->text();
        // Rejecting ends the dialog's loop so open() returns and `seen` can be handed back.
        dialog->reject();
    });
    open();
    return seen;
}

TEST(QtFileDialogs, OpenWhereTheUsersFilesAreWithAnEmptyName) {
    test::TempDir home;
    std::filesystem::create_directories(home.path() / "deals");
    // Kept so HOME can be put back at the end of the test.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    // The canonical form resolves links in the temporary path, so it compares equal with the
    // dialog's canonical folder.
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
    // A folder that does not exist and an empty folder both fall back to home; an existing folder
    // is used as given.
    for (const Case& c : {Case{missing, homePath}, Case{deals, homePath + "/deals"}, Case{"", homePath}}) {
        const DialogSeen open =
            SeeDialog([&] { dialogs.OpenFile(c.folder, ".SQL", "Bridge File|*.PBN;*.SQL", chosen); });
        EXPECT_EQ(open.folder, c.expected) << c.folder;
        EXPECT_EQ(open.name, QString()) << c.folder;
        // Saving follows the same folder rule and fills in the proposed name as given.
        const DialogSeen save = SeeDialog(
            [&] { dialogs.SaveFile("Vellomar 12-13.pbn", c.folder, ".pbn", "PBN Bridge File|*.pbn", chosen); });
        EXPECT_EQ(save.folder, c.expected) << c.folder;
        EXPECT_EQ(save.name, QStringLiteral("Vellomar 12-13.pbn")) << c.folder;
    }
    // A proposed name in a folder that is gone lands in the start folder.
    const DialogSeen save = SeeDialog(
        [&] { dialogs.SaveFile(missing + "/VM 12-13.ini", missing, "ini", "Initialization File|*.ini", chosen); });
    EXPECT_EQ(save.folder, homePath);
    // Only the file-name part of the proposed path is filled in.
    EXPECT_EQ(save.name, QStringLiteral("VM 12-13.ini"));
    qputenv("HOME", oldHome);
}

// The main window's file dialogs as a user meets them: a home folder of the
// test's own, with or without a desktop folder.
class WindowFileDialogsTest : public ::testing::Test {
protected:
    // Each variable is recorded with its value, or as unset, so TearDown can restore it exactly.
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            kept_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                                    : std::nullopt);
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));
        // With the XDG folders inside the temporary home, the desktop settings file and the
        // options folder the test writes are the only ones seen.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home.path() / ".config").string()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home.path() / ".local/share").string()));
        std::filesystem::create_directories(home.path() / ".config");
        std::filesystem::create_directories(dataFolder());
    }
    void TearDown() override {
        // The window is closed before the environment goes back to its old values.
        closeWindow();
        for (const auto& [name, value] : kept_) {
            if (value) qputenv(name, *value);
            else qunsetenv(name);
        }
    }
    std::filesystem::path dataFolder() const { return home.path() / ".local/share/Vellomar"; }
    QString canonical(const std::filesystem::path& folder) const {
        return QDir(QString::fromStdString(folder.string())).canonicalPath();
    }
    TVMMainUnit& start(const std::string& options) {
        // A leftover options file from an earlier start is removed; an empty `options` starts with
        // no file at all.
        std::filesystem::remove(dataFolder() / "Vellomar Options.INI");
        if (!options.empty()) std::ofstream(dataFolder() / "Vellomar Options.INI") << options;
        // The options file is written before the state and the window are built.
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }
    void closeWindow() {
        if (!window) return;
        window->close();
        // The window is destroyed before the state it was built from.
        window.reset();
        state.reset();
    }
    void createDeals() {
        // Four deals are typed into the deal-number field and created; the assert stops the test
        // if the click did not create them.
        window->runOptions()->dealNumber()->setText("4");
        QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
        ASSERT_EQ(state->Run.DealCount, 4);
    }
    // The file dialog that `command` opens, cancelled as soon as it shows.
    struct Seen {
        QString folder;
        QStringList filters;
    };
    Seen dialogOf(const std::function<void()>& command) {
        Seen seen;
        bool shown = false;
        // Waiting for the modal to become visible, not a zero-delay timer, handles commands that
        // work or repaint before their dialog opens.
        test::WhenModalShows([&](QWidget& modal) {
            shown = true;
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (dialog == nullptr) {
                ADD_FAILURE() << "no file dialog";
                // A modal that is not a file dialog is closed so the command still returns.
                modal.close();
                return;
            }
            seen.folder = QDir(dialog->directory()).canonicalPath();
            seen.filters = dialog->nameFilters();
            dialog->reject();
        });
        command();
        // Fails when the command returned without opening any modal window.
        EXPECT_TRUE(shown);
        return seen;
    }
    // Every dialog of the File and Project files menus: reading and saving
    // bridge files, saving deals and output as CSV, project files.
    std::vector<std::pair<std::string, std::function<void()>>> commands() {
        // The lambdas hold the current window by reference, so the list stays valid only while
        // that window exists.
        TVMMainUnit& w = *window;
        return {{"read a bridge file", [&w] { w.ReadBridgeFileClick(); }},
                {"save a bridge file", [&w] { w.SaveBridgeFileClick(); }},
                {"save deals to CSV", [&w] { w.SaveDealstoCSVClick(); }},
                {"save output to CSV", [&w] { w.SaveOutputtoCSVClick(); }},
                {"read a project", [&w] { w.Read4Click(); }},
                {"save a project", [&w] { w.Save4Click(); }}};
    }

    test::TempDir home;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;

private:
    // Name of each variable changed in SetUp, paired with its earlier value or nullopt when it was
    // unset.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> kept_;
};

// Until the user has chosen a folder, every file dialog opens on his
// desktop: the folder his desktop settings name, else ~/Desktop, else the
// home folder where there is no desktop folder.
TEST_F(WindowFileDialogsTest, TheDialogsOpenOnTheDesktopUntilTheUserChoosesAFolder) {
    struct Case {
        const char* what;
        std::string userDirs;  // the desktop settings' file, when there is one
        std::filesystem::path desktop;
        std::filesystem::path expected;
    };
    const std::filesystem::path named = home.path() / "Schreibtisch";
    const std::filesystem::path plain = home.path() / "Desktop";
    // The third case names a desktop folder that is never created and has no ~/Desktop, so home is
    // expected.
    const Case cases[] = {
        {"the desktop the settings name", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", named, named},
        {"the usual desktop folder", "", plain, plain},
        {"no desktop folder", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", {}, home.path()},
    };
    for (const Case& c : cases) {
        // Each case starts with no desktop folder and no settings file.
        std::filesystem::remove_all(named);
        std::filesystem::remove_all(plain);
        std::filesystem::remove(home.path() / ".config/user-dirs.dirs");
        if (!c.userDirs.empty()) std::ofstream(home.path() / ".config/user-dirs.dirs") << c.userDirs;
        if (!c.desktop.empty()) std::filesystem::create_directories(c.desktop);
        // Each case gets a new window, closed at the end of the loop, so a folder chosen in one
        // case cannot carry over to the next.
        start("[Options]\nPgmType=1\n");
        createDeals();
        // Every dialog from commands() must open on the expected folder.
        for (const auto& [name, command] : commands())
            EXPECT_EQ(dialogOf(command).folder.toStdString(), canonical(c.expected).toStdString())
                << c.what << ": " << name;
        closeWindow();
    }
}

// The file types the dialogs offer are named in the language shown, the
// patterns staying as they are; German from the options file, then every
// language from the menu.
TEST_F(WindowFileDialogsTest, TheFileTypesAreNamedInTheLanguageShown) {
    start("[Options]\nPgmType=1\nLanguage=5\n");
    createDeals();
    // One filter list per command, in the order of commands(); `i` pairs each command with its
    // list.
    const std::vector<QStringList> german{{"Bridgedatei (*.PBN *.pbn *.LIN *.lin *.SQL *.sql)"},
                                          {"PBN-Bridgedatei (*.pbn *.PBN)", "SQL-Bridgedatei (*.sql *.SQL)"},
                                          {"Tabellendateien (*.csv)"},
                                          {"Tabellendateien (*.csv)"},
                                          {"Initialisierungsdatei (*.ini *.INI)"},
                                          {"Initialisierungsdatei (*.ini *.INI)"}};
    // These are exact expectations, including the lower-case "file" for reading a project and the
    // capital "File" for saving one.
    const std::vector<QStringList> english{{"Bridge File (*.PBN *.pbn *.LIN *.lin *.SQL *.sql)"},
                                           {"PBN Bridge File (*.pbn *.PBN)", "SQL Bridge File (*.sql *.SQL)"},
                                           {"Spreadsheet Files (*.csv)"},
                                           {"Spreadsheet Files (*.csv)"},
                                           {"Initialization file (*.ini *.INI)"},
                                           {"Initialization File (*.ini *.INI)"}};
    std::size_t i = 0;
    for (const auto& [name, command] : commands())
        EXPECT_EQ(dialogOf(command).filters.join(" | ").toStdString(), german[i++].join(" | ").toStdString()) << name;
    for (std::size_t item = 0; item < kMenuLanguages.size(); ++item) {
        // Switching language through the menu relabels the dialogs of the window that is already
        // open.
        window->languageItem(static_cast<int>(item))->trigger();
        const std::string code(kMenuLanguages[item].code);
        i = 0;
        for (const auto& [name, command] : commands()) {
            const QStringList filters = dialogOf(command).filters;
            const QStringList& inEnglish = english[i++];
            ASSERT_EQ(filters.size(), inEnglish.size()) << code << ": " << name;
            for (qsizetype f = 0; f < filters.size(); ++f) {
                // Keeps the pattern part from " (" onward; for example "Spreadsheet Files (*.csv)"
                // gives " (*.csv)", which every language must end with.
                const QString patterns = inEnglish[f].mid(inEnglish[f].indexOf(QLatin1String(" (")));
                EXPECT_TRUE(filters[f].endsWith(patterns)) << code << ": " << name << ": " << filters[f].toStdString();
                // English must match exactly; in every other language the patterns stay the same
                // and the description must differ from the English one.
                if (code == "en") EXPECT_EQ(filters[f].toStdString(), inEnglish[f].toStdString()) << name;
                else EXPECT_NE(filters[f].toStdString(), inEnglish[f].toStdString()) << code << ": " << name;
            }
        }
    }
}

}  // namespace
}  // namespace vm
