/*
 * Runs all 256 byte values through the upper-casing at once, so a byte that should stay unchanged
 * is checked as strictly as one that should change.
 */
#include "core/text/upper_case.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(UpperCase, MapsExactlyTheSmallLettersOfTheCharacterSet) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    std::string expected = all;
    for (int byte = 'a'; byte <= 'z'; ++byte) {
        expected[static_cast<std::size_t>(byte)] = static_cast<char>(byte - 0x20);
    }
    // Capitals lie 0x20 lower: 0xE9 becomes 0xC9. The four letters set further down break that
    // pattern.
    for (int byte = 0xE0; byte <= 0xFE; ++byte) {
        if (byte != 0xF7) { // ÷ has no capital
            expected[static_cast<std::size_t>(byte)] = static_cast<char>(byte - 0x20);
        }
    }
    expected[0x9A] = '\x8A'; // š Š
    expected[0x9C] = '\x8C'; // œ Œ
    expected[0x9E] = '\x8E'; // ž Ž
    expected[0xFF] = '\x9F'; // ÿ Ÿ
    EXPECT_EQ(UpperCase(all), expected);
}

} // namespace
} // namespace velkor
