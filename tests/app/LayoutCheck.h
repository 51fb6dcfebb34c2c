#pragma once
// What a user sees of a laid-out window, checked widget by widget: controls
// that cover one another, captions cut short, grids whose rows or columns
// need scrolling, and controls cut off by the widget that holds them.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabBar>
#include <QScreen>
#include <QWidget>

#include <string>
#include <vector>

#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/SuitText.h"

namespace vm::test {

inline std::string WidgetName(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) {
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) name = "'" + b->text() + "'";
        if (const auto* l = qobject_cast<const QLabel*>(w)) name = "'" + l->text() + "'";
    }
    for (const QWidget* p = w->parentWidget(); p && name.size() < 80; p = p->parentWidget())
        if (!p->objectName().isEmpty()) {
            name = p->objectName() + "/" + name;
            break;
        }
    return std::string(w->metaObject()->className()) + " " + name.toStdString();
}

// A control the user sees as one thing; what it holds is its own business.
inline bool IsControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QProgressBar*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const TBridgeGrid*>(w) ||
           qobject_cast<const TBidBox*>(w) || qobject_cast<const TPanelButton*>(w) ||
           qobject_cast<const TBridgeLab*>(w);
}

inline bool InsideControl(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (IsControl(p)) return true;
    return false;
}

inline QRect RectIn(const QWidget* w, const QWidget* top) {
    return QRect(w->mapTo(top, QPoint(0, 0)), w->size());
}

// The visible controls (and titled group boxes) under `top`.
inline std::vector<QWidget*> VisibleControls(QWidget* top) {
    std::vector<QWidget*> found;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || InsideControl(w, top)) continue;
        const auto* box = qobject_cast<const QGroupBox*>(w);
        if (IsControl(w) || (box && !box->title().isEmpty())) found.push_back(w);
    }
    return found;
}

inline bool TextFits(const QFontMetrics& fm, const QString& text, const QRect& room, int flags) {
    const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
    return need.width() <= room.width() && need.height() <= room.height();
}

// The problems of one control's caption, empty when it is shown whole.
inline std::vector<std::string> CaptionProblems(QWidget* w) {
    std::vector<std::string> problems;
    auto add = [&](const std::string& what) { problems.push_back(WidgetName(w) + ": " + what); };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->text().isEmpty() && label->pixmap().isNull()) {
            const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop;
            // An indent takes its room from the side the text is aligned to.
            QRect room = label->contentsRect();
            if (label->indent() > 0) room.setWidth(room.width() - label->indent());
            if (!TextFits(label->fontMetrics(), label->text(), room, flags))
                add("text cut: '" + label->text().toStdString() + "'");
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QSize need = button->sizeHint();
        if (!button->text().isEmpty() && (need.width() > button->width() || need.height() > button->height()))
            add("caption cut: '" + button->text().toStdString() + "'");
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            const QRect r = tabs->tabRect(i);
            if (!tabs->rect().contains(r) || r.width() < tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                add("tab cut: '" + tabs->tabText(i).toStdString() + "'");
        }
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->fontMetrics().horizontalAdvance(box->title()) + 12 > box->width())
            add("title cut: '" + box->title().toStdString() + "'");
    } else if (auto* panel = qobject_cast<TPanelButton*>(w)) {
        const TPanelButton::CaptionLines lines = panel->SplitCaption();
        for (const QString& line : {lines.first, lines.second})
            if (MeasureSuitText(panel->font(), line, panel->NoTrumpText) + 4 > panel->width())
                add("caption cut: '" + line.toStdString() + "'");
    } else if (auto* lab = qobject_cast<TBridgeLab*>(w)) {
        const QFontMetrics fm(lab->font());
        const QStringList lines = lab->Lines();
        if (static_cast<int>(lines.size()) * (fm.height() + 3) - 3 > lab->height())
            add("too many lines: '" + lab->Caption().toStdString() + "'");
        for (const QString& line : lines)
            if (MeasureSuitText(lab->font(), line, lab->NoTrumpText) > lab->width())
                add("line cut: '" + line.toStdString() + "'");
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->fontMetrics().horizontalAdvance(edit->text()) + 8 > edit->width())
            add("text cut: '" + edit->text().toStdString() + "'");
    }
    return problems;
}

// Every row and column of the grid inside its viewport, without scrolling.
inline std::vector<std::string> GridProblems(TBridgeGrid* grid) {
    std::vector<std::string> problems;
    const QWidget* port = grid->viewport();
    // The title row is the header: the data rows start below it.
    const int dataRows = grid->RowCount() - grid->FixedRows();
    if (grid->verticalScrollBar()->value() != 0 || grid->horizontalScrollBar()->value() != 0)
        problems.push_back(WidgetName(grid) + ": scrolled");
    for (int r = 0; r < grid->rowCount() && r < dataRows; ++r)
        if (grid->rowViewportPosition(r) + grid->rowHeight(r) > port->height()) {
            problems.push_back(WidgetName(grid) + ": shows " + std::to_string(r) + " of " + std::to_string(dataRows) +
                               " rows");
            break;
        }
    for (int c = 0; c < grid->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && grid->columnWidth(c) > 0 &&
            grid->columnViewportPosition(c) + grid->columnWidth(c) > port->width()) {
            problems.push_back(WidgetName(grid) + ": column " + std::to_string(c) + " needs scrolling");
            break;
        }
    if (grid->horizontalScrollBar()->isVisible()) problems.push_back(WidgetName(grid) + ": horizontal scroll bar");
    // Every text, the titles too, as wide as the grid measures it; a table
    // of results keeps it inside its cell margins of 3 pixels each side.
    TFormatOptions measured;
    grid->CalcColumnWidths(&measured);
    const int cellMargins = grid->FixedRows() > 0 ? 4 : 0;
    for (int c = 0; c < grid->ColCount() && c < static_cast<int>(measured.ColumnWidths.size()); ++c)
        if (!grid->isColumnHidden(c) && grid->columnWidth(c) > 0 &&
            measured.ColumnWidths[static_cast<std::size_t>(c)] + cellMargins > grid->columnWidth(c))
            problems.push_back(WidgetName(grid) + ": column " + std::to_string(c) + " cuts '" +
                               grid->Cells(c, 0).toStdString() + "' or its figures");
    return problems;
}

// A window that does not lie whole in its screen's available area.
inline std::vector<std::string> ScreenProblems(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return {WidgetName(window) + ": on no screen"};
    if (!screen->availableGeometry().contains(window->frameGeometry()))
        return {WidgetName(window) + ": off the screen's available area"};
    return {};
}

// Everything the user would find wrong with the window as it is laid out.
inline std::vector<std::string> LayoutProblems(QWidget* window) {
    std::vector<std::string> problems;
    const std::vector<QWidget*> controls = VisibleControls(window);
    for (QWidget* w : controls) {
        for (const std::string& p : CaptionProblems(w)) problems.push_back(p);
        if (auto* grid = qobject_cast<TBridgeGrid*>(w))
            for (const std::string& p : GridProblems(grid)) problems.push_back(p);
        // Whole inside every widget that holds it, up to the window.
        const QRect r = RectIn(w, window);
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (!RectIn(p, window).contains(r)) {
                problems.push_back(WidgetName(w) + ": cut off by " + WidgetName(p));
                break;
            }
            if (p == window) break;
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (RectIn(a, window).intersects(RectIn(b, window)))
                problems.push_back(WidgetName(a) + " overlaps " + WidgetName(b));
        }
    return problems;
}

}  // namespace vm::test
