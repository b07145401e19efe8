/*
 * Checks the conversion between Windows-1252 and UTF-8 in both directions, and what becomes of
 * text that does not fit.
 */
#include "core/text/windows1252.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

struct CodecCase {
    std::string bytes;
    std::string utf8;
};

TEST(Windows1252, ConvertsBothWays) {
    const CodecCase cases[] = {
        {"Q0ABC> hello", "Q0ABC> hello"},
        {"\xE9\xE0\xFF", "\xC3\xA9\xC3\xA0\xC3\xBF"},         // é à ÿ
        {"\x80 \x8A \x9F", "\xE2\x82\xAC \xC5\xA0 \xC5\xB8"}, // € Š Ÿ
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes);
    }
}

// One question mark stands for a whole character, not for each byte: the four bytes of the second
// symbol give one. A sequence cut short also gives one.
TEST(Windows1252, CharactersOutsideTheSetBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x98\x83 snow \xF0\x9F\x93\xA1"), "? snow ?"); // ☃ 📡
    EXPECT_EQ(Utf8ToWindows1252("bad \xC3"), "bad ?");                              // cut short
    EXPECT_EQ(Utf8ToWindows1252("\xFF"), "?");
}

} // namespace
} // namespace velkor
