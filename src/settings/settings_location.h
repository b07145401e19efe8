// Where the settings file lives: beside the program while the program's folder can be written
// (an install of the user's own, the demo, a folder unpacked by hand), otherwise in the user's
// own configuration folder (a system-wide install). Decided once at start-up; every read and
// write of the settings, and whatever else belongs with them, uses that one folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velkor {

struct SettingsLocation {
    std::filesystem::path folder; // holds VelkorClient.ini
    // false: the folder is the user's configuration folder, made by the first write if missing.
    bool besideProgram = true;
};

// Whether a new file can be made in a folder, found out by trying it.
using FolderWritable = std::function<bool(const std::filesystem::path& folder)>;
// The value of an environment variable; nullopt when it is not set.
using EnvironmentValue = std::function<std::optional<std::string>(const char* name)>;

// The user's own settings folder as this system names it, from the environment; nullopt when
// the environment gives no usable one. One implementation per system, chosen when the project
// is configured: on Linux "velkor-client" in $XDG_CONFIG_HOME, or in $HOME/.config when that
// variable is unset, empty or not an absolute path (settings_location_posix.cpp); on Windows
// "velkor-client" in %APPDATA% (settings_location_windows.cpp).
std::optional<std::filesystem::path> UserSettingsFolder(const EnvironmentValue& environment);

// An environment variable that names an absolute folder; nullopt when it is unset, empty or
// relative.
std::optional<std::filesystem::path> AbsoluteFolder(const EnvironmentValue& environment,
                                                    const char* name);

// The program's folder when folderWritable says so; otherwise the user's own settings folder
// (UserSettingsFolder). With no usable one either, the program's folder is kept: its writes
// then fail with the usual message naming the file.
SettingsLocation ChooseSettingsLocation(const std::filesystem::path& programFolder,
                                        const FolderWritable& folderWritable,
                                        const EnvironmentValue& environment);

// This process's environment.
std::optional<std::string> ProcessEnvironment(const char* name);

// Makes the settings folder when it is missing, with every missing parent; the folders made
// here are open to their owner only, as a configuration folder should be. true when the folder
// is there afterwards.
bool CreateSettingsFolder(const std::filesystem::path& folder);

} // namespace velkor
