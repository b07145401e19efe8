/*
 * Keeps the daily chat log going while leaving the system calls to chat_log_system. Write passes
 * through OpenFor to files::WriteAll, reusing the open file while the date stays the same and the
 * folder for the writer's lifetime. The first failure goes to Fail, which turns the log off,
 * closes the file and queues one message for the user.
 */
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

} // namespace

ChatLogFile::ChatLogFile(const std::filesystem::path& folder, MessageBox& messages)
    : logFolder_(folder / "logs"), messages_(messages) {}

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
        folder_ = files::OpenFolder(logFolder_);
        if (folder_ < 0) {
            Fail(logFolder_, Reason(errno));
            return false;
        }
    }
    file_ = files::OpenDayFile(folder_, logFolder_, date + ".log");
    // Tested before the general failure because this result has its own message and does not use
    // errno. file_ goes back to -1 so that the marker is not kept as a descriptor.
    if (file_ == files::kNotPlainFile) {
        file_ = -1;
        Fail(FileFor(date), QStringLiteral("it is not a plain file"));
        return false;
    }
    if (file_ < 0) {
        Fail(FileFor(date), Reason(errno));
        return false;
    }
    // Set only after the open succeeded, since the test at the top takes a matching date as a file
    // ready for writing.
    openDate_ = date;
    return true;
}

void ChatLogFile::Write(const LogLine& line) {
    if (failed_ || !OpenFor(line.date)) {
        return;
    }
    if (!files::WriteAll(file_, line.text + '\n')) {
        Fail(FileFor(line.date), Reason(errno));
    }
}

// The caller builds reason from errno before this runs, so closing the file cannot change the
// error reported. The queued call holds its own copies of name and reason.
void ChatLogFile::Fail(const std::filesystem::path& file, const QString& reason) {
    failed_ = true;
    CloseFile();
    const QString name = PathToQString(file);
    // Reported from the event loop: a modal box inside the socket's handler would let the
    // next chunk be handled before this one has reached the page.
    QTimer::singleShot(0, &context_, [this, name, reason] {
        messages_.Show(
            ToWindows1252Text(QStringLiteral("The chat log cannot be written to %1: %2\n\nThe "
                                             "chat goes on without a log until the program is "
                                             "started again.")
                                  .arg(name, reason)),
            Windows1252Text(kChatLogTitle), MessageIcon::Information);
    });
}

} // namespace velkor
