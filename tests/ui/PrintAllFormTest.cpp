/*
 * Opens the hand viewer on a database that repeats one deal and checks its menus, keys, paging,
 * screen drawing and printed output. Begin loads the deals through the context's database and
 * shows them 25 at a time; the What Deals items and their F3, F4 and F6 keys change page or show
 * every deal, while the What Hands and Show HCP items rebuild the sheet. Printing goes through the
 * ChoosePrinter hook, which lets a test send output to a PDF file or cancel it.
 * SheetPrint::PrintGrid draws the sheet onto any paint device, so tests can inspect text pages and
 * 600 dpi images, and the printed layout puts four deals on a page.
 */
#include "ui/dialogs/PrintAllForm.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "support/TextPages.h"
#include "ui/dialogs/SheetPrint.h"
#include "ui/dialogs/SheetView.h"

namespace vm {
namespace {

// Every stored ID gets this same deal, so the rows differ only by their ID.
constexpr const char* kDeal = "N:QJ4.AQ.AKQJ.J654 T98.JT9.T9876.AK 765.876.543.T987 AK32.K5432.2.Q32";

class PrintAllFormTest : public ::testing::Test {
protected:
    // db opens a file in the test folder; dir and msgs are declared first so they exist by then,
    // and form reports to the same msgs.
    PrintAllFormTest() : db((dir / "viewer.sql").string(), false, msgs), form(msgs) { context.Database = &db; }

    // Stores IDs 1 to count with Deal and Event tags, where the Event gives Pairs to the window
    // and print titles, and commits once after the loop.
    void store(int count) {
        for (int id = 1; id <= count; ++id) {
            TFillRecord rec(msgs);
            const std::string text = std::to_string(id);
            ASSERT_TRUE(db.StoreTag(text, "Deal", rec, kDeal));
            ASSERT_TRUE(db.StoreTag(text, "Event", rec, "Pairs"));
            ASSERT_TRUE(db.WriteGameRow(text, rec, true));
        }
        ASSERT_TRUE(db.Commit());
    }

    // Prints as the user does, the print dialog answered with a PDF file in
    // the test's folder; the file's name comes back.
    QString printToPdf(const std::string& name) {
        const QString pdf = QString::fromStdString((dir / name).string());
        // The hook stands in for the print dialog: it turns the printer into a PDF writer on the
        // file and returns true to go on printing, and the lambda keeps its own copy of the file
        // name.
        form.ChoosePrinter = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        form.PrintClick();
        return pdf;
    }

    int pdfPages(const QString& fileName) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const QString pdf = QString::fromLatin1(file.readAll());
        // Counts page objects in the raw PDF text; the negative lookahead keeps /Type /Pages tree
        // nodes out of the count, and reading as Latin-1 maps each byte to one character.
        return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }

