// The only way to the settings: ReadIni and WriteIni. Values are Windows-1252 text.
#pragma once

#include <string>

namespace velkor {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored value, or "" when the file, section or key is missing. Never fails.
    virtual std::string ReadIni(const std::string& section, const std::string& key) = 0;
    // Stores one value; a failure shows the "¡ Atención !" message and returns normally.
    virtual void WriteIni(const std::string& section, const std::string& key,
                          const std::string& value) = 0;
};

} // namespace velkor
