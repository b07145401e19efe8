// The automatic login: answers the server's login prompt with the callsign and its password
// prompt with the password, and tells the channel each time a password prompt has come (the
// chat is then logged in). Prompts are answered only in the login phase of a connection, and
// the password at most once.
#pragma once

#include "core/interfaces/login_channel.h"
#include "core/interfaces/monotonic_clock.h"
#include "core/interfaces/prompt_answerer.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

// How long after the connection was made the server's login dialogue may still be going on.
inline constexpr std::chrono::seconds kLoginDialogueLimit{60};

class AutoLogin final : public PromptAnswerer {
public:
    AutoLogin(LoginChannel& channel, const MonotonicClock& clock);

    void AnswerPrompts(const std::string& rawChunk) override;
    void OnConnected() override;

    // Prompts are still answered: from the Connect event until the password has gone out, the
    // traffic has begun, or the dialogue has lasted too long.
    bool InLoginPhase() const { return answering_; }
    // The server's login dialogue is going on: from the Connect event until the traffic has
    // begun or the dialogue has lasted too long. A password prompt in it asks the user too.
    bool InLoginDialogue() const;

private:
    void AnswerWithCallsign();
    void AnswerWithPassword();
    void EndDialogue();
    // Whether a line of traffic begins in the read, or began in earlier reads and goes on in
    // it; keeps the line starts that are still too short to tell.
    bool HoldsTraffic(std::string_view read);

    LoginChannel& channel_;
    const MonotonicClock& clock_;
    std::chrono::steady_clock::time_point connectedAt_{};
    // Reads are cut wherever the network cut the stream, so a read may begin anywhere in
    // another user's chat line and "PASSWO" at its start proves nothing by itself. The server's
    // prompts all come before its traffic: from the Connect event until the first line with a
    // time stamp or the first DX spot. Nothing is answered after that, nor after the password
    // has been sent once (a wrong one is typed by the user, never sent in a loop), nor once
    // kLoginDialogueLimit has passed.
    bool answering_ = false;
    bool dialogue_ = false;
    // The password goes out only while the server's own password prompt is due: from a fresh
    // connection, or from a login prompt, until the next password prompt.
    bool passwordExpected_ = false;
    // A line may begin where a read begins, after an LF, or after a prompt's colon (a prompt
    // has no line end, so what follows it starts afresh). The line starts that are still too
    // short to tell whether they are traffic wait here: a time stamp or a spot that the
    // network cut over several reads still begins a line of traffic. A few, each a few
    // characters.
    std::vector<std::string> openLineStarts_;
};

} // namespace velkor
