#include "ui/chat_view/table_cell_keys.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>

namespace velkor {

TableCellKeys::TableCellKeys(QTextEdit& view) : QObject(&view), view_(view) {
    view_.installEventFilter(this);
}

bool TableCellKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            return Move(key->key() == Qt::Key_Down);
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TableCellKeys::Move(bool down) {
    QTextCursor cursor = view_.textCursor();
    QTextTable* table = cursor.currentTable();
    if (table == nullptr) {
        // Up from below a table goes into its last cell rather than the one under the caret.
        QTextCursor probe = cursor;
        QTextTable* above = nullptr;
        if (!down && probe.movePosition(QTextCursor::Up) &&
            (above = probe.currentTable()) != nullptr) {
            cursor.clearSelection();
            cursor.setPosition(above->cellAt(above->rows() - 1, above->columns() - 1)
                                   .lastCursorPosition()
                                   .position());
            cursor.movePosition(QTextCursor::StartOfLine);
            view_.setTextCursor(cursor);
            view_.ensureCursorVisible();
            return true;
        }
        return false;
    }
    const QTextTableCell cell = table->cellAt(cursor);
    QTextCursor probe = cursor;
    probe.clearSelection();
    const bool moved = probe.movePosition(down ? QTextCursor::Down : QTextCursor::Up);
    if (moved && probe.currentTable() == table && table->cellAt(probe) == cell) {
        return false; // another line of the same cell
    }
    // The next cell along the rows; a cell that spans several places is passed once.
    int next = cell.row() * table->columns() + cell.column();
    QTextTableCell target;
    do {
        next += down ? 1 : -1;
        if (next < 0 || next >= table->rows() * table->columns()) {
            return false; // out of the table as the view would go
        }
        target = table->cellAt(next / table->columns(), next % table->columns());
    } while (target == cell || !target.isValid());
    cursor.clearSelection();
    // Down lands at the start of the next cell, Up at the last line of the previous one.
    cursor.setPosition(down ? target.firstCursorPosition().position()
                            : target.lastCursorPosition().position());
    if (!down) {
        cursor.movePosition(QTextCursor::StartOfLine);
    }
    view_.setTextCursor(cursor);
    view_.ensureCursorVisible();
    return true;
}

} // namespace velkor
