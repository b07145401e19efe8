// How a line of received text is read: its kind, decided by its beginning, and the three
// pieces of plain received text (time stamp, prompt, body) that the formatter colours.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkor {

enum class ChunkKind {
    DxSpot,   // four digits, then "DX DE" (any case) at characters 7 to 11
    ChatLine, // four digits and a ">" at character 6 or later
    OtherText,
};

struct LinePieces {
    ChunkKind kind = ChunkKind::OtherText;
    std::string timeStamp; // characters 1 to 5; empty for other text
    std::string prompt;    // chat lines: characters 6 to before the first ">", spaces trimmed
    std::string body;      // what is left: from character 6 (DX spot), from the ">" (chat
                           // line), or the whole line (other text)
};

// The kind alone, as CutLine decides it, without copying any piece.
ChunkKind KindOfLine(std::string_view line);

// A time stamp is exactly four ASCII digits. A line whose first ">" is character 5 (right
// after the digits) has no room for a prompt and is other text, shown whole in black.
LinePieces CutLine(std::string_view line);

} // namespace velkor
