// The chat log's files on Linux: the folder opened once with O_NOFOLLOW, the day's files made
// inside it with openat (O_NONBLOCK: a FIFO there does not hold the window up), modes 0700 and
// 0600, the user's own, and a file with one name only.
#include "platform/desktop/chat_log_system.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace velkor::chat_log_system {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// The owner and the mode of what fd holds, made the user's alone; 0, or the refusal.
int MakePrivate(int fd, const struct stat& status, mode_t mode) {
    if (status.st_uid != ::geteuid()) {
        return kNotOwned;
    }
    if ((status.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0) {
        return kModeNotSet;
    }
    return 0;
}

} // namespace

int OpenFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) {
        return -1;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    // A folder made by an older version, or by hand, is made private too; one that another
    // account made first (in a shared folder) is not written into.
    struct stat status {};
    const int refusal = ::fstat(fd, &status) != 0 ? -1 : MakePrivate(fd, status, kFolderMode);
    if (refusal != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return refusal;
    }
    return fd;
}

void CloseFolder(int folder) {
    ::close(folder);
}

int OpenDayFile(int folder, const std::filesystem::path&, const std::string& name) {
    const int fd =
        ::openat(folder, name.c_str(),
                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, kFileMode);
    if (fd < 0) {
        return errno == ENXIO ? kNotPlainFile : -1; // ENXIO: a FIFO that no one reads
    }
    struct stat status {};
    int refusal = 0;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        refusal = kNotPlainFile;
    } else if (status.st_nlink > 1) {
        refusal = kMoreLinks; // another name of the file may be anyone's to read
    } else {
        refusal = MakePrivate(fd, status, kFileMode);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (refusal == 0 && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)) {
        refusal = -1;
    }
    if (refusal != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return refusal;
    }
    return fd;
}

bool WriteAll(int file, const std::string& bytes, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void CloseFile(int file) {
    ::close(file);
}

} // namespace velkor::chat_log_system
