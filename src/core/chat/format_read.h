// One read of the socket in, its display lines out: each line of the read formatted by its own
// beginning (FormatChunk), joined into the one text that the page appends.
#pragma once

#include "core/chat/line_prefixes.h"
#include "core/chat/watch.h"

#include <string>

namespace velkor {

// A read of one line gives exactly FormatChunk's line. The watch sees the lines in order, so
// the sound still plays at most once per read (the watch's BeginRead is the caller's).
std::string FormatRead(const std::string& read, const LinePrefixes& prefixes, Watch& watch);

} // namespace velkor
