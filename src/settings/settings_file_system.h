// The operating system's side of the settings file, one implementation per system, chosen
// when the project is configured: settings_file_posix.cpp or settings_file_windows.cpp.
// File descriptors are the C runtime's on both.
#pragma once

#include <cstddef>
#include <filesystem>

namespace velkor::settings_file_system {

// The file exists and this process may not write it.
bool IsReadOnly(const std::filesystem::path& path);

// A new, empty file beside target, open for writing bytes as they are; its name goes into
// created. -1 when none can be made.
int CreateFileBeside(const std::filesystem::path& target, std::filesystem::path& created);

// Gives the open file the permissions of the file at from, when there is one.
bool TakePermissionsOf(const std::filesystem::path& from, int fd);

std::ptrdiff_t Write(int fd, const void* data, std::size_t size);
int Flush(int fd);
bool Close(int fd);
// Puts from in the place of to, replacing it; -1 with errno set when it failed (EBUSY when
// another program holds to open).
int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
void Remove(const std::filesystem::path& path);
// After a rename, brings the folder's entry to the disk as far as the system needs that.
void SyncFolder(const std::filesystem::path& folder);

} // namespace velkor::settings_file_system
