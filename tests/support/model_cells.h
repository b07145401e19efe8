// The text a table model shows in a cell, for the tests of the windows' tables.
#pragma once

#include <QAbstractItemModel>
#include <QString>

namespace velkor::test {

inline QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

// The first row whose cell in column shows text, or -1.
inline int RowWith(const QAbstractItemModel& model, int column, const QString& text) {
    for (int row = 0; row < model.rowCount(); ++row) {
        if (Cell(model, row, column) == text) {
            return row;
        }
    }
    return -1;
}

} // namespace velkor::test
