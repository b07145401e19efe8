// What the connection hands on, besides the status line: each new connection (to the
// automatic login) and each arrival of data (to the read handler); and, for whoever follows
// the link (the reconnect), the user's own steps and every end of a connection.
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

class ConnectionEvents {
public:
    virtual ~ConnectionEvents() = default;
    // After the Connect event's own steps.
    virtual void OnConnected() = 0;
    virtual void OnDataArrival() = 0;
    // Before the steps of a connect click.
    virtual void OnConnectClicked() {}
    // After a disconnect click, or the close when the window closes.
    virtual void OnClosedByUser() {}
    // The connect path's failure step ran (a click's, or a reconnect's); status as shown.
    virtual void OnConnectFailed(const Windows1252Text& /*status*/) {}
    // After the steps of the Close or the Error event; status as the status line shows it.
    virtual void OnEnded(const Windows1252Text& /*status*/) {}
    // The user's "/Quit" has gone to the server: the close that follows is asked for.
    virtual void OnQuitSent() {}
};

} // namespace velkor
