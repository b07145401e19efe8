// The desktop's protected store for the one secret of this client: the chat password.
#pragma once

#include <optional>
#include <string>

namespace velkor {

struct StoredPassword {
    bool ok = true;                   // false: the store could not be read
    std::optional<std::string> value; // nullopt: the store holds no password
};

class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual StoredPassword ReadPassword() = 0;
    // true when the store now holds the value.
    virtual bool WritePassword(const std::string& password) = 0;
    // What the user knows the store as, for the messages about it.
    virtual std::string Name() const { return "the desktop's credential store"; }
};

} // namespace velkor
