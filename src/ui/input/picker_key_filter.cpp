#include "ui/input/picker_key_filter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <algorithm>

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

// Plain keys only: Alt+Down opens the list, and the number pad's keys carry the keypad modifier.
bool Plain(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

PickerKeyFilter::PickerKeyFilter(QComboBox& picker, std::function<void(int)> pick,
                                 std::function<bool()> assistiveTechnologyActive,
                                 std::function<void()> entryShown)
    : QObject(&picker), picker_(picker), pick_(std::move(pick)),
      assistiveTechnologyActive_(std::move(assistiveTechnologyActive)),
      entryShown_(std::move(entryShown)), list_(*picker.view()) {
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
            return KeyOnClosedPicker(*static_cast<QKeyEvent*>(event));
        default:
            break;
        }
    }
    return false;
}

bool PickerKeyFilter::KeyOnClosedPicker(const QKeyEvent& key) {
    if (!Plain(key) || !assistiveTechnologyActive_()) {
        return PicksUnasked(key);
    }
    const int shown = picker_.currentIndex();
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Shown, not picked: setting the index in code raises no pick.
        const int step = key.key() == Qt::Key_Down ? 1 : -1;
        picker_.setCurrentIndex(std::clamp(shown + step, 0, picker_.count() - 1));
        if (entryShown_) {
            entryShown_();
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (shown < 0) {
            return false; // nothing shown: Return and Enter keep the window's rule
        }
        pick_(shown);
        return true;
    default:
        return PicksUnasked(key);
    }
}

} // namespace velkor
