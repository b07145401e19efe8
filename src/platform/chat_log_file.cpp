/*
 * Appends each log line to the file of its date through POSIX calls. Write asks OpenFor for the
 * right file, which opens the folder on first use and changes files when the date changes, then
 * hands the bytes to WriteAll. A failure at any of these steps ends in Fail, which sets failed_ so
 * that later writes return at once.
 */
#include "platform/chat_log_file.h"

#include <QFile>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkor {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

QString ToQString(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// The system's words for errno; a link where a file or folder should be is said plainly.
QString Reason(int error) {
    // Opening a link with O_NOFOLLOW gives ELOOP, but together with O_DIRECTORY it can give
    // ENOTDIR, so both share one text.
    if (error == ELOOP || error == ENOTDIR) {
        return QStringLiteral("it is a symbolic link or not a folder, and the chat log follows "
                              "no links (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

bool WriteAll(int fd, const std::string& bytes) {
    // write may take fewer bytes than asked: if 60 of 100 are taken, the next call starts at 60.
    // EINTR means nothing was written, so the same call is repeated.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

ChatLogFile::ChatLogFile(const std::filesystem::path& folder, MessageBox& messages)
    : logFolder_(folder / "logs"), messages_(messages) {}

ChatLogFile::~ChatLogFile() {
    CloseFile();
    if (folder_ >= 0) {
        ::close(folder_);
    }
}

std::filesystem::path ChatLogFile::FileFor(const std::string& date) const {
    return logFolder_ / (date + ".log");
}

void ChatLogFile::CloseFile() {
    if (file_ >= 0) {
        ::close(file_);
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
        std::error_code ignored;
        std::filesystem::create_directories(logFolder_.parent_path(), ignored);
        // EEXIST is no failure here, as the open below decides whether what stands there is a real
        // folder. An error from create_directories can be ignored because mkdir then fails too and
        // supplies the reason.
        if (::mkdir(logFolder_.c_str(), kFolderMode) != 0 && errno != EEXIST) {
            Fail(logFolder_, Reason(errno));
            return false;
        }
        folder_ = ::open(logFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder_ < 0) {
            Fail(logFolder_, Reason(errno));
            return false;
        }
        // A folder made by an older version, or by hand, is made private too.
        ::fchmod(folder_, kFolderMode);
    }
    const std::string name = date + ".log";
    // Opened relative to folder_, so the file lands in the folder checked above even if its path
    // is renamed or replaced later. The mode applies to a new file only and is narrowed by the
    // umask.
    file_ = ::openat(folder_, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                     kFileMode);
    if (file_ < 0) {
        Fail(FileFor(date), Reason(errno));
        return false;
    }
    struct stat status {};
    // The check is made on the open descriptor, not the name, so it covers the very file that will
    // be written. file_ is already set, so Fail closes it.
    if (::fstat(file_, &status) != 0 || !S_ISREG(status.st_mode)) {
        Fail(FileFor(date), QStringLiteral("it is not a plain file"));
        return false;
    }
    ::fchmod(file_, kFileMode);
    openDate_ = date;
    return true;
}

void ChatLogFile::Write(const LogLine& line) {
    if (failed_ || !OpenFor(line.date)) {
        return;
    }
    if (!WriteAll(file_, line.text + '\n')) {
        Fail(FileFor(line.date), Reason(errno));
    }
}

void ChatLogFile::Fail(const std::filesystem::path& file, const QString& reason) {
    failed_ = true;
    CloseFile();
    const QString name = ToQString(file);
    // Reported from the event loop: a modal box inside the socket's handler would let the
    // next chunk be handled before this one has reached the page.
    QTimer::singleShot(0, &context_, [this, name, reason] {
        // The two-argument arg fills both places in one pass, so a path that contains %2 is shown
        // unchanged.
        messages_.Show(QStringLiteral("The chat log cannot be written to %1: %2\n\nThe chat goes "
                                      "on without a log until the program is started again.")
                           .arg(name, reason)
                           .toStdString(),
                       kChatLogTitle, MessageIcon::Information);
    });
}

} // namespace velkor
