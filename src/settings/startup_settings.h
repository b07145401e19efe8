// The settings read once at start-up, read together when the session starts, from the
// declarations of settings/settings_table.h. The password is not among them: it comes from the
// credential store when the password box is filled, in its place in the start-up sequence; nor
// are the watch slots and the FORMAT values, which the start-up reads in their own steps.
#pragma once

#include "core/chat/speak_lines.h"
#include "core/text/windows1252_text.h"
#include "settings/settings_store.h"

namespace velkor {

struct StartupSettings {
    Windows1252Text callsign;                 // LOGIN Callsign
    bool automaticAlignment = false;          // BEHAVIOUR AutomaticAlignment=ON
    bool notifications = true;                // unless BEHAVIOUR Notifications=OFF
    SpeakLines speakLines = SpeakLines::Hits; // BEHAVIOUR SpeakLines
    Windows1252Text host;                     // SERVER Host; empty on a first start
    // The session's own, each on unless BEHAVIOUR says OFF.
    bool chatLog = true;       // ChatLog
    bool reconnect = true;     // Reconnect
    bool usersAtLogin = true;  // UsersAtLogin: "/SHOW USER" after the login
    bool addressedToMe = true; // AddressedToMe: "(own callsign)" lines alerted
    bool waitForSound = true;  // WaitForSound: the warning sound holds the window
};

StartupSettings ReadStartupSettings(SettingsStore& settings);

} // namespace velkor
