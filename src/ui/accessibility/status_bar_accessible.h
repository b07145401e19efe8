// The status line as assistive technology sees it: a status bar whose value says the status
// and the connection's state ("Sending... Connected to chat.example.org as Q0ABC") and whose
// name is "Status: " and that value, so that a screen reader's "read the status bar" command
// always tells the state, and a change of the name is announced on it.
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace velkor {

// The label's property that holds the connection's state in one sentence.
inline constexpr char kConnectionStateProperty[] = "velkorConnectionState";

class StatusBarAccessible final : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(QLabel& label);
    QString text(QAccessible::Text t) const override;
};

} // namespace velkor
