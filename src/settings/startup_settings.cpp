/*
 * Fills a StartupSettings with one read per field, each through its declaration in the settings
 * table. Every default written in the struct is overwritten here, so the value for a missing key
 * comes from the declaration, not from the struct.
 */
#include "settings/startup_settings.h"

#include "settings/settings_table.h"

namespace velkor {

StartupSettings ReadStartupSettings(SettingsStore& settings) {
    StartupSettings read;
    read.callsign = setting::kCallsign.Read(settings);
    read.automaticAlignment = setting::kAutomaticAlignment.Read(settings);
    read.notifications = setting::kNotifications.Read(settings);
    read.speakLines = setting::kSpeakLines.Read(settings);
    read.host = setting::kHost.Read(settings);
    read.chatLog = setting::kChatLog.Read(settings);
    read.reconnect = setting::kReconnect.Read(settings);
    read.usersAtLogin = setting::kUsersAtLogin.Read(settings);
    read.addressedToMe = setting::kAddressedToMe.Read(settings);
    read.waitForSound = setting::kWaitForSound.Read(settings);
    return read;
}

} // namespace velkor
