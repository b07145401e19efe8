#include "ui/input/default_button_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace velkor {

DefaultButtonKeys::DefaultButtonKeys(QWidget& window, QPushButton& defaultButton)
    : QObject(&window), window_(window), defaultButton_(defaultButton) {
    window_.installEventFilter(this);
}

bool DefaultButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    // The window sees a key press that its focused control left unhandled.
    if (watched != &window_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool returnOrEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The number pad's Enter comes with the keypad modifier; any other modifier makes it
    // another key (and a screen reader's, when one listens).
    if (!returnOrEnter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused != nullptr && focused->window() == &window_ && focused->isEnabled()) {
        focused->click();
    } else {
        defaultButton_.click();
    }
    return true;
}

} // namespace velkor
