// A SoundPlayer that only counts what it was asked to play.
#pragma once

#include "core/sound_player.h"

#include <filesystem>
#include <vector>

namespace velkor::test {

class CountingSoundPlayer final : public SoundPlayer {
public:
    void PlaySync(const std::filesystem::path& wavFile) override { played.push_back(wavFile); }
    std::size_t Count() const { return played.size(); }

    std::vector<std::filesystem::path> played;
};

} // namespace velkor::test
