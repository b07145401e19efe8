/*
 * Answers assistive technology's questions about one line edit and carries out its edits. Text and
 * counts come from displayText, the text as the box draws it, and nothing is cached, so each query
 * sees the box as it is. Masked decides whether the places of characters are withheld as well.
 * Deleting and inserting are both forms of replaceText, which works through the box's own
 * selection and therefore moves the user's cursor.
 */
#include "ui/accessibility/line_edit_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

namespace velkor {

QChar MaskCharacter(const QLineEdit& box) {
    // The style is asked for this very box, so the event filter masks with the character that the
    // box itself draws.
    return QChar(box.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &box));
}

LineEditAccessible::LineEditAccessible(QLineEdit& box, Echo echo)
    : QAccessibleWidget(&box, QAccessible::EditableText), echo_(echo) {}

bool LineEditAccessible::Masked() const {
    // Echo::Masked holds for the object's whole life; the echo mode is looked up at each call, so
    // a Shown box counts as masked just while it hides its text.
    return echo_ == Echo::Masked || Box().echoMode() != QLineEdit::Normal;
}

QLineEdit& LineEditAccessible::Box() const {
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    return *static_cast<QLineEdit*>(widget());
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast matters: the caller gets a bare void*, and with several base classes the text
        // interface lies at another address than "this".
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.passwordEdit = Masked();
    state.editable = !Box().isReadOnly();
    state.readOnly = Box().isReadOnly();
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return Box().displayText();
    }
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has one selection at most, so any other index, like no selection, leaves both
    // offsets at 0.
    if (selectionIndex == 0 && Box().hasSelectedText()) {
        *startOffset = Box().selectionStart();
        *endOffset = Box().selectionEnd();
    }
}

int LineEditAccessible::selectionCount() const {
    return Box().hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    // With a single selection to offer, adding one replaces the present one.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Box().deselect();
    }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit wants a length, not an end: offsets 2 and 5 select 3 characters.
        Box().setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditAccessible::cursorPosition() const {
    return Box().cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    Box().setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    const QString shown = Box().displayText();
    // The start is clamped first because it is the lower bound for the end, and std::clamp needs
    // its bounds in order. In "hello", 3 to 99 gives "lo", 4 to 2 gives nothing, and an end of -1
    // means the end of the text.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
    endOffset = endOffset < 0 ? static_cast<int>(shown.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(Box().displayText().size());
}

QRect LineEditAccessible::characterRect(int offset) const {
    if (Masked()) {
        return {}; // the places of the characters would tell their widths, so nothing is given
    }
    const QLineEdit& box = Box();
    const QString shown = box.displayText();
    // An offset equal to the size is the caret's place after the last character, which has no
    // rectangle.
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // The caret's place, less the width of the text before it, is where the text starts as
    // the box has scrolled it.
    const QFontMetrics metrics = box.fontMetrics();
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the caret at x 40 and 100 pixels of text before it, the text starts at -60; a character
    // 70 pixels into the text is then at x 10.
    const int origin = caret.x() - metrics.horizontalAdvance(shown.left(box.cursorPosition()));
    const QRect local(origin + metrics.horizontalAdvance(shown.left(offset)), caret.y(),
                      metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
    // The accessibility interface speaks in screen coordinates, the box in its own; offsetAtPoint
    // converts the other way.
    return {box.mapToGlobal(local.topLeft()), local.size()};
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    if (Masked()) {
        return -1;
    }
    return Box().cursorPositionAt(Box().mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int, int) {}

QString LineEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    // One run without attributes over the whole text: a run that did not hold the offset
    // asked for makes a screen reader drop that character.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    // Equal offsets select nothing, so no text is replaced and the new text lands at the offset.
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit& edit = Box();
    // Checked here because read-only stops the user's typing, not a call of insert.
    if (edit.isReadOnly()) {
        return;
    }
    // As if typed: the box's validator and its change signals see it.
    edit.setSelection(startOffset, endOffset - startOffset);
    // Takes the place of the selected text; an empty string, as deleteText passes, just removes
    // it.
    edit.insert(text);
}

} // namespace velkor
