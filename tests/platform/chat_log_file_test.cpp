// The chat log's files: appended to, one a day; a file that cannot be written is reported once
// (after the handler, naming the file and the reason) and the log stays off.
#include "platform/desktop/chat_log_file.h"
#include "platform/qt/qt_text.h"
#include "stand_ins/recording_ports.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#ifndef _WIN32
#include "support/file_size_limit.h"

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velkor::test {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ChatLogFile, AppendsToTheFileOfEachDay) {
    TempFolder folder;
    stand_ins::RecordingMessageBox messages;
    std::filesystem::create_directories(folder.path() / "logs");
    std::ofstream(folder.path() / "logs" / "2024-03-09.log", std::ios::binary) << "earlier\n";
    {
        ChatLogFile log(folder.path(), messages);
        log.Write({"2024-03-09", "18:35:07 one"});
        // On disk at once, before the writer goes away.
        EXPECT_EQ(Read(folder.path() / "logs" / "2024-03-09.log"), "earlier\n18:35:07 one\n");
        log.Write({"2024-03-10", "00:00:01 two"});
        log.Write({"2024-03-09", "late"});
    }
    EXPECT_EQ(Read(folder.path() / "logs" / "2024-03-09.log"), "earlier\n18:35:07 one\nlate\n");
    EXPECT_EQ(Read(folder.path() / "logs" / "2024-03-10.log"), "00:00:01 two\n");
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ChatLogFile, AFileThatCannotBeWrittenIsReportedOnceAndLoggingStops) {
    TempFolder folder;
    stand_ins::RecordingMessageBox messages;
    // A folder where the day's file should be: no one, root included, can open it for writing.
    std::filesystem::create_directories(folder.path() / "logs" / "2024-03-09.log");
    ChatLogFile log(folder.path(), messages);
    log.Write({"2024-03-09", "one"});
    EXPECT_TRUE(messages.shown.empty()); // not inside the handler that wrote
    log.Write({"2024-03-09", "two"});
    log.Write({"2024-03-10", "three"});
    QTest::qWait(1);
    QCoreApplication::processEvents();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(
        messages.shown[0].text.find((std::filesystem::path("logs") / "2024-03-09.log").string()),
        std::string::npos);
    EXPECT_NE(messages.shown[0].text.find("directory"), std::string::npos)
        << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].title, kChatLogTitle);
    EXPECT_TRUE(log.Failed());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "logs" / "2024-03-10.log"));
}

// The log holds other people's words: its folder may be shared, so a link planted where a file
// or the folder should be is refused rather than followed, and reported once.
TEST(ChatLogFile, ALinkWhereTheFileOrTheFolderShouldBeIsRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "making symbolic links on Windows needs a privilege that users lack";
#endif
    for (const bool linkedFolder : {false, true}) {
        SCOPED_TRACE(linkedFolder ? "the logs folder is a link" : "the day's file is a link");
        TempFolder folder;
        stand_ins::RecordingMessageBox messages;
        const auto target = folder.path() / "elsewhere";
        std::filesystem::create_directories(target);
        std::ofstream(target / "2024-03-09.log") << "victim\n";
        if (linkedFolder) {
            std::filesystem::create_directory_symlink(target, folder.path() / "logs");
        } else {
            std::filesystem::create_directories(folder.path() / "logs");
            std::filesystem::create_symlink(target / "2024-03-09.log",
                                            folder.path() / "logs" / "2024-03-09.log");
        }
        ChatLogFile log(folder.path(), messages);
        log.Write({"2024-03-09", "remote text"});
        log.Write({"2024-03-09", "more"});
        QTest::qWait(1);
        QCoreApplication::processEvents();

        EXPECT_EQ(Read(target / "2024-03-09.log"), "victim\n");
        EXPECT_TRUE(log.Failed());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find("symbolic link"), std::string::npos)
            << messages.shown[0].text;
    }
}

