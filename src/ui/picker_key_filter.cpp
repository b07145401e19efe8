#include "ui/picker_key_filter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace velkor {
namespace {

bool IsReturnOrEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Keys that a closed QComboBox turns into a pick but the picker must not: jumps to the first
// or last entry, page moves, and typed text (a search by first letter).
bool PicksUnasked(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    case Qt::Key_Space: // opens the list; picks nothing
        return false;
    default:
        break;
    }
    // Control characters (Tab, Return, Escape, Backspace) keep their meaning.
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

PickerKeyFilter::PickerKeyFilter(QComboBox& picker)
    : QObject(&picker), picker_(picker), list_(*picker.view()) {
    list_.installEventFilter(this);
    picker_.installEventFilter(this);
}

bool PickerKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &list_) {
        // Return and Enter in the opened list pick the entry there and close the list; taken
        // here, the window never sees them as a press of its default button.
        if (event->type() == QEvent::ShortcutOverride &&
            IsReturnOrEnter(*static_cast<QKeyEvent*>(event))) {
            event->accept();
        }
        return false;
    }
    if (watched == &picker_) {
        switch (event->type()) {
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
            return PicksUnasked(*static_cast<QKeyEvent*>(event));
        default:
            break;
        }
    }
    return false;
}

} // namespace velkor
