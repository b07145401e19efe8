// Windows' own services: the Credential Manager, PlaySoundW and the tray icon's balloons.
#include "platform/desktop/system_adapters.h"
#include "platform/desktop/tray_notifier.h"
#include "platform/desktop/windows_credential_store.h"
#include "platform/sound/windows_sound_player.h"

namespace velkor {

std::unique_ptr<CredentialStore> MakeCredentialStore(const std::string& serviceName) {
    return std::make_unique<WindowsCredentialStore>(serviceName);
}

std::unique_ptr<SoundPlayer> MakeSoundPlayer() {
    return std::make_unique<WindowsSoundPlayer>();
}

std::unique_ptr<DesktopNotifier> MakeDesktopNotifier() {
    return std::make_unique<TrayNotifier>();
}

} // namespace velkor
