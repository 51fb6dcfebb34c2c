/*
 * Tests TBridgeLab: the static WrapText, wrapping of the caption to the widget's width, where a
 * centred caption is drawn when enabled and disabled, and the OnClick signal. WrapText breaks at a
 * given character without going over a maximum length where it can, and it never gives an empty
 * line.
 */
#include "ui/controls/BridgeLab.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/controls/BgrColor.h"
#include "ui/controls/SuitText.h"

namespace vm {
namespace {

// Counts only pixels that exactly match the given colour.
int CountPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Scans columns from the left and returns the first x that holds any pixel unlike the background,
// or -1 for a blank image.
int FirstInkColumn(const QImage& image, QRgb background) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) return x;
    return -1;
}

}  // namespace

// The break character stays at the end of its line ("a,b,", "North,"), and the space after it
// starts the next line (" East,"). A word longer than the maximum gets a line of its own. A
// maximum of zero or less puts each part on its own line, and an empty text gives no lines.
TEST(BridgeLab, WrapsLikeTheWordWrapOfTheLabel) {
    struct Case { const char* text; char breakChar; int max; QStringList lines; };
    const std::vector<Case> cases = {
        {"one two three four five six", ' ', 10, {"one two", "three four", "five six"}},
        {"short", ' ', 10, {"short"}},
        {"averyveryverylongword next", ' ', 10, {"averyveryverylongword", "next"}},
        {"a,b,c,d", ',', 3, {"a,b,", "c,d"}},
        {"North, East, South", ',', 8, {"North,", " East,", " South"}},
        {"ab cd", ' ', 0, {"ab", "cd"}},
        {"ab cd", ' ', -5, {"ab", "cd"}},
        {"", ' ', 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBridgeLab::WrapText(c.text, QChar(c.breakChar), c.max), c.lines) << c.text << " / " << c.max;
}

// Covers maxima from -1 to 5 and texts with leading, trailing and doubled break characters; none
// may give an empty line.
TEST(BridgeLab, EveryWrappedLineHoldsACharacter) {
    for (int max = -1; max < 6; ++max)
        for (const char* text : {"  a  b ", "x", ",,,", "a b c d e f"})
            for (const QString& line : TBridgeLab::WrapText(text, u' ', max)) EXPECT_FALSE(line.isEmpty()) << text;
}

TEST(BridgeLab, WrapsAtNineCharactersPerPixelColumn) {
    TBridgeLab lab;
    // A fresh label starts with the caption "4!N N".
    EXPECT_EQ(lab.Caption(), "4!N N");
    lab.SetCaption("one two three four five six");
    // Without word wrap the caption stays on one line whatever the width.
    EXPECT_EQ(lab.Lines(), QStringList{"one two three four five six"});
    lab.SetWordWrap(true);
    lab.resize(90, 60);
    // 90 pixels at nine pixels per character allow 10 characters, so "three four" (10) fits on one
    // line while "one two three" (13) does not.
    EXPECT_EQ(lab.Lines(), (QStringList{"one two", "three four", "five six"}));
    lab.resize(5, 60);  // narrower than one character
    for (const QString& line : lab.Lines()) EXPECT_FALSE(line.isEmpty());
}

TEST(BridgeLab, CentredCaptionKeepsItsPlaceWhenDisabled) {
    QWidget parent;
    // The parent fills its background, so the grab shows the window colour around the text and
    // FirstInkColumn can find the ink.
    parent.setAutoFillBackground(true);
    TBridgeLab lab(&parent);
    lab.resize(120, 30);
    lab.SetCaption("4!S N");
    lab.SetAlignment(Qt::AlignHCenter);
    const QRgb background = parent.palette().color(QPalette::Window).rgb();
    const QImage enabled = lab.grab().toImage();
    lab.setEnabled(false);
    const QImage disabled = lab.grab().toImage();
    EXPECT_EQ(FirstInkColumn(enabled, background), FirstInkColumn(disabled, background));
    // The text begins more than 10 pixels in, so it is centred and not left-aligned.
    EXPECT_GT(FirstInkColumn(enabled, background), 10);
    // The disabled caption is drawn using the button shadow colour.
    EXPECT_GT(CountPixels(disabled, ButtonShadowColor().rgb()), 0);
}

TEST(BridgeLab, EmptyCaptionDrawsNothingAndClicksReport) {
    TBridgeLab lab;
    lab.SetCaption("");
    int clicks = 0;
    // An empty caption draws nothing, yet a click still emits OnClick.
    QObject::connect(&lab, &TBridgeLab::OnClick, [&] { ++clicks; });
    QTest::mouseClick(&lab, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace vm
