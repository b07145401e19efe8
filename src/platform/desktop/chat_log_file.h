// The chat log on disk: "logs/YYYY-MM-DD.log" in the given folder, one file a day, appended
// to. Each line reaches the system when it is written (no sync to the disk per line). The
// folder and the files are the user's alone (0700, 0600), and neither is followed when it is
// a symbolic link: the log holds other people's words, and its folder may be shared. A file
// that cannot be written is reported once, with the system's reason, after the handler that
// wrote it has finished, and the log stays off for the rest of the session.
#pragma once

#include "core/interfaces/chat_log_writer.h"
#include "core/interfaces/message_box.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <string>

namespace velkor {

inline constexpr char kChatLogTitle[] = "Chat log";

class ChatLogFile final : public ChatLogWriter {
public:
    // folder is the one that holds the settings file; the logs go into its "logs" folder.
    ChatLogFile(const std::filesystem::path& folder, MessageBox& messages);
    ~ChatLogFile() override;
    ChatLogFile(const ChatLogFile&) = delete;
    ChatLogFile& operator=(const ChatLogFile&) = delete;

    void Write(const LogLine& line) override;

    bool Failed() const { return failed_; }
    std::filesystem::path FileFor(const std::string& date) const;

private:
    bool OpenFor(const std::string& date);
    void CloseFile();
    void Fail(const std::filesystem::path& file, const QString& reason);

    std::filesystem::path logFolder_;
    MessageBox& messages_;
    int folder_ = -1; // the logs folder, opened once
    int file_ = -1;   // the day's file
    std::string openDate_;
    bool failed_ = false;
    QObject context_; // ends a pending report with the writer
};

} // namespace velkor
