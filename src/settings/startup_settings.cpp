#include "settings/startup_settings.h"

#include "core/text/upper_case.h"
#include "settings/settings_keys.h"

namespace velkor {

StartupSettings ReadStartupSettings(SettingsStore& settings) {
    namespace keys = settings_keys;
    StartupSettings read;
    read.callsign = settings.ReadIni(keys::kLogin, keys::kCallsign);
    read.automaticAlignment =
        UpperCase(settings.ReadIni(keys::kBehaviour, keys::kAutomaticAlignment).Bytes()) ==
        keys::kFlagOn;
    read.notifications =
        UpperCase(settings.ReadIni(keys::kBehaviour, keys::kNotifications).Bytes()) !=
        keys::kFlagOff;
    read.speakLines =
        ParseSpeakLines(settings.ReadIni(keys::kBehaviour, keys::kSpeakLines).Bytes());
    read.host = settings.ReadIni(keys::kServer, keys::kHost);
    return read;
}

} // namespace velkor
