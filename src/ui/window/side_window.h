// What the windows beside the chat (the DX spots, the stations) do alike: their own key and
// Escape hide them, a toggle shows and activates one with the focus in its table, and the
// title follows the rows of the table as shown.
#pragma once

#include <QKeySequence>
#include <functional>

class QAbstractItemModel;
class QWidget;

namespace velkor {

// The key that opens the window (F2, F4) and Escape hide it.
void HideOnKeys(QWidget& window, const QKeySequence& ownKey);
// Hidden: shows, raises and activates the window and puts the focus into focus; shown: hides.
void ToggleSideWindow(QWidget& window, QWidget& focus);
// changed runs after rows come or go, and after a reset or a new order of the rows.
void OnRowsChanged(QAbstractItemModel& shown, QWidget& window, std::function<void()> changed);

} // namespace velkor
