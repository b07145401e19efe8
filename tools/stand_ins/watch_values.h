// The nine watch slots and the sound box as plain values, for running the watch without a
// window (the replay tool, tests).
#pragma once

#include "core/interfaces/watch_controls.h"

#include <array>
#include <cstddef>

namespace velkor::stand_ins {

class WatchValues : public WatchControls {
public:
    WatchSlot Slot(int index) const override {
        return watchSlots.at(static_cast<std::size_t>(index));
    }
    bool SoundTicked() const override { return sound; }
    void SetSlotText(int index, const Windows1252Text& text) override {
        watchSlots.at(static_cast<std::size_t>(index)).text = text;
    }
    void SetPromptTicked(int index, bool ticked) override {
        watchSlots.at(static_cast<std::size_t>(index)).promptTicked = ticked;
    }
    void SetSoundTicked(bool ticked) override { sound = ticked; }

    std::array<WatchSlot, kWatchSlotCount> watchSlots{};
    bool sound = false;
};

} // namespace velkor::stand_ins
