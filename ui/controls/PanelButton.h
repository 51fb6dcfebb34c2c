#pragma once
// The flat button of every window: rounded face with a bevel, an optional
// picture, and a caption in at most two lines that may hold suit markup.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

namespace vm {

class TPanelButton : public QWidget {
    Q_OBJECT
public:
    enum class GlyphLayout { Left, Right };
    enum class Bevel { None, Lowered, Raised };

    explicit TPanelButton(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // A click made by other means than the mouse (assistive tools); nothing
    // while the button is disabled.
    void Click();
    // Face colour while enabled, and while disabled.
    QColor Color;
    QColor DisableColor;
    QColor FontColor = Qt::black;
    // Kept with the layout; the drawing does not use it.
    QColor BevelDownColor = QColor(0x40, 0x40, 0x40);
    GlyphLayout Layout = GlyphLayout::Left;
    int Margin = 5;
    int BevelWidth = 2;
    int BorderWidth = 0;
    Bevel BevelInner = Bevel::None;
    Bevel BevelOuter() const { return bevelOuter_; }
    int Rounding() const { return rounding_; }
    // While the button is taller than the value, it is limited to half the
    // button's height.
    void SetRounding(int value);
    const QPixmap& Glyph() const { return glyph_; }
    // Copies the picture; its top-left pixel's colour becomes transparent.
    void SetGlyph(const QPixmap& picture);
    int ModalResult = 0;
    QString NoTrumpText = QStringLiteral("NT");
    // Called after the button has drawn itself.
    std::function<void(TPanelButton& sender, QPainter& painter)> OnPaint;

    // The caption split as drawn: at most two lines, everything after the
    // first break on the second.
    struct CaptionLines {
        QString first;
        QString second;
    };
    CaptionLines SplitCaption() const;
    // Where the first caption line starts, relative to the button.
    QPoint CaptionOrigin() const;

    // Word-wrap of a button caption by pixel width, lines joined with CR LF.
    static QString WrapCaption(const QString& text, const QFont& font, int maxWidth);

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space, Enter and Return click the button that has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    struct Geometry {
        CaptionLines lines;
        QRect textRect;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QRect glyphRect;
    };
    Geometry layout() const;
    void RoundedCorners(QPainter& painter, const QColor& face) const;
    int measure(const QString& line) const;

    QString caption_;
    QPixmap glyph_;
    int rounding_ = 2;
    Bevel bevelOuter_ = Bevel::Raised;
};

}  // namespace vm
