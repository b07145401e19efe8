// Plays the warning sound without holding the caller: the play runs on a thread of its own
// through the system's player, and a call while a sound still plays is let go, so that hits in
// a row never queue up sounds. What the window uses with BEHAVIOUR WaitForSound=OFF.
#pragma once

#include "core/interfaces/sound_player.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace velkor {

class BackgroundSoundPlayer final : public SoundPlayer {
public:
    // player is used from the worker thread alone, and must outlive this object.
    explicit BackgroundSoundPlayer(SoundPlayer& player);
    ~BackgroundSoundPlayer() override; // waits for a sound that still plays
    BackgroundSoundPlayer(const BackgroundSoundPlayer&) = delete;
    BackgroundSoundPlayer& operator=(const BackgroundSoundPlayer&) = delete;

    // Starts the sound and returns at once; nothing when a sound still plays.
    void PlaySync(const std::filesystem::path& wavFile) override;

    bool Playing() const;

private:
    void Run();

    SoundPlayer& player_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::filesystem::path> next_;
    bool playing_ = false;
    bool ending_ = false;
    std::thread worker_; // started by the first sound
};

} // namespace velkor
