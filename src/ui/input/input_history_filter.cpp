#include "ui/input/input_history_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace velkor {

InputHistoryFilter::InputHistoryFilter(QLineEdit& input) : QObject(&input), input_(input) {
    input_.installEventFilter(this);
}

void InputHistoryFilter::Sent(const QString& line) {
    history_.Add(line.toStdString());
}

bool InputHistoryFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &input_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    if (input_.echoMode() != QLineEdit::Normal) {
        return false; // a hidden answer to the server's password prompt: no lines brought back
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only the bare keys (the keypad's arrows too): Shift+Up and the like keep their meaning.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    std::optional<std::string> shown;
    if (key->key() == Qt::Key_Up) {
        shown = history_.Older(input_.text().toStdString());
    } else if (key->key() == Qt::Key_Down) {
        shown = history_.Newer();
    } else {
        return false;
    }
    if (shown) {
        input_.setText(QString::fromStdString(*shown));
        input_.end(false);
    }
    return true;
}

} // namespace velkor
