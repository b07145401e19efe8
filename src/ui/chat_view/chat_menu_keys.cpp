/*
 * Turns the menu keys into the same signal a right click gives, so one handler serves mouse and
 * keyboard, and readies a menu just before it is run.
 */
#include "ui/chat_view/chat_menu_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>

namespace velkor {

ChatMenuKeys::ChatMenuKeys(QTextBrowser& view) : QObject(&view), view_(view) {
    view.installEventFilter(this);
}

bool ChatMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Modifiers must match exactly: Ctrl+Shift+F10, for one, goes on to the view.
    const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
    const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) {
        return false;
    }
    // The caret's place, in the viewport as a click's would be.
    emit view_.customContextMenuRequested(view_.cursorRect().center());
    // The key press is used up here and does not reach the view.
    return true;
}

void PrepareChatMenu(QMenu& menu, const QString& locatorTip) {
    if (!locatorTip.isEmpty()) {
        const QList<QAction*> entries = menu.actions();
        auto* tip = new QAction(locatorTip, &menu);
        tip->setObjectName(QStringLiteral("LocatorTipAction"));
        // The list was read before the tip went in, so its first entry is still the old one: the
        // order becomes tip, separator, old first entry. With an empty menu, the null position
        // appends.
        menu.insertAction(entries.isEmpty() ? nullptr : entries.first(), tip);
        menu.insertSeparator(entries.isEmpty() ? nullptr : entries.first());
    }
    // Once shown: a menu without an active entry is presented as nothing but a menu.
    QTimer::singleShot(0, &menu, [menu = QPointer<QMenu>(&menu)] {
        // The timer fires once the menu's own event loop runs. Separators and greyed or hidden
        // entries are passed over; a tip, when there is one, is the entry made active.
        if (menu.isNull()) {
            return;
        }
        for (QAction* entry : menu->actions()) {
            if (!entry->isSeparator() && entry->isEnabled() && entry->isVisible()) {
                menu->setActiveAction(entry);
                return;
            }
        }
    });
}

} // namespace velkor
