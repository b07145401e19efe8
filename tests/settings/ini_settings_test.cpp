// IniSettings over a real file in a temporary folder: the file's life, failed writes (real
// ones and failures injected half-way) and the password's way to the credential store.
#include "settings/ini_settings.h"
#include "stand_ins/recording_ports.h"
#include "support/case_names.h"
#include "support/temp_folder.h"
#include "support/text_checks.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include "support/file_size_limit.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace velkor {
namespace {

#ifndef _WIN32
using test::FileSizeLimit;
#endif

namespace fs = std::filesystem;
using stand_ins::MemoryCredentialStore;
using stand_ins::RecordingMessageBox;

// Drives IniSettings through reads and writes and compares what is left: the file's exact bytes,
// the names in its folder, the messages shown and the credential store's content. Failures come
// either from the real file system or from a FileSystemCalls table in which single calls are
// replaced before the settings object is built. Ordinary keys go to the file, while LOGIN/Password
// goes to the store. The rule behind most checks is that a failed write leaves the old file byte
// for byte and no second file beside it.
const std::string kTitle = "\xA1 Atenci\xF3n !";

using test::FileText;

// Binary mode keeps \r\n and \n as given on every platform. The stream is a temporary that closes
// at the end of the statement, so the file is complete when the function returns; earlier content
// is replaced.
void PutFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A temporary file left by a write would appear here as a second name. The iteration order is
// unspecified, so the result suits comparison with a single expected name, as the tests use it.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Each test gets a fresh folder, store and message box. Tests that loop over cases make a message
// box of their own for each case, so that its count starts at zero.
class IniSettingsTest : public ::testing::Test {
protected:
    fs::path IniPath() const { return folder.path() / "VelkorClient.ini"; }
    // The section and key appear as the caller gave them, for example "Error updating
    // LOGIN->Callsign in file " followed by the full path.
    std::string ExpectedFailure(const std::string& section, const std::string& key,
                                const fs::path& iniPath) const {
        return "Error updating " + section + "->" + key + " in file " + iniPath.string();
    }

    test::TempFolder folder;
    MemoryCredentialStore credentials;
    RecordingMessageBox messages;
};

TEST_F(IniSettingsTest, FirstEditCreatesTheFileAndHandEditsSurvive) {
    IniSettings settings(folder.path(), credentials, messages);
    EXPECT_EQ(settings.SettingsFilePath(), IniPath());
    // Reading a missing file gives an empty text and must not create the file; only the first
    // write does.
    EXPECT_EQ(settings.ReadIni("LOGIN", "Callsign").Bytes(), "");
    EXPECT_FALSE(fs::exists(IniPath()));

    settings.WriteIni("LOGIN", "Callsign", Windows1252Text("E"));
    EXPECT_EQ(FileText(IniPath()), "[LOGIN]\r\nCallsign=E\r\n");

    // A hand edit while the client runs: seen at the next read, kept by the next write.
    PutFile(IniPath(), FileText(IniPath()) + "; by hand\r\n[SERVER]\r\nHost=127.0.0.1\r\n");
    EXPECT_EQ(settings.ReadIni("SERVER", "Host").Bytes(), "127.0.0.1");
    // The value changes in its place, with the comment and the [SERVER] section untouched. The
    // next write names a section that isn't there yet, which is added at the end.
    settings.WriteIni("LOGIN", "Callsign", Windows1252Text("EA"));
    // Spaces at the ends are kept by quotes in the file, Text1=" DX ", which the read takes off
    // again.
    settings.WriteIni("WATCH_TEXTS", "Text1", Windows1252Text(" DX "));
    EXPECT_EQ(FileText(IniPath()), "[LOGIN]\r\nCallsign=EA\r\n; by hand\r\n[SERVER]\r\n"
                                   "Host=127.0.0.1\r\n[WATCH_TEXTS]\r\nText1=\" DX \"\r\n");
    EXPECT_EQ(settings.ReadIni("WATCH_TEXTS", "Text1").Bytes(), " DX ");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"VelkorClient.ini"});
}

