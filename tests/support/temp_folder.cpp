#include "support/temp_folder.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velkor::test {

TempFolder::TempFolder() {
    // create_directory makes the folder or finds it there, in one step: a name that another
    // test took at the same moment is never shared.
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 32; ++attempt) {
        const std::filesystem::path candidate =
            base / ("velkor-test-" + std::to_string(random() % 1000000000u));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
        if (error) {
            throw std::runtime_error("cannot make a temporary folder: " + error.message());
        }
    }
    throw std::runtime_error("cannot make a temporary folder: every name tried was taken");
}

TempFolder::~TempFolder() {
    // Tests make files and folders read-only; Windows deletes neither, and a folder without
    // write permission keeps its entries on POSIX. Links are not followed out of the folder.
    namespace fs = std::filesystem;
    constexpr auto kAdd = fs::perm_options::add | fs::perm_options::nofollow;
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    std::error_code error;
    fs::recursive_directory_iterator entry(path_, error);
    while (!error && entry != fs::recursive_directory_iterator()) {
        fs::permissions(entry->path(), fs::perms::owner_all, kAdd, ignored);
        entry.increment(error);
    }
    fs::remove_all(path_, ignored);
}

} // namespace velkor::test
