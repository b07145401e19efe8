// The chat view's context menu (a right click; Shift+F10 and the Menu key through
// ChatMenuKeys): the view's own entries (copy, select all), the window's actions, the entries
// for the point (the station's), and on a callsign the callsign actions; a locator at the point
// puts its distance and bearing on top.
#pragma once

#include "ui/chat_view/callsign_actions.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QTextBrowser;

namespace velkor {

struct ChatMenuEntries {
    // The window's own actions, after a separator. The window holds them, with their keys,
    // which the menu shows beside them.
    std::vector<QAction*> windowActions;
    // Brings the window's actions up to date before the menu is shown (a side window's tick).
    std::function<void()> updateWindowActions;
    // Entries for the point of the view's viewport, after the window's actions.
    std::function<void(QMenu& menu, QPoint viewportPoint)> pointEntries;
    // Offered on a callsign at the point, after a separator.
    std::vector<CallsignAction> callsignActions;
    // The user's own locator as typed (may be empty), for a locator's tip.
    std::function<QString()> ownLocator;
};

class ChatContextMenu final : public QObject {
    Q_OBJECT

public:
    // Owned by the view, whose context menu requests it answers from now on.
    ChatContextMenu(QTextBrowser& view, ChatMenuEntries entries);

private:
    void Show(QPoint viewportPoint);

    QTextBrowser& view_;
    ChatMenuEntries entries_;
};

} // namespace velkor
