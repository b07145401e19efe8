/*
 * Hands each changed control value to its declaration in the settings table, which supplies the
 * section and key; nothing is cached, so the calls may come in any order.
 */
#include "settings/settings_edit_handlers.h"

#include "settings/settings_table.h"

namespace velkor {

namespace {

// A greyed box is written "ON" too.
bool Ticked(int tickState) {
    return tickState != 0;
}

} // namespace

void SettingsEditHandlers::OnCallsignChanged(const Windows1252Text& text) const {
    setting::kCallsign.Write(settings_, text);
}

void SettingsEditHandlers::OnPasswordChanged(const Windows1252Text& text) const {
    // Nothing here diverts the password from the file; that happens behind this Write.
    setting::kPassword.Write(settings_, text);
}

void SettingsEditHandlers::OnWatchTextChanged(int index, const Windows1252Text& text) const {
    // Slots count from 0 in the window and from 1 in the settings: index 0 goes to Text1, index 8
    // to Text9.
    setting::kWatchText.Slot(index + 1).Write(settings_, text);
}

void SettingsEditHandlers::OnPromptClicked(int index, int tickState) const {
    // The same shift as for the texts keeps each prompt with its own text: index 2 is Prompt3
    // beside Text3.
    setting::kWatchPrompt.Slot(index + 1).Write(settings_, Ticked(tickState));
}

void SettingsEditHandlers::OnSoundClicked(int tickState) const {
    setting::kSound.Write(settings_, Ticked(tickState));
}

void SettingsEditHandlers::OnAlignmentClicked(int tickState) const {
    // This write alone only changes what the next start reads.
    setting::kAutomaticAlignment.Write(settings_, Ticked(tickState));
}

} // namespace velkor