TEST_F(IniSettingsTest, ANewFileKeepsTheOldOnesPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no owner-only permissions: a file is read-only or not";
#endif
    PutFile(IniPath(), "[LOGIN]\r\nCallsign=A\r\n");
    // Narrower than the usual mode of a new file, so a replacement that didn't take over the old
    // file's permissions would be noticed.
    fs::permissions(IniPath(), fs::perms::owner_read | fs::perms::owner_write);
    IniSettings settings(folder.path(), credentials, messages);
    settings.WriteIni("LOGIN", "Callsign", Windows1252Text("B"));
    EXPECT_EQ(fs::status(IniPath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Lets expected values be chosen in ordinary expressions where the outcome differs between Windows
// and POSIX.
constexpr bool kOnWindows =
#ifdef _WIN32
    true;
#else
    false;
#endif

// Calls whose writes stop where a file reaches limit bytes, the way a full disk stops them
// half-way: what fits is written, then the write fails.
FileSystemCalls WithFileSizeLimit(std::size_t limit) {
    FileSystemCalls calls = FileSystemCalls::Real();
    // The real write is copied into the closure before calls.write is overwritten; otherwise the
    // new function would call itself. The limit is checked against the descriptor's own position
    // and no count is kept between calls, so it applies afresh to every file written.
    calls.write = [real = calls.write, limit](int fd, const void* data, std::size_t size) {
#ifdef _WIN32
        const auto offset = static_cast<std::size_t>(_lseeki64(fd, 0, SEEK_CUR));
#else
        const auto offset = static_cast<std::size_t>(lseek(fd, 0, SEEK_CUR));
#endif
        if (offset >= limit) {
            errno = ENOSPC;
            return std::ptrdiff_t{-1};
        }
        // With limit 28, a write of 50 bytes at offset 0 passes on 28 and returns that short
        // count. The error comes only with the next call, at offset 28, so the caller has to go on
        // writing after a short count to learn of the failure.
        return real(fd, data, std::min(size, limit - offset));
    };
    return calls;
}

TEST_F(IniSettingsTest, AWriteThatFailsShowsOneMessageEachTimeAndKeepsWhatWasThere) {
    const std::string oldText = "[LOGIN]\r\nCallsign=EA4ABC\r\n[WATCH_TEXTS]\r\nText3=old text\r\n";
    struct Case {
        const char* name;
        // Makes the failure; gives the program folder to use.
        std::function<fs::path(const fs::path& scratch)> arrange;
        // The real calls unless a case replaces them: the first three cases fail through the state
        // of the folder alone, the last through the injected limit.
        FileSystemCalls calls = FileSystemCalls::Real();
    };
    const std::vector<Case> cases = {
        {"program folder is a file",
         [](const fs::path& scratch) {
             PutFile(scratch / "program", "not a folder");
             return scratch / "program";
         }},
        {"program folder is missing", [](const fs::path& scratch) { return scratch / "gone"; }},
        {"settings file is a folder",
         [](const fs::path& scratch) {
             fs::create_directories(scratch / "program" / "VelkorClient.ini");
             return scratch / "program";
         }},
        {"disk full half-way",
         [&oldText](const fs::path& scratch) {
             fs::create_directory(scratch / "program");
             PutFile(scratch / "program" / "VelkorClient.ini", oldText);
             return scratch / "program";
         },
         WithFileSizeLimit(oldText.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder scratch;
        const fs::path programFolder = c.arrange(scratch.path());
        const fs::path iniPath = programFolder / "VelkorClient.ini";
        // True only for the full disk. In the other cases the path lies under a file, is missing,
        // or is itself a folder.
        const bool hadFile = fs::is_regular_file(iniPath);
        RecordingMessageBox caseMessages;
        IniSettings settings(programFolder, credentials, caseMessages, c.calls);
        // Three writes as from typing "new", and each must show its own message: a failure on an
        // ordinary key is not silenced after the first.
        settings.WriteIni("WATCH_TEXTS", "Text3", Windows1252Text("n"));
        settings.WriteIni("WATCH_TEXTS", "Text3", Windows1252Text("ne"));
        settings.WriteIni("WATCH_TEXTS", "Text3", Windows1252Text("new"));
        ASSERT_EQ(caseMessages.shown.size(), 3u);
        for (const stand_ins::ShownMessage& shown : caseMessages.shown) {
            EXPECT_EQ(shown.text, ExpectedFailure("WATCH_TEXTS", "Text3", iniPath));
            EXPECT_EQ(shown.title, kTitle);
            EXPECT_EQ(shown.icon, MessageIcon::Critical);
        }
        // The old text is 57 bytes, so the limit is 28 and the new text stops part of the way
        // through. Reading must then give "old text" from the disk and not the "new" that was
        // refused.
        if (hadFile) {
            EXPECT_EQ(FileText(iniPath), oldText);
            EXPECT_EQ(settings.ReadIni("WATCH_TEXTS", "Text3").Bytes(), "old text");
            EXPECT_EQ(FolderEntries(programFolder), std::vector<std::string>{"VelkorClient.ini"});
        }
        EXPECT_EQ(settings.ReadIni("WATCH_TEXTS", "Text3").Bytes(), hadFile ? "old text" : "");
    }
}

#ifndef _WIN32 // owner-only permissions and user ids are POSIX's
// Runs check as a user who is not root (root may write any file): in a child process with the
// ids of "nobody" when this process is root, else here. Gives check's result.
bool AsOrdinaryUser(const fs::path& folder, const std::function<bool()>& check) {
    if (geteuid() != 0) {
        return check();
    }
    constexpr uid_t kNobody = 65534;
    // nobody must reach the folder and own it, as a user owns the program's folder.
    fs::permissions(folder.parent_path(), fs::perms::owner_all | fs::perms::others_exec);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        EXPECT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    EXPECT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    // The child works on a copy of this process's memory, so nothing that check changes or records
    // there reaches the parent. Only the exit code comes back, which is why check has to give its
    // verdict as a bool.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: after setuid has given up root, the process may no longer change
        // its group.
        const bool ok = setgid(kNobody) == 0 && setuid(kNobody) == 0 && check();
        // _exit ends the child here, without the exit handlers and buffered output it inherited
        // and without returning into the test a second time.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as a failed check.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(IniSettingsTest, AReadOnlySettingsFileIsNotReplaced) {
    // A subfolder, because AsOrdinaryUser hands the folder to another owner and changes the
    // permissions of its parent, which here is the test's own temporary folder.
    const fs::path programFolder = folder.path() / "program";
    fs::create_directory(programFolder);
    const fs::path iniPath = programFolder / "VelkorClient.ini";
    const std::string oldText = "[LOGIN]\r\nCallsign=EA4ABC\r\n";
    PutFile(iniPath, oldText);
    // Only the file is read-only. On POSIX a rename needs write permission on the folder and not
    // on the file it replaces, so the refusal has to come from looking at the file's own
    // permissions.
    fs::permissions(iniPath,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // The message box is made inside the check and judged there, since in the child its records
    // would be lost to the parent.
    const bool refused = AsOrdinaryUser(programFolder, [&] {
        RecordingMessageBox childMessages;
        IniSettings settings(programFolder, credentials, childMessages);
        settings.WriteIni("LOGIN", "Callsign", Windows1252Text("EA4XYZ"));
        // Both levels must refuse: WriteIni with exactly one message, and ReplaceFileContent when
        // called directly.
        return childMessages.shown.size() == 1 &&
               childMessages.shown[0].text == ExpectedFailure("LOGIN", "Callsign", iniPath) &&
               !ReplaceFileContent(iniPath, "[LOGIN]\r\nCallsign=other\r\n");
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(FileText(iniPath), oldText);
    EXPECT_EQ(FolderEntries(programFolder), std::vector<std::string>{"VelkorClient.ini"});
}

#endif

TEST_F(IniSettingsTest, AFailureInjectedAtAnyStepLeavesTheOldFileExactly) {
    // Bare \n line ends, a comment and a long value make any rewriting visible, such as line ends
    // turned into \r\n.
    const std::string oldText = "; hand made\n[LOGIN]\nCallsign=EA4ABC\n[WATCH_TEXTS]\n"
                                "Text1=" +
                                std::string(200, 'w') + "\nSound=ON\n";
    struct Case {
        const char* name;
        std::function<void(FileSystemCalls&)> breakIt;
    };
    const std::vector<Case> cases = {
        {"write stops half-way",
         [](FileSystemCalls& calls) {
             // The first call writes half of what it was given and reports that count; each later
             // call fails. The flag lives in the closure and is not set back, so one table serves
             // a single WriteIni, which is all a case makes.
             calls.write = [real = calls.write, first = true](int fd, const void* data,
                                                              std::size_t size) mutable {
                 if (first) {
                     first = false;
                     return real(fd, data, size / 2);
                 }
                 errno = ENOSPC;
                 return std::ptrdiff_t{-1};
             };
         }},
        {"flush to disk fails",
         [](FileSystemCalls& calls) {
             // By now all bytes have been accepted by write. The old file can only survive this
             // failure if the flush comes before the rename.
             calls.flush = [](int) {
                 errno = EIO;
                 return -1;
             };
         }},
        {"rename fails",
         [](FileSystemCalls& calls) {
             // The last step fails with the new text already complete under another name, so the
             // check of the folder's entries shows whether that file is cleared away.
             calls.rename = [](const fs::path&, const fs::path&) {
                 errno = EXDEV;
                 return -1;
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutFile(IniPath(), oldText);
        // A new table for each case, so that one case's broken call doesn't carry over into the
        // next.
        FileSystemCalls calls = FileSystemCalls::Real();
        c.breakIt(calls);
        RecordingMessageBox caseMessages;
        IniSettings settings(folder.path(), credentials, caseMessages, calls);
        settings.WriteIni("WATCH_TEXTS", "Text1", Windows1252Text("changed"));

        EXPECT_EQ(FileText(IniPath()), oldText);
        EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"VelkorClient.ini"});
        ASSERT_EQ(caseMessages.shown.size(), 1u);
        EXPECT_EQ(caseMessages.shown[0].text, ExpectedFailure("WATCH_TEXTS", "Text1", IniPath()));
    }
}

TEST_F(IniSettingsTest, ARealFileSizeLimitStopsTheWriteHalfWay) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit for a process; the injected limit above "
                    "runs there";
#else
    const std::string oldText = "[LOGIN]\r\nCallsign=EA4ABC\r\n[WATCH_TEXTS]\r\nText3=old text\r\n";
    PutFile(IniPath(), oldText);
    IniSettings settings(folder.path(), credentials, messages);
    {
        // Half of 57 bytes again, 28, but with the real calls left in place. The braces end the
        // limit's lifetime before the checks run.
        const FileSizeLimit limit(oldText.size() / 2);
        settings.WriteIni("WATCH_TEXTS", "Text3", Windows1252Text("ne"));
        settings.WriteIni("WATCH_TEXTS", "Text3", Windows1252Text("new"));
    }
    EXPECT_EQ(FileText(IniPath()), oldText);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"VelkorClient.ini"});
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, ExpectedFailure("WATCH_TEXTS", "Text3", IniPath()));
#endif
}

TEST_F(IniSettingsTest, AReplaceThatAnotherProgramBlocksIsTriedAgainForAMoment) {
    const std::string oldText = "[LOGIN]\r\nCallsign=OLD\r\n";
    struct Case {
        const char* name;
        int failingTries; // the first tries of the rename fail with this errno
        int error;
        bool replaced;
        int expectedTries;
    };
    // Blocked once means that try 1 fails and try 2 succeeds, with one pause between them.
    // kReplaceTries - 1 failures leave just the last try to succeed, and 1000 is more than are
    // made, so the rename never goes through. EBUSY is tried again; EXDEV ends the write after one
    // try.
    const std::vector<Case> cases = {
        {"blocked once", 1, EBUSY, true, 2},
        {"blocked until the last try", kReplaceTries - 1, EBUSY, true, kReplaceTries},
        {"blocked throughout", 1000, EBUSY, false, kReplaceTries},
        {"another failure is final at once", 1000, EXDEV, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutFile(IniPath(), oldText);
        int tries = 0;
        std::chrono::milliseconds paused{0};
        int pauses = 0;
        FileSystemCalls calls = FileSystemCalls::Real();
        calls.rename = [&, real = calls.rename](const fs::path& from, const fs::path& to) {
            // tries is raised before the comparison, so it is the number of the current call,
            // counted from 1: with failingTries 1, call 1 fails and call 2 reaches the real
            // rename.
            if (++tries <= c.failingTries) {
                errno = c.error;
                return -1;
            }
            return real(from, to);
        };
        // Adds up the requested time without sleeping, so the cases run at once and the total wait
        // can still be checked.
        calls.pause = [&](std::chrono::milliseconds pause) {
            paused += pause;
            ++pauses;
        };
        RecordingMessageBox caseMessages;
        IniSettings settings(folder.path(), credentials, caseMessages, calls);
        settings.WriteIni("LOGIN", "Callsign", Windows1252Text("NEW"));

        EXPECT_EQ(FileText(IniPath()), c.replaced ? "[LOGIN]\r\nCallsign=NEW\r\n" : oldText);
        // A rename that succeeds after retries is no failure for the user: the message appears
        // only when the write is given up.
        EXPECT_EQ(caseMessages.shown.size(), c.replaced ? 0u : 1u);
        EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"VelkorClient.ini"});
        EXPECT_EQ(tries, c.expectedTries);
        // A pause before every new try, and the user's wait stays short.
        EXPECT_EQ(pauses, tries - 1);
        EXPECT_LE(paused, std::chrono::milliseconds(250));
    }
}

TEST_F(IniSettingsTest, AFileThatAnotherHandleHoldsOpenIsReplacedOnceItIsLetGo) {
    // On Windows an open file without delete sharing (as a stream opens it, and as a virus
    // scanner may) cannot be replaced; on POSIX the rename goes through at once.
    const std::string oldText = "[LOGIN]\r\nCallsign=OLD\r\n";
    const std::string newText = "[LOGIN]\r\nCallsign=NEW\r\n";
    struct Case {
        const char* name;
        bool letGoAfterFirstTry;
    };
    for (const Case& c :
         {Case{"let go after the first try", true}, Case{"held throughout", false}}) {
        SCOPED_TRACE(c.name);
        PutFile(IniPath(), oldText);
        std::ifstream reader(IniPath(), std::ios::binary);
        ASSERT_TRUE(reader.is_open());
        int tries = 0;
        // Only rename is wrapped; pause stays real, so a blocked replace does wait between its
        // tries here.
        FileSystemCalls calls = FileSystemCalls::Real();
        calls.rename = [&, real = calls.rename](const fs::path& from, const fs::path& to) {
            ++tries;
            const int result = real(from, to);
            // The file is let go only after the first real rename has returned. On Windows that
            // try has therefore failed and the second succeeds; on POSIX the first has already
            // gone through.
            if (c.letGoAfterFirstTry) {
                reader.close();
            }
            return result;
        };
        RecordingMessageBox caseMessages;
        IniSettings settings(folder.path(), credentials, caseMessages, calls);
        settings.WriteIni("LOGIN", "Callsign", Windows1252Text("NEW"));
        // In the held case this is the first close, needed before the next round writes the file
        // anew. Closing a stream that is already closed only sets its fail bit.
        reader.close();

        const bool blocked = kOnWindows && !c.letGoAfterFirstTry;
        EXPECT_EQ(FileText(IniPath()), blocked ? oldText : newText);
        EXPECT_EQ(caseMessages.shown.size(), blocked ? 1u : 0u);
        EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"VelkorClient.ini"});
        // One try on POSIX in both cases. On Windows, all kReplaceTries while the file is held, or
        // 2 when it is let go after the first.
        EXPECT_EQ(tries, !kOnWindows ? 1 : (blocked ? kReplaceTries : 2));
    }
}

// The c is written as \x63 because a hex escape takes in every hex digit that follows: a plain c
// after \xE9 would be read as part of it. The byte \xE9 also checks that text outside ASCII moves
// unchanged.
const std::string kMovedPassword = "Zq9-s\xE9\x63ret";
const std::string kWithPassword =
    "[LOGIN]\r\nCallsign=EA4ABC\r\nPassword=" + kMovedPassword + "\r\n[SERVER]\r\nHost=h\r\n";
// Differs from kWithPassword by the Password line alone, so the move has to leave all other bytes
// as they were.
const std::string kWithoutPassword = "[LOGIN]\r\nCallsign=EA4ABC\r\n[SERVER]\r\nHost=h\r\n";
struct PasswordMoveCase {
    const char* name;
    std::optional<std::string> stored;
    bool readWorks;
    bool writeWorks;
    std::optional<std::string> fileBefore; // nullopt: no file
    std::string expectedRead;
    // nullopt means that the store must still hold what it held before, not that it must be empty.
    std::optional<std::string> storedAfter;
    // nullopt means that no file may exist afterwards, so reading a password must not create one.
    std::optional<std::string> fileAfter;
    std::size_t messagesShown;
};
// The file's copy goes only when the store holds the password. If the store refuses it or can't be
// read, the copy stays, is still what the read gives, and one message is shown. Without a copy in
// the file there is nothing to move, so even an unreadable store causes no message.
const PasswordMoveCase kThePasswordMovesFromTheFileToTheStore[] = {
    {"store holds it, the file's copy goes", "inStore", true, true, kWithPassword, "inStore",
     "inStore", kWithoutPassword, 0},
    {"store holds it, no file", "inStore", true, true, std::nullopt, "inStore", "inStore",
     std::nullopt, 0},
    {"moved from the file", std::nullopt, true, true, kWithPassword, kMovedPassword, kMovedPassword,
     kWithoutPassword, 0},
    {"store holds an empty one", "", true, true, kWithPassword, kMovedPassword, kMovedPassword,
     kWithoutPassword, 0},
    {"store refuses it", std::nullopt, true, false, kWithPassword, kMovedPassword, std::nullopt,
     kWithPassword, 1},
    {"store cannot be read", std::nullopt, false, true, kWithPassword, kMovedPassword, std::nullopt,
     kWithPassword, 1},
    {"nowhere", std::nullopt, true, true, kWithoutPassword, "", std::nullopt, kWithoutPassword, 0},
    {"no file", std::nullopt, true, true, std::nullopt, "", std::nullopt, std::nullopt, 0},
    {"store cannot be read, no file", std::nullopt, false, true, std::nullopt, "", std::nullopt,
     std::nullopt, 0},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from IniSettingsTest.
class ThePasswordMovesFromTheFileToTheStore
    : public IniSettingsTest,
      public ::testing::WithParamInterface<PasswordMoveCase> {};

TEST_P(ThePasswordMovesFromTheFileToTheStore, Row) {
    const PasswordMoveCase& c = GetParam();
    SCOPED_TRACE(c.name);
    fs::remove(IniPath());
    if (c.fileBefore) {
        PutFile(IniPath(), *c.fileBefore);
    }
    MemoryCredentialStore store;
    store.stored = c.stored;
    store.readWorks = c.readWorks;
    store.writeWorks = c.writeWorks;
    RecordingMessageBox caseMessages;
    IniSettings settings(folder.path(), store, caseMessages);

    // This read is the only call made on the settings, so the whole move has to be finished when
    // it returns.
    EXPECT_EQ(settings.ReadIni("LOGIN", "Password").Bytes(), c.expectedRead);
    // Falls back to the starting value: in the row where the store refuses the password, both are
    // nullopt and the store must stay without one.
    EXPECT_EQ(store.stored, c.storedAfter.has_value() ? c.storedAfter : c.stored);
    EXPECT_EQ(fs::exists(IniPath()), c.fileAfter.has_value());
    if (c.fileAfter) {
        EXPECT_EQ(FileText(IniPath()), *c.fileAfter);
    }
    ASSERT_EQ(caseMessages.shown.size(), c.messagesShown);
    for (const stand_ins::ShownMessage& shown : caseMessages.shown) {
        EXPECT_EQ(shown.text, ExpectedFailure("LOGIN", "Password", IniPath()));
        EXPECT_EQ(shown.title, kTitle);
    }
}

INSTANTIATE_TEST_SUITE_P(IniSettingsTest, ThePasswordMovesFromTheFileToTheStore,
                         ::testing::ValuesIn(kThePasswordMovesFromTheFileToTheStore),
                         test::CaseNames(&PasswordMoveCase::name));

TEST_F(IniSettingsTest, ALineBreakInASectionKeyOrValueIsRefusedAndTheFileKeepsItsBytes) {
    const std::string oldText = "[LOGIN]\r\nCallsign=EA4ABC\r\n[WATCH_TEXTS]\r\nText1=old\r\n";
    struct Case {
        std::string section, key, value;
    };
    std::vector<Case> cases;
    // Three kinds of break with four cases each give 12 cases, and each runs with and without a
    // file.
    for (const std::string lineBreak : {"\r", "\n", "\r\n"}) {
        cases.push_back({"WATCH" + lineBreak + "_TEXTS", "Text1", "x"});
        cases.push_back({"WATCH_TEXTS", "Te" + lineBreak + "xt1", "x"});
        // Written as it stands, this value would end the Text1 line after x and start a [SERVER]
        // section with a Host entry of its own.
        cases.push_back(
            {"WATCH_TEXTS", "Text1", "x" + lineBreak + "[SERVER]" + lineBreak + "Host=elsewhere"});
        cases.push_back({"WATCH_TEXTS", "Text1", lineBreak}); // nothing before the break
    }
    for (const Case& c : cases) {
        // PrintToString escapes the breaks, so the trace of a failing case stays readable on one
        // line.
        SCOPED_TRACE(::testing::PrintToString(c.section + " " + c.key + " " + c.value));
        // Without a file, the refusal must come before anything is created.
        for (const bool fileThere : {true, false}) {
            fs::remove(IniPath());
            if (fileThere) {
                PutFile(IniPath(), oldText);
            }
            RecordingMessageBox caseMessages;
            IniSettings settings(folder.path(), credentials, caseMessages);
            settings.WriteIni(c.section, c.key, Windows1252Text(c.value));

            ASSERT_EQ(caseMessages.shown.size(), 1u);
            EXPECT_EQ(caseMessages.shown[0].text, ExpectedFailure(c.section, c.key, IniPath()));
            EXPECT_EQ(caseMessages.shown[0].title, kTitle);
            if (fileThere) {
                EXPECT_EQ(FileText(IniPath()), oldText);
            } else {
                EXPECT_FALSE(fs::exists(IniPath()));
            }
        }
    }
    // The store takes any text: a password with a line break is no file entry.
    IniSettings settings(folder.path(), credentials, messages);
    settings.WriteIni("LOGIN", "Password", Windows1252Text("pass\r\nword"));
    EXPECT_EQ(credentials.stored, "pass\r\nword");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(IniSettingsTest, APasswordWriteGoesToTheStoreOnly) {
    const std::string password = "Zq9-secret";
    IniSettings settings(folder.path(), credentials, messages);

    // No file: the store takes it and no file is made.
    settings.WriteIni("LOGIN", "Password", Windows1252Text(password));
    EXPECT_EQ(credentials.stored, password);
    EXPECT_FALSE(fs::exists(IniPath()));

    // Names in any case; an older copy in the file goes once the store holds the new one.
    PutFile(IniPath(), "[LOGIN]\r\nPassword=old\r\nCallsign=A\r\n");
    settings.WriteIni("login", "PASSWORD", Windows1252Text(password + "2"));
    EXPECT_EQ(credentials.stored, password + "2");
    EXPECT_EQ(FileText(IniPath()), "[LOGIN]\r\nCallsign=A\r\n");
    EXPECT_EQ(settings.ReadIni("Login", "password").Bytes(), password + "2");

    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(IniSettingsTest, APasswordTheStoreCannotTakeIsKeptForThisRunAndReportedOnce) {
    const std::string password = "Zq9-secret";
    PutFile(IniPath(), "[LOGIN]\r\nCallsign=A\r\n");
    // A value unlike the typed one, so that the later read shows which of the two is used.
    credentials.stored = "older";
    credentials.writeWorks = false;
    IniSettings settings(folder.path(), credentials, messages);

    // Each keystroke writes the box's text: nothing is said while the user types, and the
    // store, once it failed, is not asked again.
    for (std::size_t length = 1; length <= password.size(); ++length) {
        settings.WriteIni("LOGIN", "Password", Windows1252Text(password.substr(0, length)));
    }
    EXPECT_EQ(credentials.writes, 1);
    // Unlike an ordinary key, whose every failed write shows a message, the password waits for
    // ReportUnkeptPassword.
    EXPECT_TRUE(messages.shown.empty());
    // The run's own password, not the store's older one, for the automatic login.
    EXPECT_EQ(settings.ReadIni("LOGIN", "Password").Bytes(), password);
    EXPECT_EQ(credentials.stored, "older");
    EXPECT_EQ(FileText(IniPath()), "[LOGIN]\r\nCallsign=A\r\n");

    settings.ReportUnkeptPassword();
    // A change after the report still replaces the copy in memory, which the read further down
    // gives back, but it doesn't bring the message up a second time.
    settings.WriteIni("LOGIN", "Password", Windows1252Text(password + "2"));
    settings.ReportUnkeptPassword();
    ASSERT_EQ(messages.shown.size(), 1u);
    const stand_ins::ShownMessage& shown = messages.shown[0];
    EXPECT_EQ(shown.text, "The password cannot be kept: the desktop's credential store could not "
                          "take it.\r\nIt stays in memory until the program ends, so the "
                          "automatic login still works, and it will be asked for at each start. "
                          "It is never written to the settings file.");
    EXPECT_EQ(shown.title, kTitle);
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    EXPECT_EQ(settings.ReadIni("LOGIN", "Password").Bytes(), password + "2");
    EXPECT_EQ(FileText(IniPath()), "[LOGIN]\r\nCallsign=A\r\n");

    // A store that takes the password says nothing, now or later.
    MemoryCredentialStore working;
    RecordingMessageBox quiet;
    // A new settings object over the same folder, with its own store and box, because the failure
    // and the message already shown belong to the earlier ones.
    IniSettings next(folder.path(), working, quiet);
    next.WriteIni("LOGIN", "Password", Windows1252Text(password));
    next.ReportUnkeptPassword();
    EXPECT_TRUE(quiet.shown.empty());
    EXPECT_EQ(working.stored, password);
}

} // namespace
} // namespace velkor
