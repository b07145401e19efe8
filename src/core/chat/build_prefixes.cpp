/*
 * Builds the opening HTML for a line's paragraph and font, choosing between each given value and
 * its default.
 */
#include "core/chat/build_prefixes.h"

namespace velkor {
namespace {

const std::string& OrDefault(const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
}

} // namespace

void BuildPrefixes(const std::string& lineSeparation, const std::string& fontName,
                   const std::string& fontSize, LinePrefixes& prefixes) {
    static const std::string kLineSeparation = kLineSeparationDefault;
    static const std::string kFontName = kFontNameDefault;
    static const std::string kFontSize = kFontSizeDefault;
    prefixes.ParagraphPrefix =
        "<p style=\"line-height: " + OrDefault(lineSeparation, kLineSeparation) + "%\">";
    // The tag is left without its closing ">", so text that follows this prefix is still inside
    // the tag. With empty values it is "<FONT face=Arial size=2".
    prefixes.FontPrefix =
        "<FONT face=" + OrDefault(fontName, kFontName) + " size=" + OrDefault(fontSize, kFontSize);
}

} // namespace velkor
