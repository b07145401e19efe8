// The chat password in the Windows Credential Manager: one generic credential of this user,
// named "<service>/chat-password", kept on this machine (not roaming). The password is
// Windows-1252 text inside the program and is stored as UTF-8 bytes.
#pragma once

#include "settings/credential_store.h"

#include <string>

namespace velkor {

class WindowsCredentialStore final : public CredentialStore {
public:
    explicit WindowsCredentialStore(std::string serviceName);

    // A missing credential is "no password" (ok, no value); any other failure is ok = false.
    StoredPassword ReadPassword() override;
    bool WritePassword(const std::string& password) override;
    std::string Name() const override { return "the Windows Credential Manager"; }

    // The credential's name as the Credential Manager lists it.
    const std::wstring& TargetName() const { return targetName_; }

private:
    std::string serviceName_;
    std::wstring targetName_;
};

} // namespace velkor
