// The chat log's files: appended to, one a day; a file that cannot be written is reported once
// (after the handler, naming the file and the reason) and the log stays off.
#include "platform/chat_log_file.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace velkor::test {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ChatLogFile, AppendsToTheFileOfEachDay) {
    TempFolder folder;
    RecordingMessageBox messages;
    std::filesystem::create_directories(folder.path() / "logs");
    std::ofstream(folder.path() / "logs" / "2024-03-09.log") << "earlier\n";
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
    RecordingMessageBox messages;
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
    EXPECT_NE(messages.shown[0].text.find("logs/2024-03-09.log"), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find("directory"), std::string::npos)
        << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].title, kChatLogTitle);
    EXPECT_TRUE(log.Failed());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "logs" / "2024-03-10.log"));
}

} // namespace
} // namespace velkor::test
