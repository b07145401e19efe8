// The automatic login: answers the server's login prompt with the callsign and its password
// prompt with the password, and sets LoggedIn once a password prompt has come. Prompts are
// answered only in the login phase of a connection, before its first chat line or DX spot.
#pragma once

#include "core/login_channel.h"
#include "core/program_state.h"
#include "core/prompt_answerer.h"

#include <string>

namespace velkor {

class AutoLogin final : public PromptAnswerer {
public:
    AutoLogin(LoginChannel& channel, ProgramState& state);

    void AnswerPrompts(const std::string& rawChunk) override;
    void OnConnected() override;

    bool PasswordExpected() const { return passwordExpected_; }
    bool InLoginPhase() const { return inLoginPhase_; }

private:
    void AnswerWithCallsign();
    void AnswerWithPassword();

    LoginChannel& channel_;
    ProgramState& state_;
    // A chunk may begin anywhere in another user's chat line, so "PASSWO" at its start proves
    // nothing by itself. The password goes out only while the server's own password prompt
    // is due: from a fresh connection, or from a login prompt, until the next password prompt.
    bool passwordExpected_ = false;
    // Chunks are cut wherever the network cut the stream, so the end of another user's chat
    // line can read like a prompt too. The server's prompts all come before its traffic: from
    // the Connect event until the first chunk that is a chat line or a DX spot. That chunk and
    // everything after it, until the next connection, is never answered.
    bool inLoginPhase_ = false;
};

} // namespace velkor
