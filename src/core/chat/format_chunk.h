// The received-text formatter: one received line in, its display line (LineHtml) out. The watch is
// asked about the prompt of a chat line and about the body; its only side effect is the sound.
#pragma once

#include "core/chat/line_prefixes.h"
#include "core/chat/watch.h"

#include <string>

namespace velkor {

std::string FormatChunk(const std::string& line, const LinePrefixes& prefixes, Watch& watch);

} // namespace velkor
