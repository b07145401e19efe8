/*
 * Copies the path's char8_t UTF-8 units one by one into a std::string.
 */
#include "core/text/path_text.h"

namespace velkor {

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

} // namespace velkor
