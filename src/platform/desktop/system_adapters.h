// The adapters over the desktop's own services, made here for the rest of the program. One
// implementation per system, chosen when the project is configured: system_adapters_linux.cpp
// (the Secret Service through QtKeychain, PulseAudio, freedesktop notifications) and
// system_adapters_windows.cpp (the Credential Manager, PlaySoundW, the tray icon's balloons).
#pragma once

#include "core/interfaces/desktop_notifier.h"
#include "core/interfaces/sound_player.h"
#include "settings/credential_store.h"

#include <memory>
#include <string>

namespace velkor {

inline constexpr char kCredentialServiceName[] = "velkor-client";

// The chat password's store under serviceName (tests use names of their own).
std::unique_ptr<CredentialStore>
MakeCredentialStore(const std::string& serviceName = kCredentialServiceName);
// Plays WAV files to their end before it returns.
std::unique_ptr<SoundPlayer> MakeSoundPlayer();
// Notifications that the desktop shows outside the window.
std::unique_ptr<DesktopNotifier> MakeDesktopNotifier();

} // namespace velkor
