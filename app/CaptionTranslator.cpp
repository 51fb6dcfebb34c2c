#include "app/CaptionTranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <functional>

#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {

namespace {

constexpr const char* kSources = "vmCaptionSources";
constexpr const char* kShown = "vmCaptionShown";

// One object's captions (a tab bar has one per tab) with their setters.
struct Captions {
    QStringList texts;
    std::function<void(int, const QString&)> set;
};

bool hasCaptions(QObject* o, Captions& c) {
    if (auto* a = qobject_cast<QAction*>(o)) {
        if (a->isSeparator()) return false;
        c.texts = {a->text()};
        c.set = [a](int, const QString& t) { a->setText(t); };
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        c.texts = {l->text()};
        c.set = [l](int, const QString& t) { l->setText(t); };
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        c.texts = {b->text()};
        c.set = [b](int, const QString& t) { b->setText(t); };
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        c.texts = {g->title()};
        c.set = [g](int, const QString& t) { g->setTitle(t); };
    } else if (auto* p = qobject_cast<TPanelButton*>(o)) {
        c.texts = {p->Caption()};
        c.set = [p](int, const QString& t) { p->SetCaption(t); };
    } else if (auto* grid = qobject_cast<TBridgeGrid*>(o)) {
        // The title row.
        if (grid->FixedRows() < 1) return false;
        for (int col = 0; col < grid->ColCount(); ++col) c.texts << grid->Cells(col, 0);
        c.set = [grid](int col, const QString& t) { grid->SetCells(col, 0, t); };
    } else if (auto* tabs = qobject_cast<QTabBar*>(o)) {
        for (int i = 0; i < tabs->count(); ++i) c.texts << tabs->tabText(i);
        c.set = [tabs](int i, const QString& t) { tabs->setTabText(i, t); };
    } else {
        return false;
    }
    return true;
}

// Whether the object belongs to the window itself rather than to a separate
// window (dialog, menu popups excepted) opened from it.
bool inWindow(const QObject* o, const QWidget* window) {
    for (; o; o = o->parent()) {
        if (o == window) return true;
        if (const auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow() && !qobject_cast<const QMenu*>(w))
            return false;
    }
    return false;
}

}  // namespace

QString CaptionTranslator::Translate(const QObject* owner, const QString& source) {
    if (source.isEmpty()) return source;
    const QByteArray text = source.toUtf8();
    for (const QObject* o = owner; o; o = o->parent()) {
        // Widgets made by an object that is not their parent name its class.
        if (const QByteArray context = o->property(kContextProperty).toByteArray(); !context.isEmpty()) {
            const QString t = QCoreApplication::translate(context.constData(), text.constData());
            if (t != source) return t;
        }
        for (const QMetaObject* m = o->metaObject(); m; m = m->superClass()) {
            const char* name = m->className();
            if (qstrncmp(name, "vm::", 4) != 0) break;
            const QString t = QCoreApplication::translate(name, text.constData());
            if (t != source) return t;
        }
    }
    for (const char* table : {"prjconst", "bridgeconst"}) {
        const QString t = QCoreApplication::translate(table, text.constData());
        if (t != source) return t;
    }
    return source;
}

void CaptionTranslator::SetContext(QWidget* widget, const QObject* maker) {
    widget->setProperty(kContextProperty, QByteArray(maker->metaObject()->className()));
}

void CaptionTranslator::Retranslate(QWidget* window, bool englishShown) {
    QList<QObject*> objects = window->findChildren<QObject*>();
    for (QObject* o : objects) {
        Captions c;
        if (!hasCaptions(o, c) || !inWindow(o, window)) continue;
        QStringList sources = o->property(kSources).toStringList();
        QStringList shown = o->property(kShown).toStringList();
        if (sources.size() != c.texts.size()) {
            // Seen for the first time (or its tabs changed): only English
            // captions can serve as sources.
            if (!englishShown) continue;
            sources = c.texts;
            shown = c.texts;
        }
        for (int i = 0; i < c.texts.size(); ++i) {
            if (c.texts[i] != shown[i]) {
                // The program has set this caption since; an English one is
                // the new source, any other stays as the program left it.
                if (!englishShown) continue;
                sources[i] = c.texts[i];
            }
            shown[i] = Translate(o, sources[i]);
            if (shown[i] != c.texts[i]) c.set(i, shown[i]);
        }
        o->setProperty(kSources, sources);
        o->setProperty(kShown, shown);
    }
}

}  // namespace vm
