// The two formatting prefixes, built once at start-up from the FORMAT section's values.
#pragma once

#include "core/chat/line_prefixes.h"

#include <string>

namespace velkor {

// What an empty FORMAT value takes: LineSeparation, FontName, FontSize.
inline constexpr char kLineSeparationDefault[] = "100";
inline constexpr char kFontNameDefault[] = "Arial";
inline constexpr char kFontSizeDefault[] = "2";

// Sets prefixes.ParagraphPrefix and prefixes.FontPrefix. An empty value takes its default ("100",
// "Arial", "2"); any other value, spaces included, is written unchanged and unquoted.
void BuildPrefixes(const std::string& lineSeparation, const std::string& fontName,
                   const std::string& fontSize, LinePrefixes& prefixes);

} // namespace velkor
