/*
 * Runs libpulse on its own thread and lets other threads wait for it under the main loop's lock. A
 * caller takes a Lock, asks ReadyContext for the context and may then use WaitUntil for its own
 * condition. Waiting gives up the lock, callbacks on the loop thread signal through Wake, and the
 * condition is tested again. If the loop cannot be created or started, loop_ stays null, locking
 * does nothing and ReadyContext returns nullptr.
 */
#include "platform/sound/pulse_connection.h"

#include <pulse/context.h>
#include <pulse/rtclock.h>
#include <pulse/thread-mainloop.h>

namespace velkor {
namespace {

void WakeOnStateChange(pa_context* /*context*/, void* userdata) {
    static_cast<PulseConnection*>(userdata)->Wake();
}

// Lives on WaitUntil's stack; rang tells a passed deadline from other wake-ups.
struct Alarm {
    PulseConnection* connection;
    bool rang = false;
};

void Ring(pa_mainloop_api* /*api*/, pa_time_event* /*event*/, const struct timeval* /*tv*/,
          void* userdata) {
    auto* alarm = static_cast<Alarm*>(userdata);
    alarm->rang = true;
    alarm->connection->Wake();
}

} // namespace

PulseConnection::PulseConnection() {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr) {
        return;
    }
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return;
    }
    // The loop thread is already running, so the context must be set up under the lock.
    Lock lock(*this);
    Open();
}

PulseConnection::~PulseConnection() {
    if (loop_ == nullptr) {
        return;
    }
    {
        // The inner scope releases the lock before the stop, which waits for the loop thread and
        // would deadlock if the lock were still held.
        Lock lock(*this);
        Drop();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

PulseConnection::Lock::Lock(PulseConnection& connection) : connection_(connection) {
    if (connection_.loop_ != nullptr) {
        pa_threaded_mainloop_lock(connection_.loop_);
    }
}

PulseConnection::Lock::~Lock() {
    if (connection_.loop_ != nullptr) {
        pa_threaded_mainloop_unlock(connection_.loop_);
    }
}

void PulseConnection::Open() {
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "velkor-client");
    if (context_ == nullptr) {
        return;
    }
    // Set before connecting, so that no state change goes unsignalled.
    pa_context_set_state_callback(context_, WakeOnStateChange, this);
    // Starting a sound server is not ours to do.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Drop();
    }
}

void PulseConnection::Drop() {
    if (context_ != nullptr) {
        // Cleared first, so that the disconnect's own state change does not call back into this
        // object.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
}

pa_context* PulseConnection::ReadyContext(Deadline deadline) {
    if (loop_ == nullptr) {
        return nullptr;
    }
    if (context_ == nullptr || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
        Drop();
        Open();
        if (context_ == nullptr) {
            return nullptr;
        }
    }
    const bool ready = WaitUntil(
        [this] {
            // A failed or terminated state also ends the wait, so a refused connection does not
            // use up the whole deadline.
            const pa_context_state_t state = pa_context_get_state(context_);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        },
        deadline);
    if (!ready || pa_context_get_state(context_) != PA_CONTEXT_READY) {
        return nullptr; // a server still connecting is given another chance at the next use
    }
    return context_;
}

bool PulseConnection::WaitUntil(const std::function<bool()>& done, Deadline deadline) {
    if (done()) {
        return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || context_ == nullptr) {
        return false;
    }
    Alarm alarm{this};
    pa_time_event* timer = pa_context_rttime_new(
        context_, pa_rtclock_now() + static_cast<pa_usec_t>(left.count()), Ring, &alarm);
    if (timer == nullptr) {
        return done();
    }
    bool finished = done();
    // A signal wakes waiters whatever its cause, hence the loop. The lock is held between the test
    // and the wait, so a wake-up cannot slip in between.
    while (!finished && !alarm.rang) {
        pa_threaded_mainloop_wait(loop_);
        finished = done();
    }
    // The timer points at the local alarm and must be freed before this returns.
    pa_threaded_mainloop_get_api(loop_)->time_free(timer);
    return finished;
}

void PulseConnection::Wake() {
    // With 0, the signalling thread does not wait for the woken one to accept.
    pa_threaded_mainloop_signal(loop_, 0);
}

} // namespace velkor
