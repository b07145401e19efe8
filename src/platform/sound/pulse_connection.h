// One connection to the PulseAudio sound server, kept open for the program's life on
// libpulse's own main-loop thread, so that a play needs no connection set-up of its own.
// Connecting starts at construction and goes on in the background; a connection that failed
// (the server went away) is opened again at the next use. Every wait has a deadline.
// Once connected it keeps one silent stream open that asks for a short latency: a sink that
// nothing else plays into (a null sink, a sink that cannot rewind) otherwise renders about two
// seconds ahead, and every warning would start, and end, that much later.
#pragma once

#include <chrono>
#include <functional>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace velkor {

class PulseConnection {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    PulseConnection(); // returns at once; the server is not asked to start if none runs
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Holds the connection's lock: libpulse objects are touched only while it is held.
    class Lock {
    public:
        explicit Lock(PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        PulseConnection& connection_;
    };

    // With the lock held: the connected context, opening it again first when it failed;
    // nullptr when it is not ready by the deadline.
    pa_context* ReadyContext(Deadline deadline);

    // With the lock held: waits until done() holds or the deadline passes, letting libpulse
    // work meanwhile; gives done()'s last value. Callbacks call Wake to have it looked at.
    bool WaitUntil(const std::function<bool()>& done, Deadline deadline);

    // From a libpulse callback: wakes WaitUntil.
    void Wake();
    // From libpulse: the context's state changed.
    void ContextStateChanged();

private:
    void Open();
    void Drop();
    void OpenLatencyAnchor();
    void DropLatencyAnchor();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* latencyAnchor_ = nullptr;
};

} // namespace velkor
