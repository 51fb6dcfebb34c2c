/*
 * Draws a flat or rounded panel that acts as a push button. It shows a caption with suit markup
 * wrapped to at most two lines, an optional glyph whose corner colour is made transparent, and a
 * bevel that lowers while the button is pressed. layout() derives every position from the caption
 * split, the glyph size, the bevel width and the pressed state. paintEvent and CaptionOrigin both
 * use it, so drawing and lookups agree. A mouse release inside, Return, Enter or releasing Space
 * emit OnClick, and a caption change tells accessibility tools that the name changed.
 */
#include "ui/controls/PanelButton.h"

#include <QAccessible>
#include <QBitmap>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>
#include <algorithm>

#include "engine/FileUtils.h"
#include "ui/controls/DrawnControlAccessible.h"
#include "ui/controls/SuitText.h"

namespace vm {
namespace {

bool IsCaptionBreak(QChar c) {
    // The characters after which a caption line that is too long may be broken; the break
    // character stays at the end of the first part.
    return QStringView(u" !),-./:;>?\\]}").contains(c);
}

}  // namespace

TPanelButton::TPanelButton(QWidget* parent) : QWidget(parent) {
    resize(154, 26);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(10);
    f.setBold(true);
    setFont(f);
    Color = palette().color(QPalette::Button);
    DisableColor = Color;
    // Reached with Tab like Qt's own buttons; a click leaves the focus where
    // it was, so that an entry is not left by a click elsewhere.
    setFocusPolicy(Qt::TabFocus);
    // Installs the accessibility factory the first time any panel button is made.
    DrawnControlAccessible::Install();
}

void TPanelButton::SetCaption(const QString& caption) {
    // An unchanged caption skips both the repaint and the accessibility event.
    if (caption == caption_) return;
    caption_ = caption;
    update();
    // Assistive tools reread the name, which DrawnControlAccessible takes from the caption.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void TPanelButton::Click() {
    // A disabled button emits nothing, which covers clicks from keys and from accessibility
    // actions alike.
    if (isEnabled()) emit OnClick();
}

void TPanelButton::SetRounding(int value) {
    // While the height exceeds the value, the radius is capped at half the height: 20 on a 26-high
    // button becomes 13.
    if (height() > value) value = std::min(value, height() / 2);
    rounding_ = value;
    update();
}

void TPanelButton::SetGlyph(const QPixmap& picture) {
    glyph_ = picture;
    if (!glyph_.isNull()) {
        // The top-left pixel's colour is taken as the background, and every pixel of that colour
        // becomes transparent.
        const QColor corner = glyph_.toImage().pixelColor(0, 0);
        glyph_.setMask(glyph_.createMaskFromColor(corner, Qt::MaskInColor));
    }
    update();
}

// Greedy wrap of text to maxWidth in font, with lines joined by CR LF; line breaks already in the
// text are kept, a trailing one included.
QString TPanelButton::WrapCaption(const QString& text, const QFont& font, int maxWidth) {
    const QFontMetrics fm(font);
    QStringList lines;
    QString line;
    bool endsWithBreak = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    };
    skipBlanks();
    while (i < n) {
        const QChar c = text[i];
        endsWithBreak = false;
        if (c == u'\r' || c == u'\n') {
            lines << line;
            line.clear();
            // CR LF counts as one break, so it does not produce an empty line.
            i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
            endsWithBreak = true;
            continue;
        }
        // The first character of a line always goes in, so wrapping ends.
        if (line.isEmpty() || fm.horizontalAdvance(line + c) <= maxWidth) {
            line += c;
            ++i;
            continue;
        }
        // A blank that does not fit ends the line and is dropped, together with any blanks after
        // it.
        if (c == u' ' || c == u'\t') {
            lines << line;
            line.clear();
            skipBlanks();
            continue;
        }
        // The line is full, so it is cut after its last break character. For "North/Sout" with 'h'
        // not fitting, "North/" goes out and "Sout" begins the next line; with no break character,
        // the whole line goes out and c starts the next one.
        qsizetype k = line.size() - 1;
        while (k >= 0 && !IsCaptionBreak(line[k])) --k;
        if (k >= 0) {
            lines << line.left(k + 1);
            line = line.mid(k + 1);
        } else {
            lines << line;
            line.clear();
        }
    }
    if (!line.isEmpty()) lines << line;
    // Trailing blanks are removed so they add no width when the line is centred.
    for (QString& l : lines)
        while (l.endsWith(u' ') || l.endsWith(u'\t')) l.chop(1);
    QString result = lines.join(QStringLiteral("\r\n"));
    // endsWithBreak stays true only when the last character read was a line break, so a caption
    // ending in one keeps it.
    if (endsWithBreak) result += QStringLiteral("\r\n");
    return result;
}

