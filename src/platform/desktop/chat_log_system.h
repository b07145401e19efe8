// The operating system's side of the chat log, one implementation per system, chosen when the
// project is configured: chat_log_system_posix.cpp or chat_log_system_windows.cpp. Failures
// return -1 (or false) and leave the reason in errno.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace velkor::chat_log_system {

// What the opens return, besides -1 with errno, for a folder or a file that the log refuses:
// it is there but is not a plain file (a FIFO, a device); another account owns it; its mode
// cannot be made the user's alone; it has a second name (a hard link).
inline constexpr int kNotPlainFile = -2;
inline constexpr int kNotOwned = -3;
inline constexpr int kModeNotSet = -4;
inline constexpr int kMoreLinks = -5;

// Makes the logs folder when it is missing (its parents too) and opens it, private to the
// user (0700), never through a symbolic link; a handle for OpenDayFile.
int OpenFolder(const std::filesystem::path& folder);
void CloseFolder(int folder);

// Opens name in the folder for appending, made private to the user (0600), never through a
// link, and without waiting (a FIFO in its place never blocks the window).
int OpenDayFile(int folder, const std::filesystem::path& folderPath, const std::string& name);
// Writes all of bytes; false when the system refused some, with written the bytes that went.
bool WriteAll(int file, const std::string& bytes, std::size_t& written);
void CloseFile(int file);

} // namespace velkor::chat_log_system
