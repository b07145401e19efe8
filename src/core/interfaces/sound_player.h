// Plays a WAV file synchronously: returns when the sound has ended. A file that cannot be
// played, or no audio output, is no error: the call simply returns.
#pragma once

#include <filesystem>

namespace velkor {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlaySync(const std::filesystem::path& wavFile) = 0;
};

} // namespace velkor
