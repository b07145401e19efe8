// How a text changed, told as a screen reader wants to hear it: what went away from where and
// what came in where. Lines added at the end come out as one insertion of those lines; lines
// cut from the front come out as one removal of those lines, however the two were mixed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

struct TextChangeStep {
    enum class Kind { Remove, Insert };
    Kind kind;
    std::size_t position; // in the text as the steps before this one left it
    std::u16string text;
};

// Steps that, applied in order, turn before into after; none when the two are equal.
std::vector<TextChangeStep> TextChangeSteps(std::u16string_view before, std::u16string_view after);

} // namespace velkor
