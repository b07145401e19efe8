// The text a table model shows in a cell, for the tests of the windows' tables.
#pragma once

#include <QAbstractItemModel>
#include <QString>

namespace velkor::test {

inline QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

} // namespace velkor::test
