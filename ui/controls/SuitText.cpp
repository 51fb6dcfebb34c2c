/*
 * Handles captions with suit markup, where ! followed by a character that StrainFromChar maps to a
 * strain up to NT stands for that strain. SplitSuitMarkup cuts such text into plain and strain
 * pieces. DrawSuitText lays those pieces out, drawing suit symbols in strain colours and NT as
 * noTrumpText, or only measuring when told not to draw. SuitTextPlain and MeasureSuitText reuse
 * the same split and layout. A text holding CR LF bypasses the markup and is drawn as two plain
 * lines.
 */
#include "ui/controls/SuitText.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <array>

#include "engine/Bridge.h"
#include "ui/controls/BgrColor.h"

namespace vm {
namespace {

// Strain named by a markup character, or -1.
int MarkupStrain(QChar c) {
    // Non-ASCII characters are rejected before narrowing to char, so a wide character cannot alias
    // an ASCII strain letter.
    if (c.unicode() >= 128) return -1;
    const char ch = static_cast<char>(c.unicode());
    const int strain = StrainFromChar(std::string_view(&ch, 1));
    return strain <= NT ? strain : -1;
}

double PointSizeOf(const QFont& font) {
    const double size = font.pointSizeF();
    // A font sized in pixels reports a non-positive point size; such a font is treated as 10
    // points.
    return size > 0 ? size : 10.0;
}

void DrawTextAt(QPainter& painter, const QFont& font, int x, int y, const QString& text) {
    painter.setFont(font);
    // drawText takes the baseline, so adding the ascent makes y the top of the text.
    painter.drawText(QPointF(x, y + QFontMetrics(font).ascent()), text);
}

bool KeepsFontColour(const QColor& c) {
    // Grey captions (a disabled look chosen by the owner) keep their colour.
    // The button-shadow grey is whatever the palette says, not always $808080.
    const std::uint32_t bgr = BGRFromColor(c);
    return bgr == 0x808080u || bgr == 0x646464u || bgr == BGRFromColor(ButtonShadowColor());
}

}  // namespace

std::vector<SuitTextPiece> SplitSuitMarkup(const QString& input) {
    QString text = input;
    // Rewriting !NT to !N first keeps the T from being left behind as plain text.
    text.replace(QStringLiteral("!NT"), QStringLiteral("!N"));
    std::vector<SuitTextPiece> pieces;
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A ! at the end, or before a character naming no strain, stays literal: with x a strain
        // character, "1!x!2" gives plain "1", a strain piece, and plain "!2".
        if (text[i] == u'!' && i + 1 < text.size()) {
            const int strain = MarkupStrain(text[i + 1]);
            if (strain >= 0) {
                if (!plain.isEmpty()) pieces.push_back({plain, -1});
                plain.clear();
                pieces.push_back({QString(), strain});
                ++i;
                continue;
            }
        }
        plain += text[i];
    }
    if (!plain.isEmpty()) pieces.push_back({plain, -1});
    return pieces;
}

QColor SuitColor(int strain) {
    static constexpr std::array<std::uint32_t, 5> colours{0x000000, 0x221CA9, 0x221CA9, 0x000000, 0xA70000};
    return ColorFromBGR(strain >= 0 && strain <= 4 ? colours[static_cast<std::size_t>(strain)] : 0x800080);
}

QString StrainText(int strain, const QString& noTrumpText) {
    // Only strains 0 to 3 have symbols; NT and any other value give noTrumpText.
    if (strain >= 0 && strain < 4) return QString::fromUtf8(kSuitSymbols[static_cast<std::size_t>(strain)]);
    return noTrumpText;
}

QString NoTrumpTextForLanguage(std::string_view code) {
    if (WritesNoTrumpAsSA(code)) return QStringLiteral("SA");
    if (EqualsNoCase(code, "hu")) return QStringLiteral("Sz");
    return QStringLiteral("NT");
}

QColor ButtonShadowColor() { return QApplication::palette().color(QPalette::Dark); }

