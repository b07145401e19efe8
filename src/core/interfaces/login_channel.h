// What the automatic login needs of the window and the connection: the two login boxes, the
// input line, the two ways to send, where to say that the password prompt has come, and where
// to ask the user for an answer that it does not give itself.
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

// What the server asks of the user in its login dialogue, beyond the automatic answers.
enum class LoginQuestion {
    None,     // nothing (any more): the next line has come
    Callsign, // a login prompt that the automatic login does not answer
    Password, // a password prompt that it does not answer: the answer is typed hidden
};

class LoginChannel {
public:
    virtual ~LoginChannel() = default;
    virtual Windows1252Text Callsign() const = 0;               // TBIndicativo, exactly as typed
    virtual Windows1252Text Password() const = 0;               // TBPassword, exactly as typed
    virtual void SetInputText(const Windows1252Text& text) = 0; // tb
    virtual void FocusInput() = 0;
    // Sends tb and LF; on success tb is emptied and focused, and true; failures go to the
    // status line.
    virtual bool SendInputLine() = 0;
    // Sends text and LF; false (and the status line set) on failure.
    virtual bool SendLine(const Windows1252Text& text) = 0;
    // The server's password prompt has come, answered or not: the chat counts as logged in.
    virtual void PasswordPromptCame() = 0;
    // The server asks the user for question; again: after the automatic answer to it went out.
    virtual void AskUser(LoginQuestion /*question*/, bool /*again*/) {}
};

} // namespace velkor
