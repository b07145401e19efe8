// What the window hears of the chat link, beside the status line: a connection made and its
// login (for the title), a connection over, and a connection on the chat lost (for the alert).
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

class LinkObserver {
public:
    virtual ~LinkObserver() = default;
    // The host as the connect used it.
    virtual void LinkUp(const Windows1252Text& host) = 0;
    // The traffic has begun after the password: on the chat with this callsign.
    virtual void LinkOnChat(const Windows1252Text& callsign) = 0;
    virtual void LinkDown() = 0;
    // After LinkDown: the link was on the chat; status is the status line's text of the end.
    virtual void LinkLost(const Windows1252Text& status) = 0;
};

} // namespace velkor
