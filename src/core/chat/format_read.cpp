/*
 * Cuts a read into lines, formats each on its own and joins the markup in stream order.
 */
#include "core/chat/format_read.h"

#include "core/chat/format_chunk.h"
#include "core/chat/read_lines.h"

namespace velkor {

std::string FormatRead(const std::string& read, const LinePrefixes& prefixes, Watch& watch) {
    const std::vector<std::string_view> lines = SplitReadIntoLines(read);
    // An empty read also arrives here as one empty line, so it still yields FormatChunk's markup.
    if (lines.size() == 1) {
        return FormatChunk(read, prefixes, watch);
    }
    std::string html;
    for (std::string_view line : lines) {
        html += FormatChunk(std::string(line), prefixes, watch);
    }
    return html;
}

} // namespace velkor
