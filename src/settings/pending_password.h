// The password box's edits: the typed text is kept in memory and goes to the credential store
// (WriteIni's password road) once the user is done with it (the box left, Enter pressed, a
// connect click, the window closed), not at every keystroke, so that a store that must be
// unlocked first never opens its prompt in the middle of the typing and takes the rest of the
// password. It is never written to the settings file.
#pragma once

#include "settings/settings_store.h"

#include <optional>

namespace velkor {

class PendingPassword {
public:
    explicit PendingPassword(SettingsStore& settings) : settings_(settings) {}

    // Each change of the box's text.
    void Edited(const Windows1252Text& text) { pending_ = text; }
    // Writes the kept text once, when it changed since the last write.
    void Commit();

private:
    SettingsStore& settings_;
    std::optional<Windows1252Text> pending_;
};

} // namespace velkor
