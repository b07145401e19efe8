// Text between the logic's Windows-1252 strings and Qt's QString, where it meets a widget; and
// file names between QString and std::filesystem::path. The Qt side converts here and nowhere
// else; the layers without Qt use core/text (windows1252.h, path_text.h).
#pragma once

#include "core/text/windows1252_text.h"

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace velkor {

// Each byte to its character (see core/text/windows1252.h).
QString ToQString(std::string_view windows1252);
QString ToQString(const Windows1252Text& text);

// Each character to its Windows-1252 byte; one the set cannot hold becomes "?". The typed form
// is for text bound for a port that takes Windows1252Text; the bytes for the logic's own checks.
std::string ToWindows1252(const QString& text);
Windows1252Text ToWindows1252Text(const QString& text);

// A file or folder name as the system spells it, through Qt's own conversion: on Windows a
// name outside the ANSI code page keeps every character.
std::filesystem::path ToPath(const QString& name);

// A file or folder name for the user to read: every character kept, the system's separators.
QString PathToQString(const std::filesystem::path& path);

} // namespace velkor
