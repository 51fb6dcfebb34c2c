#pragma once
// A label whose caption may hold suit markup, optionally wrapped.
#include <QColor>
#include <QString>
#include <QWidget>

namespace vm {

class TBridgeLab : public QWidget {
    Q_OBJECT
public:
    explicit TBridgeLab(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    // When wrapping, lines break only after "," instead of at blanks.
    bool CommaOnly() const { return commaOnly_; }
    void SetCommaOnly(bool on);
    // Kept with the layout; alignment comes from Alignment.
    bool RightAdj = false;
    // Own background colour, used when ParentColor is off.
    QColor Color;
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool on);
    QColor FontColor = Qt::black;
    QString NoTrumpText = QStringLiteral("NT");

    // The lines the caption is drawn in.
    QStringList Lines() const;
    // Wraps text into lines of at most maxChars characters where it can,
    // breaking after a break character; a word longer than a line runs on to
    // its next break. Every line holds at least one character.
    static QStringList WrapText(const QString& text, QChar breakChar, int maxChars);

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool wordWrap_ = false;
    bool commaOnly_ = false;
    bool parentColor_ = true;
};

}  // namespace vm
