#include "ui/chat_view/link_focus_events.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace velkor {

LinkFocusEvents::LinkFocusEvents(QTextEdit& view) : QObject(&view), view_(view) {
    view_.installEventFilter(this);
}

bool LinkFocusEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // The view moves its link focus while it handles the key: looked at once it has.
            const QTextCursor before = view_.textCursor();
            QTimer::singleShot(0, this, [this, anchor = before.anchor(), at = before.position()] {
                TellIfMoved(anchor, at);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void LinkFocusEvents::TellIfMoved(int anchor, int position) {
    const QTextCursor now = view_.textCursor();
    if (!now.hasSelection() || (now.anchor() == anchor && now.position() == position)) {
        return; // no link took the focus: the key left the view
    }
    QAccessibleTextSelectionEvent selection(&view_, now.selectionStart(), now.selectionEnd());
    selection.setCursorPosition(now.position());
    QAccessible::updateAccessibility(&selection);
}

} // namespace velkor
