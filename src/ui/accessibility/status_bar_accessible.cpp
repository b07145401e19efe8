#include "ui/accessibility/status_bar_accessible.h"

#include <QLabel>

namespace velkor {

StatusBarAccessible::StatusBarAccessible(QLabel& label)
    : QAccessibleWidget(&label, QAccessible::StatusBar) {}

QString StatusBarAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        // A screen reader's "read the status bar" says the name: the state belongs in it.
        const QString value = text(QAccessible::Value);
        return value.isEmpty() ? QStringLiteral("Status") : QStringLiteral("Status: ") + value;
    }
    if (t != QAccessible::Value) {
        return QAccessibleWidget::text(t);
    }
    const QString shown = static_cast<QLabel*>(widget())->text();
    const QString state = widget()->property(kConnectionStateProperty).toString();
    if (state.isEmpty() || state.contains(shown)) {
        return state.isEmpty() ? shown : state;
    }
    return shown + QStringLiteral(" ") + state;
}

} // namespace velkor
