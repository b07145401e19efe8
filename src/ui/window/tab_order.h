// The order in which Tab walks the window's controls, as the control table gives it.
#pragma once

class QWidget;

namespace velkor {

// Chains the table's controls that take the focus, by their tab index; the window's controls
// must have been made (window_controls.h).
void SetTabOrder(QWidget& window);

} // namespace velkor
