#include "core/text/upper_case.h"

#include <gtest/gtest.h>
#include <string_view>

namespace velkor {
namespace {

using namespace std::string_view_literals;

TEST(UpperCase, MapsExactlyTheSmallLettersOfTheCharacterSet) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    // What each byte from 0x00 to 0xFF becomes, sixteen to a row: a-z; š œ ž (0x9A 0x9C
    // 0x9E); à-þ but ÷ (0xF7); ÿ (0xFF) becomes Ÿ (0x9F). Every other byte stays.
    constexpr std::string_view kExpected =
        "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"    // 0x00
        "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F"    // 0x10
        " !\"#$%&'()*+,-./"                                                   // 0x20
        "0123456789:;<=>?"                                                    // 0x30
        "@ABCDEFGHIJKLMNO"                                                    // 0x40
        "PQRSTUVWXYZ[\\]^_"                                                   // 0x50
        "`ABCDEFGHIJKLMNO"                                                    // 0x60
        "PQRSTUVWXYZ{|}~\x7F"                                                 // 0x70
        "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"    // 0x80
        "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x8A\x9B\x8C\x9D\x8E\x9F"    // 0x90
        "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF"    // 0xA0
        "\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF"    // 0xB0
        "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"    // 0xC0
        "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"    // 0xD0
        "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"    // 0xE0
        "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xF7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\x9F"sv; // 0xF0
    ASSERT_EQ(kExpected.size(), 256U);
    EXPECT_EQ(UpperCase(all), kExpected);
}

} // namespace
} // namespace velkor
