// The only way to the settings: ReadIni and WriteIni. Values are Windows-1252 text, the
// settings file's set; section and key names are the program's own ASCII names.
#pragma once

#include "core/text/windows1252_text.h"

#include <string>

namespace velkor {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored value, or "" when the file, section or key is missing. Never fails.
    virtual Windows1252Text ReadIni(const std::string& section, const std::string& key) = 0;
    // Stores one value; a failure shows the "¡ Atención !" message and returns normally.
    virtual void WriteIni(const std::string& section, const std::string& key,
                          const Windows1252Text& value) = 0;
};

} // namespace velkor
