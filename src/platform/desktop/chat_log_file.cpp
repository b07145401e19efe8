#include "platform/desktop/chat_log_file.h"

#include "platform/desktop/chat_log_system.h"
#include "platform/qt/qt_text.h"

#include <QTimer>
#include <cerrno>
#include <cstring>

namespace velkor {
namespace {

namespace files = chat_log_system;

// The system's words for errno; a link where a file or folder should be is said plainly.
QString Reason(int error) {
    if (error == ELOOP || error == ENOTDIR) {
        return QStringLiteral("it is a symbolic link or not a folder, and the chat log follows "
                              "no links (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

// The reason of a refusal that the opens return; nothing for a failure of the system's.
std::optional<QString> Refusal(int result) {
    switch (result) {
    case files::kNotPlainFile:
        return QStringLiteral("it is not a plain file");
    case files::kNotOwned:
        return QStringLiteral("it belongs to another account");
    case files::kModeNotSet:
        return QStringLiteral("its permissions cannot be made yours alone (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    case files::kMoreLinks:
        return QStringLiteral("it has another name (a hard link), which others may read");
    default:
        return std::nullopt;
    }
}

} // namespace

ChatLogFile::ChatLogFile(const std::filesystem::path& folder, MessageBox& messages,
                         const MonotonicClock* clock)
    : logFolder_(folder / "logs"), messages_(messages),
      clock_(clock != nullptr ? *clock : steadyClock_) {}

ChatLogFile::~ChatLogFile() {
    CloseFile();
    if (folder_ >= 0) {
        files::CloseFolder(folder_);
    }
}

std::filesystem::path ChatLogFile::FileFor(const std::string& date) const {
    return logFolder_ / (date + ".log");
}

// Can be called with no file open. The reset to -1 keeps a second call, as from the destructor
// after Fail, from closing the descriptor twice.
void ChatLogFile::CloseFile() {
    if (file_ >= 0) {
        files::CloseFile(file_);
        file_ = -1;
    }
    openDate_.clear();
}

bool ChatLogFile::OpenFor(const std::string& date) {
    if (file_ >= 0 && openDate_ == date) {
        return true;
    }
    CloseFile();
    if (folder_ < 0) {
        const int folder = files::OpenFolder(logFolder_);
        if (folder < 0) {
            const auto refusal = Refusal(folder);
            // A link or a non-folder in its place is refused as well.
            const bool refused = refusal || errno == ELOOP || errno == ENOTDIR;
            Fail(logFolder_, refusal ? *refusal : Reason(errno), refused);
            return false;
        }
        folder_ = folder;
    }
    const int file = files::OpenDayFile(folder_, logFolder_, date + ".log");
    if (file < 0) {
        const auto refusal = Refusal(file);
        Fail(FileFor(date), refusal ? *refusal : Reason(errno), refusal || errno == ELOOP);
        return false;
    }
    file_ = file;
    openDate_ = date;
    return true;
}

bool ChatLogFile::WriteText(const std::string& text) {
    std::size_t written = 0;
    if (files::WriteAll(file_, text, written)) {
        cut_ = false;
        return true;
    }
    // What went in stays: the line on disk lacks its end, which the resumed log gives it.
    cut_ = cut_ || written > 0;
    return false;
}

void ChatLogFile::Write(const LogLine& line) {
    if (refused_) {
        return;
    }
    if (retryAt_) {
        if (clock_.Now() < *retryAt_) {
            missing_ = true;
            return; // lost; said when the log resumes
        }
        retryAt_.reset();
    }
    if (!OpenFor(line.date)) {
        missing_ = true;
        return;
    }
    std::string text;
    if (missing_) {
        if (cut_) {
            text += '\n';
        }
        // The time of the line that resumes it: "HH:MM:SS".
        text += line.text.substr(0, line.text.find(' ')) + ' ' + kChatLogResumed + '\n';
    }
    text += line.text + '\n';
    if (!WriteText(text)) {
        missing_ = true;
        Fail(FileFor(line.date), Reason(errno), false);
        return;
    }
    missing_ = false;
    reported_ = false; // a later failure is news again
}

void ChatLogFile::Fail(const std::filesystem::path& file, const QString& reason, bool refused) {
    CloseFile();
    if (refused) {
        refused_ = true;
    } else {
        retryAt_ = clock_.Now() + kChatLogRetry;
    }
    if (std::exchange(reported_, true)) {
        return;
    }
    const QString name = PathToQString(file);
    const QString after =
        refused ? QStringLiteral("The chat goes on without a log until the program is started "
                                 "again.")
                : QStringLiteral("The chat goes on; the log is tried again at a later line, at "
                                 "most once a minute.");
    // Reported from the event loop: a modal box inside the socket's handler would let the
    // next read be handled before this one has reached the page.
    QTimer::singleShot(0, &context_, [this, name, reason, after] {
        messages_.Show(
            ToWindows1252Text(QStringLiteral("The chat log cannot be written to %1: %2\n\n%3")
                                  .arg(name, reason, after)),
            Windows1252Text(kChatLogTitle), MessageIcon::Information);
    });
}

} // namespace velkor
