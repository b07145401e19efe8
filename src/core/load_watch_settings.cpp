#include "core/upper_case.h"
#include "core/watch_controls.h"

#include <string>

namespace velkor {

void LoadWatchSettings(const IniReader& readIni, WatchControls& controls) {
    const std::string section = "WATCH_TEXTS";
    for (int i = 0; i < kWatchSlotCount; ++i) {
        const std::string number = std::to_string(i + 1);
        controls.SetSlotText(i, readIni(section, "Text" + number));
        // Only the exact "ON" ticks a prompt box; a stored "on" leaves it unticked.
        controls.SetPromptTicked(i, readIni(section, "Prompt" + number) == "ON");
    }
    // The sound flag, unlike the prompt flags, ignores letter case.
    controls.SetSoundTicked(UpperCase(readIni(section, "Sound")) == "ON");
}

} // namespace velkor
