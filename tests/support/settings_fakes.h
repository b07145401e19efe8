// A credential store whose answers a test sets. The message box that settings tests record
// with is support/fakes.h's RecordingMessageBox.
#pragma once

#include "settings/credential_store.h"

#include <optional>
#include <string>

namespace velkor::test {

class FakeCredentialStore final : public CredentialStore {
public:
    std::optional<std::string> stored; // what the store holds
    bool readWorks = true;
    bool writeWorks = true;
    int reads = 0;
    int writes = 0;

    StoredPassword ReadPassword() override {
        ++reads;
        if (!readWorks) {
            return {false, std::nullopt};
        }
        return {true, stored};
    }
    bool WritePassword(const std::string& password) override {
        ++writes;
        if (!writeWorks) {
            return false;
        }
        stored = password;
        return true;
    }
};

} // namespace velkor::test
