// The login boxes, the input line and the connection as the automatic login sees them: every
// line sent is recorded as the server would receive it (text and LF).
#pragma once

#include "core/interfaces/login_channel.h"

#include <string>
#include <vector>

namespace velkor::stand_ins {

class FakeLoginChannel final : public LoginChannel {
public:
    Windows1252Text Callsign() const override { return Windows1252Text(callsign); }
    Windows1252Text Password() const override { return Windows1252Text(password); }
    void SetInputText(const Windows1252Text& text) override { input = text.Bytes(); }
    void FocusInput() override { inputFocused = true; }
    bool SendInputLine() override {
        // As the connection does it: on failure the input line keeps its text and no focus.
        if (!SendLine(Windows1252Text(input))) {
            return false;
        }
        input.clear();
        inputFocused = true;
        return true;
    }
    void AskUser(LoginQuestion question, bool again) override {
        asked.push_back({question, again});
    }
    void PasswordPromptCame() override { passwordPromptCame = true; }
    bool SendLine(const Windows1252Text& text) override {
        if (!sendWorks) {
            return false;
        }
        sent.push_back(text.Bytes() + "\n");
        return true;
    }

    std::string callsign;
    std::string password;
    std::string input;
    bool inputFocused = false;
    bool sendWorks = true;
    bool passwordPromptCame = false; // the chat counts as logged in
    std::vector<std::string> sent;
    struct Question {
        LoginQuestion question;
        bool again;
        bool operator==(const Question&) const = default;
    };
    std::vector<Question> asked; // what the user was asked to type, in order
};

} // namespace velkor::stand_ins
