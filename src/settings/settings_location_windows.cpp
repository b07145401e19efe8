// The user's settings folder on Windows: the roaming application-data folder, where programs
// installed under Program Files keep what each user changes.
#include "settings/settings_location.h"

namespace velkor {

std::optional<std::filesystem::path> UserSettingsFolder(const EnvironmentValue& environment) {
    if (const auto appData = AbsoluteFolder(environment, "APPDATA")) {
        return *appData / "velkor-client";
    }
    return std::nullopt;
}

} // namespace velkor
