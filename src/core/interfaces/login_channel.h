// What the automatic login needs of the window and the connection: the two login boxes, the
// input line, and the two ways to send.
#pragma once

#include <string>

namespace velkor {

class LoginChannel {
public:
    virtual ~LoginChannel() = default;
    virtual std::string Callsign() const = 0;               // TBIndicativo, exactly as typed
    virtual std::string Password() const = 0;               // TBPassword, exactly as typed
    virtual void SetInputText(const std::string& text) = 0; // tb
    virtual void FocusInput() = 0;
    // Sends tb and LF; on success tb is emptied and focused; failures go to the status line.
    virtual void SendInputLine() = 0;
    // Sends text and LF; false (and the status line set) on failure.
    virtual bool SendLine(const std::string& text) = 0;
};

} // namespace velkor
