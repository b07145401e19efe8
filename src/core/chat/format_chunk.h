// The received-text formatter: one chunk in, its display line (LineHtml) out. The watch is
// asked about the prompt of a chat line and about the body; its only side effect is the sound.
#pragma once

#include "core/chat/program_state.h"
#include "core/chat/watch.h"

#include <string>

namespace velkor {

std::string FormatChunk(const std::string& chunk, const ProgramState& state, Watch& watch);

} // namespace velkor
