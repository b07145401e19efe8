// Plays a WAV file through the desktop's sound server: libsndfile decodes it, PulseAudio plays
// it, and the call returns once the sound has been heard to its end. The connection to the
// server is opened once, in the background, and kept, so a play waits for its sound and not
// for a connection.
#pragma once

#include "core/interfaces/sound_player.h"

#include <chrono>
#include <memory>

namespace velkor {

class PulseConnection;

class PulseSoundPlayer final : public SoundPlayer {
public:
    // Starts connecting to the sound server and returns at once. serverWait bounds each wait
    // for a server that does not answer.
    explicit PulseSoundPlayer(
        std::chrono::milliseconds serverWait = std::chrono::milliseconds(800));
    ~PulseSoundPlayer() override;

    // A file that cannot be read or decoded, or no sound server, returns quietly.
    void PlaySync(const std::filesystem::path& wavFile) override;

private:
    std::chrono::milliseconds serverWait_;
    std::unique_ptr<PulseConnection> connection_;
};

} // namespace velkor
