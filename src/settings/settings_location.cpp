/*
 * Chooses the settings folder and, as a separate step, makes it on disk. The write test and the
 * environment come in as functions, so the choice depends only on what the caller passes.
 */
#include "settings/settings_location.h"

#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace velkor {
namespace fs = std::filesystem;

std::optional<fs::path> AbsoluteFolder(const EnvironmentValue& environment, const char* name) {
    const std::optional<std::string> value = environment(name);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    fs::path folder(*value);
    if (!folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

SettingsLocation ChooseSettingsLocation(const fs::path& programFolder,
                                        const FolderWritable& folderWritable,
                                        const EnvironmentValue& environment) {
    if (folderWritable(programFolder)) {
        return {programFolder, true};
    }
    if (auto folder = UserSettingsFolder(environment)) {
        return {std::move(*folder), false};
    }
    return {programFolder, true};
}

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

bool CreateSettingsFolder(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> missing;
    // Climbs to the nearest existing parent: with only /home/u there,
    // /home/u/.config/velkor-client gives the list velkor-client, .config, which the loop below
    // walks backwards.
    for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        // A root is its own parent, so a missing one would keep the climb going for ever.
        if (error || at == at.parent_path()) {
            return false;
        }
        missing.push_back(at);
    }
    // Made from the outermost in; one that another process made meanwhile is fine.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // False without an error means the folder already existed; its permissions are then left
        // alone.
        if (fs::create_directory(*it, error)) {
            fs::permissions(*it, fs::perms::owner_all, fs::perm_options::replace, error);
        }
        if (error) {
            return false;
        }
    }
    // A plain file at this path passes both loops and is turned down here.
    return fs::is_directory(folder, error);
}

} // namespace velkor
