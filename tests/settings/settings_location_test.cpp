// Where the settings file lives (program folder or the user's configuration folder) and the
// first write into a configuration folder that is not there yet.
#include "settings/ini_settings.h"
#include "settings/settings_location.h"
#include "stand_ins/recording_ports.h"
#include "support/case_names.h"
#include "support/temp_folder.h"
#include "support/text_checks.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace velkor {
namespace {

namespace fs = std::filesystem;
using stand_ins::MemoryCredentialStore;
using stand_ins::RecordingMessageBox;
using test::TempFolder;

// Never touched on disk: the write probe and the environment both come from lambdas, so the path
// need not exist.
const fs::path kProgram = "/usr/lib/velkor-client";

struct LocationCase {
    const char* name;
    bool programFolderWritable;
    // A name left out of the map stands for an unset variable, while a name with empty text is set
    // but empty; the table has rows for both.
    std::map<std::string, std::string> environment;
    fs::path folder;
    // Also true when the program folder is only the last resort, so it does not tell whether that
    // folder can be written.
    bool besideProgram;
};

// The order is the program folder if writable, then XDG_CONFIG_HOME, then .config under HOME, then
// the program folder again. Each variable counts only when it holds an absolute path. With
// XDG_CONFIG_HOME "cfg" and HOME "/home/ann" the result is /home/ann/.config/velkor-client; with
// HOME "ann" as well, nothing usable is left and kProgram comes back with besideProgram true.
const LocationCase kProgramFolderWhileWritableElseTheUsersConfigurationFolder[] = {
    {"writable folder, whatever the environment",
     true,
     {{"XDG_CONFIG_HOME", "/home/ann/cfg"}, {"HOME", "/home/ann"}},
     kProgram,
     true},
    {"XDG_CONFIG_HOME first",
     false,
     {{"XDG_CONFIG_HOME", "/home/ann/cfg"}, {"HOME", "/home/ann"}},
     "/home/ann/cfg/velkor-client",
     false},
    {"HOME/.config when XDG_CONFIG_HOME is unset",
     false,
     {{"HOME", "/home/ann"}},
     "/home/ann/.config/velkor-client",
     false},
    {"an empty XDG_CONFIG_HOME counts as unset",
     false,
     {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/ann"}},
     "/home/ann/.config/velkor-client",
     false},
    {"a relative XDG_CONFIG_HOME is ignored",
     false,
     {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/ann"}},
     "/home/ann/.config/velkor-client",
     false},
    {"no usable home: the program folder, whose writes then report their failure",
     false,
     {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "ann"}},
     kProgram,
     true},
    {"nothing set at all", false, {}, kProgram, true},
};

class ProgramFolderWhileWritableElseTheUsersConfigurationFolder
    : public ::testing::TestWithParam<LocationCase> {};

TEST_P(ProgramFolderWhileWritableElseTheUsersConfigurationFolder, Row) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test body, so the rest still compiles on Windows but does not
    // run there.
    GTEST_SKIP() << "the user's configuration folder follows the XDG rules of Linux desktops; "
                    "on Windows the system gives the per-user folder";
#endif
    const LocationCase& c = GetParam();
    // Collects the folders the chooser probes, so that the number of probes can be checked as well
    // as the result.
    std::vector<fs::path> asked;
    const SettingsLocation location = ChooseSettingsLocation(
        kProgram,
        [&](const fs::path& folder) {
            asked.push_back(folder);
            return c.programFolderWritable;
        },
        [&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) {
                // No value means unset; returning empty text here instead would merge the unset
                // rows with the row for an empty variable.
                return std::nullopt;
            }
            return found->second;
        });
    EXPECT_EQ(location.folder, c.folder) << c.name;
    EXPECT_EQ(location.besideProgram, c.besideProgram) << c.name;
    // Only the program folder is tried, and only once.
    EXPECT_EQ(asked, std::vector<fs::path>{kProgram}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    SettingsLocationTest, ProgramFolderWhileWritableElseTheUsersConfigurationFolder,
    ::testing::ValuesIn(kProgramFolderWhileWritableElseTheUsersConfigurationFolder),
    test::CaseNames(&LocationCase::name));

TEST(SettingsLocationTest, OnWindowsProgramFolderWhileWritableElseApplicationData) {
#ifndef _WIN32
    GTEST_SKIP() << "Windows names the user's folder %APPDATA%";
#endif
    // A drive path is absolute only under Windows path rules; on Linux the same text is a relative
    // path, so these rows hold on Windows alone.
    const fs::path program = "C:\\Program Files\\velkor-client";
    // APPDATA is the one variable used here, and it too must be absolute. "Roaming" alone, or only
    // the XDG and HOME names, leads back to the program folder with besideProgram true.
    const std::vector<LocationCase> cases = {
        {"portable folder", true, {{"APPDATA", "C:\\Users\\ann\\AppData\\Roaming"}}, program, true},
        {"installed under Program Files",
         false,
         {{"APPDATA", "C:\\Users\\ann\\AppData\\Roaming"}},
         "C:\\Users\\ann\\AppData\\Roaming\\velkor-client",
         false},
        {"a relative APPDATA is ignored", false, {{"APPDATA", "Roaming"}}, program, true},
        {"XDG variables mean nothing here",
         false,
         {{"XDG_CONFIG_HOME", "C:\\cfg"}, {"HOME", "C:\\Users\\ann"}},
         program,
         true},
    };
    for (const LocationCase& c : cases) {
        const SettingsLocation location = ChooseSettingsLocation(
            program, [&](const fs::path&) { return c.programFolderWritable; },
            [&](const char* name) -> std::optional<std::string> {
                const auto found = c.environment.find(name);
                if (found == c.environment.end()) {
                    return std::nullopt;
                }
                return found->second;
            });
        EXPECT_EQ(location.folder, c.folder) << c.name;
        EXPECT_EQ(location.besideProgram, c.besideProgram) << c.name;
    }
}

using test::FileText;

TEST(SettingsLocationTest, FirstWriteMakesTheMissingConfigurationFolderForItsOwnerOnly) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no owner-only permission bits";
#endif
    TempFolder home;
    // Two levels are missing below the scratch folder, so the first write has to make both the
    // parent and the folder itself.
    const fs::path config = home.path() / ".config";
    const fs::path folder = config / "velkor-client";
    MemoryCredentialStore credentials;
    RecordingMessageBox messages;
    // The false marks a folder that is not the program's own, which is what lets the first write
    // create it; the next test shows the opposite case.
    IniSettings settings(SettingsLocation{folder, false}, credentials, messages);

