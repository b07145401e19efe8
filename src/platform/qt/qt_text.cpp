#include "platform/qt/qt_text.h"

#include "core/text/windows1252.h"

#include <QDir>

namespace velkor {

QString ToQString(std::string_view windows1252) {
    return QString::fromStdString(Windows1252ToUtf8(windows1252));
}

std::string ToWindows1252(const QString& text) {
    return Utf8ToWindows1252(text.toStdString());
}

std::filesystem::path ToPath(const QString& name) {
    return QDir(name).filesystemPath();
}

} // namespace velkor
