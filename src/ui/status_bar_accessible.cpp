/*
 * Presents a label to assistive technology as a status bar whose value is the label's text at the
 * time of asking.
 */
#include "ui/status_bar_accessible.h"

#include <QLabel>

namespace velkor {

StatusBarAccessible::StatusBarAccessible(QLabel& label)
    : QAccessibleWidget(&label, QAccessible::StatusBar) {}

QString StatusBarAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return static_cast<QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
}

} // namespace velkor
