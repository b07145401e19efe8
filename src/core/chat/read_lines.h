// The lines of one read of the socket: TCP groups the server's lines into reads as it likes,
// so each line is formatted and watched by its own beginning, not by the read's.
#pragma once

#include <string_view>
#include <vector>

namespace velkor {

// Cut after every LF (so CR LF ends a line too); a last piece without a line end is a line of
// its own. An empty read is one empty line. The views point into read.
std::vector<std::string_view> SplitReadIntoLines(std::string_view read);

// Whether a line begins the chat's traffic rather than the server's login dialogue: a time
// stamp (four digits and a blank) or a DX spot.
bool IsTrafficLine(std::string_view line);

} // namespace velkor
