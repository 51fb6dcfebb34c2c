// What the main window holds that the user sees little of: the hands' card
// panels, and the program's icon on every window.
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/AppState.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/HandPanels.h"
#include "ui/controls/PanelCard.h"

namespace vm {
namespace {

class MainPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
        state = std::make_unique<AppState>(messages);
    }

    test::TempDir data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
};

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
            EXPECT_FALSE(panel->isVisible());
        }
    }
    window->close();
    window.reset();
    for (const THands& hand : state->Hands) EXPECT_EQ(hand.Panels, nullptr);
}

}  // namespace
}  // namespace vm
