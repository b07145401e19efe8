// The window's controls as plain values, for replaying a transcript without a window: the nine
// watch slots and the sound box, the login boxes and the input line; and a socket stand-in
// that records every line sent, as the server would receive it (text and LF).
#pragma once

#include "core/login_channel.h"
#include "core/watch_controls.h"

#include <array>
#include <string>
#include <vector>

namespace velkor::replay {

class ReplayControls final : public WatchControls, public LoginChannel {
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

    std::string Callsign() const override { return callsign; }
    std::string Password() const override { return password; }
    void SetInputText(const std::string& text) override { tb = text; }
    void FocusInput() override {}
    void SendInputLine() override {
        SendLine(tb);
        tb.clear();
    }
    bool SendLine(const std::string& text) override {
        sent.push_back(text + "\n");
        return true;
    }

    std::array<WatchSlot, kWatchSlotCount> watchSlots{};
    bool sound = false;
    std::string callsign;
    std::string password;
    std::string tb;
    std::vector<std::string> sent; // since the last chunk's output
};

} // namespace velkor::replay
