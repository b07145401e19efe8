// The Linux desktop's services: QtKeychain (the Secret Service), PulseAudio and the
// freedesktop Notifications service on the session bus.
#include "platform/desktop/dbus_notifier.h"
#include "platform/desktop/keychain_credential_store.h"
#include "platform/desktop/system_adapters.h"
#include "platform/sound/pulse_sound_player.h"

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
