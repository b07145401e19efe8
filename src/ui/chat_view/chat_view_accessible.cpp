/*
 * Serves the browser's document to screen readers as flat text in which an offset is a document
 * position. Text, selection and caret calls clamp their offsets to the character count and work on
 * the browser's own text cursor, so changes made here are seen by the user. Line queries go
 * through VisualLine, which finds the wrapped line in the text layout, and fall back to Qt's
 * default when there is none.
 */
#include "ui/chat_view/chat_view_accessible.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <tuple>

namespace velkor {
namespace {

// Block ends, line breaks inside a block, and the marks that stand where a table cell or a
// frame begins or ends all read as a new line; other text as it is.
QString Readable(QString text) {
    // Characters are replaced one for one, never added or removed, so offsets into the result
    // still match document positions.
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 ||
            u == 0xFDD1) {
            c = QLatin1Char('\n');
        } else if (u == QChar::Nbsp) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

int CharacterCount(const QTextDocument& document) {
    // An empty document counts 1 in Qt, for its block end, and gives 0 here.
    return std::max(0, document.characterCount() - 1); // without the document's last block end
}

} // namespace

QString ChatViewText(const QTextBrowser& browser) {
    QString raw = browser.document()->toRawText();
    raw.truncate(CharacterCount(*browser.document()));
    return Readable(std::move(raw));
}

ChatViewAccessible::ChatViewAccessible(QTextBrowser& browser)
    : QAccessibleWidget(&browser, QAccessible::Document) {}

QTextBrowser& ChatViewAccessible::Browser() const {
    return *static_cast<QTextBrowser*>(widget());
}

// Assistive technology reaches the text methods through this cast; without it the view would offer
// no text interface.
void* ChatViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ChatViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void ChatViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // There is at most one selection, index 0; another index, or no selection, yields 0 and 0.
    const QTextCursor cursor = Browser().textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int ChatViewAccessible::selectionCount() const {
    return Browser().textCursor().hasSelection() ? 1 : 0;
}

void ChatViewAccessible::addSelection(int startOffset, int endOffset) {
    // The browser's cursor holds a single selection, so adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void ChatViewAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        QTextCursor cursor = Browser().textCursor();
        cursor.clearSelection();
        Browser().setTextCursor(cursor);
    }
}

void ChatViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    const int count = characterCount();
    QTextCursor cursor = Browser().textCursor();
    // The anchor goes to the start and the caret to the end, so a start beyond the end selects
    // backwards. Clamping matters because QTextCursor refuses positions outside the document.
    cursor.setPosition(std::clamp(startOffset, 0, count));
    cursor.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
    Browser().setTextCursor(cursor);
}

int ChatViewAccessible::cursorPosition() const {
    return Browser().textCursor().position();
}

void ChatViewAccessible::setCursorPosition(int position) {
    QTextCursor cursor = Browser().textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    Browser().setTextCursor(cursor);
}

QString ChatViewAccessible::text(int startOffset, int endOffset) const {
    const int count = characterCount();
    // The start is clamped first because it is the lower bound for the end. With 10 characters,
    // (4, -1) reads 4 to 10, (4, 2) reads nothing and (20, 30) becomes an empty range at 10.
    startOffset = std::clamp(startOffset, 0, count);
    endOffset = endOffset < 0 ? count : std::clamp(endOffset, startOffset, count);
    QString raw = Browser().document()->toRawText();
    return Readable(raw.mid(startOffset, endOffset - startOffset));
}

int ChatViewAccessible::characterCount() const {
    return CharacterCount(*Browser().document());
}

QRect ChatViewAccessible::characterRect(int offset) const {
    QTextCursor cursor(Browser().document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    // The cursor rectangle is in viewport coordinates and may be very narrow; it is widened to at
    // least one pixel and moved to screen coordinates, which accessibility clients expect.
    QRect rect = Browser().cursorRect(cursor);
    rect.setWidth(std::max(rect.width(), 1));
    return QRect(Browser().viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int ChatViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Browser().viewport()->mapFromGlobal(point);
    return Browser().cursorForPosition(local).position();
}

void ChatViewAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Scrolling follows the caret, so this also replaces the user's selection, and the end of the
    // range is what is brought into view.
    setSelection(0, startIndex, endIndex);
    Browser().ensureCursorVisible();
}

QString ChatViewAccessible::attributes(int, int* startOffset, int* endOffset) const {
    // One run without attributes over the whole text: a run that did not hold the offset
    // asked for makes a screen reader drop that character (a line's last, a one-letter cell).
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

std::optional<std::pair<int, int>> ChatViewAccessible::VisualLine(int offset) const {
    const int count = characterCount();
    // An offset equal to count is accepted: it is the caret's place after the last character.
    if (offset < 0 || offset > count) {
        return std::nullopt;
    }
    const QTextBlock block = Browser().document()->findBlock(offset);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (layout == nullptr || layout->lineCount() == 0) {
        return std::nullopt; // not laid out yet: the logical line serves
    }
    // The layout counts from the start of its block, so the block's position is taken off here and
    // added back below.
    const QTextLine line = layout->lineForTextPosition(offset - block.position());
    if (!line.isValid()) {
        return std::nullopt;
    }
    const int start = block.position() + line.textStart();
    int end = start + line.textLength();
    // A block at 10 with 20 characters has length 21. Wrapped after 12, it gives [10, 22) for
    // offset 15 and [22, 31) for offset 25. Were it the last block, count would be 30 and the
    // final min would cut the second to [22, 30).
    if (line.lineNumber() == layout->lineCount() - 1) {
        end = block.position() + block.length(); // the block's end reads as the line's end
    }
    return std::pair{start, std::min(end, count)};
}

QString ChatViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    if (boundaryType == QAccessible::LineBoundary) {
        if (const auto line = VisualLine(offset)) {
            std::tie(*startOffset, *endOffset) = *line;
            return text(*startOffset, *endOffset);
        }
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QString ChatViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    if (boundaryType == QAccessible::LineBoundary) {
        if (const auto line = VisualLine(offset)) {
            // No line precedes the first one, which is told by offsets of -1 and an empty text.
            if (line->first == 0) {
                *startOffset = *endOffset = -1;
                return {};
            }
            // The position just before a line's start belongs to the line above: from [22, 31)
            // offset 21 is looked up, giving [10, 22).
            return textAtOffset(line->first - 1, boundaryType, startOffset, endOffset);
        }
    }
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString ChatViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    if (boundaryType == QAccessible::LineBoundary) {
        if (const auto line = VisualLine(offset)) {
            if (line->second >= characterCount()) {
                *startOffset = *endOffset = -1;
                return {};
            }
            // Ends are exclusive, so the end of this line is the first position of the next: from
            // [10, 22) offset 22 is looked up.
            return textAtOffset(line->second, boundaryType, startOffset, endOffset);
        }
    }
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

} // namespace velkor
