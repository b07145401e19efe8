/*
 * Wires up a side window's hide keys, its toggle and its reaction to table changes, and keeps no
 * state of its own.
 */
#include "ui/window/side_window.h"

#include <QAbstractItemModel>
#include <QShortcut>
#include <QWidget>

namespace velkor {

void HideOnKeys(QWidget& window, const QKeySequence& ownKey) {
    // Call this once for a window: Qt treats two shortcuts on the same key as ambiguous and does
    // not emit activated.
    for (const QKeySequence& key : {ownKey, QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(key, &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::hide);
    }
}

void ToggleSideWindow(QWidget& window, QWidget& focus) {
    // Qt counts a minimised or covered window as visible too, so the toggle hides it.
    if (window.isVisible()) {
        window.hide();
        return;
    }
    window.show();
    window.raise();
    window.activateWindow();
    focus.setFocus();
}

void OnRowsChanged(QAbstractItemModel& shown, QWidget& window, std::function<void()> changed) {
    // Edits inside a row (dataChanged) do not run changed.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        QObject::connect(&shown, signal, &window, changed);
    }
    QObject::connect(&shown, &QAbstractItemModel::modelReset, &window, changed);
    QObject::connect(&shown, &QAbstractItemModel::layoutChanged, &window, changed);
}

} // namespace velkor
