// Up and Down in the input line walk through the lines sent from it (InputHistory). Installed
// on the input line as an event filter; the window tells it of every line sent from there.
#pragma once

#include "core/chat/input_history.h"

#include <QObject>

class QLineEdit;

namespace velkor {

class InputHistoryFilter final : public QObject {
    Q_OBJECT

public:
    // Filters the keys of input, which must outlive this filter (give it input as parent).
    explicit InputHistoryFilter(QLineEdit& input);

    // A line that has just been sent from the input line.
    void Sent(const QString& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& input_;
    InputHistory history_;
};

} // namespace velkor
