#include "settings/settings_file.h"

#include "settings/settings_file_system.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

namespace velkor {
namespace {

namespace os = settings_file_system;

bool WriteAll(const FileSystemCalls& calls, int fd, std::string_view content) {
    while (!content.empty()) {
        const std::ptrdiff_t written = calls.write(fd, content.data(), content.size());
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

// Another program reading the file can block its replacement for a moment on Windows; the
// user's change is not lost to that. Any other failure counts at once.
bool RenameOver(const FileSystemCalls& calls, const std::filesystem::path& from,
                const std::filesystem::path& to) {
    for (int attempt = 1;; ++attempt) {
        if (calls.rename(from, to) == 0) {
            return true;
        }
        if (errno != EBUSY || attempt == kReplaceTries) {
            return false;
        }
        calls.pause(kReplaceRetryPause);
    }
}

} // namespace

FileSystemCalls FileSystemCalls::Real() {
    return FileSystemCalls{
        os::Write,
        os::Flush,
        os::Rename,
        [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); },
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
    if (os::IsReadOnly(path)) {
        return false;
    }
    std::filesystem::path tempPath;
    const int fd = os::CreateFileBeside(path, tempPath);
    if (fd < 0) {
        return false;
    }
    bool ok = os::TakePermissionsOf(path, fd);
    ok = ok && WriteAll(calls, fd, content);
    ok = ok && calls.flush(fd) == 0;
    ok = os::Close(fd) && ok;
    ok = ok && RenameOver(calls, tempPath, path);
    if (!ok) {
        os::Remove(tempPath);
        return false;
    }
    os::SyncFolder(path.parent_path());
    return true;
}

} // namespace velkor
