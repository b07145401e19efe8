#include "platform/pulse_sound_player.h"

#include <memory>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <vector>

namespace velkor {
namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SndfileCloser>;

struct SimpleCloser {
    void operator()(pa_simple* stream) const { pa_simple_free(stream); }
};
using SimpleStream = std::unique_ptr<pa_simple, SimpleCloser>;

struct MainloopCloser {
    void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
};
struct ContextCloser {
    void operator()(pa_context* context) const {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};

// pa_simple_new waits for the server without a limit of its own: a server that takes the
// connection and never answers would hold the window for as long as libpulse's protocol
// timeout (tens of seconds). So the server is first asked, with a bounded wait, whether it
// answers at all; autospawn is off, since starting a server is not ours to do.
bool ServerAnswers(std::chrono::milliseconds wait) {
    std::unique_ptr<pa_mainloop, MainloopCloser> loop(pa_mainloop_new());
    if (!loop) {
        return false;
    }
    std::unique_ptr<pa_context, ContextCloser> context(
        pa_context_new(pa_mainloop_get_api(loop.get()), "velkor-client"));
    if (!context) {
        return false;
    }
    if (pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context.get());
        if (state == PA_CONTEXT_READY) {
            return true;
        }
        if (!PA_CONTEXT_IS_GOOD(state)) {
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (pa_mainloop_prepare(loop.get(), static_cast<int>(left.count())) < 0 ||
            pa_mainloop_poll(loop.get()) < 0 || pa_mainloop_dispatch(loop.get()) < 0) {
            return false;
        }
    }
}

} // namespace

PulseSoundPlayer::PulseSoundPlayer(std::chrono::milliseconds serverWait)
    : serverWait_(serverWait) {}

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
    if (frames <= 0 || !ServerAnswers(serverWait_)) {
        return;
    }

    int error = 0;
    SimpleStream stream(pa_simple_new(nullptr, "velkor-client", PA_STREAM_PLAYBACK, nullptr,
                                      "warning", &spec, nullptr, nullptr, &error));
    if (!stream) {
        return;
    }
    while (frames > 0) {
        const auto bytes = static_cast<std::size_t>(frames * info.channels) * sizeof(float);
        if (pa_simple_write(stream.get(), block.data(), bytes, &error) < 0) {
            return;
        }
        frames = sf_readf_float(file.get(), block.data(), kBlockFrames);
    }
    // Returns once the server has played everything written.
    pa_simple_drain(stream.get(), &error);
}

} // namespace velkor
