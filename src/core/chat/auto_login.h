// The automatic login: answers the server's login prompt with the callsign and its password
// prompt with the password, and tells the channel each time a password prompt has come (the
// Part's LoggedIn). Prompts are answered only in the login phase of a connection, each at most
// once per connection, and the password only after the callsign; what the server asks beyond
// that is asked of the user (the password typed hidden).
#pragma once

#include "core/chat/traffic_start.h"
#include "core/interfaces/login_channel.h"
#include "core/interfaces/monotonic_clock.h"
#include "core/interfaces/prompt_answerer.h"

#include <chrono>
#include <string>
#include <string_view>

namespace velkor {

// How long after the connection was made the automatic answers may still go out.
inline constexpr std::chrono::seconds kLoginDialogueLimit{60};

class AutoLogin final : public PromptAnswerer {
public:
    AutoLogin(LoginChannel& channel, const MonotonicClock& clock);

    void AnswerPrompts(const std::string& rawChunk) override;
    void OnConnected() override;

    // Prompts are still answered automatically: from the Connect event until the password has
    // gone out, the traffic has begun, or kLoginDialogueLimit has passed.
    bool AnswersAutomatically() const;
    // The server's login dialogue is going on: from the Connect event until the traffic has
    // begun (however long the user takes to type an answer).
    bool InLoginDialogue() const { return dialogue_; }
    // The connection is on the chat: its traffic began after a password prompt of its own.
    bool OnChat() const { return onChat_; }
    // The server asked for the login or the password again after the automatic answers.
    bool LoginRefused() const { return refused_; }
    // A login or password prompt has come in this connection (or its traffic has begun).
    bool PromptCame() const { return promptCame_; }

private:
    bool AnswerWithCallsign();
    bool AnswerWithPassword();
    // A login prompt in the dialogue; the read's answers so far. True when answered.
    bool LoginPrompt(LoginQuestion& asked, bool& again);
    void PasswordPrompt(LoginQuestion& asked, bool& again);

    LoginChannel& channel_;
    const MonotonicClock& clock_;
    std::chrono::steady_clock::time_point connectedAt_{};
    // Reads are cut wherever the network cut the stream, so a read may begin anywhere in
    // another user's chat line and "PASSWO" at its start proves nothing by itself. The server's
    // prompts all come before its traffic: from the Connect event until the first line with a
    // time stamp or the first DX spot. Nothing is answered after that.
    TrafficStart traffic_;
    bool connected_ = false;
    bool dialogue_ = false;
    bool callsignSent_ = false; // in answer to a login prompt of this connection
    bool passwordSent_ = false;
    // The password goes out only while the server's own password prompt is due: after the
    // callsign has answered a login prompt, until the next password prompt.
    bool passwordExpected_ = false;
    bool passwordPromptCame_ = false; // in this connection's dialogue
    bool onChat_ = false;
    bool refused_ = false;
    bool promptCame_ = false;
    bool asking_ = false; // the user has been asked, and no other line has come since
};

} // namespace velkor