TEST(ChatLogFile, TheFolderAndTheFilesAreTheUsersAlone) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no mode bits: the files take their folder's access rights";
#endif
    TempFolder folder;
    stand_ins::RecordingMessageBox messages;
    // As an older version left them beside the program: readable by every local account.
    std::filesystem::create_directories(folder.path() / "logs");
    std::filesystem::permissions(folder.path() / "logs", std::filesystem::perms(0755));
    std::ofstream(folder.path() / "logs" / "2024-03-09.log", std::ios::binary) << "earlier\n";
    std::filesystem::permissions(folder.path() / "logs" / "2024-03-09.log",
                                 std::filesystem::perms(0644));
    {
        ChatLogFile log(folder.path(), messages);
        log.Write({"2024-03-09", "one"});
        log.Write({"2024-03-10", "two"});
    }
    const auto mode = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(mode(folder.path() / "logs"), std::filesystem::perms(0700));
    EXPECT_EQ(mode(folder.path() / "logs" / "2024-03-09.log"), std::filesystem::perms(0600));
    EXPECT_EQ(mode(folder.path() / "logs" / "2024-03-10.log"), std::filesystem::perms(0600));
    EXPECT_EQ(Read(folder.path() / "logs" / "2024-03-09.log"), "earlier\none\n");
}

// The report is Windows-1252 text, as every message box takes it: a folder name outside ASCII
// reaches the user as it is spelt, not as its UTF-8 bytes read one by one ("cafÃ©").
TEST(ChatLogFile, TheReportSpellsANonAsciiFolderAsItIs) {
    TempFolder folder;
    stand_ins::RecordingMessageBox messages;
    const std::filesystem::path settings = folder.path() / std::filesystem::path(u8"caf\u00E9");
    std::filesystem::create_directories(settings / "logs" / "2024-03-09.log");
    ChatLogFile log(settings, messages);
    log.Write({"2024-03-09", "one"});
    QTest::qWait(1);
    QCoreApplication::processEvents();

    ASSERT_EQ(messages.shown.size(), 1u);
    const QString shown = ToQString(messages.shown[0].text);
    EXPECT_TRUE(shown.contains(QString::fromUtf8(u8"caf\u00E9"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QString::fromUtf8(u8"caf\u00C3"))) << shown.toStdString();
}

// A clock moved by hand, for the log's retries.
class HandClock final : public MonotonicClock {
public:
    std::chrono::steady_clock::time_point Now() const override { return now; }
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
};

[[maybe_unused]] void ProcessReports() {
    QTest::qWait(1);
    QCoreApplication::processEvents();
}

// What another account, a FIFO or a second name in the logs folder does to the log: each is
// refused, reported once with its reason, and nothing of the chat reaches it.
TEST(ChatLogFile, AFolderOrFileThatIsNotTheUsersAloneIsRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no owners, FIFOs or modes of this kind here";
#else
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& logs);
        const char* reason;
        bool needsRoot; // making a file of another account
    };
    const Case cases[] = {
        {.name = "the logs folder of another account",
         .make =
             [](const std::filesystem::path& logs) {
                 std::filesystem::create_directories(logs);
                 ASSERT_EQ(::chown(logs.c_str(), 65534, 65534), 0);
             },
         .reason = "belongs to another account",
         .needsRoot = true},
        {.name = "a day file of another account",
         .make =
             [](const std::filesystem::path& logs) {
                 std::filesystem::create_directories(logs);
                 std::ofstream(logs / "2024-03-09.log") << "planted\n";
                 ASSERT_EQ(::chown((logs / "2024-03-09.log").c_str(), 65534, 65534), 0);
             },
         .reason = "belongs to another account",
         .needsRoot = true},
        {.name = "a FIFO as the day file",
         .make =
             [](const std::filesystem::path& logs) {
                 std::filesystem::create_directories(logs);
                 ASSERT_EQ(::mkfifo((logs / "2024-03-09.log").c_str(), 0600), 0);
             },
         .reason = "not a plain file",
         .needsRoot = false},
        {.name = "a day file with a second name",
         .make =
             [](const std::filesystem::path& logs) {
                 std::filesystem::create_directories(logs);
                 std::ofstream(logs / "2024-03-09.log") << "planted\n";
                 std::filesystem::create_hard_link(logs / "2024-03-09.log", logs / "other-name");
             },
         .reason = "hard link",
         .needsRoot = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0) {
            continue; // only root can make a file of another account
        }
        TempFolder folder;
        stand_ins::RecordingMessageBox messages;
        c.make(folder.path() / "logs");
        ChatLogFile log(folder.path(), messages);
        log.Write({"2024-03-09", "18:35:07 one"}); // a FIFO would hold the call up for good
        log.Write({"2024-03-09", "18:35:08 two"});
        ProcessReports();
        EXPECT_TRUE(log.Failed());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find(c.reason), std::string::npos)
            << messages.shown[0].text;
        EXPECT_NE(messages.shown[0].text.find("until the program is started again"),
                  std::string::npos);
        const auto day = folder.path() / "logs" / "2024-03-09.log";
        if (std::filesystem::is_regular_file(day)) {
            EXPECT_EQ(Read(day), "planted\n");
        }
    }
