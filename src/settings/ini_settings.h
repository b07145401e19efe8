// ReadIni and WriteIni over VelkorClient.ini in the settings folder (settings_location.h), with
// the password routed to the credential store. Names and values are Windows-1252 bytes and reach
// the file as they are.
#pragma once

#include "core/interfaces/message_box.h"
#include "settings/credential_store.h"
#include "settings/settings_file.h"
#include "settings/settings_location.h"
#include "settings/settings_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velkor {

// Nothing is kept between calls: every read sees the file as it is now, and every write reads
// it afresh and changes its one entry, so a hand edit made while the client runs survives.
// A failed write shows the "¡ Atención !" message box and returns; so does a section, key or
// value holding a CR or LF, which is never written (the password alone may hold any text).
//
// LOGIN/Password never goes to the file. A password still found there while the store holds
// none is moved into the store and taken out of the file; if the store cannot take it, the
// message box is shown and the entry stays. Whenever the store holds the password, any copy in
// the file is taken out. The password is never shown or logged.
//
// A password that the store cannot take (no secret service on the desktop, or one that fails)
// is kept in memory for the rest of the run instead: reads give it back, so the automatic login
// still works, later writes replace it there without asking the store again (a store that
// hangs would hold up every keystroke), and ReportUnkeptPassword says so once.
class IniSettings final : public SettingsStore {
public:
    IniSettings(std::filesystem::path settingsFolder, CredentialStore& credentials,
                MessageBox& messages, FileSystemCalls fileCalls = FileSystemCalls::Real());
    // The settings where start-up put them; a folder of their own in the user's configuration
    // folder is made by the first write (the program's folder never is).
    IniSettings(const SettingsLocation& location, CredentialStore& credentials,
                MessageBox& messages, FileSystemCalls fileCalls = FileSystemCalls::Real());

    Windows1252Text ReadIni(const std::string& section, const std::string& key) override;
    void WriteIni(const std::string& section, const std::string& key,
                  const Windows1252Text& value) override;

    // The settings folder, the separator and "VelkorClient.ini".
    std::filesystem::path SettingsFilePath() const;

    // Once per run, after a password write that the store could not take: the message box says
    // that the password is kept for this run only. The window calls it when the password box is
    // left, so that the box gets every key typed into it.
    void ReportUnkeptPassword();

private:
    std::string ReadPassword();
    void WritePassword(const std::string& password);
    std::string ReadFileValue(const std::string& section, const std::string& key) const;
    bool WriteFileValue(const std::string& section, const std::string& key,
                        const std::string& value) const;
    // Takes every password entry out of the file; true when none is left.
    bool RemovePasswordFromFile() const;
    void ShowWriteFailure(const std::string& section, const std::string& key);

    std::filesystem::path settingsFolder_;
    CredentialStore& credentials_;
    MessageBox& messages_;
    FileSystemCalls fileCalls_;
    bool makeMissingFolder_ = false;
    std::optional<std::string> passwordThisRun_; // the password that the store could not take
    bool unkeptPasswordReported_ = false;
};

} // namespace velkor
