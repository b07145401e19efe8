// The chat password in the desktop's secret store through QtKeychain (the Secret Service on
// Linux): one entry under this client's own service name, never a plain-text fallback.
#pragma once

#include "settings/credential_store.h"

#include <chrono>
#include <string>

namespace velkor {

// Each call waits for its keychain job inside a local event loop, at most `timeout`, so a
// missing or stuck secret service gives a failure instead of a frozen window. The password is
// Windows-1252 text inside the program and is kept in the store as Unicode text.
class KeychainCredentialStore final : public CredentialStore {
public:
    static constexpr char kDefaultServiceName[] = "velkor-client";
    static constexpr char kPasswordKey[] = "chat-password";
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    explicit KeychainCredentialStore(std::string serviceName = kDefaultServiceName,
                                     std::chrono::milliseconds timeout = kDefaultTimeout);

    // A missing entry is "no password" (ok, no value); any other failure is ok = false.
    StoredPassword ReadPassword() override;
    bool WritePassword(const std::string& password) override;
    // The store QtKeychain uses on this system, as the desktop's user knows it.
    std::string Name() const override;

private:
    std::string serviceName_;
    std::chrono::milliseconds timeout_;
};

} // namespace velkor
