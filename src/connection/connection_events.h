// What the connection hands on, besides the status line: each new connection (to the
// automatic login) and each arrival of data (to the chunk handler).
#pragma once

namespace velkor {

class ConnectionEvents {
public:
    virtual ~ConnectionEvents() = default;
    // After the Connect event's own steps.
    virtual void OnConnected() = 0;
    virtual void OnDataArrival() = 0;
};

} // namespace velkor
