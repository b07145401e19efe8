/*
 * Converts text by way of UTF-8, which is the form shared by QString and the Windows-1252
 * functions, and leaves path conversion to Qt's file classes.
 */
#include "platform/qt/qt_text.h"

#include "core/text/windows1252.h"

#include <QDir>
#include <QFileInfo>

namespace velkor {

QString ToQString(std::string_view windows1252) {
    return QString::fromStdString(Windows1252ToUtf8(windows1252));
}

QString ToQString(const Windows1252Text& text) {
    return ToQString(text.Bytes());
}

std::string ToWindows1252(const QString& text) {
    return Utf8ToWindows1252(text.toStdString());
}

Windows1252Text ToWindows1252Text(const QString& text) {
    return Windows1252Text::FromUtf8(text.toStdString());
}

std::filesystem::path ToPath(const QString& name) {
    // QDir takes an empty name as the current directory, so the result is then "." and not an
    // empty path.
    return QDir(name).filesystemPath();
}

QString PathToQString(const std::filesystem::path& path) {
    // Qt's own conversion, right on Windows too.
    return QDir::toNativeSeparators(QFileInfo(path).filePath());
}

} // namespace velkor
