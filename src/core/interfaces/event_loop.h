// What a handler may ask of the event loop while it holds up the user-interface thread:
// a pause of the thread, and one pass over the window's pending events.
#pragma once

namespace velkor {

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void Sleep(int milliseconds) = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessPendingEvents() = 0;
};

} // namespace velkor

namespace velkor {

// Repaints the window at once, from inside a handler.
class WindowRepaint {
public:
    virtual ~WindowRepaint() = default;
    virtual void RepaintNow() = 0;
};

} // namespace velkor
