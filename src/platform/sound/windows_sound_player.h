// Plays a WAV file with PlaySoundW, synchronously: the call returns once the sound has ended.
// A file that cannot be played, or no audio device, returns at once and quietly.
#pragma once

#include "core/interfaces/sound_player.h"

namespace velkor {

class WindowsSoundPlayer final : public SoundPlayer {
public:
    void PlaySync(const std::filesystem::path& wavFile) override { Play(wavFile); }

    // What PlaySoundW said: false when the file could not be played.
    static bool Play(const std::filesystem::path& wavFile);
};

} // namespace velkor
