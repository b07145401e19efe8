#include "settings/load_watch_settings.h"

#include "core/text/upper_case.h"
#include "settings/settings_keys.h"

namespace velkor {

namespace keys = settings_keys;

void LoadWatchSettings(const IniReader& readIni, WatchControls& controls) {
    for (int i = 0; i < kWatchSlotCount; ++i) {
        const int settingsSlot = i + 1;
        controls.SetSlotText(i, readIni(keys::kWatchTexts, keys::WatchTextKey(settingsSlot)));
        // Only the exact "ON" ticks a prompt box; a stored "on" leaves it unticked.
        controls.SetPromptTicked(
            i, readIni(keys::kWatchTexts, keys::WatchPromptKey(settingsSlot)).Bytes() ==
                   keys::kFlagOn);
    }
    // The sound flag, unlike the prompt flags, ignores letter case.
    controls.SetSoundTicked(UpperCase(readIni(keys::kWatchTexts, keys::kSound).Bytes()) ==
                            keys::kFlagOn);
}

} // namespace velkor
