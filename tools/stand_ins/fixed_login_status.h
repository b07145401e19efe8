// A login status that says what it is told: the watch without a connection behind it.
#pragma once

#include "core/interfaces/login_status.h"

namespace velkor::stand_ins {

class FixedLoginStatus final : public LoginStatus {
public:
    bool LoggedIn() const override { return loggedIn; }
    bool loggedIn = false;
};

} // namespace velkor::stand_ins
