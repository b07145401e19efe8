// Start-up: the watch's controls filled from section WATCH_TEXTS.
#pragma once

#include "core/interfaces/watch_controls.h"

#include <functional>
#include <string>

namespace velkor {

using IniReader =
    std::function<Windows1252Text(const std::string& section, const std::string& key)>;

// Fills the nine slots and the sound box from section WATCH_TEXTS.
void LoadWatchSettings(const IniReader& readIni, WatchControls& controls);

} // namespace velkor
