// The entry of a menu by its object name, among the entries the menu shows: its own and the
// window's actions that it shows too (which the window owns, not the menu).
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

namespace velkor::test {

inline QAction* MenuEntry(const QMenu& menu, const QString& objectName) {
    for (QAction* entry : menu.actions()) {
        if (entry->objectName() == objectName) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace velkor::test
