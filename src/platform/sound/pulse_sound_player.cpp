#include "platform/sound/pulse_sound_player.h"

#include "platform/sound/pulse_connection.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <pulse/stream.h>
#include <sndfile.h>
#include <vector>

namespace velkor {
namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SndfileCloser>;

// Closed while the connection's lock is held.
struct StreamCloser {
    void operator()(pa_stream* stream) const {
        // The callbacks go first, so the state change that disconnecting causes cannot call back
        // into a stream being torn down.
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
};
using Stream = std::unique_ptr<pa_stream, StreamCloser>;

void WakeOnStateChange(pa_stream* /*stream*/, void* userdata) {
    static_cast<PulseConnection*>(userdata)->Wake();
}

void WakeOnWritable(pa_stream* /*stream*/, std::size_t /*bytes*/, void* userdata) {
    static_cast<PulseConnection*>(userdata)->Wake();
}

// Lives on PlaySync's stack, so the drain operation must be finished or cancelled before PlaySync
// returns.
struct Drain {
    PulseConnection* connection;
    bool done = false;
};

void DrainDone(pa_stream* /*stream*/, int /*success*/, void* userdata) {
    auto* drain = static_cast<Drain*>(userdata);
    // Set before the wake, so the woken waiter finds it true.
    drain->done = true;
    drain->connection->Wake();
}

// The server's default buffer holds about two seconds, and a sink that nothing else keeps busy
// then runs at that latency: the drain would return seconds after the sound's end. Asking for a
// short latency (which the sink adopts) keeps the wait to the sound's own length.
constexpr std::uint64_t kLatencyUs = 40'000;

pa_buffer_attr ShortBuffer(const pa_sample_spec& spec) {
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kLatencyUs, &spec));
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    return attr;
}

bool StreamGood(pa_stream* stream) {
    return PA_STREAM_IS_GOOD(pa_stream_get_state(stream));
}

} // namespace

PulseSoundPlayer::PulseSoundPlayer(std::chrono::milliseconds serverWait)
    : serverWait_(serverWait), connection_(std::make_unique<PulseConnection>()) {}

// Defined here because unique_ptr needs the complete PulseConnection to delete it, and the header
// only declares it.
PulseSoundPlayer::~PulseSoundPlayer() = default;

void PulseSoundPlayer::PlaySync(const std::filesystem::path& wavFile) {
    SF_INFO info{};
    SoundFile file(sf_open(wavFile.c_str(), SFM_READ, &info));
    if (!file || info.frames <= 0) {
        return;
    }
    if (info.samplerate <= 0 || info.channels <= 0 ||
        info.channels > static_cast<int>(PA_CHANNELS_MAX)) {
        return;
    }
    // Every encoding is read as float frames, which libsndfile scales to -1..1 for us.
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(info.samplerate),
                              static_cast<uint8_t>(info.channels)};
    if (!pa_sample_spec_valid(&spec)) {
        return;
    }
    // Decode the first block before touching the server, so an undecodable file costs nothing.
    constexpr sf_count_t kBlockFrames = 4096;
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames * info.channels));
    sf_count_t frames = sf_readf_float(file.get(), block.data(), kBlockFrames);
    if (frames <= 0) {
        return;
    }

    PulseConnection& connection = *connection_;
    const PulseConnection::Lock lock(connection);
    const auto start = std::chrono::steady_clock::now();
    pa_context* context = connection.ReadyContext(start + serverWait_);
    if (context == nullptr) {
        return;
    }
    Stream stream(pa_stream_new(context, "warning", &spec, nullptr));
    if (!stream) {
        return;
    }
    pa_stream_set_state_callback(stream.get(), WakeOnStateChange, &connection);
    pa_stream_set_write_callback(stream.get(), WakeOnWritable, &connection);
    const pa_buffer_attr buffer = ShortBuffer(spec);
    if (pa_stream_connect_playback(stream.get(), nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                   nullptr, nullptr) < 0) {
        return;
    }
    const auto ready = [&] { return pa_stream_get_state(stream.get()) != PA_STREAM_CREATING; };
    if (!connection.WaitUntil(ready, std::chrono::steady_clock::now() + serverWait_) ||
        pa_stream_get_state(stream.get()) != PA_STREAM_READY) {
        return;
    }

    // A server that stops answering half-way is left after the sound's length and the bound,
    // with room for a sink that has to wake up first.
    const auto soundLength = std::chrono::microseconds(info.frames * 1'000'000 / info.samplerate);
    const auto playDeadline =
        std::chrono::steady_clock::now() + soundLength + serverWait_ + std::chrono::seconds(2);
    while (frames > 0) {
        const auto* data = reinterpret_cast<const char*>(block.data());
        std::size_t left = static_cast<std::size_t>(frames * info.channels) * sizeof(float);
        while (left > 0) {
            std::size_t writable = 0;
            const auto hasRoom = [&] {
                writable = pa_stream_writable_size(stream.get());
                return (writable > 0 && writable != static_cast<std::size_t>(-1)) ||
                       !StreamGood(stream.get());
            };
            if (!connection.WaitUntil(hasRoom, playDeadline) || !StreamGood(stream.get())) {
                return;
            }
            const std::size_t bytes = std::min(left, writable);
            if (pa_stream_write(stream.get(), data, bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                return;
            }
            data += bytes;
            left -= bytes;
        }
        frames = sf_readf_float(file.get(), block.data(), kBlockFrames);
    }

    // Returns once the server has played everything written.
    Drain drain{&connection};
    pa_operation* operation = pa_stream_drain(stream.get(), DrainDone, &drain);
    if (operation == nullptr) {
        return;
    }
    connection.WaitUntil([&] { return drain.done || !StreamGood(stream.get()); }, playDeadline);
    if (!drain.done) {
        pa_operation_cancel(operation);
    }
    pa_operation_unref(operation);
}

} // namespace velkor
