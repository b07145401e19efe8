// The values of section VIEW as the window takes them: the chat's zoom, in per cent of the size
// that FORMAT gives, moved in steps; and how many characters the chat page keeps before its
// oldest text is cut. A value that is missing, not a number or out of range reads as its
// default; the range is held.
#pragma once

#include <cstddef>
#include <string_view>

namespace velkor {

inline constexpr int kZoomDefault = 100;
inline constexpr int kZoomSteps[] = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

inline constexpr std::size_t kPageCharactersDefault = 30'000;
inline constexpr std::size_t kPageCharactersMost = 2'000'000;

// A whole number of per cent, 50 to 300 (held there); 100 when it is none.
int ParseZoom(std::string_view value);
// The next step above (or below) percent; at the end of the steps, the end.
int ZoomInStep(int percent);
int ZoomOutStep(int percent);

// A whole number, 30,000 to 2,000,000 (held there); 30,000 when it is none. Digit groups of
// "," or "." or blanks are taken: "2,000,000".
std::size_t ParsePageCharacters(std::string_view value);

} // namespace velkor
