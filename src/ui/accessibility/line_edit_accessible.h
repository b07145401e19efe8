// A one-line text box as assistive technology sees it: its text, one run of attributes over
// the whole of it (so that a screen reader that reads by runs gets every character), and the
// editing a screen reader's user does. A masked box is a password field whose text is what the
// box shows (one mask character per typed character), never the typed characters, and whose
// character places are not told either.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace velkor {

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    enum class Echo { Shown, Masked };

    LineEditAccessible(QLineEdit& box, Echo echo);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTextInterface: the shown text.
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

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // A password box, or a box that hides its text for now (the input line at a password
    // prompt).
    bool Masked() const;

private:
    QLineEdit& Box() const;

    Echo echo_;
};

// The character a password box shows for each typed one.
QChar MaskCharacter(const QLineEdit& box);

} // namespace velkor
