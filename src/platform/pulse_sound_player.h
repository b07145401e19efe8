// Plays a WAV file through the desktop's sound server: libsndfile decodes it, the PulseAudio
// simple API plays it, and the call returns once the sound has been heard to its end.
#pragma once

#include "core/sound_player.h"

#include <chrono>

namespace velkor {

class PulseSoundPlayer final : public SoundPlayer {
public:
    // serverWait bounds the wait for a sound server that does not answer.
    explicit PulseSoundPlayer(
        std::chrono::milliseconds serverWait = std::chrono::milliseconds(800));

    // A file that cannot be read or decoded, or no sound server, returns quietly.
    void PlaySync(const std::filesystem::path& wavFile) override;

private:
    std::chrono::milliseconds serverWait_;
};

} // namespace velkor
