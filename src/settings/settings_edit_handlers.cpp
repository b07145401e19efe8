#include "settings/settings_edit_handlers.h"

#include "settings/settings_keys.h"

namespace velkor {

namespace keys = settings_keys;

Windows1252Text FlagValue(int tickState) {
    return Windows1252Text(tickState == 0 ? keys::kFlagOff : keys::kFlagOn);
}

void SettingsEditHandlers::OnCallsignChanged(const Windows1252Text& text) const {
    settings_.WriteIni(keys::kLogin, keys::kCallsign, text);
}

void SettingsEditHandlers::OnPasswordChanged(const Windows1252Text& text) const {
    settings_.WriteIni(keys::kLogin, keys::kPassword, text);
}

void SettingsEditHandlers::OnWatchTextChanged(int index, const Windows1252Text& text) const {
    settings_.WriteIni(keys::kWatchTexts, keys::WatchTextKey(index + 1), text);
}

void SettingsEditHandlers::OnPromptClicked(int index, int tickState) const {
    settings_.WriteIni(keys::kWatchTexts, keys::WatchPromptKey(index + 1), FlagValue(tickState));
}

void SettingsEditHandlers::OnSoundClicked(int tickState) const {
    settings_.WriteIni(keys::kWatchTexts, keys::kSound, FlagValue(tickState));
}

void SettingsEditHandlers::OnAlignmentClicked(int tickState) const {
    settings_.WriteIni(keys::kBehaviour, keys::kAutomaticAlignment, FlagValue(tickState));
}

} // namespace velkor
