/*
 * Starts the main window with North given cards by text and South a pattern that always holds the
 * spade king, clicks Create Deals, and expects no deals and the program's message naming that card
 * and both hands.
 */
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "DataFolder.h"
#include "support/PatternText.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

// A card given to two hands stops Create Deals with a message that names
// the card and both hands after the program's own text.
TEST(CheckMessages, ACardGivenToTwoHandsIsNamedWithBothHands) {
    // Created before the window, whose start reads the options written here.
    test::DataFolder data;
    data.writeOptions("[Options]\nPgmType=1\nDeals=4\n");
    test::RecordingMessages messages;
    AppState state(messages);
    auto window = std::make_unique<TVMMainUnit>(state);
    window->show();
    state.Conditions[North].UsesPatterns = false;
    state.Conditions[North].UseCardsText = {"432", "8765", "JT9", "AKQ"};
    state.Conditions[South].UsesPatterns = true;
    state.Conditions[South].PatternStrings = {test::Pattern({{pf::Always + spade, "K"}})};
    window->ShowHandSummaries();
    // Messages from the start and from the summaries are dropped, so only those the click records
    // are searched.
    messages.shown.clear();
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    EXPECT_EQ(state.Run.DealCount, 0);
    const std::string expected = "Spades : Same card dealt to two hands\n\u2660K is given to both North and South.";
    // On failure the first recorded message, if there is one, is shown.
    EXPECT_NE(std::find(messages.shown.begin(), messages.shown.end(), expected), messages.shown.end())
        << (messages.shown.empty() ? std::string("(no message)") : messages.shown.front());
    window->close();
}

}  // namespace
}  // namespace vm
