// The settings file on disk: read whole, and replaced whole so that a failure at any point
// (disk full, crash, power loss) leaves either the old content or the new, never a mix.
// Bytes go in and out as they are.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace velkor {

enum class FileReadStatus {
    Read,    // content holds the file's bytes
    Missing, // there is no such file (content is empty)
    Failed,  // the file is there but cannot be read (content is empty)
};

struct FileContent {
    FileReadStatus status = FileReadStatus::Missing;
    std::string content;
};

FileContent ReadWholeFile(const std::filesystem::path& path);

// The system calls that a replacement makes where a failure can strike half-way; the default
// is the real ones. Tests put in one that fails to show that the old file survives.
struct FileSystemCalls {
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;

    static FileSystemCalls Real();
};

// Writes content to a new file beside path, flushes it to the disk and renames it over path;
// the new file takes the old one's permissions. A file that this process may not write is left
// alone. false when any step failed: then path is
// untouched and the new file is gone.
bool ReplaceFileContent(const std::filesystem::path& path, std::string_view content,
                        const FileSystemCalls& calls = FileSystemCalls::Real());

} // namespace velkor
