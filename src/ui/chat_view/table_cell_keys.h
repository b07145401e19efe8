// Down and Up in the chat view's tables go from cell to cell in reading order (along the row,
// then to the next row), so that reading line by line with the caret reaches every cell; a
// text view's own Down would go to the cell below and skip the rest of the row.
#pragma once

#include <QObject>

class QTextEdit;

namespace velkor {

class TableCellKeys final : public QObject {
public:
    explicit TableCellKeys(QTextEdit& view); // owned by the view

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Move(bool down);

    QTextEdit& view_;
};

} // namespace velkor
