#include "core/chat/format_chunk.h"

#include "core/chat/colour_table.h"
#include "core/chat/highlight_body.h"
#include "core/chat/line_pieces.h"
#include "core/text/escape_text.h"

#include <algorithm>
#include <string_view>

namespace velkor {

std::string FormatChunk(const std::string& line, const LinePrefixes& prefixes, Watch& watch) {
    const LinePieces pieces = CutLine(line);
    const std::string& font = prefixes.FontPrefix;

    std::string_view promptColour = colour_text::Green;
    if (pieces.kind == ChunkKind::ChatLine) {
        const PromptHit promptHit = watch.FindPromptHit(pieces.prompt);
        if (promptHit == PromptHit::Alert) {
            promptColour = colour_text::Red;
        } else if (promptHit == PromptHit::Own) {
            promptColour = colour_text::DarkBlue;
        }
    }
    const std::optional<BodyHit> hit = watch.FindBodyHit(pieces.body);

    std::string bodyMarkup = hit ? HighlightBody(pieces.body, hit->position, hit->length, font)
                                 : ConvertLineBreaks(pieces.body);
    std::string bodyHtml;
    if (pieces.kind == ChunkKind::DxSpot) {
        bodyHtml = ColouredElement(font, colour_text::Purple, bodyMarkup);
    } else if (hit && hit->position <= 1) {
        // The body begins with the red hit. The rest is black in the chat's face and size, as
        // any body is: left to the page's own black element, it would lose them where a cut
        // of the page has closed that element early.
        const std::size_t count = std::min(hit->length, pieces.body.size());
        bodyHtml =
            ColouredElement(font, colour_text::Red,
                            ConvertLineBreaks(std::string_view(pieces.body).substr(0, count)));
        if (count < pieces.body.size()) {
            bodyHtml +=
                ColouredElement(font, colour_text::Black,
                                ConvertLineBreaks(std::string_view(pieces.body).substr(count)));
        }
    } else {
        bodyHtml = ColouredElement(font, colour_text::Black, bodyMarkup);
    }

    switch (pieces.kind) {
    case ChunkKind::ChatLine:
        return ColouredElement(font, colour_text::Blue, EscapeText(pieces.timeStamp)) + " " +
               ColouredElement(font, promptColour, EscapeText(pieces.prompt)) + bodyHtml;
    case ChunkKind::DxSpot:
        return ColouredElement(font, colour_text::Blue, EscapeText(pieces.timeStamp)) + bodyHtml;
    case ChunkKind::OtherText:
        break;
    }
    return bodyHtml;
}

} // namespace velkor
