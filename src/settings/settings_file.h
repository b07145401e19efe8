// The settings file on disk: read whole, and replaced whole so that a failure at any point
// (disk full, crash, power loss) leaves either the old content or the new, never a mix.
// Bytes go in and out as they are.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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

// The system calls that a replacement makes where a failure can strike half-way, and the pause
// between two tries of a replace that another program blocks; the default is the real ones.
// Tests put in one that fails to show that the old file survives. A call that fails returns -1
// and sets errno; rename sets EBUSY when another program holds the target open.
struct FileSystemCalls {
    std::function<std::ptrdiff_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> flush; // to the disk
    std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)> rename;
    std::function<void(std::chrono::milliseconds)> pause;

    static FileSystemCalls Real();
};

// How often a replace that another program blocks (an editor or a virus scanner reading the
// file) is tried, and the pause between two tries: about 200 ms in all.
inline constexpr int kReplaceTries = 5;
inline constexpr std::chrono::milliseconds kReplaceRetryPause{50};

// Writes content to a new file beside path, flushes it to the disk and renames it over path;
// the new file takes the old one's permissions. A file that this process may not write is left
// alone. false when any step failed: then path is untouched and the new file is gone.
bool ReplaceFileContent(const std::filesystem::path& path, std::string_view content,
                        const FileSystemCalls& calls = FileSystemCalls::Real());

} // namespace velkor
