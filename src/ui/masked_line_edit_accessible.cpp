/*
 * Answers assistive technology's questions about a line edit from displayText, while caret,
 * selection and edits go straight to the box. A client first gets the text and editable text
 * interfaces through interface_cast, then calls their methods. Nothing is cached here, so each
 * answer reflects the box at that moment. Deleting and inserting both end in replaceText, whose
 * read-only check therefore covers them too.
 */
#include "ui/masked_line_edit_accessible.h"

#include <QLineEdit>
#include <QStyle>
#include <algorithm>

namespace velkor {

QChar MaskCharacter(const QLineEdit& box) {
    return QChar(box.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &box));
}

MaskedLineEditAccessible::MaskedLineEditAccessible(QLineEdit& box)
    : QAccessibleWidget(&box, QAccessible::EditableText) {}

QLineEdit& MaskedLineEditAccessible::Box() const {
    return *static_cast<QLineEdit*>(widget());
}

// The result is an untyped pointer, and each interface base has its own place within the object,
// so the cast to the exact base has to happen here, before the type is lost.
void* MaskedLineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MaskedLineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.passwordEdit = true;
    state.editable = !Box().isReadOnly();
    state.readOnly = Box().isReadOnly();
    state.selectableText = true;
    return state;
}

QString MaskedLineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return Box().displayText();
    }
    return QAccessibleWidget::text(t);
}

void MaskedLineEditAccessible::selection(int selectionIndex, int* startOffset,
                                         int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so only index 0 can name it; for another index, or
    // with nothing selected, both offsets stay 0.
    if (selectionIndex == 0 && Box().hasSelectedText()) {
        *startOffset = Box().selectionStart();
        *endOffset = Box().selectionEnd();
    }
}

int MaskedLineEditAccessible::selectionCount() const {
    return Box().hasSelectedText() ? 1 : 0;
}

void MaskedLineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void MaskedLineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Box().deselect();
    }
}

void MaskedLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length, not two offsets: 2 and 5 become start 2, length 3.
        Box().setSelection(startOffset, endOffset - startOffset);
    }
}

int MaskedLineEditAccessible::cursorPosition() const {
    return Box().cursorPosition();
}

void MaskedLineEditAccessible::setCursorPosition(int position) {
    Box().setCursorPosition(position);
}

QString MaskedLineEditAccessible::text(int startOffset, int endOffset) const {
    const QString shown = Box().displayText();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
    // A negative end means the end of the text. The start is clamped first because it is the lower
    // bound here: with 8 characters shown, 2 and -1 give the last six, while 5 and 3 give an empty
    // text.
    endOffset = endOffset < 0 ? static_cast<int>(shown.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

int MaskedLineEditAccessible::characterCount() const {
    return static_cast<int>(Box().displayText().size());
}

QRect MaskedLineEditAccessible::characterRect(int) const {
    return {}; // the places of the characters would tell their widths, so nothing is given
}

int MaskedLineEditAccessible::offsetAtPoint(const QPoint&) const {
    return -1;
}

void MaskedLineEditAccessible::scrollToSubstring(int, int) {}

QString MaskedLineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void MaskedLineEditAccessible::deleteText(int startOffset, int endOffset) {
    // An empty replacement leaves just the removal of the range.
    replaceText(startOffset, endOffset, QString());
}

void MaskedLineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void MaskedLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit& edit = Box();
    if (edit.isReadOnly()) {
        return;
    }
    // As if typed: the box's validator and its change signals see it.
    edit.setSelection(startOffset, endOffset - startOffset);
    // insert puts the text in place of the selection. With the equal offsets that insertText
    // passes, nothing is selected and setSelection has only moved the caret to the place of
    // insertion.
    edit.insert(text);
}

} // namespace velkor
