// A table view that tells assistive technology about its current cell only while it has the
// keyboard focus. Qt's own table view reports a focus event on the new current cell whenever
// the current cell changes, also when the focus is elsewhere: the model moving the current row
// (a re-spotted station going to the top) then makes a screen reader jump into the table from
// the filter box the user is on, and read the table's name, size and row anew.
#pragma once

#include <QTableView>

namespace velkor {

class FocusedTableView final : public QTableView {
public:
    explicit FocusedTableView(QWidget* parent);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

} // namespace velkor
