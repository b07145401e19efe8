/*
 * Hands one file at a time to a worker thread through next_, which shares a mutex with playing_
 * and ending_. playing_ covers both the hand-over and the play.
 */
#include "platform/sound/background_sound_player.h"

#include <utility>

namespace velkor {

BackgroundSoundPlayer::BackgroundSoundPlayer(SoundPlayer& player) : player_(player) {}

BackgroundSoundPlayer::~BackgroundSoundPlayer() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void BackgroundSoundPlayer::PlaySync(const std::filesystem::path& wavFile) {
    {
        const std::lock_guard lock(mutex_);
        if (playing_ || ending_) {
            return;
        }
        // Set here, not in Run, so a second call is dropped even before the worker wakes.
        playing_ = true;
        next_ = wavFile;
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Run(); }); // at the first sound, not before
        }
    }
    wake_.notify_one();
}

bool BackgroundSoundPlayer::Playing() const {
    const std::lock_guard lock(mutex_);
    return playing_;
}

void BackgroundSoundPlayer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return next_.has_value() || ending_; });
        // Tested before next_ is taken: a sound not yet begun is dropped at the end.
        if (ending_) {
            return;
        }
        const std::filesystem::path file = *std::exchange(next_, std::nullopt);
        // Held during the play, the lock would block PlaySync and Playing until the sound ends.
        lock.unlock();
        player_.PlaySync(file);
        lock.lock();
        playing_ = false;
    }
}

} // namespace velkor
