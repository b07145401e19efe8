// Readable names for the rows of a table test (TEST_P over a table of cases), as GoogleTest and
// CTest show them: "Rows/PortRule.ReadsTheNumberAtTheStartOfTheText/4_23_5" for the fifth row,
// whose text is "23.5".
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velkor::test {

// The row's index, then the text with every run of characters other than ASCII letters and
// digits made one underscore. The index keeps the names of one table apart (GoogleTest refuses
// two rows of the same name) and in the table's order.
inline std::string CaseName(std::size_t index, std::string_view text) {
    std::string name = std::to_string(index);
    bool gap = true;
    for (const char c : text) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            gap = true;
            continue;
        }
        if (gap) {
            name += '_';
            gap = false;
        }
        name += c;
    }
    return name;
}

// The last argument of INSTANTIATE_TEST_SUITE_P: each row named by CaseName from what
// `describe` (a function of the row, or a pointer to one of its members) says of it.
template <typename Describe> auto CaseNames(Describe describe) {
    return [describe](const auto& info) {
        return CaseName(info.index, std::string_view(std::invoke(describe, info.param)));
    };
}

} // namespace velkor::test
