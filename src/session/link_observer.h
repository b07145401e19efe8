// What the window hears of the chat link, beside the status line: a connection made (for the
// title), a connection over, and a logged-in connection lost (for the alert).
#pragma once

#include <string>

namespace velkor {

class LinkObserver {
public:
    virtual ~LinkObserver() = default;
    // Windows-1252 callsign and host, as the connect used them.
    virtual void LinkUp(const std::string& callsign, const std::string& host) = 0;
    virtual void LinkDown() = 0;
    // After LinkDown: the link had logged in; status is the status line's text of the end.
    virtual void LinkLost(const std::string& status) = 0;
};

} // namespace velkor
