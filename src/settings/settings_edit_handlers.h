// What the settings controls do when they change, whoever changed them: one WriteIni of the
// control's new value. Texts are stored untrimmed; a tick state other than unticked is "ON".
#pragma once

#include "settings/settings_store.h"

#include <string>

namespace velkor {

// Keeps nothing but the store it writes to: a copy writes to the same store.
class SettingsEditHandlers {
public:
    explicit SettingsEditHandlers(SettingsStore& settings) : settings_(settings) {}

    void OnCallsignChanged(const Windows1252Text& text) const; // TBIndicativo
    // TBPassword, to the credential store.
    void OnPasswordChanged(const Windows1252Text& text) const;
    void OnWatchTextChanged(int index, const Windows1252Text& text) const; // TBWatch1(index)
    // A tick state: 0 unticked, 1 ticked, 2 greyed (Qt::CheckState has the same values).
    void OnPromptClicked(int index, int tickState) const; // CBPrompt(index), 0 to 8
    void OnSoundClicked(int tickState) const;             // CBSound
    void OnAlignmentClicked(int tickState) const;         // CBIrAFin

private:
    SettingsStore& settings_;
};

} // namespace velkor
