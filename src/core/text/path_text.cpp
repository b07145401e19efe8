#include "core/text/path_text.h"

namespace velkor {

std::string PathToUtf8(const std::filesystem::path& path) {
    // A folder given with '/' (Qt gives them so on Windows too) and a name joined to it with
    // the system's '\' show as one kind of separator, the system's.
    const std::u8string utf8 = std::filesystem::path(path).make_preferred().u8string();
    return {utf8.begin(), utf8.end()};
}

} // namespace velkor
