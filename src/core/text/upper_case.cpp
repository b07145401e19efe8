/*
 * Maps each byte by itself from the fixed layout of Windows-1252, so the result does not depend on
 * the system's locale.
 */
#include "core/text/upper_case.h"

namespace velkor {

char UpperCaseChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // 0xF7 is the division sign; taking 0x20 off would turn it into 0xD7, the multiplication sign.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    switch (byte) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return static_cast<char>(byte - 0x10);
    case 0xFF: // ÿ -> Ÿ (0x9F)
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = UpperCaseChar(c);
    }
    return result;
}

} // namespace velkor