#endif
}

#ifndef _WIN32
// Makes a file append-only (root only, on file systems that have the flag): it can still be
// opened for appending, but its mode can no longer be changed. Undone when this goes.
class AppendOnly {
public:
    explicit AppendOnly(const std::filesystem::path& file) : file_(file) { made_ = Set(true); }
    ~AppendOnly() {
        if (made_) {
            Set(false);
        }
    }
    AppendOnly(const AppendOnly&) = delete;
    AppendOnly& operator=(const AppendOnly&) = delete;
    bool Made() const { return made_; }

private:
    bool Set(bool on) {
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        return done;
    }
    std::filesystem::path file_;
    bool made_ = false;
};
#endif

TEST(ChatLogFile, AFileWhoseModeCannotBeMadeTheUsersAloneIsRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no mode bits";
#else
    TempFolder folder;
    stand_ins::RecordingMessageBox messages;
    const auto day = folder.path() / "logs" / "2024-03-09.log";
    std::filesystem::create_directories(day.parent_path());
    std::ofstream(day) << "earlier\n";
    std::filesystem::permissions(day, std::filesystem::perms(0644));
    const AppendOnly flag(day);
    if (!flag.Made()) {
        GTEST_SKIP() << "needs root and a file system with the append-only flag";
    }
    {
        ChatLogFile log(folder.path(), messages);
        log.Write({"2024-03-09", "18:35:07 one"});
        ProcessReports();
        EXPECT_TRUE(log.Failed());
    }
    EXPECT_EQ(Read(day), "earlier\n");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("permissions cannot be made yours alone"),
              std::string::npos)
        << messages.shown[0].text;
#endif
}

// A full disk cuts a line; once there is room again the log resumes at the first line a
// minute later, ends the cut line and marks the gap.
TEST(ChatLogFile, AfterAFailedWriteTheLogResumesAtMostOnceAMinute) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit for a process";
#else
    TempFolder folder;
    stand_ins::RecordingMessageBox messages;
    HandClock clock;
    ChatLogFile log(folder.path(), messages, &clock);
    const auto day = folder.path() / "logs" / "2024-03-09.log";
    log.Write({"2024-03-09", "18:35:07 one"});
    {
        const FileSizeLimit full(std::filesystem::file_size(day) + 5);
        log.Write({"2024-03-09", "18:35:08 two is cut"});
        log.Write({"2024-03-09", "18:35:09 three"});
    }
    EXPECT_TRUE(log.Failed());
    EXPECT_EQ(Read(day), "18:35:07 one\n18:35");
    clock.now += std::chrono::seconds(59);
    log.Write({"2024-03-09", "18:36:08 lost too"});
    EXPECT_EQ(Read(day), "18:35:07 one\n18:35");
    clock.now += std::chrono::seconds(1);
    log.Write({"2024-03-09", "18:36:09 back"});
    EXPECT_FALSE(log.Failed());
    EXPECT_EQ(Read(day), std::string("18:35:07 one\n18:35\n18:36:09 ") + kChatLogResumed +
                             "\n18:36:09 back\n");
    log.Write({"2024-03-09", "18:36:10 more"});
    EXPECT_EQ(Read(day).substr(Read(day).size() - 14), "18:36:10 more\n");

    ProcessReports();
    ASSERT_EQ(messages.shown.size(), 1u) << "one report for the one failure";
    EXPECT_NE(messages.shown[0].text.find("tried again"), std::string::npos)
        << messages.shown[0].text;
#endif
}

} // namespace
} // namespace velkor::test
