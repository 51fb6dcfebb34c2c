/*
 * Tests the suit-markup helpers: SplitSuitMarkup, suit colours and strain text, MeasureSuitText
 * and DrawSuitText. Drawing tests wrap a QPainter on a white RGB32 image in a SuitCanvas and
 * inspect pixels, while measuring tests check that the width DrawSuitText returns equals
 * MeasureSuitText. A call with draw set to false must return the width yet leave the image
 * untouched.
 */
#include "ui/controls/SuitText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/BgrColor.h"

namespace vm {
namespace {

// A named family keeps widths from depending on the machine's default font.
QFont TestFont(double points = 10) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    return f;
}

QImage Blank(int w = 200, int h = 60) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Compares exact RGB values, so blended edge pixels of a glyph never count as the colour.
bool HasPixel(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb()) return true;
    return false;
}

// Returns the width DrawSuitText reports; the painter ends when it leaves scope, before the caller
// reads the image. The default size is 24 points.
int DrawOn(QImage& image, const QString& text, const QRect& rect, bool draw, bool enabled,
           QColor colour = Qt::black, double points = 24) {
    QPainter painter(&image);
    SuitCanvas canvas;
    canvas.painter = &painter;
    canvas.font = TestFont(points);
    canvas.fontColor = colour;
    canvas.brushColor = Qt::white;
    return DrawSuitText(canvas, rect, 0, 0, text, draw, enabled);
}

}  // namespace

