// The chat log on disk: "logs/YYYY-MM-DD.log" in the given folder, one file a day, appended
// to. Each line reaches the system when it is written (no sync to the disk per line). The
// folder and the files are the user's alone (0700, 0600, owned by the user, a file with one
// name only), and neither is followed when it is a symbolic link: the log holds other people's
// words, and its folder may be shared. A folder or file that the log refuses is reported once,
// with the reason, after the handler that wrote it has finished, and the log stays off for the
// rest of the session. A write or an open that the system fails (a full disk) is reported once
// too; the log is tried again at a later line, at most once a minute, and when it resumes, a
// line that the failure cut is ended and a mark says that lines are missing.
#pragma once

#include "core/interfaces/chat_log_writer.h"
#include "core/interfaces/message_box.h"
#include "core/interfaces/monotonic_clock.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace velkor {

inline constexpr char kChatLogTitle[] = "Chat log";
// How long the log waits after a failed write before it tries again.
inline constexpr std::chrono::seconds kChatLogRetry{60};
// The line that a log which resumes after a failure begins with, after its time.
inline constexpr char kChatLogResumed[] =
    "*** The chat log resumes here: lines are missing, it could not be written";

class ChatLogFile final : public ChatLogWriter {
public:
    // folder is the one that holds the settings file; the logs go into its "logs" folder.
    // clock times the retries; the system's steady clock without one.
    ChatLogFile(const std::filesystem::path& folder, MessageBox& messages,
                const MonotonicClock* clock = nullptr);
    ~ChatLogFile() override;
    ChatLogFile(const ChatLogFile&) = delete;
    ChatLogFile& operator=(const ChatLogFile&) = delete;

    void Write(const LogLine& line) override;

    // The log writes nothing now: refused for the session, or waiting to try again.
    bool Failed() const { return refused_ || retryAt_.has_value(); }
    std::filesystem::path FileFor(const std::string& date) const;

private:
    bool OpenFor(const std::string& date);
    bool WriteText(const std::string& text);
    void CloseFile();
    // Refused: off for the session. Otherwise the log tries again after kChatLogRetry.
    void Fail(const std::filesystem::path& file, const QString& reason, bool refused);

    std::filesystem::path logFolder_;
    MessageBox& messages_;
    SteadyClock steadyClock_;
    const MonotonicClock& clock_;
    int folder_ = -1; // the logs folder, opened once
    int file_ = -1;   // the day's file
    std::string openDate_;
    bool refused_ = false;
    std::optional<std::chrono::steady_clock::time_point> retryAt_;
    bool missing_ = false; // lines were lost: the next line written says so
    bool cut_ = false;     // the last line reached the file without its line end
    bool reported_ = false;
    QObject context_; // ends a pending report with the writer
};

} // namespace velkor
