/*
 * Splits a read after each LF without copying, and recognises traffic lines by their first
 * characters.
 */
#include "core/chat/read_lines.h"

#include "core/chat/line_pieces.h"

namespace velkor {

std::vector<std::string_view> SplitReadIntoLines(std::string_view read) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (begin < read.size()) {
        const std::size_t lf = read.find('\n', begin);
        // The LF stays with its line, so "a\nb" gives "a\n" and "b", and begin moves forward on
        // every pass.
        const std::size_t end = lf == std::string_view::npos ? read.size() : lf + 1;
        lines.push_back(read.substr(begin, end - begin));
        begin = end;
    }
    if (lines.empty()) {
        lines.push_back(read);
    }
    return lines;
}

bool IsTrafficLine(std::string_view line) {
    // Spots are accepted first because KindOfLine does not look at their fifth character, which
    // must be a blank below.
    if (KindOfLine(line) == ChunkKind::DxSpot) {
        return true;
    }
    if (line.size() < 5 || line[4] != ' ') {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (line[i] < '0' || line[i] > '9') {
            return false;
        }
    }
    return true;
}

} // namespace velkor
