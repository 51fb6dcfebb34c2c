#pragma once
// Texts with suit markup: "!" and a strain character ("!S", "!h", "!N", "!NT")
// drawn as a coloured suit symbol or a bold no-trump abbreviation. Every
// control measures and draws such texts here, so measured widths match what
// is drawn.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string_view>
#include <vector>

class QPainter;

namespace vm {

// One piece of a markup text: plain text (strain < 0) or one strain symbol.
struct SuitTextPiece {
    QString text;
    int strain = -1;
    friend bool operator==(const SuitTextPiece&, const SuitTextPiece&) = default;
};

// Splits one line of text into plain parts and symbols; "!NT" counts as "!N".
// A "!" not followed by a strain character is plain text.
std::vector<SuitTextPiece> SplitSuitMarkup(const QString& text);

QColor SuitColor(int strain);
// The symbol of a suit, or the no-trump text of the user's language.
QString StrainText(int strain, const QString& noTrumpText = QStringLiteral("NT"));
// "SA" for the languages that write it so (WritesNoTrumpAsSA), "Sz" for
// Hungarian, "NT" otherwise; the language is given by its catalogue code.
QString NoTrumpTextForLanguage(std::string_view languageCode);
// The colour of symbols on a disabled control.
QColor ButtonShadowColor();

// What a text is drawn with. Without a painter texts are only measured.
struct SuitCanvas {
    QPainter* painter = nullptr;
    QFont font;
    QColor fontColor = Qt::black;
    // Fill behind each symbol; an invalid colour leaves the background alone.
    QColor brushColor;
    QString noTrumpText = QStringLiteral("NT");
};

// Draws (draw true, painter set) or measures the text starting at
// (rect.left + xOffset, rect.top + yOffset); returns the width in pixels of
// the text as drawn. A text with a CR LF is two plain lines, the second below
// the first; its width is the wider line's.
int DrawSuitText(const SuitCanvas& canvas, const QRect& rect, int xOffset, int yOffset, const QString& text,
                 bool draw, bool enabled);

// The text as read out: each symbol as its character, no trump as the
// no-trump text, lines joined by a blank.
QString SuitTextPlain(const QString& text, const QString& noTrumpText = QStringLiteral("NT"));

// Width of a text as DrawSuitText measures it, without any painter.
int MeasureSuitText(const QFont& font, const QString& text, const QString& noTrumpText = QStringLiteral("NT"));

}  // namespace vm