// A piece is text plus a suit index, with -1 for plain text. "!" followed by a suit letter in
// either case or a digit 0-4 becomes a suit piece, and "NT" reads the same as "N"; a "!" with no
// known code after it stays text, so "!!S" keeps one "!".
TEST(SuitText, SplitsMarkup) {
    using P = SuitTextPiece;
    struct Case { QString text; std::vector<P> pieces; };
    const std::vector<Case> cases = {
        {"", {}},
        {"4!S", {P{"4", -1}, P{"", 3}}},
        {"3!NT", {P{"3", -1}, P{"", 4}}},
        {"3!N", {P{"3", -1}, P{"", 4}}},
        {"!", {P{"!", -1}}},
        {"!X and !", {P{"!X and !", -1}}},
        {"a!hb", {P{"a", -1}, P{"", 2}, P{"b", -1}}},
        {"!0!1!2!3!4", {P{"", 0}, P{"", 1}, P{"", 2}, P{"", 3}, P{"", 4}}},
        {"1!d 2!t", {P{"1", -1}, P{"", 1}, P{" 2", -1}, P{"", 4}}},
        {"!!S", {P{"!", -1}, P{"", 3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitSuitMarkup(c.text), c.pieces) << c.text.toStdString();
}

// Suit colours are compared as BGR values. StrainText gives the symbol, or for 4 the no-trump
// word, which a second argument can override; language codes map to their no-trump word.
TEST(SuitText, ColoursSymbolsAndNoTrumpWords) {
    EXPECT_EQ(BGRFromColor(SuitColor(0)), 0x000000u);
    EXPECT_EQ(BGRFromColor(SuitColor(1)), 0x221CA9u);
    EXPECT_EQ(BGRFromColor(SuitColor(2)), 0x221CA9u);
    EXPECT_EQ(BGRFromColor(SuitColor(3)), 0x000000u);
    EXPECT_EQ(BGRFromColor(SuitColor(4)), 0xA70000u);
    EXPECT_EQ(BGRFromColor(SuitColor(7)), 0x800080u);
    EXPECT_EQ(StrainText(3), QString::fromUtf8("\u2660"));
    EXPECT_EQ(StrainText(0), QString::fromUtf8("\u2663"));
    EXPECT_EQ(StrainText(4), "NT");
    EXPECT_EQ(StrainText(4, "SA"), "SA");
    struct Case { const char* code; const char* nt; };
    for (const Case& c : {Case{"en", "NT"}, Case{"fr", "SA"}, Case{"de", "SA"}, Case{"it", "SA"}, Case{"nl", "SA"},
                          Case{"es", "SA"}, Case{"pt", "SA"}, Case{"hu", "Sz"}, Case{"pl", "NT"}})
        EXPECT_EQ(NoTrumpTextForLanguage(c.code), c.nt) << c.code;
}

// "4!S" measures as the digit at 10 points plus 1, then the symbol at 11 points plus 1. A font
// sized in pixels is measured as if it were 10 points, so it gives the same width.
TEST(SuitText, MeasuresAsDrawn) {
    const QFont font = TestFont(10);
    QFont symbolFont = font;
    symbolFont.setPointSizeF(11);
    const int expected = QFontMetrics(font).horizontalAdvance("4") + 1 +
                         QFontMetrics(symbolFont).horizontalAdvance(QString::fromUtf8("\u2660")) + 1;
    EXPECT_EQ(MeasureSuitText(font, "4!S"), expected);
    EXPECT_EQ(MeasureSuitText(font, "3!NT"), MeasureSuitText(font, "3!N"));
    EXPECT_EQ(MeasureSuitText(font, ""), 0);
    EXPECT_EQ(MeasureSuitText(font, "!"), QFontMetrics(font).horizontalAdvance("!"));
    EXPECT_EQ(MeasureSuitText(font, "!Q"), QFontMetrics(font).horizontalAdvance("!Q"));
    // French no trump is bold and two points smaller.
    QFont ntFont = font;
    ntFont.setBold(true);
    ntFont.setPointSizeF(8);
    EXPECT_EQ(MeasureSuitText(font, "!N", "SA"), 1 + QFontMetrics(ntFont).horizontalAdvance("SA") + 1);
    // A font without a point size is measured at 10 points.
    QFont pixelFont = font;
    pixelFont.setPixelSize(30);
    EXPECT_EQ(MeasureSuitText(pixelFont, "4!S"), expected);

    for (const QString& text : {QString("4!S"), QString("3!NT x"), QString("1!C 2!D 3!H"), QString("plain")}) {
        QImage image = Blank(400, 60);
        EXPECT_EQ(DrawOn(image, text, image.rect(), true, true, Qt::black, 10), MeasureSuitText(TestFont(10), text))
            << text.toStdString();
    }
}

// Enabled, the heart takes its suit colour; disabled, it is drawn in the button shadow colour; a
// non-black font colour such as grey replaces the suit colour; measuring alone leaves the image
// blank.
TEST(SuitText, SymbolColours) {
    const QColor hearts = ColorFromBGR(0x221CA9);
    QImage image = Blank();
    DrawOn(image, "!H", image.rect(), true, true);
    EXPECT_TRUE(HasPixel(image, hearts));

    QImage disabled = Blank();
    DrawOn(disabled, "!H", disabled.rect(), true, false);
    EXPECT_FALSE(HasPixel(disabled, hearts));
    EXPECT_TRUE(HasPixel(disabled, ButtonShadowColor()));

    QImage grey = Blank();
    DrawOn(grey, "!H", grey.rect(), true, true, ColorFromBGR(0x808080));
    EXPECT_FALSE(HasPixel(grey, hearts));

    QImage measured = Blank();
    DrawOn(measured, "4!H", measured.rect(), false, true);
    EXPECT_EQ(measured, Blank());
}

// Whatever font a control names, and whatever the machine maps that name to
// (with fonts-urw-base35 "Arial" becomes a font without suit symbols), each
// suit draws its own symbol: ink in its colour, and no two suits alike as the
// empty boxes of a missing glyph would be.
TEST(SuitText, EverySuitShowsWhateverTheFont) {
    // Each suit must leave more than 20 non-white pixels, and the four images of one family must
    // all differ pairwise, which catches identical boxes drawn for missing glyphs.
    for (const char* family : {"Arial", "Tahoma", "Nimbus Sans", "Helvetica", "Times New Roman", "No Such Font"}) {
        std::vector<QImage> symbols;
        for (const char* suit : {"!C", "!D", "!H", "!S"}) {
            QImage image = Blank(60, 40);
            QPainter painter(&image);
            SuitCanvas canvas;
            canvas.painter = &painter;
            canvas.font = QFont(QString::fromLatin1(family), 14);
            canvas.fontColor = Qt::black;
            canvas.brushColor = Qt::white;
            DrawSuitText(canvas, image.rect(), 0, 0, QString::fromLatin1(suit), true, true);
            // Ending the painter flushes the drawing before the pixels are counted.
            painter.end();
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_GT(ink, 20) << family << " " << suit;
            symbols.push_back(image);
        }
        for (std::size_t i = 0; i < symbols.size(); ++i)
            for (std::size_t j = i + 1; j < symbols.size(); ++j)
                EXPECT_NE(symbols[i], symbols[j]) << family << ": suits " << i << " and " << j << " look alike";
    }
}

// Two-line text measures as its wider line. Measuring alone leaves the image blank, and drawing
// puts ink inside the rectangle, none above its top at y = 80.
TEST(SuitText, TwoLineTextDrawsOnlyWhenAskedAndInItsPlace) {
    const QString text = "short\r\nmuch longer line";
    const QFont font = TestFont(24);
    EXPECT_EQ(MeasureSuitText(font, text), QFontMetrics(font).horizontalAdvance("much longer line"));

    QImage measured = Blank(400, 200);
    DrawOn(measured, text, QRect(10, 80, 380, 110), false, true);
    EXPECT_EQ(measured, Blank(400, 200));

    QImage drawn = Blank(400, 200);
    DrawOn(drawn, text, QRect(10, 80, 380, 110), true, true);
    EXPECT_EQ(drawn.copy(0, 0, 400, 80), Blank(400, 80));  // nothing above the rectangle
    EXPECT_NE(drawn, Blank(400, 200));
}

}  // namespace vm