int DrawSuitText(const SuitCanvas& canvas, const QRect& rect, int xOffset, int yOffset, const QString& input,
                 bool draw, bool enabled) {
    if (input.isEmpty()) return 0;
    QPainter* painter = draw ? canvas.painter : nullptr;
    QFont font = canvas.font;
    const double size = PointSizeOf(font);
    font.setPointSizeF(size);
    const QFontMetrics fm(font);
    const int startX = rect.left() + xOffset;
    const int y = rect.top() + yOffset;
    int x = startX;

    QString text = input;
    text.replace(QStringLiteral("!NT"), QStringLiteral("!N"));
    // A caption with CR LF is drawn as two plain lines with no markup parsing, and the wider
    // line's width is returned.
    const qsizetype crlf = text.indexOf(QStringLiteral("\r\n"));
    if (crlf >= 0) {
        const QString first = text.left(crlf);
        const QString rest = text.mid(crlf + 2);
        if (painter) {
            painter->setPen(canvas.fontColor);
            DrawTextAt(*painter, font, x, y, first);
            DrawTextAt(*painter, font, x, y + fm.height() + 1, rest);
        }
        return std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(rest));
    }

    const bool underlined = font.underline();
    const int bottom = rect.top() + rect.height();
    for (const SuitTextPiece& piece : SplitSuitMarkup(text)) {
        if (piece.strain < 0) {
            if (painter && !piece.text.isEmpty()) {
                painter->setPen(canvas.fontColor);
                DrawTextAt(*painter, font, x, y, piece.text);
            }
            x += fm.horizontalAdvance(piece.text);
            continue;
        }
        // A symbol follows the plain part before it with one pixel of air.
        x += 1;
        const bool noTrump = piece.strain == NT;
        QFont symbolFont = font;
        int symbolY = y;
        // Unless the text is underlined, NT text becomes bold, 2 points smaller (at least 1) and
        // one pixel lower, while suit symbols become 1 point larger and not bold.
        if (!underlined) {
            if (noTrump) {
                symbolFont.setBold(true);
                symbolFont.setPointSizeF(std::max(1.0, size - 2));
                symbolY += 1;
            } else {
                symbolFont.setBold(false);
                symbolFont.setPointSizeF(size + 1);
            }
        }
        const QFontMetrics sfm(symbolFont);
        const QString symbol = StrainText(piece.strain, canvas.noTrumpText);
        const int symbolWidth = sfm.horizontalAdvance(symbol);
        if (painter) {
            QColor colour = canvas.fontColor;
            if (!KeepsFontColour(colour)) colour = enabled ? SuitColor(piece.strain) : ButtonShadowColor();
            if (canvas.brushColor.isValid()) {
                // The background cell behind a symbol stops 2 pixels above the rect's bottom for
                // non-underlined NT and 4 otherwise, and is clipped to rect.
                const int cellBottom = bottom - (noTrump && !underlined ? 2 : 4);
                const QRect cell = QRect(x, y, symbolWidth, cellBottom - y).intersected(rect);
                if (!cell.isEmpty()) painter->fillRect(cell, canvas.brushColor);
            }
            painter->setPen(colour);
            DrawTextAt(*painter, symbolFont, x, symbolY, symbol);
        }
        // Fixed-pitch symbol fonts advance by the width of X instead of the symbol; either way one
        // pixel of air follows.
        x += (QFontInfo(symbolFont).fixedPitch() ? sfm.horizontalAdvance(QLatin1Char('X')) : symbolWidth) + 1;
    }
    if (painter) painter->setFont(font);
    return x - startX;
}

QString SuitTextPlain(const QString& input, const QString& noTrumpText) {
    QString text = input;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QString plain;
    for (const SuitTextPiece& piece : SplitSuitMarkup(text))
        plain += piece.strain < 0 ? piece.text : StrainText(piece.strain, noTrumpText);
    return plain;
}

int MeasureSuitText(const QFont& font, const QString& text, const QString& noTrumpText) {
    SuitCanvas canvas;
    canvas.font = font;
    canvas.noTrumpText = noTrumpText;
    // With draw false no painter is used, so the empty rect only puts the origin at 0, and the
    // width comes from the same advances as drawing.
    return DrawSuitText(canvas, QRect(), 0, 0, text, false, true);
}

}  // namespace vm
