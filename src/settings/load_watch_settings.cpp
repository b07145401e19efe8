#include "settings/load_watch_settings.h"

#include "settings/settings_table.h"

namespace velkor {

void LoadWatchSettings(SettingsStore& settings, WatchControls& controls) {
    for (int i = 0; i < kWatchSlotCount; ++i) {
        const int settingsSlot = i + 1;
        controls.SetSlotText(i, setting::kWatchText.Slot(settingsSlot).Read(settings));
        // Only the exact "ON" ticks a prompt box; a stored "on" leaves it unticked.
        controls.SetPromptTicked(i, setting::kWatchPrompt.Slot(settingsSlot).Read(settings));
    }
    // The sound flag, unlike the prompt flags, ignores letter case.
    controls.SetSoundTicked(setting::kSound.Read(settings));
}

} // namespace velkor
