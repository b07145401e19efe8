// The window's controls as plain values, for replaying a transcript without a window: the nine
// watch slots and the sound box, the login boxes and the input line; and a socket stand-in
// that records every line sent, as the server would receive it (text and LF).
#pragma once

#include "core/login_channel.h"
#include "core/watch_values.h"

#include <string>
#include <vector>

namespace velkor::replay {

class ReplayControls final : public WatchValues, public LoginChannel {
public:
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

    std::string callsign;
    std::string password;
    std::string tb;
    std::vector<std::string> sent; // since the last chunk's output
};

} // namespace velkor::replay
