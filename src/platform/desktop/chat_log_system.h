// The operating system's side of the chat log, one implementation per system, chosen when the
// project is configured: chat_log_system_posix.cpp or chat_log_system_windows.cpp. Failures
// return -1 (or false) and leave the reason in errno.
#pragma once

#include <filesystem>
#include <string>

namespace velkor::chat_log_system {

// Makes the logs folder when it is missing (its parents too) and opens it, private to the
// user, never through a symbolic link; a handle for OpenDayFile.
int OpenFolder(const std::filesystem::path& folder);
void CloseFolder(int folder);

// What OpenDayFile returns when name is there but is not a plain file.
inline constexpr int kNotPlainFile = -2;

// Opens name in the folder for appending, made private to the user when new, never through a
// link; -1 with errno, or kNotPlainFile.
int OpenDayFile(int folder, const std::filesystem::path& folderPath, const std::string& name);
bool WriteAll(int file, const std::string& bytes);
void CloseFile(int file);

} // namespace velkor::chat_log_system
