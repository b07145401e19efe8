// Windows-1252, the 8-bit character set of the chat and of the settings file. Text inside the
// logic is std::string holding one Windows-1252 character per byte; these two functions
// convert at the edges, where text meets a widget or a file written by another program.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Each byte to its character, encoded as UTF-8. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
std::string Windows1252ToUtf8(std::string_view bytes);

// Each UTF-8 character to its Windows-1252 byte; a character the set cannot hold, or a
// malformed sequence, becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);

} // namespace velkor
