// Stand-ins for the platform's adapters where no desktop is wanted: the replay tool, tests and
// benchmarks build the session with these. Each one records what it was asked and never
// reaches the user's desktop (no window, no sound, no keyring, no waiting, no exit).
#pragma once

#include "core/interfaces/event_loop.h"
#include "core/interfaces/message_box.h"
#include "core/interfaces/program_exit.h"
#include "core/interfaces/sound_player.h"
#include "settings/credential_store.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velkor::stand_ins {

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
};

class RecordingMessageBox final : public MessageBox {
public:
    // Kept as the Windows-1252 bytes that the box would show.
    void Show(const Windows1252Text& text, const Windows1252Text& title,
              MessageIcon icon) override {
        shown.push_back({text.Bytes(), title.Bytes(), icon});
    }
    std::vector<ShownMessage> shown;
};

// Counts the requests to end the program; the program goes on.
class RecordingProgramExit final : public ProgramExit {
public:
    void EndNow() override { ++count; }
    int count = 0;
};

// Never sleeps; keeps the pauses asked for.
class RecordingSleeper final : public Sleeper {
public:
    void Sleep(int milliseconds) override { pauses.push_back(milliseconds); }
    std::vector<int> pauses;
};

class RecordingWindowRepaint final : public WindowRepaint {
public:
    void RepaintNow() override { ++count; }
    int count = 0;
};

// Plays nothing; keeps the files asked for.
class CountingSoundPlayer final : public SoundPlayer {
public:
    void PlaySync(const std::filesystem::path& wavFile) override { played.push_back(wavFile); }
    std::vector<std::filesystem::path> played;
};

// A credential store in memory, whose answers can be set.
class MemoryCredentialStore final : public CredentialStore {
public:
    MemoryCredentialStore() = default;
    explicit MemoryCredentialStore(std::string password) : stored(std::move(password)) {}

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

    std::optional<std::string> stored; // what the store holds
    bool readWorks = true;
    bool writeWorks = true;
    int reads = 0;
    int writes = 0;
};

} // namespace velkor::stand_ins
