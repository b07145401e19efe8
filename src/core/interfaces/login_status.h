// Whether the chat is logged in: a password prompt has come since start, the disconnect click
// or the server's close. One object keeps it (the connection); the others ask it here.
#pragma once

namespace velkor {

class LoginStatus {
public:
    virtual ~LoginStatus() = default;
    virtual bool LoggedIn() const = 0;
};

} // namespace velkor
