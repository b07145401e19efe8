// The settings the window reads once at start-up, read together. The password is not among
// them: it comes from the credential store when the password box is filled, in its place in
// the start-up sequence.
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
};

StartupSettings ReadStartupSettings(SettingsStore& settings);

} // namespace velkor