int TPanelButton::measure(const QString& line) const {
    // Room for the bold no-trump text.
    const QString probe = line.indexOf(QStringLiteral("!N"), 1) > 0 ? line + u'.' : line;
    return MeasureSuitText(font(), probe, NoTrumpText);
}

TPanelButton::CaptionLines TPanelButton::SplitCaption() const {
    // The glyph width is scaled to 96 dpi: 32 pixels at 192 dpi take 16.
    const int glyphWidth = glyph_.isNull() ? 0 : glyph_.width() * 96 / std::max(1, logicalDpiX());
    const int avail = width() - 2 * Margin - glyphWidth - 2 * BevelWidth - 2;
    QString wrapped = WrapCaption(caption_, font(), avail);
    const qsizetype crlf = wrapped.indexOf(QStringLiteral("\r\n"));
    // A single line, or one whose only break is at the very end (which is cut off), leaves no
    // second line.
    if (crlf < 0 || crlf + 2 >= wrapped.size()) {
        if (crlf >= 0) wrapped.truncate(crlf);
        return {wrapped, QString()};
    }
    QString second = wrapped.mid(crlf + 2);
    // Every line past the first is folded into the second, joined by blanks.
    second.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return {wrapped.left(crlf), second.trimmed()};
}

TPanelButton::Geometry TPanelButton::layout() const {
    Geometry g;
    g.lines = SplitCaption();
    const bool pressed = bevelOuter_ == Bevel::Lowered;
    const QFontMetrics fm(font());
    const int w1 = measure(g.lines.first);
    const int w2 = g.lines.second.isEmpty() ? 0 : measure(g.lines.second);
    const int layoutWidth = std::max(w1, w2);
    const int h1 = fm.height();
    const int h2 = g.lines.second.isEmpty() ? 0 : fm.height();
    g.textRect = rect().adjusted(BevelWidth + 3, BevelWidth + 3, -BevelWidth, -BevelWidth);
    // Centres the one or two text lines vertically between margins and bevels, then raises them by
    // 3 pixels.
    const int top = g.textRect.top() + (height() - h1 - h2 - 2 * Margin - 2 * BevelWidth) / 2 - 3;

    int blockLeft;
    if (!glyph_.isNull()) {
        const QSize size = glyph_.size() * 96 / std::max(1, logicalDpiX());
        const int blockWidth = size.width() + Margin + layoutWidth;
        // Glyph and text are centred as one block; a pressed button moves the block 2 pixels right
        // and down.
        blockLeft = (width() - blockWidth) / 2 + (pressed ? 2 : 0);
        const int glyphTop = (height() - size.height()) / 2 + (pressed ? 2 : 0);
        if (Layout == GlyphLayout::Left) {
            g.glyphRect = QRect(QPoint(blockLeft, glyphTop), size);
            blockLeft += size.width() + Margin;
        } else {
            g.glyphRect = QRect(QPoint(blockLeft + layoutWidth + Margin, glyphTop), size);
        }
    } else {
        // Without a glyph, the text sits 2 pixels left of centre while raised and 2 pixels right
        // while pressed.
        blockLeft = (width() - layoutWidth) / 2 + (pressed ? 2 : -2);
    }
    const int y = top + (pressed ? 2 : 0);
    // Each line is centred within the wider line's width; the second line starts one pixel above
    // the bottom of the first line's height.
    g.x1 = blockLeft + (layoutWidth - w1) / 2;
    g.y1 = y;
    g.x2 = blockLeft + (layoutWidth - w2) / 2;
    g.y2 = y + h1 - 1;
    return g;
}

QPoint TPanelButton::CaptionOrigin() const {
    const Geometry g = layout();
    return {g.x1, g.y1};
}