    // Reads of a file that is not there make nothing.
    EXPECT_EQ(settings.ReadIni("LOGIN", "Callsign").Bytes(), "");
    // Checking the parent is enough: without it the inner folder cannot exist either.
    EXPECT_FALSE(fs::exists(config));

    settings.WriteIni("LOGIN", "Callsign", Windows1252Text("EA4ABC"));
    // This second write finds the folder and file already there and adds a new section after the
    // first.
    settings.WriteIni("WATCH_TEXTS", "Text1", Windows1252Text(" spaced "));
    EXPECT_TRUE(messages.shown.empty());
    // A value with outer blanks is stored in quotes, and the read below gives it back without
    // them; EA4ABC has none and stays bare.
    EXPECT_EQ(FileText(folder / "VelkorClient.ini"),
              "[LOGIN]\r\nCallsign=EA4ABC\r\n[WATCH_TEXTS]\r\nText1=\" spaced \"\r\n");
    EXPECT_EQ(settings.ReadIni("WATCH_TEXTS", "Text1").Bytes(), " spaced ");
    for (const fs::path& made : {config, folder}) {
        // The mask leaves only the owner, group and other bits, which must equal 0700. A folder
        // made with 0755 would fail, and both new levels are checked, not just the inner one.
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    }
}

TEST(SettingsLocationTest, FolderThatIsNotMadeGivesTheUsualMessage) {
    struct Case {
        const char* name;
        bool besideProgram;
        fs::path folder; // under the scratch folder
    };
    const std::vector<Case> cases = {
        // A file stands where the configuration folder should be.
        {"configuration folder blocked", false, fs::path(".config") / "velkor-client"},
        // The program's folder is never made again; its writes fail as they always did.
        {"program folder gone", true, fs::path("program")},
    };
    for (const Case& c : cases) {
        TempFolder scratch;
        // The unnamed stream is destroyed at the end of the statement, so the file is closed
        // before the write is tried. It blocks only the first row; in the second, the program
        // folder is simply absent.
        std::ofstream(scratch.path() / ".config") << "a file where the folder should be";
        const fs::path folder = scratch.path() / c.folder;
        MemoryCredentialStore credentials;
        RecordingMessageBox messages;
        IniSettings settings(SettingsLocation{folder, c.besideProgram}, credentials, messages);

        // WriteIni returns nothing, so the message box is the only place where this failure can be
        // seen.
        settings.WriteIni("LOGIN", "Callsign", Windows1252Text("EA4ABC"));
        // ASSERT rather than EXPECT, because the lines below index shown[0], which an empty list
        // does not have. A failure here ends the whole test, later rows included.
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text, "Error updating LOGIN->Callsign in file " +
                                              (folder / "VelkorClient.ini").string())
            << c.name;
        // The escapes are the Windows-1252 bytes for the inverted exclamation mark and the
        // accented o, so the title is compared as single-byte text, not UTF-8.
        EXPECT_EQ(messages.shown[0].title, "\xA1 Atenci\xF3n !") << c.name;
        // A failed write must leave no folder behind. In the first row the path runs through a
        // regular file, which exists reports as false instead of throwing.
        EXPECT_FALSE(fs::exists(folder)) << c.name;
    }
}

} // namespace
} // namespace velkor
