// What the main window holds that the user sees little of: the hands' card
// panels, and the program's icon on every window.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/logic/AppState.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/HandPanels.h"
#include "ui/controls/PanelCard.h"
#include "ui/dialogs/Aboutunit.h"
#include "ui/dialogs/AdjUnit.h"
#include "ui/dialogs/DetailUnit.h"
#include "ui/dialogs/PatternLibraryUnit.h"
#include "ui/dialogs/PreVueUnit.h"
#include "ui/dialogs/RestrictUnit.h"

namespace vm {
namespace {

// Each test gets its own temporary data folder: XDG_DATA_HOME is set before AppState is built, so
// Qt's standard data locations on Linux resolve there. The "Vellomar" folder is created first, so
// it already exists when AppState looks for it.
class MainPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
        state = std::make_unique<AppState>(messages);
    }

    // Members are destroyed in reverse order. So state goes first, then messages, which it holds
    // by reference, and the temporary folder goes last.
    test::TempDir data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
};

// Every hand's card panels are children of the hidden "HandPanel" area and are tied to the shared
// Play and to their own seat. Once the window is gone, each hand's Panels pointer must be null
// again.
TEST_F(MainPicturesTest, TheHandsHoldHiddenCardPanelsWhileTheWindowLives) {
    auto window = std::make_unique<TVMMainUnit>(*state);
    window->show();
    auto* area = window->findChild<QWidget*>(QStringLiteral("HandPanel"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isHidden());
    for (const THands& hand : state->Hands) {
        ASSERT_NE(hand.Panels, nullptr);
        for (int i = 0; i < HandPanels::kCount; ++i) {
            TPanelCard* panel = hand.Panels->Panel(i);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->parentWidget(), area);
            EXPECT_EQ(panel->PlayArea, area);
            EXPECT_EQ(panel->Play, &state->Play);
            EXPECT_EQ(panel->Seat, hand.Seat);
            // isVisible is false whenever an ancestor is hidden, so panels inside the hidden area
            // read as not visible even after show().
            EXPECT_FALSE(panel->isVisible());
        }
    }
    window->close();
    window.reset();
    // Destroying the window must clear each hand's Panels, or state would point at deleted
    // widgets.
    for (const THands& hand : state->Hands) EXPECT_EQ(hand.Panels, nullptr);
}

TEST_F(MainPicturesTest, TheMainWindowAndEveryDialogCarryTheProgramsIcon) {
    // Nothing here sets the application's icon, as the program's start does:
    // the windows must carry it themselves.
    ASSERT_TRUE(QApplication::windowIcon().isNull());
    auto window = std::make_unique<TVMMainUnit>(*state);
    window->show();
    const QIcon icon = window->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The streamed size names the missing one when an expected square size is absent.
    for (int size : {16, 32, 48, 256}) EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;

    std::vector<QWidget*> dialogs{&window->restrictForm(), &window->detailForm(), &window->aboutForm(),
                                  &window->adjForm()};
    ASSERT_NE(window->libraryForm(), nullptr);
    dialogs.push_back(window->libraryForm());
    // The preview is made the first time it opens.
    state->Run.OutputMenuEnabled = true;
    // This fires once the modal loop inside MIPreviewDealsClick runs, and closes the modal so the
    // call returns.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    window->MIPreviewDealsClick();
    ASSERT_NE(window->previewForm(), nullptr);
    dialogs.push_back(window->previewForm());
    for (QWidget* dialog : dialogs) {
        EXPECT_FALSE(dialog->windowIcon().isNull()) << dialog->metaObject()->className();
        // An equal cacheKey means each dialog holds a copy of the window's own icon, not just a
        // similar picture.
        EXPECT_EQ(dialog->windowIcon().cacheKey(), icon.cacheKey()) << dialog->metaObject()->className();
    }
    // Dialogs added later are found too.
    for (QDialog* dialog : window->findChildren<QDialog*>())
        EXPECT_FALSE(dialog->windowIcon().isNull()) << dialog->metaObject()->className();
    window->close();
}

}  // namespace
}  // namespace vm
