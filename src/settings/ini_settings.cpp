#include "settings/ini_settings.h"

#include "core/text/path_text.h"
#include "core/text/upper_case.h"
#include "settings/ini_text.h"
#include "settings/settings_keys.h"

#include <utility>

namespace velkor {
namespace {

constexpr char kSettingsFileName[] = "VelkorClient.ini";
constexpr char kWriteFailureTitle[] = "\xA1 Atenci\xF3n !"; // "¡ Atención !" in Windows-1252

bool SameName(const std::string& a, const std::string& b) {
    return UpperCase(a) == UpperCase(b);
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

bool IsPassword(const std::string& section, const std::string& key) {
    return SameName(section, settings_keys::kLogin) && SameName(key, settings_keys::kPassword);
}

} // namespace

IniSettings::IniSettings(std::filesystem::path settingsFolder, CredentialStore& credentials,
                         MessageBox& messages, FileSystemCalls fileCalls)
    : settingsFolder_(std::move(settingsFolder)), credentials_(credentials), messages_(messages),
      fileCalls_(std::move(fileCalls)) {}

IniSettings::IniSettings(const SettingsLocation& location, CredentialStore& credentials,
                         MessageBox& messages, FileSystemCalls fileCalls)
    : IniSettings(location.folder, credentials, messages, std::move(fileCalls)) {
    makeMissingFolder_ = !location.besideProgram;
}

std::filesystem::path IniSettings::SettingsFilePath() const {
    return settingsFolder_ / kSettingsFileName;
}

// The file's values and the credential store's password are Windows-1252 bytes already.
Windows1252Text IniSettings::ReadIni(const std::string& section, const std::string& key) {
    if (IsPassword(section, key)) {
        return Windows1252Text(ReadPassword());
    }
    return Windows1252Text(ReadFileValue(section, key));
}

void IniSettings::WriteIni(const std::string& section, const std::string& key,
                           const Windows1252Text& value) {
    const std::string& bytes = value.Bytes();
    if (IsPassword(section, key)) {
        WritePassword(bytes);
        return;
    }
    // A line break would end the entry early and turn the rest into entries or sections of
    // its own at the next read: such a write is refused and the file stays as it is.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(bytes) ||
        !WriteFileValue(section, key, bytes)) {
        ShowWriteFailure(section, key);
    }
}

std::string IniSettings::ReadPassword() {
    if (passwordThisRun_) {
        return *passwordThisRun_;
    }
    const StoredPassword stored = credentials_.ReadPassword();
    if (stored.ok && stored.value && !stored.value->empty()) {
        // A copy left in the file (its removal failed once, or it was put back by hand) goes
        // now: the store's password is the one in use.
        if (!RemovePasswordFromFile()) {
            ShowWriteFailure(settings_keys::kLogin, settings_keys::kPassword);
        }
        return *stored.value;
    }
    std::string fromFile = ReadFileValue(settings_keys::kLogin, settings_keys::kPassword);
    if (fromFile.empty()) {
        return {};
    }
    // A store that cannot even be read is not asked to take the password: it might hold one
    // that the file's older copy would overwrite.
    if (!stored.ok || !credentials_.WritePassword(fromFile) || !RemovePasswordFromFile()) {
        ShowWriteFailure(settings_keys::kLogin, settings_keys::kPassword);
    }
    return fromFile;
}

void IniSettings::WritePassword(const std::string& password) {
    if (passwordThisRun_ || !credentials_.WritePassword(password)) {
        passwordThisRun_ = password;
        return;
    }
    // Once the store holds the password, no older copy may stay behind in the file.
    if (!RemovePasswordFromFile()) {
        ShowWriteFailure(settings_keys::kLogin, settings_keys::kPassword);
    }
}

void IniSettings::ReportUnkeptPassword() {
    if (!passwordThisRun_ || unkeptPasswordReported_) {
        return;
    }
    unkeptPasswordReported_ = true;
    messages_.Show(Windows1252Text("The password cannot be kept: " + credentials_.Name() +
                                   " could not take it.\r\nIt stays in memory until the program "
                                   "ends, so the automatic login still works, and it will be "
                                   "asked for at each start. It is never written to the settings "
                                   "file."),
                   Windows1252Text(kWriteFailureTitle), MessageIcon::Information);
}

std::string IniSettings::ReadFileValue(const std::string& section, const std::string& key) const {
    const FileContent file = ReadWholeFile(SettingsFilePath());
    if (file.status != FileReadStatus::Read) {
        return {};
    }
    std::string value = ReadIniValue(file.content, section, key);
    // Zero bytes never come through the Windows reader's zero-filled buffer.
    std::erase(value, '\0');
    return value;
}

bool IniSettings::WriteFileValue(const std::string& section, const std::string& key,
                                 const std::string& value) const {
    const std::filesystem::path path = SettingsFilePath();
    const FileContent file = ReadWholeFile(path);
    if (file.status == FileReadStatus::Failed) {
        // Writing now would replace settings that could not be read.
        return false;
    }
    const std::string updated = WriteIniValue(file.content, section, key, value);
    if (file.status == FileReadStatus::Read && updated == file.content) {
        return true;
    }
    if (makeMissingFolder_ && file.status == FileReadStatus::Missing &&
        !CreateSettingsFolder(path.parent_path())) {
        return false;
    }
    return ReplaceFileContent(path, updated, fileCalls_);
}

bool IniSettings::RemovePasswordFromFile() const {
    const std::filesystem::path path = SettingsFilePath();
    const FileContent file = ReadWholeFile(path);
    if (file.status != FileReadStatus::Read ||
        !HasIniEntry(file.content, settings_keys::kLogin, settings_keys::kPassword)) {
        return true;
    }
    return ReplaceFileContent(
        path, RemoveIniEntries(file.content, settings_keys::kLogin, settings_keys::kPassword),
        fileCalls_);
}

void IniSettings::ShowWriteFailure(const std::string& section, const std::string& key) {
    const Windows1252Text path = Windows1252Text::FromUtf8(PathToUtf8(SettingsFilePath()));
    messages_.Show(
        Windows1252Text("Error updating " + section + "->" + key + " in file " + path.Bytes()),
        Windows1252Text(kWriteFailureTitle), MessageIcon::Critical);
}

} // namespace velkor
