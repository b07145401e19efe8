// The text of an INI file in memory, read and edited by the rules of the Windows
// private-profile functions, so that a file written or hand-edited there reads the same here.
//
// All text is bytes: names and values are Windows-1252, as everywhere in the logic, and go
// into the file as they are. Rules: lines end in LF or CR LF (lines this code writes end in
// CR LF); a UTF-8 byte-order mark at the start is passed over, and a file that starts with one
// holds UTF-8, so names and values are converted to and from Windows-1252 for it; section and
// key names match without regard to letter case and blanks around them; only the first section
// of a name counts, and in it the first entry of a key; lines starting with ";", blank lines and
// lines that are neither headers nor entries belong to no one and are kept as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkor {

// A read gives at most this many characters (the reader's 255-byte buffer less its terminator).
constexpr std::size_t kIniValueMaxLength = 254;

// The value as the Windows reader gives it: blanks (spaces, tabs) stripped around it, then one
// pair of matching quotes ('…' or "…"), then cut to kIniValueMaxLength. "" when the section or
// the key is missing or the value is empty.
std::string ReadIniValue(std::string_view text, std::string_view section, std::string_view key);

// Whether any section of the name holds an entry for the key, whatever its value.
bool HasIniEntry(std::string_view text, std::string_view section, std::string_view key);

// The text with the key set to value. The key's first entry in the section is rewritten in
// place; a new key goes after the section's last entry; a new section goes at the end. Every
// other line stays byte for byte. The value is written so that ReadIniValue gives it back.
std::string WriteIniValue(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view value);

// The text without any entry of the key in any section of the name, so that no copy of the
// value is left; every other line stays byte for byte.
std::string RemoveIniEntries(std::string_view text, std::string_view section, std::string_view key);

// A value as it goes after "=": inside double quotes when it starts or ends with a blank, or
// starts and ends with the same quote character, since a reader would strip those.
std::string EncodeIniValue(std::string_view value);

} // namespace velkor
