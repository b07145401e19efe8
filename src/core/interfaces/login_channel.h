// What the automatic login needs of the window and the connection: the two login boxes, the
// input line, the two ways to send, and where to say that the password prompt has come.
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

class LoginChannel {
public:
    virtual ~LoginChannel() = default;
    virtual Windows1252Text Callsign() const = 0;               // TBIndicativo, exactly as typed
    virtual Windows1252Text Password() const = 0;               // TBPassword, exactly as typed
    virtual void SetInputText(const Windows1252Text& text) = 0; // tb
    virtual void FocusInput() = 0;
    // Sends tb and LF; on success tb is emptied and focused; failures go to the status line.
    virtual void SendInputLine() = 0;
    // Sends text and LF; false (and the status line set) on failure.
    virtual bool SendLine(const Windows1252Text& text) = 0;
    // The server's password prompt has come, answered or not: the chat counts as logged in.
    virtual void PasswordPromptCame() = 0;
};

} // namespace velkor
