/*
 * Draws a caption that may hold suit markup. Each setter stores its value and asks for a repaint.
 * Lines returns either the whole caption or the lines that WrapText produces, sized to the
 * widget's width. paintEvent fills the background, then draws each line through DrawSuitText, one
 * font height plus 3 pixels below the one before. Releasing the left button inside the widget
 * emits OnClick.
 */
#include "ui/controls/BridgeLab.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/controls/DrawnControlAccessible.h"
#include "ui/controls/SuitText.h"

namespace vm {

TBridgeLab::TBridgeLab(QWidget* parent) : QWidget(parent), caption_(QStringLiteral("4!N N")) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(12);
    setFont(f);
    resize(53, 16);
    DrawnControlAccessible::Install();
}

void TBridgeLab::SetCaption(const QString& caption) {
    // An unchanged caption returns here, so it causes no repaint and no accessibility event.
    if (caption == caption_) return;
    caption_ = caption;
    update();
    // Tells Qt's accessibility layer that the widget's name has changed, so assistive tools read
    // the new caption.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void TBridgeLab::SetAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void TBridgeLab::SetWordWrap(bool on) {
    wordWrap_ = on;
    update();
}

void TBridgeLab::SetCommaOnly(bool on) {
    commaOnly_ = on;
    update();
}

void TBridgeLab::SetParentColor(bool on) {
    parentColor_ = on;
    update();
}

// Example: "ab cd ef" with a blank as break and maxChars 4. At "ab cd" the line is 5 long, so "ab
// " is emitted and "cd" carries on. At "cd ef", "cd " is emitted and "ef" carries on. The trim
// then gives "ab", "cd", "ef".
QStringList TBridgeLab::WrapText(const QString& text, QChar breakChar, int maxChars) {
    // A widget narrower than 9 pixels makes maxChars 0, and this clamps it to 1.
    maxChars = std::max(maxChars, 1);
    QStringList lines;
    QString line;
    qsizetype lastBreak = -1;  // index in line just after the last break character
    for (QChar c : text) {
        line += c;
        if (c == breakChar) lastBreak = line.size();
        // An over-long line breaks after its last break character; a word
        // without one runs on until the next break.
        while (line.size() > maxChars && lastBreak > 0) {
            lines << line.left(lastBreak);
            line = line.mid(lastBreak);
            // Finds the last break in the carried-over rest. When the rest holds none, lastIndexOf
            // gives -1, so lastBreak becomes 0 and the loop stops.
            lastBreak = line.lastIndexOf(breakChar) + 1;
        }
    }
    if (!line.isEmpty()) lines << line;
    // Only blank breaking trims trailing blanks; comma lines keep their comma. The size check
    // leaves a line made only of blanks as a single blank.
    if (breakChar == u' ')
        for (QString& l : lines)
            while (l.size() > 1 && l.endsWith(u' ')) l.chop(1);
    return lines;
}

QStringList TBridgeLab::Lines() const {
    if (!wordWrap_) return {caption_};
    // One character is allowed per 9 pixels of width, so a 100-pixel label wraps at 11 characters.
    return WrapText(caption_, commaOnly_ ? QChar(u',') : QChar(u' '), width() / 9);
}

void TBridgeLab::paintEvent(QPaintEvent*) {
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    // ParentColor wins when the widget has a parent. Otherwise an invalid Color falls back to the
    // widget's own palette window colour.
    const QColor background = parentColor_ && parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                              : Color.isValid()                ? Color
                                                               : palette().color(QPalette::Window);
    painter.fillRect(rect(), background);
    SuitCanvas canvas;
    canvas.painter = &painter;
    canvas.font = font();
    canvas.fontColor = FontColor;
    canvas.brushColor = background;
    canvas.noTrumpText = NoTrumpText;
    const bool enabled = isEnabled();
    const QFontMetrics fm(font());
    int y = 0;
    for (const QString& line : Lines()) {
        int x = 0;
        if (!(alignment_ & Qt::AlignLeft)) {
            const int w = DrawSuitText(canvas, rect(), 0, y, line, false, enabled);
            x = (alignment_ & Qt::AlignRight) ? width() - w : (width() - w) / 2;
        }
        DrawSuitText(canvas, rect(), x, y, line, true, enabled);
        y += fm.height() + 3;
    }
}

void TBridgeLab::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // The click is emitted only when the left button is released inside the widget. A press that
    // is dragged out and released elsewhere emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit OnClick();
}

}  // namespace vm
