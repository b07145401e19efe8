// The chat log's files on Windows: wide paths, binary appends (no CR LF translation), and no
// file or folder reached through a symbolic link or junction. Windows has no mode bits: the
// files take the access rights of their folder (the user's own under %APPDATA%), and owners
// are not compared. A file with a second name (a hard link) is refused, as on Linux.
#include "platform/desktop/chat_log_system.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <system_error>

namespace velkor::chat_log_system {
namespace {

namespace fs = std::filesystem;

// The folder has no handle of its own here: OpenDayFile is given its path.
constexpr int kFolderOpen = 0;

bool IsLink(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return !error && (fs::is_symlink(status) || status.type() == fs::file_type::unknown);
}

} // namespace

int OpenFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        errno = error.default_error_condition().value();
        return -1;
    }
    if (IsLink(folder) || !fs::is_directory(folder, error)) {
        errno = ENOTDIR;
        return -1;
    }
    return kFolderOpen;
}

void CloseFolder(int) {}

int OpenDayFile(int, const fs::path& folderPath, const std::string& name) {
    const fs::path path = folderPath / name;
    std::error_code error;
    if (IsLink(path)) {
        errno = ELOOP;
        return -1;
    }
    if (fs::is_directory(path, error)) {
        errno = EISDIR;
        return -1;
    }
    const int fd =
        ::_wopen(path.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return -1;
    }
    struct _stat64 status {};
    if (::_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
        ::_close(fd);
        return kNotPlainFile;
    }
    if (status.st_nlink > 1) {
        ::_close(fd);
        return kMoreLinks;
    }
    return fd;
}

bool WriteAll(int file, const std::string& bytes, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - written, INT_MAX);
        const int n = ::_write(file, bytes.data() + written, static_cast<unsigned>(chunk));
        if (n < 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void CloseFile(int file) {
    ::_close(file);
}

} // namespace velkor::chat_log_system
