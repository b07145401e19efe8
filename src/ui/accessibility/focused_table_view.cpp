#include "ui/accessibility/focused_table_view.h"

namespace velkor {

FocusedTableView::FocusedTableView(QWidget* parent) : QTableView(parent) {}

void FocusedTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        QTableView::currentChanged(current, previous); // tells the cell, then the item view
    } else {
        // The table view adds nothing here but the focus event; the item view's part stays.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        QAbstractItemView::currentChanged(current, previous);
    }
}

} // namespace velkor
