#include "settings/settings_file.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace velkor {
namespace {

// A new, empty file beside the target, opened for writing; -1 when none can be made.
int CreateTempFile(const std::filesystem::path& target, std::filesystem::path& tempPath) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempPath = target;
        tempPath += ".tmp-" + std::to_string(random() % 1000000000u);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool WriteAll(const FileSystemCalls& calls, int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = calls.write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// After the rename the directory entry itself must reach the disk; a failure here cannot undo
// the replacement and the content is already safe, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileSystemCalls FileSystemCalls::Real() {
    return FileSystemCalls{
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
    };
}

FileContent ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {FileReadStatus::Missing, {}};
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        return {FileReadStatus::Failed, {}};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {FileReadStatus::Failed, {}};
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return {FileReadStatus::Failed, {}};
    }
    return {FileReadStatus::Read, std::move(content)};
}

bool ReplaceFileContent(const std::filesystem::path& path, std::string_view content,
                        const FileSystemCalls& calls) {
    // A file the user made read-only stays as it is, as a write in place would leave it; the
    // rename alone would not stop at its permissions.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
        return false;
    }
    std::filesystem::path tempPath;
    const int fd = CreateTempFile(path, tempPath);
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    bool ok = true;
    if (::stat(path.c_str(), &old) == 0) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(calls, fd, content);
    ok = ok && calls.fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && calls.rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

} // namespace velkor
