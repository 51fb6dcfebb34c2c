#include "ui/controls/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "ui/dialogs/logic/WindowRect.h"

namespace vm {

namespace {

QScreen* TargetScreen(const QWidget& window, const QRect& wanted) {
    if (QScreen* s = QGuiApplication::screenAt(wanted.center())) return s;
    for (QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(wanted)) return s;
    if (const QWidget* parent = window.parentWidget())
        if (QScreen* s = parent->window()->screen()) return s;
    return QGuiApplication::primaryScreen();
}

// The frame the window system reports once it has framed the window; none
// before. What it reports while the window manager is still at work may be
// nonsense (a negative border): not yet known either.
QMargins KnownFrame(const QWidget& window) {
    const QMargins m = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0 ? QMargins() : m;
}

FrameMargins ExpectedFrame(const QWidget& window) {
    QMargins m = KnownFrame(window);
    // Before the window manager has framed the window its frame is unknown:
    // a title bar is assumed (none where no window system draws one).
    if (m.isNull() && QGuiApplication::platformName() != QLatin1String("offscreen"))
        m = QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    return FrameMargins{m.left(), m.top(), m.right(), m.bottom()};
}

// The whole window: its client area with the frame the window system has
// put around it (frameGeometry() may still lack a frame learnt late).
QRect FrameOf(const QWidget& window) { return window.geometry().marginsAdded(KnownFrame(window)); }

// Waits for the window manager to frame the window and fits the window once
// more when the real frame sticks out of the screen's available area (a
// title bar taller than assumed, borders on its sides and below). A window
// manager frames a window without moving it, so no move or resize tells of
// the frame: the window is checked whenever it is shown, exposed, drawn or
// activated. While the window manager is at work the frame reported may be
// a passing one, so the watch stays: each frame reported anew is checked,
// and a frame that has not changed never moves a window the user placed.
class FrameWatch : public QObject {
public:
    static constexpr const char* kName = "vmFrameWatch";
    explicit FrameWatch(QWidget& window) : QObject(&window), window_(&window) {
        setObjectName(QLatin1String(kName));
        window.installEventFilter(this);
        watchHandle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::WindowActivate:
            break;
        default:
            return false;
        }
        if (watched != window_ && watched != handle_) return false;
        watchHandle();
        const QMargins frame = KnownFrame(*window_);
        if (!window_->isVisible() || frame.isNull() || frame == checked_) return false;
        checked_ = frame;
        const QScreen* s = window_->screen();
        if (s && !s->availableGeometry().contains(FrameOf(*window_))) WindowPlacement::Keep(*window_);
        return false;
    }

private:
    // The native window, once it exists, reports its exposure itself.
    void watchHandle() {
        if (handle_ || window_->windowHandle() == nullptr) return;
        handle_ = window_->windowHandle();
        handle_->installEventFilter(this);
    }

    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    // The last frame the window was checked against.
    QMargins checked_;
};

}  // namespace

QRect WindowPlacement::ToQRect(const Rect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

Rect WindowPlacement::FromQRect(const QRect& r) {
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void WindowPlacement::Place(QWidget& window, const QRect& wanted) {
    // The minimum size the layout gives the window, with the texts it
    // holds now.
    if (QLayout* layout = window.layout()) layout->activate();
    QSize minimum = window.minimumSize();
    if (minimum.isNull()) minimum = window.minimumSizeHint().expandedTo(QSize(0, 0));
    QScreen* screen = TargetScreen(window, wanted);
    if (screen == nullptr) {
        window.setGeometry(wanted);
        return;
    }
    const Rect fitted = FitWindowRect(FromQRect(wanted), minimum.width(), minimum.height(),
                                      FromQRect(screen->availableGeometry()), ExpectedFrame(window));
    window.setGeometry(ToQRect(fitted));
    if (window.findChild<QObject*>(QLatin1String(FrameWatch::kName), Qt::FindDirectChildrenOnly) == nullptr)
        new FrameWatch(window);
}

void WindowPlacement::Keep(QWidget& window) { Place(window, window.geometry()); }

void WindowPlacement::PlaceAt(QWidget& window, const Rect& kept) {
    if (kept.right > kept.left && kept.bottom > kept.top)
        Place(window, ToQRect(kept));
    else
        Keep(window);
}

}  // namespace vm
