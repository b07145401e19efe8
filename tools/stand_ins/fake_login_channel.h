// The login boxes, the input line and the connection as the automatic login sees them: every
// line sent is recorded as the server would receive it (text and LF).
#pragma once

#include "core/interfaces/login_channel.h"

#include <string>
#include <vector>

namespace velkor::stand_ins {

class FakeLoginChannel final : public LoginChannel {
public:
    std::string Callsign() const override { return callsign; }
    std::string Password() const override { return password; }
    void SetInputText(const std::string& text) override { input = text; }
    void FocusInput() override { inputFocused = true; }
    void SendInputLine() override {
        // As the connection does it: on failure the input line keeps its text and no focus.
        if (SendLine(input)) {
            input.clear();
            inputFocused = true;
        }
    }
    bool SendLine(const std::string& text) override {
        if (!sendWorks) {
            return false;
        }
        sent.push_back(text + "\n");
        return true;
    }

    std::string callsign;
    std::string password;
    std::string input;
    bool inputFocused = false;
    bool sendWorks = true;
    std::vector<std::string> sent;
};

} // namespace velkor::stand_ins
