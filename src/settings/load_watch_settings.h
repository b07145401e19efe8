// Start-up: the watch's controls filled from section WATCH_TEXTS.
#pragma once

#include "core/interfaces/watch_controls.h"
#include "settings/settings_store.h"

namespace velkor {

// Fills the nine slots and the sound box from section WATCH_TEXTS, slot 1 first, then the
// sound flag.
void LoadWatchSettings(SettingsStore& settings, WatchControls& controls);

} // namespace velkor
