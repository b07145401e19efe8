// The settings file's system calls on Linux and other POSIX systems.
#include "settings/settings_file_system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velkor::settings_file_system {

bool IsReadOnly(const std::filesystem::path& path) {
    return ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0;
}

int CreateFileBeside(const std::filesystem::path& target, std::filesystem::path& created) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = target;
        created += ".tmp-" + std::to_string(random() % 1000000000u);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool TakePermissionsOf(const std::filesystem::path& from, int fd) {
    struct stat old {};
    if (::stat(from.c_str(), &old) != 0) {
        return true;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

std::ptrdiff_t Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int Flush(int fd) {
    return ::fsync(fd);
}

bool Close(int fd) {
    return ::close(fd) == 0;
}

int Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

void Remove(const std::filesystem::path& path) {
    ::unlink(path.c_str());
}

// The directory entry itself must reach the disk; a failure here cannot undo the replacement
// and the content is already safe, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace velkor::settings_file_system
