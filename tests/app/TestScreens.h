#pragma once
// The screens the window tests run on: a desk screen with room for the
// window's first size, and a laptop's 1366 x 768 screen less a 40-pixel
// panel, placed right of it. Qt's offscreen platform makes them from the
// configuration below (tests/app/main.cpp).
#include <QByteArray>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace vm::test {

inline const QRect kDeskScreen(0, 0, 1920, 1080);
inline const QRect kLaptopScreen(1920, 0, 1366, 728);

inline QByteArray OffscreenScreensConfig() {
    auto screen = [](const char* name, const QRect& r) {
        return QByteArray("{\"name\":\"") + name + "\",\"x\":" + QByteArray::number(r.x()) +
               ",\"y\":" + QByteArray::number(r.y()) + ",\"width\":" + QByteArray::number(r.width()) +
               ",\"height\":" + QByteArray::number(r.height()) + ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}";
    };
    return "{\"screens\":[" + screen("Desk", kDeskScreen) + "," + screen("Laptop", kLaptopScreen) + "]}";
}

// The screen whose available area is `area`, or null when the platform
// has none such (another platform than the tests' offscreen one).
inline QScreen* ScreenWithArea(const QRect& area) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry() == area) return s;
    return nullptr;
}

}  // namespace vm::test
