/*
 * Grows a word outwards from the cursor position nearest to the point, within one text block, then
 * strips slashes from its ends. The result is empty when no word character touches that position.
 */
#include "ui/chat_view/chat_word_at.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

namespace velkor {
namespace {

// Letters and digits count only within ASCII, so an umlaut ends a word.
bool InWord(QChar c) {
    return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('/');
}

} // namespace

QString ChatWordAt(const QTextBrowser& view, QPoint viewportPoint) {
    const QTextCursor cursor = view.cursorForPosition(viewportPoint);
    const QString text = cursor.block().text();
    const int at = cursor.positionInBlock();
    // The cursor stands between two characters: the word may end or begin there.
    int start = at;
    while (start > 0 && InWord(text.at(start - 1))) {
        --start;
    }
    int end = at;
    while (end < text.size() && InWord(text.at(end))) {
        ++end;
    }
    QString word = text.mid(start, end - start);
    // Slashes join only inside a word: "/AB/P/" becomes "AB/P", and "//" becomes empty.
    while (word.startsWith(QLatin1Char('/'))) {
        word.remove(0, 1);
    }
    while (word.endsWith(QLatin1Char('/'))) {
        word.chop(1);
    }
    return word;
}

} // namespace velkor
