#include "platform/chat_log_file.h"

#include <QDir>
#include <QTimer>

namespace velkor {
namespace {

QString ToQString(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

ChatLogFile::ChatLogFile(const std::filesystem::path& folder, MessageBox& messages)
    : logFolder_(folder / "logs"), messages_(messages) {}

ChatLogFile::~ChatLogFile() = default;

std::filesystem::path ChatLogFile::FileFor(const std::string& date) const {
    return logFolder_ / (date + ".log");
}

bool ChatLogFile::OpenFor(const std::string& date) {
    if (file_.isOpen() && openDate_ == date) {
        return true;
    }
    file_.close();
    if (!QDir().mkpath(ToQString(logFolder_))) {
        file_.setFileName(ToQString(FileFor(date)));
        Fail(QStringLiteral("The folder %1 cannot be made.").arg(ToQString(logFolder_)));
        return false;
    }
    file_.setFileName(ToQString(FileFor(date)));
    // Unbuffered: each line goes to the system as it is written, so a crash loses nothing.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text |
                    QIODevice::Unbuffered)) {
        Fail(file_.errorString());
        return false;
    }
    openDate_ = date;
    return true;
}

void ChatLogFile::Write(const LogLine& line) {
    if (failed_ || !OpenFor(line.date)) {
        return;
    }
    QByteArray bytes = QByteArray::fromStdString(line.text);
    bytes += '\n';
    if (file_.write(bytes) != bytes.size()) {
        Fail(file_.errorString());
    }
}

void ChatLogFile::Fail(const QString& reason) {
    failed_ = true;
    const QString name = file_.fileName();
    file_.close();
    // Reported from the event loop: a modal box inside the socket's handler would let the
    // next chunk be handled before this one has reached the page.
    QTimer::singleShot(0, &context_, [this, name, reason] {
        messages_.Show(QStringLiteral("The chat log cannot be written to %1: %2\n\nThe chat goes "
                                      "on without a log until the program is started again.")
                           .arg(name, reason)
                           .toStdString(),
                       kChatLogTitle, MessageIcon::Information);
    });
}

} // namespace velkor
