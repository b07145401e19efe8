// Fuzz target: the port rule and the status text of a failure. Any text gives a 32-bit port or
// failure 6, and the same result as an exact reference that rounds with decimal strings.
#include "connection/error_status.h"
#include "connection/port_rule.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace velkor;

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// Adds one to a string of decimal digits.
std::string PlusOne(std::string digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// Whether the digits (no leading zeros) are at most the limit (no leading zeros).
bool AtMost(const std::string& digits, const std::string& limit) {
    return digits.size() != limit.size() ? digits.size() < limit.size() : digits <= limit;
}

// The port as the rules in port_rule.h define it; nullopt for an overflow.
std::optional<std::int64_t> ReferencePort(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    std::string whole;
    std::string fraction;
    while (i < text.size() && Digit(text[i])) {
        whole += text[i++];
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && Digit(text[i])) {
            fraction += text[i++];
        }
    }
    if (whole.empty() && fraction.empty()) {
        return 0;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j++] == '-';
        }
        const long long cap = static_cast<long long>(text.size()) + 40;
        while (j < text.size() && Digit(text[j])) {
            exponent = std::min(cap, exponent * 10 + (text[j++] - '0'));
        }
        exponent = exponentNegative ? -exponent : exponent;
    }
    // Move the point: the digits are whole + fraction, with the point after whole.
    std::string digits = whole + fraction;
    long long point = static_cast<long long>(whole.size()) + exponent;
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    if (point > static_cast<long long>(digits.size())) {
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    }
    std::string integer = digits.substr(0, static_cast<std::size_t>(point));
    const std::string rest = digits.substr(static_cast<std::size_t>(point));
    integer.erase(0, integer.find_first_not_of('0') == std::string::npos
                         ? integer.size()
                         : integer.find_first_not_of('0'));
    // Round half to even.
    bool up = false;
    if (!rest.empty() && rest[0] >= '5') {
        const bool exactHalf =
            rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
        const bool odd = !integer.empty() && (integer.back() - '0') % 2 == 1;
        up = !exactHalf || odd;
    }
    if (up) {
        integer = PlusOne(integer);
    }
    if (!AtMost(integer, negative ? "2147483648" : "2147483647")) {
        return std::nullopt;
    }
    const std::int64_t magnitude = integer.empty() ? 0 : std::stoll(integer);
    return negative ? -magnitude : magnitude;
}

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "fuzz_port_rule: %s for \"%s\"\n", what, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PortReading reading = ParsePort(text);
    const auto expected = ReferencePort(text);
    if (reading.failure) {
        if (reading.failure->number != kOverflowErrorNumber || expected) {
            Fail("an overflow where the reference has a port", text);
        }
    } else if (!expected || *expected != reading.port) {
        Fail("a port other than the reference's", text);
    }

    const long number = size >= 2 ? static_cast<std::int16_t>(data[0] << 8 | data[1]) : -1;
    const std::string status = ErrorStatus(number, Windows1252Text(text)).Bytes();
    if (!status.starts_with("Error") || !status.ends_with("(" + text + ")")) {
        Fail("a status text of the wrong form", status);
    }
    return 0;
}
