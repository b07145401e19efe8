/*
 * Sorts a line by its first characters and cuts it into pieces at fixed positions and at the first
 * ">". CutLine relies on KindOfLine having checked the lengths and the position of the ">", so its
 * substr calls stay in range.
 */
#include "core/chat/line_pieces.h"

#include "core/text/trim_spaces.h"
#include "core/text/upper_case.h"

namespace velkor {
namespace {

constexpr std::size_t kTimeStampLength = 5;
constexpr std::size_t kFirstPromptIndex = 5; // character 6, counted from 0

bool StartsWithFourDigits(std::string_view line) {
    if (line.size() < 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (line[i] < '0' || line[i] > '9') {
            return false;
        }
    }
    return true;
}

bool IsDxDe(std::string_view line) {
    constexpr std::string_view kDxDe = "DX DE"; // characters 7 to 11
    // The comparison below reads indexes 6 to 10, so 11 characters are the least it needs.
    if (line.size() < 11) {
        return false;
    }
    for (std::size_t i = 0; i < kDxDe.size(); ++i) {
        if (UpperCaseChar(line[6 + i]) != kDxDe[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

ChunkKind KindOfLine(std::string_view line) {
    if (!StartsWithFourDigits(line)) {
        return ChunkKind::OtherText;
    }
    // Tested before the ">" search, so a spot whose text contains a ">" stays a spot.
    if (IsDxDe(line)) {
        return ChunkKind::DxSpot;
    }
    const auto firstGreater = line.find('>');
    // A ">" at index 4 would make the prompt length in CutLine, 4 - 5, wrap around as an unsigned
    // value.
    if (firstGreater != std::string_view::npos && firstGreater >= kFirstPromptIndex) {
        return ChunkKind::ChatLine;
    }
    return ChunkKind::OtherText;
}

LinePieces CutLine(std::string_view line) {
    LinePieces pieces;
    pieces.kind = KindOfLine(line);
    switch (pieces.kind) {
    case ChunkKind::DxSpot:
        pieces.timeStamp = line.substr(0, kTimeStampLength);
        pieces.body = line.substr(kTimeStampLength);
        break;
    case ChunkKind::ChatLine: {
        const auto firstGreater = line.find('>');
        pieces.timeStamp = line.substr(0, kTimeStampLength);
        pieces.prompt =
            TrimSpaces(line.substr(kFirstPromptIndex, firstGreater - kFirstPromptIndex));
        // "1234 AB> hi" gives the time stamp "1234 ", the prompt "AB" and the body "> hi"; the ">"
        // stays with the body.
        pieces.body = line.substr(firstGreater);
        break;
    }
    case ChunkKind::OtherText:
        pieces.body = line;
        break;
    }
    return pieces;
}

} // namespace velkor
