// The user's settings folder on Linux and other XDG desktops.
#include "settings/settings_location.h"

namespace velkor {

std::optional<std::filesystem::path> UserSettingsFolder(const EnvironmentValue& environment) {
    // Relative values are ignored, as the XDG base directory rules ask.
    if (const auto configHome = AbsoluteFolder(environment, "XDG_CONFIG_HOME")) {
        return *configHome / "velkor-client";
    }
    if (const auto home = AbsoluteFolder(environment, "HOME")) {
        return *home / ".config" / "velkor-client";
    }
    return std::nullopt;
}

} // namespace velkor