    test::TempDir dir;
    test::RecordingMessages msgs;
    TBDB db;
    HandViewerContext context;
    HandViewerSettings settings;
    TPrintAllForm form;
};

TEST_F(PrintAllFormTest, MenuFollowsThePages) {
    store(30);
    // Info is saved as off, and the menu must follow the saved settings.
    settings.Info = false;
    form.Begin(context, settings);
    EXPECT_FALSE(form.InfoMI()->isChecked());
    EXPECT_TRUE(form.ShowHCPMI()->isChecked());
    EXPECT_TRUE(form.WhatHandsItem(kViewerAllHands)->isChecked());
    // The first 25 deals: no What Deals choice says so.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(form.WhatDealsItem(i)->isChecked()) << i;
    // With 30 deals at 25 a page, Next is enabled and Prior is not; Next then starts the page at
    // deal 26 and disables itself, since there is no later page.
    EXPECT_TRUE(form.WhatDealsItem(NextDeals)->isEnabled());
    EXPECT_FALSE(form.WhatDealsItem(PriorDeals)->isEnabled());
    EXPECT_TRUE(form.PrintItem()->isEnabled());
    EXPECT_EQ(form.WhatDealsItem(NextDeals)->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(form.WhatDealsItem(PriorDeals)->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(form.WhatDealsItem(AllDealsShown)->shortcut(), QKeySequence(Qt::Key_F6));

    form.WhatDealsItem(NextDeals)->trigger();
    EXPECT_TRUE(form.WhatDealsItem(NextDeals)->isChecked());
    EXPECT_EQ(form.Viewer().ShownIDs().front(), "26");
    EXPECT_FALSE(form.WhatDealsItem(NextDeals)->isEnabled());
    EXPECT_TRUE(form.WhatDealsItem(PriorDeals)->isEnabled());
    form.WhatDealsItem(PriorDeals)->trigger();
    EXPECT_EQ(form.Viewer().ShownIDs().front(), "1");

    // Choosing West checks that item alone and stores the seat in the settings.
    form.WhatHandsItem(West)->trigger();
    EXPECT_TRUE(form.WhatHandsItem(West)->isChecked());
    EXPECT_FALSE(form.WhatHandsItem(kViewerAllHands)->isChecked());
    EXPECT_EQ(form.Settings().Hands, West);
    EXPECT_EQ(form.Viewer().ShownIDs().size(), 30u);
    form.WhatDealsItem(AllDealsShown)->trigger();
    EXPECT_TRUE(form.WhatDealsItem(AllDealsShown)->isChecked());
    // Toggling Show HCP refills the viewer: it goes back to 25 deals and clears the What Deals
    // check that All Deals had set.
    form.ShowHCPMI()->trigger();
    EXPECT_FALSE(form.ShowHCPMI()->isChecked());
    EXPECT_FALSE(form.Settings().ShowHCP);
    EXPECT_EQ(form.Viewer().ShownIDs().size(), 25u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(form.WhatDealsItem(i)->isChecked()) << i;
    // The title joins three parts with spaced dashes, and here only the first part, Pairs, comes
    // from a stored tag.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pairs   -    ?   -    ?"));
}

TEST_F(PrintAllFormTest, KeysOfTheWindow) {
    store(30);
    form.Begin(context, settings);
    form.show();
    form.activateWindow();
    // Key clicks reach the grid only once the window is active, so the test waits for that before
    // sending F4.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.Grid(), Qt::Key_F4);
    EXPECT_EQ(form.Viewer().ShownIDs().front(), "26");
    QTest::keyClick(form.Grid(), Qt::Key_F6);
    EXPECT_EQ(form.Viewer().ShownIDs().size(), 30u);
    // Ctrl+C only shows a message through msgs.
    QTest::keyClick(form.Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(msgs.shown, std::vector<std::string>{"Copying is not implemented"});
    // With no All Deals run in progress, Escape closes the window.
    QTest::keyClick(form.Grid(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

// A new page starts at its top, however far down the last one was seen.
TEST_F(PrintAllFormTest, ANewPageStartsAtItsTop) {
    // 60 deals in an 890 by 676 window need a vertical scroll bar, which is checked before the bar
    // is used.
    store(60);
    form.Begin(context, settings);
    form.resize(890, 676);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QScrollBar* bar = form.Grid()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // The second page as it first shows, from a fresh viewer.
    form.MD1Click();
    // The view after MD1Click is the reference for how the second page must look from its top.
    const QImage fromTop = form.Grid()->viewport()->grab().toImage();
    form.MD0Click();
    // Scrolled to the bottom, the viewport must differ from the reference, so a later match proves
    // the scroll was reset.
    bar->setValue(bar->maximum());
    EXPECT_NE(form.Grid()->viewport()->grab().toImage(), fromTop);
    // F4 moves on to the page starting at deal 26 and must put the scroll bar back to 0.
    QTest::keyClick(form.Grid(), Qt::Key_F4);
    EXPECT_EQ(form.Viewer().ShownIDs().front(), "26");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(form.Grid()->viewport()->grab().toImage(), fromTop);
    // And so does every other fill.
    bar->setValue(bar->maximum());
    // F6, which shows all deals, also starts from the top.
    QTest::keyClick(form.Grid(), Qt::Key_F6);
    EXPECT_EQ(bar->value(), 0);
}

// "All Deals" of many deals: the rows on screen are filled as they come into
// view, and printing fills every page.
TEST_F(PrintAllFormTest, AllDealsAreFilledWhereTheyAreSeenAndPrinted) {
    store(150);
    form.Begin(context, settings);
    form.resize(890, 676);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.MD2Click();
    const ViewerSheet& sheet = form.Viewer().Sheet();
    ASSERT_EQ(form.Viewer().ShownIDs().size(), 150u);
    // This is deal 150's compass cell in column 8, taking 17 sheet rows per deal: 17 × 149 + 8 =
    // 2541.
    const int lastCompass = 17 * 149 + 8;
    // Until the end of the sheet comes into view, this cell has not been filled.
    EXPECT_EQ(sheet.CellText(lastCompass, 8), "");
    QScrollBar* bar = form.Grid()->verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_EQ(sheet.CellText(lastCompass, 8), "#150");
    // Counting dark pixels shows that the rows brought into view were drawn and not left blank.
    int ink = 0;
    const QImage shot = form.Grid()->viewport()->grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 100) ++ink;
    EXPECT_GT(ink, 500);

    const QString pdf = printToPdf("all.pdf");
    EXPECT_TRUE(msgs.shown.empty());
    // 150 deals at 4 to a page make 38 pages, the last of them holding 2 deals.
    EXPECT_EQ(pdfPages(pdf), 38);
    // The rows in view are there again after printing.
    EXPECT_EQ(sheet.CellText(lastCompass, 8), "#150");
}

// Going through every deal, the window answers, and Esc stops All Deals
// without closing the window: the first page stays as it was.
TEST_F(PrintAllFormTest, EscStopsAllDealsAndKeepsThePageShown) {
    // 4500 deals make All Deals run long enough for queued events to come through while it works.
    store(4500);
    form.Begin(context, settings);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    int answered = 0;
    // The zero timer fires only if MD2Click lets the event loop run during its fill; answered
    // proves it ran once, and its Escape stops the run.
    QTimer::singleShot(0, [&] {
        ++answered;
        QTest::keyClick(form.Grid(), Qt::Key_Escape);
    });
    form.MD2Click();
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(form.isVisible());
    // Once stopped, the viewer keeps the 25 deals it showed before, and All Deals stays unchecked.
    EXPECT_EQ(form.Viewer().ShownIDs().size(), 25u);
    EXPECT_FALSE(form.WhatDealsItem(AllDealsShown)->isChecked());
    // Not stopped, it shows every deal; Esc then closes the window.
    form.MD2Click();
    EXPECT_EQ(form.Viewer().ShownIDs().size(), 4500u);
    EXPECT_TRUE(form.WhatDealsItem(AllDealsShown)->isChecked());
    // After a finished run, Escape closes the window as usual.
    QTest::keyClick(form.Grid(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PrintAllFormTest, EmptyDatabaseOpensAnEmptyViewer) {
    form.Begin(context, settings);
    // With no deals, Print and all three What Deals items are disabled.
    EXPECT_FALSE(form.PrintItem()->isEnabled());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(form.WhatDealsItem(i)->isEnabled());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("View Hands"));
    int printed = 0;
    // The hook counts its calls and would cancel if reached, since the comma expression returns
    // false after the increment; PrintClick must not call it at all.
    form.ChoosePrinter = [&](QPrinter&) { return ++printed, false; };
    form.PrintClick();
    EXPECT_EQ(printed, 0);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PrintAllFormTest, PdfOfTwentyFiveDealsHasSevenPages) {
    store(25);
    form.Begin(context, settings);
    const ViewerSheet& sheet = form.Viewer().Sheet();
    std::vector<std::string> afterMarkers;
    // Each page marker is followed by a deal whose compass cell, 1 + 7 rows below the marker in
    // column 8, names that deal; the markers fall on deals 1, 5, 9 and so on, four deals to a
    // page.
    for (int r = 0; r < sheet.RowCount(); ++r)
        if (sheet.CellText(r, 0) == kPageMarker) afterMarkers.push_back(sheet.CellText(r + 1 + 7, 8));
    EXPECT_EQ(afterMarkers, (std::vector<std::string>{"#1", "#5", "#9", "#13", "#17", "#21", "#25"}));

    const QString pdf = printToPdf("deals.pdf");
    EXPECT_TRUE(msgs.shown.empty());
    // 25 deals at 4 a page need 7 pages, and the last one holds deal 25 alone.
    EXPECT_EQ(pdfPages(pdf), 7);
}

using test::TextPages;

TEST_F(PrintAllFormTest, PagesAreNumberedFromOne) {
    store(9);
    form.Begin(context, settings);
    // TextPages records the text painted on it; the new-page hook starts a fresh text entry and
    // returns true so printing goes on.
    TextPages pages;
    QPainter painter(&pages);
    const int count = SheetPrint::PrintGrid(form.Viewer().Sheet(), painter, [&] {
        pages.texts.emplace_back();
        return true;
    }, QStringLiteral("Pairs"), form.Grid()->gridFont());
    painter.end();
    // 9 deals make 3 pages holding 4, 4 and 1 deals, so PrintGrid returns 3 and the last page
    // holds only deal 9.
    EXPECT_EQ(count, 3);
    ASSERT_EQ(pages.texts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pages.texts[static_cast<std::size_t>(i)].startsWith(QStringLiteral("PairsPage %1").arg(i + 1)))
            << pages.texts[static_cast<std::size_t>(i)].left(40).toStdString();
    }
    EXPECT_TRUE(pages.texts[2].contains(QStringLiteral("#9")));
    EXPECT_FALSE(pages.texts[2].contains(QStringLiteral("#8")));

    // A page's width holds a file's long title whole, date and all.
    const QString title = QStringLiteral("Vienna Bridge Festival Open Pairs Final   -    Austria AUT   -    2024.05.01");
    // Both the all-hands and the South-only layouts are printed with the long title, and each
    // first page's text must begin with the whole title followed by Page 1.
    for (int hands : {kViewerAllHands, static_cast<int>(South)}) {
        form.WhatHandsClick(hands);
        TextPages a4;
        QPainter onA4(&a4);
        SheetPrint::PrintGrid(form.Viewer().Sheet(), onA4, [] { return false; }, title, form.Grid()->gridFont());
        onA4.end();
        EXPECT_TRUE(a4.texts[0].startsWith(title + QStringLiteral("Page 1"))) << a4.texts[0].left(90).toStdString();
    }
}

// The first deal of a printed page, drawn at 600 dots per inch.
QImage FirstDealOnPaper(const ViewerSheet& sheet, const QFont& gridFont, int& pages) {
    // 2400 by 1900 dots at 600 dpi is 4 by about 3.2 inches, room for the header and the first
    // deal.
    QImage image(2400, 1900, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Gives the image the printer's resolution: 600 / 0.0254 ≈ 23622 dots per metre once truncated
    // to an int.
    const int dotsPerMeter = static_cast<int>(SheetPrint::kPrinterDPI / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    // pages receives the page count that PrintGrid returns.
    pages = SheetPrint::PrintGrid(sheet, painter, [] { return true; }, QStringLiteral("Title"), gridFont);
    return image;
}

// Counts strongly red pixels in the area; QRect's right and bottom are inclusive, so the loops run
// up to them.
int RedDots(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
        }
    return n;
}

// Counts pixels darker than grey level 100 in the area, with both edges inclusive.
int DarkDots(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++n;
    return n;
}

TEST_F(PrintAllFormTest, DiamondsAndHeartsPrintRed) {
    store(4);
    form.Begin(context, settings);  // four colours: diamonds are blue on screen
    const ViewerSheet& sheet = form.Viewer().Sheet();
    int pages = 0;
    const QImage page = FirstDealOnPaper(sheet, form.Grid()->gridFont(), pages);
    EXPECT_EQ(pages, 1);
    // North's suit symbols: column 7, rows 2 to 5 (spades to clubs) below
    // the header and its empty line.
    const int line = ScreenToPrinterY(15);
    int left = ScreenToPrinterX(40);
    for (int c = 1; c < 7; ++c) left += ScreenToPrinterX(sheet.ColumnWidth(c));
    const int width = ScreenToPrinterX(sheet.ColumnWidth(7));
    auto symbolRow = [&](int row) {
        // Rows sit below a 10-unit top margin and one header line, then row × line further down.
        return QRect(left, ScreenToPrinterY(10) + line + row * line, width, line);
    };
    for (int row : {2, 5}) {  // spades, clubs
        EXPECT_EQ(RedDots(page, symbolRow(row)), 0) << row;
        EXPECT_GT(DarkDots(page, symbolRow(row)), 200) << row;
    }
    for (int row : {3, 4})  // hearts, diamonds
        EXPECT_GT(RedDots(page, symbolRow(row)), 200) << row;
    // The compass box prints its outline.
    EXPECT_GT(DarkDots(page, QRect(left, ScreenToPrinterY(10) + line + 7 * line, 20, line)), 300);
}

// The columns of an image that hold ink between two rows.
std::vector<bool> InkColumns(const QImage& image, int top, int bottom) {
    // A column counts as inked when any pixel from top (inclusive) to bottom (exclusive) is darker
    // than grey level 160.
    std::vector<bool> ink(static_cast<std::size_t>(image.width()), false);
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) ink[static_cast<std::size_t>(x)] = true;
    return ink;
}

// The first page's header as printed: the title, then the page number.
QImage PrintedHeader(const ViewerSheet& sheet, const QFont& gridFont, const QString& title) {
    // 5100 dots at 600 dpi is 8.5 inches, the width the test takes as a page; the hook returns
    // false whenever a new page is asked for.
    QImage image(5100, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = static_cast<int>(SheetPrint::kPrinterDPI / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    SheetPrint::PrintGrid(sheet, painter, [] { return false; }, title, gridFont);
    return image;
}

// However long the title, the page number stands clear of it, at the
// paper's right margin, in both layouts.
TEST_F(PrintAllFormTest, PageNumberNeverOverwritesTheTitle) {
    store(8);
    form.Begin(context, settings);
    const QString longTitle = QStringLiteral("Vienna Bridge Festival Open Pairs Final   -    Austria AUT   -    2024.05.01");
    for (int hands : {kViewerAllHands, static_cast<int>(South)}) {
        form.WhatHandsClick(hands);
        const ViewerSheet& sheet = form.Viewer().Sheet();
        // The paper's right margin: the image is as wide as a page.
        const int right = 5100 - ScreenToPrinterX(40);
        const int top = ScreenToPrinterY(10);
        // The header band runs from the top margin down one line plus 40 dots.
        const int bottom = top + ScreenToPrinterY(15) + 40;
        // Where the page number alone inks the header.
        const std::vector<bool> number = InkColumns(PrintedHeader(sheet, form.Grid()->gridFont(), QString()), top, bottom);
        const auto numberLeft = static_cast<int>(std::find(number.begin(), number.end(), true) - number.begin());
        // numberRight is one past the last inked column, because the reverse search counts back
        // from the end.
        const auto numberRight = static_cast<int>(number.rend() - std::find(number.rbegin(), number.rend(), true));
        ASSERT_LT(numberLeft, numberRight) << hands;
        // The number must end no more than 5 dots past the right margin and less than 60 dots
        // short of it.
        EXPECT_LE(numberRight, right + 5) << hands;
        EXPECT_GT(numberRight, right - 60) << hands;
        // The titles range from one word to twice the long title.
        for (const QString& title : {QStringLiteral("Pairs"), longTitle, longTitle + longTitle}) {
            const std::vector<bool> ink = InkColumns(PrintedHeader(sheet, form.Grid()->gridFont(), title), top, bottom);
            // The title's ink ends well before the page number's begins.
            int titleRight = 0;
            for (int x = 0; x < numberLeft; ++x)
                if (ink[static_cast<std::size_t>(x)]) titleRight = x;
            // Some title ink must lie right of the left margin, and the title's last ink must end
            // more than 20 dots before the number begins.
            EXPECT_GT(titleRight, ScreenToPrinterX(40)) << hands << " " << title.size();
            EXPECT_LT(titleRight, numberLeft - 20) << hands << " " << title.size();
            // Across the number's span the ink must match the print without a title exactly, so no
            // title ink lands on it.
            for (int x = numberLeft; x < numberRight; ++x)
                EXPECT_EQ(ink[static_cast<std::size_t>(x)], number[static_cast<std::size_t>(x)]) << hands << " " << x;
        }
    }
}

// The compass letters print inside the box, clear of its thick lines.
TEST_F(PrintAllFormTest, CompassLettersStandClearOfTheBox) {
    store(1);
    form.Begin(context, settings);
    const ViewerSheet& sheet = form.Viewer().Sheet();
    int pages = 0;
    const QImage page = FirstDealOnPaper(sheet, form.Grid()->gridFont(), pages);
    const int line = ScreenToPrinterY(15);
    int left = ScreenToPrinterX(40);
    // Adding columns 1 to 7 to the left margin places column 8, where the compass box stands.
    for (int c = 1; c < 8; ++c) left += ScreenToPrinterX(sheet.ColumnWidth(c));
    const int width = ScreenToPrinterX(sheet.ColumnWidth(8));
    // The compass box's first row is row 7 of the deal, printed below the
    // header's line.
    const int boxTop = ScreenToPrinterY(10) + line + 7 * line;
    // inkRows counts dark dots across the column's width from row from up to, but not including,
    // row to.
    auto inkRows = [&](int from, int to) { return DarkDots(page, QRect(left, from, width, to - from)); };
    EXPECT_GT(inkRows(boxTop, boxTop + 18), 1000);          // the thick top line
    EXPECT_EQ(inkRows(boxTop + 21, boxTop + 26), 0);        // white below it
    EXPECT_GT(inkRows(boxTop + 26, boxTop + line), 100);    // the N
    // The S above the bottom line of the box's last row.
    const int lastTop = boxTop + 3 * line;
    EXPECT_GT(inkRows(lastTop, lastTop + line - 24), 100);
    // Dots line − 24 to line − 21 of the last row must stay white, between the S and the box's
    // bottom line.
    EXPECT_EQ(inkRows(lastTop + line - 24, lastTop + line - 21), 0);
}

TEST_F(PrintAllFormTest, ScreenShowsTheDiagrams) {
    // Two deals in a shown window are enough to paint the diagram colours checked below.
    store(2);
    form.Begin(context, settings);
    form.resize(890, 676);
    form.show();
    const QImage shot = form.Grid()->viewport()->grab().toImage();
    int blue = 0, red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > 180 && c.red() < 90 && c.green() < 90) ++blue;
            // The screen's red threshold is looser than the print test's 180, so it accepts darker
            // reds.
            if (c.red() > 120 && c.green() < 60 && c.blue() < 60) ++red;
        }
    // Four colours: blue diamonds and red hearts.
    EXPECT_GT(blue, 20);
    EXPECT_GT(red, 20);
}

}  // namespace
}  // namespace vm
