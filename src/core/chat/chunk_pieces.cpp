/*
 * Sorts received text by its first characters and cuts it to suit. CutChunk leaves the decision to
 * KindOfChunk and relies on what that has proved: both kinds with a time stamp have at least five
 * characters, so the fixed offsets stay inside the text. Other text is passed on whole as the
 * body.
 */
#include "core/chat/chunk_pieces.h"

#include "core/text/trim_spaces.h"
#include "core/text/upper_case.h"

namespace velkor {
namespace {

constexpr std::size_t kTimeStampLength = 5;
constexpr std::size_t kFirstPromptIndex = 5; // character 6, counted from 0

bool StartsWithFourDigits(std::string_view chunk) {
    if (chunk.size() < 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (chunk[i] < '0' || chunk[i] > '9') {
            return false;
        }
    }
    return true;
}

bool IsDxDe(std::string_view chunk) {
    constexpr std::string_view kDxDe = "DX DE"; // characters 7 to 11
    if (chunk.size() < 11) {
        return false;
    }
    // Index 6 is character 7, so "1234Z DX DE" matches with exactly 11 characters; what stands at
    // characters 5 and 6 is not looked at.
    for (std::size_t i = 0; i < kDxDe.size(); ++i) {
        if (UpperCaseChar(chunk[6 + i]) != kDxDe[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

ChunkKind KindOfChunk(std::string_view chunk) {
    if (!StartsWithFourDigits(chunk)) {
        return ChunkKind::OtherText;
    }
    // Tested before the ">" search, because a spot with a ">" in its text would otherwise count as
    // a chat line.
    if (IsDxDe(chunk)) {
        return ChunkKind::DxSpot;
    }
    const auto firstGreater = chunk.find('>');
    if (firstGreater != std::string_view::npos && firstGreater >= kFirstPromptIndex) {
        return ChunkKind::ChatLine;
    }
    return ChunkKind::OtherText;
}

ChunkPieces CutChunk(std::string_view chunk) {
    ChunkPieces pieces;
    pieces.kind = KindOfChunk(chunk);
    switch (pieces.kind) {
    case ChunkKind::DxSpot:
        pieces.timeStamp = chunk.substr(0, kTimeStampLength);
        pieces.body = chunk.substr(kTimeStampLength);
        break;
    case ChunkKind::ChatLine: {
        const auto firstGreater = chunk.find('>');
        pieces.timeStamp = chunk.substr(0, kTimeStampLength);
        // In "1234Z OK1ZVW> hi" the ">" is at index 12, so seven characters from index 5 are
        // trimmed to "OK1ZVW" and the body is "> hi".
        pieces.prompt =
            TrimSpaces(chunk.substr(kFirstPromptIndex, firstGreater - kFirstPromptIndex));
        pieces.body = chunk.substr(firstGreater);
        break;
    }
    case ChunkKind::OtherText:
        pieces.body = chunk;
        break;
    }
    return pieces;
}

} // namespace velkor
