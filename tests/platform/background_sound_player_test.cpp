// The warning sound with BEHAVIOUR WaitForSound=OFF: the call returns at once, the sound plays
// on, and a hit while it plays starts no second sound.
#include "platform/sound/background_sound_player.h"
#include "support/test_time.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace velkor {
namespace {

// A sound that plays until the test ends it.
class SoundUntilReleased final : public SoundPlayer {
public:
    void PlaySync(const std::filesystem::path& wavFile) override {
        std::unique_lock lock(mutex_);
        played.push_back(wavFile);
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_ > 0; });
        --released_;
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        ++released_;
        changed_.notify_all();
    }
    std::size_t Played() {
        const std::lock_guard lock(mutex_);
        return played.size();
    }
    bool WaitForPlays(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(test::kWaitMs),
                                 [&] { return played.size() >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int released_ = 0;
    std::vector<std::filesystem::path> played;
};

bool WaitUntilQuiet(const BackgroundSoundPlayer& player) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kWaitMs);
    while (player.Playing() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !player.Playing();
}

TEST(BackgroundSoundPlayer, ReturnsAtOnceAndPlaysOneSoundAtATime) {
    SoundUntilReleased sound;
    BackgroundSoundPlayer player(sound);
    player.PlaySync("warning.wav"); // the sound has not ended, and the caller goes on
    ASSERT_TRUE(sound.WaitForPlays(1));
    EXPECT_TRUE(player.Playing());
    player.PlaySync("warning.wav");
    player.PlaySync("warning.wav");
    sound.Release();
    ASSERT_TRUE(WaitUntilQuiet(player));
    EXPECT_EQ(sound.Played(), 1u) << "hits while it played start no other sound";

    player.PlaySync("warning.wav"); // after the sound's end, the next hit sounds again
    ASSERT_TRUE(sound.WaitForPlays(2));
    sound.Release();
    ASSERT_TRUE(WaitUntilQuiet(player));
}

TEST(BackgroundSoundPlayer, EndsAfterTheSoundThatPlays) {
    SoundUntilReleased sound;
    std::thread release;
    {
        BackgroundSoundPlayer player(sound);
        player.PlaySync("warning.wav");
        ASSERT_TRUE(sound.WaitForPlays(1));
        release = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            sound.Release();
        });
    } // waits for the sound, and never touches the player after it
    release.join();
    EXPECT_EQ(sound.Played(), 1u);
}

} // namespace
} // namespace velkor
