// The chat log's files on Linux: the folder opened once with O_NOFOLLOW, the day's files made
// inside it with openat, modes 0700 and 0600.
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

} // namespace

int OpenFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) {
        return -1;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // A folder made by an older version, or by hand, is made private too.
        ::fchmod(fd, kFolderMode);
    }
    return fd;
}

void CloseFolder(int folder) {
    ::close(folder);
}

int OpenDayFile(int folder, const std::filesystem::path&, const std::string& name) {
    const int fd = ::openat(folder, name.c_str(),
                            O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return kNotPlainFile;
    }
    ::fchmod(fd, kFileMode);
    return fd;
}

bool WriteAll(int file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void CloseFile(int file) {
    ::close(file);
}

} // namespace velkor::chat_log_system
