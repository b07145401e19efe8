// The chat view as assistive technology sees it: a read-only document with a text interface
// over the whole page, line breaks, paragraph ends and table cell edges read as new lines so
// that the page file's tables read cell by cell. Lines are the lines as shown: a wrapped
// paragraph reads line by line.
#pragma once

#include <QAccessibleWidget>
#include <optional>
#include <utility>

class QTextBrowser;

namespace velkor {

class ChatViewAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChatViewAccessible(QTextBrowser& browser);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    using QAccessibleWidget::text;

private:
    QTextBrowser& Browser() const;
    // The shown line that holds offset, as [start, end); its block's end counts to its last
    // line. Nothing when the text is not laid out.
    std::optional<std::pair<int, int>> VisualLine(int offset) const;
};

// The document's text as the interface reads it: one character per document position, every
// kind of break a new line.
QString ChatViewText(const QTextBrowser& browser);

} // namespace velkor
