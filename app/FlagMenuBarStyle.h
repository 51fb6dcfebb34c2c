#pragma once
// The menu bar's style: an item with a picture shows the picture and then
// its caption (a plain menu bar shows only one of them), so the Language
// menu carries the flag of the language beside its name.
#include <QProxyStyle>

namespace vm {

class FlagMenuBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

    static constexpr QSize kFlagSize{24, 16};
    static constexpr int kGap = 5;
};

}  // namespace vm