void TPanelButton::RoundedCorners(QPainter& painter, const QColor& face) const {
    const QColor parentColour = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                               : palette().color(QPalette::Window);
    // Filling with the parent's window colour first makes the corners outside the rounded shape
    // blend with the parent.
    painter.fillRect(rect(), parentColour);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double radius = ScaleDPI(2 * rounding_, 0) / 2.0;
    const double half = BevelWidth / 2.0;
    // The outline is inset by half the pen width so that the bevel stroke stays inside the widget.
    const QRectF outline = QRectF(rect()).adjusted(half, half, -half, -half);
    QPainterPath path;
    path.addRoundedRect(outline, radius, radius);
    painter.fillPath(path, face);
    if (BevelWidth > 0) {
        const bool raised = bevelOuter_ != Bevel::Lowered;
        const QColor light = palette().color(QPalette::Light);
        const QColor shadow = palette().color(QPalette::Dark);
        // Light along the top and left, shadow along the bottom and right.
        painter.setPen(QPen(raised ? shadow : light, BevelWidth));
        // The whole outline is drawn in one colour, then redrawn in the other colour clipped to
        // the top-left triangle. Raised thus shows light top and left with shadow bottom and
        // right, and lowered the reverse.
        painter.drawPath(path);
        QPolygon topLeft;
        topLeft << QPoint(0, 0) << QPoint(width(), 0) << QPoint(0, height());
        painter.save();
        painter.setClipRegion(QRegion(topLeft));
        painter.setPen(QPen(raised ? light : shadow, BevelWidth));
        painter.drawPath(path);
        painter.restore();
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void TPanelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = isEnabled() ? Color : DisableColor;
    // A rounding below 1 draws a square panel with an outer and an inner bevel instead; the inner
    // one sits inside the border width.
    if (rounding_ < 1) {
        painter.fillRect(rect(), face);
        QRect r = rect();
        if (bevelOuter_ != Bevel::None)
            qDrawShadePanel(&painter, r, palette(), bevelOuter_ == Bevel::Lowered, BevelWidth);
        r.adjust(BevelWidth + BorderWidth, BevelWidth + BorderWidth, -BevelWidth - BorderWidth, -BevelWidth - BorderWidth);
        if (BevelInner != Bevel::None) qDrawShadePanel(&painter, r, palette(), BevelInner == Bevel::Lowered, BevelWidth);
    } else {
        RoundedCorners(painter, face);
    }
    const Geometry g = layout();
    if (!glyph_.isNull()) painter.drawPixmap(g.glyphRect, glyph_);
    SuitCanvas canvas;
    canvas.painter = &painter;
    canvas.font = font();
    canvas.fontColor = isEnabled() ? FontColor : ButtonShadowColor();
    canvas.brushColor = face;
    canvas.noTrumpText = NoTrumpText;
    const QRect& tr = g.textRect;
    DrawSuitText(canvas, tr, g.x1 - tr.left(), g.y1 - tr.top(), g.lines.first, true, true);
    if (!g.lines.second.isEmpty())
        DrawSuitText(canvas, tr, g.x2 - tr.left(), g.y2 - tr.top(), g.lines.second, true, true);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        const int inset = BevelWidth + BorderWidth + 1;
        // The focus frame is inset past the bevel and border so that it lies on the face.
        focus.rect = rect().adjusted(inset, inset, -inset, -inset);
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    // OnPaint runs last, so whatever the owner draws lies over the caption and the focus frame.
    if (OnPaint) OnPaint(*this, painter);
}

void TPanelButton::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // Any mouse button lowers the bevel.
    bevelOuter_ = Bevel::Lowered;
    update();
}

void TPanelButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    bevelOuter_ = Bevel::Raised;
    update();
    // The bevel rises on any release, but only a left-button release inside the button clicks, so
    // moving off the button before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit OnClick();
}

void TPanelButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            // Pressed while the key is down, clicked when it comes up.
            if (!event->isAutoRepeat()) {
                bevelOuter_ = Bevel::Lowered;
                update();
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return and Enter click at once; a held key does not click again.
            if (!event->isAutoRepeat()) Click();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void TPanelButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    const bool pressed = bevelOuter_ == Bevel::Lowered;
    bevelOuter_ = Bevel::Raised;
    update();
    // Clicks only when a Space press lowered the bevel and nothing has raised it since.
    if (pressed) Click();
}

}  // namespace vm
