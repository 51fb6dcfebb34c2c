// Renders the hand editor, the hand viewer and a printed page of the viewer
// to PNGs in "screenshots" under the test's working folder, so a person can
// look at them.
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "support/PatternText.h"
#include "support/RandomDeal.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/dialogs/PatternPage.h"
#include "ui/dialogs/PrintAllForm.h"
#include "ui/dialogs/RestrictUnit.h"
#include "ui/dialogs/SheetPrint.h"
#include "ui/dialogs/SheetView.h"

namespace vm {
namespace {

// Grabs the widget as it is now drawn and writes it to screenshots/<name>.png. mkpath also
// succeeds when the folder already exists. A failed save reports the path, and as a fatal
// assertion inside a helper it ends only this function, not the test.
void SaveShot(QWidget& widget, const QString& name) {
    QDir().mkpath(QStringLiteral("screenshots"));
    const QString path = QStringLiteral("screenshots/") + name + QStringLiteral(".png");
    ASSERT_TRUE(widget.grab().save(path)) << path.toStdString();
}

TEST(Screenshot, EditorViewerAndPrintedPage) {
    test::RecordingMessages messages;
    {
        // The editor is scoped so it is destroyed before the database and viewer are built.
        TRestrictForm editor(messages);
        HandConditions hand;
        hand.UsesPatterns = true;
        // A single pattern: the default fields with the point count and the spade length replaced.
        hand.PatternStrings = {test::Pattern({{pf::HCP, "15-17"}, {pf::Lengths + spade, "5+"}})};
        RestrictContext context;
        editor.Begin(hand, "Strong one spade", context);
        editor.show();
        // Waits until the window is on screen so that grab captures drawn content rather than an
        // empty surface.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        SaveShot(editor, "editor-patterns");
        // The same editor is started again, now with card texts by suit for South instead of
        // patterns. It is already shown, so no further wait is needed.
        HandConditions cards;
        cards.UseCardsText = {"432", "8765", "JT9", "AKQ"};
        context.EditedSeat = South;
        editor.Begin(cards, "", context);
        SaveShot(editor, "editor-cards");
    }

    test::TempDir dir;
    TBDB db((dir / "viewer.sql").string(), false, messages);
    // A fixed seed makes the random deals, and so the pictures, the same on every run.
    std::mt19937 rng(7);
    const char* dealers[] = {"N", "E", "S", "W"};
    const char* vuls[] = {"None", "NS", "EW", "All"};
    for (int id = 1; id <= 30; ++id) {
        TFillRecord rec(messages);
        const std::string text = std::to_string(id);
        ASSERT_TRUE(db.StoreTag(text, "Deal", rec, DealTextFromArray(North, test::RandomDeal(rng))));
        ASSERT_TRUE(db.StoreTag(text, "Event", rec, "Vienna Bridge Festival Open Pairs Final"));
        ASSERT_TRUE(db.StoreTag(text, "Site", rec, "Austria AUT"));
        ASSERT_TRUE(db.StoreTag(text, "Date", rec, "2024.05.01"));
        // Dealers rotate with the ID: deal 1 is E, 2 is S, 3 is W, 4 is N.
        ASSERT_TRUE(db.StoreTag(text, "Dealer", rec, dealers[id % 4]));
        // Adding id / 4 shifts the cycle every four deals: deal 3 gets index 3 (All), and deal 4
        // gets (4 + 1) % 4 = 1 (NS).
        ASSERT_TRUE(db.StoreTag(text, "Vulnerable", rec, vuls[(id + id / 4) % 4]));
        ASSERT_TRUE(db.StoreTag(text, "Contract", rec, "3NT"));
        ASSERT_TRUE(db.StoreTag(text, "Declarer", rec, "S"));
        ASSERT_TRUE(db.StoreTag(text, "Result", rec, "9"));
        ASSERT_TRUE(db.StoreTag(text, "Score", rec, "NS 400"));
        ASSERT_TRUE(db.StoreTag(text, "OptimumResult", rec, "4H NS"));
        ASSERT_TRUE(db.StoreTag(text, "OptimumScore", rec, "NS 420"));
        ASSERT_TRUE(db.WriteGameRow(text, rec, true));
    }
    // Committed before the viewer reads the database.
    ASSERT_TRUE(db.Commit());
    TPrintAllForm viewer(messages);
    HandViewerContext context;
    context.Database = &db;
    HandViewerSettings settings;
    viewer.Begin(context, settings);
    // A fixed size keeps the screenshots the same size from run to run.
    viewer.resize(890, 676);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    SaveShot(viewer, "viewer-first-page");
    viewer.MD1Click();
    SaveShot(viewer, "viewer-next-page");
    viewer.WhatHandsClick(South);
    SaveShot(viewer, "viewer-one-seat");

    for (int hands : {static_cast<int>(South), kViewerAllHands}) {
        viewer.WhatHandsClick(hands);
        // A blank white page painted at printer resolution.
        QImage page(4960, 7016, QImage::Format_RGB32);
        page.fill(Qt::white);
        // Converts dots per inch to dots per meter, since an inch is 0.0254 meters; at 100 dpi
        // this would give 3937.
        const int dotsPerMeter = static_cast<int>(SheetPrint::kPrinterDPI / 0.0254);
        page.setDotsPerMeterX(dotsPerMeter);
        page.setDotsPerMeterY(dotsPerMeter);
        {
            // The painter lives in its own scope so painting has ended before the image is scaled
            // and saved.
            QPainter painter(&page);
            // The callback always answers false.
            SheetPrint::PrintGrid(viewer.Viewer().Sheet(), painter, [] { return false; }, viewer.windowTitle(),
                                  viewer.Grid()->gridFont());
        }
        const QString name = hands == kViewerAllHands ? "printed-page-all-hands" : "printed-page-one-seat";
        // 1240 by 1754 is exactly a quarter of the page in each direction, so the whole page is
        // saved at a size that is easy to view.
        ASSERT_TRUE(page.scaled(1240, 1754, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        .save(QStringLiteral("screenshots/") + name + QStringLiteral(".png")));
        // The top left part is also saved at full resolution, so its detail can be read.
        ASSERT_TRUE(page.copy(0, 0, 3300, 1500).save(QStringLiteral("screenshots/") + name + QStringLiteral("-top.png")));
    }
    // None of the steps above may have shown a message.
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vm
