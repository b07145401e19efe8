// Fakes for the settings logic: a credential store whose answers a test sets, and a message
// box that records what it was asked to show.
#pragma once

#include "core/message_box.h"
#include "settings/credential_store.h"

#include <optional>
#include <string>
#include <vector>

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

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
};

class RecordingMessageBox final : public MessageBox {
public:
    std::vector<ShownMessage> shown;

    void Show(const std::string& text, const std::string& title, MessageIcon icon) override {
        shown.push_back({text, title, icon});
    }
};

} // namespace velkor::test
