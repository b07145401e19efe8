/*
 * Picks the controls with a tab index out of the table, sorts them by it, finds their widgets by
 * object name and links each to the next.
 */
#include "ui/window/tab_order.h"

#include "ui/window/control_table.h"

#include <QWidget>
#include <algorithm>
#include <iterator>
#include <vector>

namespace velkor {

void SetTabOrder(QWidget& window) {
    std::vector<ControlSpec> focusable;
    std::copy_if(kControlTable.begin(), kControlTable.end(), std::back_inserter(focusable),
                 [](const ControlSpec& spec) { return spec.tabIndex != kNotInTabOrder; });
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlSpec& a, const ControlSpec& b) { return a.tabIndex < b.tabIndex; });
    std::vector<QWidget*> order;
    for (const ControlSpec& spec : focusable) {
        // The search descends through nested children, so controls inside frames are found too.
        order.push_back(window.findChild<QWidget*>(
            QString::fromUtf8(spec.name.data(), static_cast<qsizetype>(spec.name.size()))));
    }
    // Starts at 1 because each step links a pair; a single control needs no link.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

} // namespace velkor
