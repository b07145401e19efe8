// The watch's nine watchSlots and sound box without a window: plain values that a test sets.
#pragma once

#include "core/watch_controls.h"

#include <array>

namespace velkor::test {

class FakeWatchControls final : public WatchControls {
public:
    WatchSlot Slot(int index) const override {
        return watchSlots.at(static_cast<std::size_t>(index));
    }
    bool SoundTicked() const override { return sound; }
    void SetSlotText(int index, const std::string& text) override {
        watchSlots.at(static_cast<std::size_t>(index)).text = text;
    }
    void SetPromptTicked(int index, bool ticked) override {
        watchSlots.at(static_cast<std::size_t>(index)).promptTicked = ticked;
    }
    void SetSoundTicked(bool ticked) override { sound = ticked; }

    std::array<WatchSlot, kWatchSlotCount> watchSlots{};
    bool sound = false;
};

} // namespace velkor::test
