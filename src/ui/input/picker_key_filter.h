// Keeps the command picker to its two ways of picking: the mouse (or Return and Enter) in the
// opened list, and the arrow keys on the closed list. Everything else that a QComboBox takes
// as a pick (the wheel, typed letters, Home, End, Page Up, Page Down) picks nothing, and the
// keys that close the opened list never reach the window's own Return and Enter handling.
// While an assistive technology is active, the arrow keys on the closed list only move the
// shown entry (and announce it: screen readers take the closed list's own change of value for
// a repeat and say nothing) and Return, Enter or Space pick it: a user who arrows through the
// list to hear it must not send every command passed on the way.
#pragma once

#include <QObject>
#include <functional>

class QAbstractItemView;
class QComboBox;
class QKeyEvent;

namespace velkor {

class PickerKeyFilter final : public QObject {
    Q_OBJECT

public:
    // Installs itself on the picker and on its list; the picker owns it. pick is called with
    // the index of the entry picked with Return, Enter or Space while an assistive technology
    // is active; assistiveTechnologyActive tells whether one is; entryShown, if given, is called
    // after an arrow key has moved the shown entry then, to announce it.
    PickerKeyFilter(QComboBox& picker, std::function<void(int)> pick,
                    std::function<bool()> assistiveTechnologyActive,
                    std::function<void()> entryShown = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyOnClosedPicker(const QKeyEvent& key);

    QComboBox& picker_;
    std::function<void(int)> pick_;
    std::function<bool()> assistiveTechnologyActive_;
    std::function<void()> entryShown_;
    QAbstractItemView& list_; // the opened list
};

} // namespace velkor
