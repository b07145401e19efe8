// A file or folder name as text, the same on every system: std::filesystem::path::string()
// gives the system's narrow bytes, which on Windows are the ANSI code page, not UTF-8.
#pragma once

#include <filesystem>
#include <string>

namespace velkor {

// The name in UTF-8, with the system's separators.
std::string PathToUtf8(const std::filesystem::path& path);

} // namespace velkor
