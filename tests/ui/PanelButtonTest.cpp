/*
 * Checks TPanelButton, a caption button. WrapCaption breaks a caption to a pixel width, and a long
 * caption splits into two lines. Pressing lowers the bevel and shifts the caption until the
 * release clicks, and disabling greys the caption. Rounding is clamped to the height, and a
 * glyph's corner colour becomes transparent. Each test builds a button and reads its state or
 * grabs its rendering.
 */
#include "ui/controls/PanelButton.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace vm {

TEST(PanelButton, WrapsCaptionsByWidth) {
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QFontMetrics fm(font);
    // The width of exactly ten X glyphs in this font, so a width of tenX fits ten X characters.
    // Twelve X then break after the tenth, and two five-X words break at the space, or after the
    // hyphen, which stays on the first line.
    const int tenX = fm.horizontalAdvance("XXXXXXXXXX");
    struct Case { QString text; int width; QString wrapped; };
    // Leading spaces are dropped, a bare \n and a trailing \r both become \r\n line ends, and a
    // zero width still keeps the single character.
    const std::vector<Case> cases = {
        {"Create Deals", 1000, "Create Deals"},
        {"   OK", 1000, "OK"},
        {"XXXXX XXXXX", tenX, "XXXXX\r\nXXXXX"},
        {"XXXXX-XXXXX", tenX, "XXXXX-\r\nXXXXX"},
        {"XXXXXXXXXXXX", tenX, "XXXXXXXXXX\r\nXX"},
        {"A\r\nB", 1000, "A\r\nB"},
        {"A\nB\r", 1000, "A\r\nB\r\n"},
        {"X", 0, "X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TPanelButton::WrapCaption(c.text, font, c.width), c.wrapped) << c.text.toStdString();
}

TEST(PanelButton, LongCaptionGoesOnTwoLinesNeverThree) {
    TPanelButton button;
    button.resize(80, 50);
    button.SetCaption("Opening leads of the South hand");
    // At 80 pixels wide the caption does not fit on one line. Joining the halves with one space
    // restores it, so the split falls at a space, and the second half holds no further break.
    const TPanelButton::CaptionLines lines = button.SplitCaption();
    EXPECT_FALSE(lines.first.isEmpty());
    EXPECT_FALSE(lines.second.isEmpty());
    EXPECT_FALSE(lines.second.contains(u'\n'));
    EXPECT_EQ(lines.first + " " + lines.second, "Opening leads of the South hand");
}

TEST(PanelButton, PressingMovesTheCaptionAndReleasingClicks) {
    TPanelButton button;
    button.SetCaption("Analyze");
    int clicks = 0;
    QObject::connect(&button, &TPanelButton::OnClick, [&] { ++clicks; });
    const QPoint raised = button.CaptionOrigin();
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.BevelOuter(), TPanelButton::Bevel::Lowered);
    // While pressed, the caption is drawn 4 pixels right of and 2 pixels below its raised origin.
    // The release puts it back and fires OnClick exactly once.
    EXPECT_EQ(button.CaptionOrigin() - raised, QPoint(4, 2));
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.BevelOuter(), TPanelButton::Bevel::Raised);
    EXPECT_EQ(button.CaptionOrigin(), raised);
    EXPECT_EQ(clicks, 1);
}

TEST(PanelButton, DisabledCaptionIsGreySymbolsIncluded) {
    auto reddish = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts pixels whose red exceeds green by more than 60. Enabled, the caption has
                // some; disabled, none remain anywhere, symbols included.
                if (c.red() > c.green() + 60) ++n;
            }
        return n;
    };
    TPanelButton button;
    button.SetCaption("3!H");
    EXPECT_GT(reddish(button.grab().toImage()), 0);
    button.setEnabled(false);
    EXPECT_EQ(reddish(button.grab().toImage()), 0);
}

TEST(PanelButton, RoundingIsLimitedByTheHeight) {
    TPanelButton button;
    EXPECT_EQ(button.Rounding(), 2);
    button.SetRounding(15);
    // 15 is above what the button's height allows, so the stored rounding is cut to 13. A rounding
    // of 0 is kept as given.
    EXPECT_EQ(button.Rounding(), 13);
    button.SetRounding(0);
    EXPECT_EQ(button.Rounding(), 0);
    // A plain panel: the face reaches the corners; the owner paints last.
    int painted = 0;
    // OnPaint is the owner's hook, and one grab calls it exactly once.
    button.OnPaint = [&](TPanelButton&, QPainter&) { ++painted; };
    const QImage image = button.grab().toImage();
    EXPECT_EQ(painted, 1);
    EXPECT_NE(image.pixel(0, 0), image.pixel(image.width() / 2, 3));
}

TEST(PanelButton, GlyphCornerColourIsTransparent) {
    QPixmap picture(8, 8);
    picture.fill(Qt::magenta);
    {
        QPainter p(&picture);
        p.fillRect(2, 2, 4, 4, Qt::blue);
    }
    TPanelButton button;
    button.SetGlyph(picture);
    const QImage glyph = button.Glyph().toImage().convertToFormat(QImage::Format_ARGB32);
    // (0,0) held the magenta corner colour and ends fully transparent; (3,3) lies in the blue
    // square and stays opaque.
    EXPECT_EQ(qAlpha(glyph.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(glyph.pixel(3, 3)), 255);
}

}  // namespace vm
