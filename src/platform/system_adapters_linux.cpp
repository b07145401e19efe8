// The Linux desktop's services: QtKeychain (the Secret Service), PulseAudio and the
// freedesktop Notifications service on the session bus.
#include "platform/dbus_notifier.h"
#include "platform/keychain_credential_store.h"
#include "platform/pulse_sound_player.h"
#include "platform/system_adapters.h"

namespace velkor {

std::unique_ptr<CredentialStore> MakeCredentialStore(const std::string& serviceName) {
    return std::make_unique<KeychainCredentialStore>(serviceName);
}

std::unique_ptr<SoundPlayer> MakeSoundPlayer() {
    return std::make_unique<PulseSoundPlayer>();
}

std::unique_ptr<DesktopNotifier> MakeDesktopNotifier() {
    return std::make_unique<DBusNotifier>();
}

} // namespace velkor
