// Find in the chat: a small field over the bottom edge of the chat view (the window's layout
// stays as it is). Typing finds the next occurrence, ignoring letter case, and highlights every
// match; Enter and F3 go to the next, Shift+Enter and Shift+F3 to the previous; Escape closes
// it and gives the focus back to where it was, or, with a match shown, to the chat view with
// its caret at the match, so that a screen reader reads that line. The count ("3 of 4", "Not
// found") is said after each step, and once typing pauses.
#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace velkor {

class SpokenNotice;

class FindBar final : public QFrame {
    Q_OBJECT

public:
    // A child of view, kept at its bottom edge; hidden until Open.
    explicit FindBar(QTextBrowser& view);

    void Open();
    void Close();
    bool IsOpen() const { return isVisible(); }
    void FindNext();
    void FindPrevious();

    QLineEdit& Field() const { return *field_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void Search(int from, bool forward);
    void CollectMatches();
    void Show(int index);
    void Highlight();
    void CloseAtMatch();
    void SayCount();

    QTextBrowser& view_;
    QLineEdit* field_ = nullptr;
    QLabel* count_ = nullptr;
    QPointer<QWidget> focusBefore_;
    QList<QTextCursor> matches_;
    QTextCursor current_;
    int currentIndex_ = -1;
    SpokenNotice* notice_ = nullptr; // says the count
    QString said_;
    QTimer typed_; // typing has paused
};

} // namespace velkor
