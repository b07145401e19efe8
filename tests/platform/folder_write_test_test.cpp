// The real test of a folder's writability, which decides where the settings file lives: it
// must answer as the settings writes would, and leave nothing behind.
#include "platform/desktop/folder_write_test.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velkor {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr uid_t kUnprivileged = 65534; // "nobody": owns nothing here

// The answer for the folder as an unprivileged user would get it. Root passes every permission
// check, so as root the check runs in a child process that gives up its rights first.
bool AcceptsAsUnprivilegedUser(const fs::path& folder) {
    if (geteuid() != 0) {
        return FolderAcceptsNewFiles(folder);
    }
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kUnprivileged) != 0 ||
            setuid(kUnprivileged) != 0) {
            _exit(2);
        }
        _exit(FolderAcceptsNewFiles(folder) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not drop the rights";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderWriteTest, AnswersAsTheUsersRightsAndLeavesNothingBehind) {
    TempFolder scratch;
    const fs::path open = scratch.path() / "open";
    const fs::path closed = scratch.path() / "closed";
    fs::create_directories(open);
    fs::create_directories(closed);
    fs::permissions(scratch.path(),
                    fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
    fs::permissions(open, fs::perms::all); // like /tmp without the sticky bit
    fs::permissions(closed, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    std::ofstream(scratch.path() / "file") << "not a folder";

    EXPECT_TRUE(FolderAcceptsNewFiles(scratch.path()));
    EXPECT_TRUE(AcceptsAsUnprivilegedUser(open));
    EXPECT_FALSE(AcceptsAsUnprivilegedUser(closed)); // a system-wide install's folder
    EXPECT_FALSE(FolderAcceptsNewFiles(scratch.path() / "missing"));
    EXPECT_FALSE(FolderAcceptsNewFiles(scratch.path() / "file"));

    for (const fs::path& folder : {open, closed}) {
        EXPECT_TRUE(fs::is_empty(folder)) << folder;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 3);
}

} // namespace
} // namespace velkor
