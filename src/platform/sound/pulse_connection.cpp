/*
 * Keeps a libpulse context and a silent playback stream on a threaded main loop, and lets a caller
 * block on a condition up to a deadline. Libpulse runs the callbacks on the loop's thread with the
 * loop's lock held; they note what changed and signal, and WaitUntil, on the caller's thread,
 * tests its condition again. A caller takes a Lock, asks ReadyContext for a context, which
 * replaces a failed one, and holds the lock while it uses the result.
 */
#include "platform/sound/pulse_connection.h"

#include <cstdint>
#include <pulse/context.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace velkor {
namespace {

void WakeOnStateChange(pa_context* /*context*/, void* userdata) {
    static_cast<PulseConnection*>(userdata)->ContextStateChanged();
}

// The latency the silent stream asks the sink for; a warning's stream asks for the same.
constexpr pa_usec_t kAnchorLatencyUs = 40'000;

// Lives on WaitUntil's stack, so the timer pointing to it must be freed before that call returns.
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
    // With loop_ null the object stays usable but idle: Lock locks nothing and ReadyContext gives
    // nullptr.
    if (loop_ == nullptr) {
        return;
    }
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return;
    }
    Lock lock(*this);
    Open();
}

PulseConnection::~PulseConnection() {
    if (loop_ == nullptr) {
        return;
    }
    {
        // The lock must be released before the stop below, which waits for the loop's thread; that
        // thread needs the lock to finish.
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
    // Set before connecting, so that no state change goes unnoticed.
    pa_context_set_state_callback(context_, WakeOnStateChange, this);
    // Starting a sound server is not ours to do.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Drop();
    }
}

// Runs on the loop's thread, which already holds the lock, so it must not take a Lock itself.
void PulseConnection::ContextStateChanged() {
    if (context_ != nullptr && pa_context_get_state(context_) == PA_CONTEXT_READY) {
        OpenLatencyAnchor();
    }
    Wake();
}

void PulseConnection::OpenLatencyAnchor() {
    if (latencyAnchor_ != nullptr) {
        return;
    }
    // The smallest format there is: it carries no sound, it only holds the sink's latency down.
    const pa_sample_spec spec{PA_SAMPLE_S16LE, 8000, 1};
    latencyAnchor_ = pa_stream_new(context_, "warning sound latency", &spec, nullptr);
    if (latencyAnchor_ == nullptr) {
        return;
    }
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    // At 8000 one-channel frames of 2 bytes a second, 40 ms is 320 frames, or 640 bytes. The
    // fields set to -1 leave the choice to the server.
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kAnchorLatencyUs, &spec));
    buffer.prebuf = 0; // playing at once, with nothing to play
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(latencyAnchor_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                   nullptr, nullptr) < 0) {
        DropLatencyAnchor();
    }
}

void PulseConnection::DropLatencyAnchor() {
    if (latencyAnchor_ != nullptr) {
        pa_stream_disconnect(latencyAnchor_);
        pa_stream_unref(latencyAnchor_);
        latencyAnchor_ = nullptr;
    }
}

void PulseConnection::Drop() {
    // The stream goes first, while its context is still connected.
    DropLatencyAnchor();
    if (context_ != nullptr) {
        // Disconnecting changes the state too; without this, ContextStateChanged would be called
        // in the middle of the teardown.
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
    // A context still connecting counts as good, so it is kept and waited for, not started over.
    if (context_ == nullptr || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
        Drop();
        Open();
        if (context_ == nullptr) {
            return nullptr;
        }
    }
    // A failed state ends the wait as well, so a refused connection does not use up the deadline.
    // That is why READY is checked again afterwards.
    const bool ready = WaitUntil(
        [this] {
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
    // The deadline is on steady_clock and the timer on libpulse's clock, so only the time left is
    // carried over: 800 ms left becomes pa_rtclock_now() + 800000.
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
        deadline - std::chrono::steady_clock::now());
    // The timer is made from the context; without one nothing could end the wait on time.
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
    // A signal may be meant for some other change, so each wake-up tests done() again and only the
    // alarm ends the wait unfinished.
    while (!finished && !alarm.rang) {
        // Gives up the lock while asleep and takes it back before returning; otherwise no callback
        // could run.
        pa_threaded_mainloop_wait(loop_);
        finished = done();
    }
    pa_threaded_mainloop_get_api(loop_)->time_free(timer);
    return finished;
}

void PulseConnection::Wake() {
    // The 0 means not waiting for the woken thread to accept; waiting here would hold up the
    // loop's thread.
    pa_threaded_mainloop_signal(loop_, 0);
}

} // namespace velkor
