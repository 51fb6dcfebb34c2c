#pragma once
// Answering a modal window a command opens: the answer waits until the
// window shows, however long the command works before (a loaded machine, a
// command that repaints while it reads), so that it never runs too early and
// leaves the window open for good.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vm::test {

// Runs `answer` on the first modal window other than the one active now,
// once it is visible.
inline void WhenModalShows(std::function<void(QWidget&)> answer) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, before, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == before.data() || !modal->isVisible()) return;
        timer->stop();
        // Deleted once the answer (which may open windows of its own) is done.
        timer->deleteLater();
        answer(*modal);
    });
    timer->start();
}

}  // namespace vm::test
