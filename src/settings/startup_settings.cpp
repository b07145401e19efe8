/*
 * Gathers the start-up settings from the store in one pass, turning flag texts into values.
 */
#include "settings/startup_settings.h"

#include "core/text/upper_case.h"
#include "settings/settings_keys.h"

namespace velkor {

StartupSettings ReadStartupSettings(SettingsStore& settings) {
    namespace keys = settings_keys;
    StartupSettings read;
    read.callsign = settings.ReadIni(keys::kLogin, keys::kCallsign);
    // The two flags treat a missing key, read as "", differently: alignment needs "ON" and stays
    // off, notifications need "OFF" to stop and stay on.
    read.automaticAlignment =
        UpperCase(settings.ReadIni(keys::kBehaviour, keys::kAutomaticAlignment)) == keys::kFlagOn;
    read.notifications =
        UpperCase(settings.ReadIni(keys::kBehaviour, keys::kNotifications)) != keys::kFlagOff;
    read.speakLines = ParseSpeakLines(settings.ReadIni(keys::kBehaviour, keys::kSpeakLines));
    read.host = settings.ReadIni(keys::kServer, keys::kHost);
    return read;
}

} // namespace velkor
