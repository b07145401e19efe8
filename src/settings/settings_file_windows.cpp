// The settings file's system calls on Windows: wide paths, binary mode (no CR LF translation),
// _commit to reach the disk, and MoveFileExW to replace the old file.
#include "settings/settings_file_system.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <windows.h>

namespace velkor::settings_file_system {

bool IsReadOnly(const std::filesystem::path& path) {
    constexpr int kExists = 0;
    constexpr int kWritable = 2;
    return ::_waccess(path.c_str(), kExists) == 0 && ::_waccess(path.c_str(), kWritable) != 0;
}

int CreateFileBeside(const std::filesystem::path& target, std::filesystem::path& created) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = target;
        created += ".tmp-" + std::to_string(random() % 1000000000u);
        const int fd =
            ::_wopen(created.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                     _S_IREAD | _S_IWRITE);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// A file the user made read-only is refused before this; the access list of the new file is
// the one the folder hands down, as the old file's is unless someone set it by hand.
bool TakePermissionsOf(const std::filesystem::path&, int) {
    return true;
}

std::ptrdiff_t Write(int fd, const void* data, std::size_t size) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX));
    return ::_write(fd, data, chunk);
}

int Flush(int fd) {
    return ::_commit(fd);
}

bool Close(int fd) {
    return ::_close(fd) == 0;
}

// One rename in the file system, so the old file or the new one is there at every moment;
// write-through returns only once the rename is on the disk. (ReplaceFileW keeps more of the
// old file's metadata but can fail half-way with the old file renamed away.)
int Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    switch (::GetLastError()) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    // A file that another program opened without allowing deletion gives this one; a
    // read-only file, the other cause, is refused before the rename.
    case ERROR_ACCESS_DENIED:
        errno = EBUSY;
        break;
    default:
        errno = EIO;
        break;
    }
    return -1;
}

void Remove(const std::filesystem::path& path) {
    ::_wunlink(path.c_str());
}

// MOVEFILE_WRITE_THROUGH has brought the folder's entry to the disk already.
void SyncFolder(const std::filesystem::path&) {}

} // namespace velkor::settings_file_system
