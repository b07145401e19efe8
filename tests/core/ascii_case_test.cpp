/*
 * Checks letter-case handling that touches only the ASCII letters, in two tables: one compares a
 * text with a lower-case word (whole, at the start, at the end), the other folds a text to lower
 * and to upper case. Bytes next to the letter ranges and Windows-1252 letters appear in both,
 * since a careless fold would change them.
 */
#include "core/text/ascii_case.h"

#include <gtest/gtest.h>
#include <string_view>

namespace velkor {
namespace {

struct CompareCase {
    std::string_view text;
    std::string_view lower; // the word compared with, in lower case
    bool equals;
    bool startsWith;
    bool endsWith;
};

// A text shorter than the word, "dx" against "dx de", fails all three tests, while an empty word
// starts and ends any text but equals only an empty one. "@" (0x40) and "`" (0x60) differ by 0x20,
// just as "A" and "a" do, so a fold that sets that bit without a range check would wrongly match
// them.
const CompareCase kCompareCases[] = {
    {.text = "dx de", .lower = "dx de", .equals = true, .startsWith = true, .endsWith = true},
    {.text = "DX DE", .lower = "dx de", .equals = true, .startsWith = true, .endsWith = true},
    {.text = "Dx De Q0ABC",
     .lower = "dx de",
     .equals = false,
     .startsWith = true,
     .endsWith = false},
    {.text = "users in the VHF Chat",
     .lower = "vhf chat",
     .equals = false,
     .startsWith = false,
     .endsWith = true},
    {.text = "dx", .lower = "dx de", .equals = false, .startsWith = false, .endsWith = false},
    {.text = "/SET", .lower = "/set", .equals = true, .startsWith = true, .endsWith = true},
    {.text = "abc", .lower = "", .equals = false, .startsWith = true, .endsWith = true},
    {.text = "", .lower = "", .equals = true, .startsWith = true, .endsWith = true},
    // Only A-Z fold: É (0xC9) is no é (0xE9), "@" no "`", "[" no "{".
    {.text = "\xC9T\xC9",
     .lower = "\xE9t\xE9",
     .equals = false,
     .startsWith = false,
     .endsWith = false},
    {.text = "@[", .lower = "`{", .equals = false, .startsWith = false, .endsWith = false},
};

TEST(AsciiCase, ComparesInAnyAsciiLetterCase) {
    for (const CompareCase& c : kCompareCases) {
        // All rows run in one test, so the trace tells which one failed.
        SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.lower));
        EXPECT_EQ(EqualsAsciiLower(c.text, c.lower), c.equals);
        EXPECT_EQ(StartsWithAsciiLower(c.text, c.lower), c.startsWith);
        EXPECT_EQ(EndsWithAsciiLower(c.text, c.lower), c.endsWith);
    }
}

struct FoldCase {
    std::string_view text;
    std::string_view lower;
    std::string_view upper;
};

// Digits, "/" and blanks pass through both folds. Bytes such as 0xFF are negative where char is
// signed, so a range check has to hold for them too.
const FoldCase kFoldCases[] = {
    {.text = "Q0abc/P jo60", .lower = "q0abc/p jo60", .upper = "Q0ABC/P JO60"},
    {.text = "azAZ", .lower = "azaz", .upper = "AZAZ"},
    // The bytes around the letters' ranges, and Windows-1252 letters, stay.
    {.text = "@[`{\xE9\xC9\xFF", .lower = "@[`{\xE9\xC9\xFF", .upper = "@[`{\xE9\xC9\xFF"},
    {.text = "", .lower = "", .upper = ""},
};

TEST(AsciiCase, FoldsOnlyAsciiLettersAndKeepsTheLength) {
    for (const FoldCase& c : kFoldCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AsciiLowerCase(c.text), c.lower);
        EXPECT_EQ(AsciiUpperCase(c.text), c.upper);
    }
}

} // namespace
} // namespace velkor
