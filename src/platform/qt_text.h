// Text between the logic's Windows-1252 strings and Qt's QString, where it meets a widget.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace velkor {

// Each byte to its character (see core/windows1252.h).
QString ToQString(std::string_view windows1252);

// Each character to its Windows-1252 byte; one the set cannot hold becomes "?".
std::string ToWindows1252(const QString& text);

} // namespace velkor
