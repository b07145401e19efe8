// What the window hears of the chat link, beside the status line: a connection made (for the
// title), a connection over, and a logged-in connection lost (for the alert).
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

class LinkObserver {
public:
    virtual ~LinkObserver() = default;
    // The callsign and the host as the connect used them.
    virtual void LinkUp(const Windows1252Text& callsign, const Windows1252Text& host) = 0;
    virtual void LinkDown() = 0;
    // After LinkDown: the link had logged in; status is the status line's text of the end.
    virtual void LinkLost(const Windows1252Text& status) = 0;
};

} // namespace velkor
