// The status line as assistive technology sees it: a status bar whose name says the status
// ("Status: Connected") and whose value is the status text, so that a screen reader's "read
// the status bar" command finds it and a change of the name is announced on it.
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace velkor {

class StatusBarAccessible final : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(QLabel& label);
    QString text(QAccessible::Text t) const override;
};

} // namespace velkor
