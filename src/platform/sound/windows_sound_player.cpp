#include "platform/sound/windows_sound_player.h"

// windows.h first: mmsystem.h uses its types without including it.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

namespace velkor {

bool WindowsSoundPlayer::Play(const std::filesystem::path& wavFile) {
    // SND_NODEFAULT: a missing file plays nothing rather than the system's default sound.
    return PlaySoundW(wavFile.c_str(), nullptr, SND_FILENAME | SND_SYNC | SND_NODEFAULT) != FALSE;
}

} // namespace velkor
