#include "connection/port_rule.h"

#include <cstddef>

namespace velkor {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Exponents beyond this are far past any 32-bit value either way; capping keeps the
// arithmetic below small without changing any result.
constexpr long long kExponentCap = 1'000'000;

} // namespace

PortReading ParsePort(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;    // every digit of the number, without the point
    long long pointAt = 0; // digits before the decimal point
    while (i < text.size() && IsDigit(text[i])) {
        digits += text[i++];
    }
    pointAt = static_cast<long long>(digits.size());
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            digits += text[i++];
        }
    }
    if (digits.empty()) {
        return {};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            long long exponent = 0;
            while (j < text.size() && IsDigit(text[j])) {
                exponent = exponent * 10 + (text[j++] - '0');
                if (exponent > kExponentCap) {
                    exponent = kExponentCap;
                }
            }
            pointAt += exponentNegative ? -exponent : exponent;
        }
    }

    // Leading zeros carry no value; dropping them makes the integer part's length exact.
    std::size_t firstNonZero = 0;
    while (firstNonZero < digits.size() && digits[firstNonZero] == '0') {
        ++firstNonZero;
    }
    digits.erase(0, firstNonZero);
    pointAt -= static_cast<long long>(firstNonZero);
    if (digits.empty()) {
        return {};
    }
    if (pointAt > 10) { // at least 11 integer digits: 10,000,000,000 or more
        return {0, Failure{kOverflowErrorNumber, Windows1252Text(kOverflowDescription)}};
    }

    unsigned long long magnitude = 0;
    for (long long k = 0; k < pointAt; ++k) {
        const auto index = static_cast<std::size_t>(k);
        magnitude = magnitude * 10 + (index < digits.size() ? digits[index] - '0' : 0);
    }
    // The fraction starts at digit pointAt; when the point stands before the first digit,
    // the fraction's first digit is a zero and the value rounds down to 0.
    if (pointAt >= 0 && static_cast<std::size_t>(pointAt) < digits.size()) {
        const auto first = static_cast<std::size_t>(pointAt);
        const char lead = digits[first];
        bool roundUp = lead > '5';
        if (lead == '5') {
            const bool moreThanHalf = digits.find_first_not_of('0', first + 1) != std::string::npos;
            roundUp = moreThanHalf || (magnitude % 2 == 1);
        }
        if (roundUp) {
            ++magnitude;
        }
    }

    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    if (magnitude > limit) {
        return {0, Failure{kOverflowErrorNumber, Windows1252Text(kOverflowDescription)}};
    }
    const long long value =
        negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return {static_cast<std::int32_t>(value), std::nullopt};
}

} // namespace velkor
