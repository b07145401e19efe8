// Text in Windows-1252, one character per byte, as a type of its own: the ports that show or
// send such text take this type, so a UTF-8 string cannot reach them by mistake. It is made
// explicitly, from bytes already in the set or from UTF-8 through the conversion.
#pragma once

#include "core/text/windows1252.h"

#include <string>
#include <string_view>
#include <utility>

namespace velkor {

class Windows1252Text {
public:
    Windows1252Text() = default;
    // Bytes that already hold Windows-1252 (ASCII is Windows-1252 too).
    explicit Windows1252Text(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit Windows1252Text(const char* bytes) : bytes_(bytes) {}

    // Each UTF-8 character to its byte; one the set cannot hold becomes "?".
    static Windows1252Text FromUtf8(std::string_view utf8) {
        return Windows1252Text(Utf8ToWindows1252(utf8));
    }

    const std::string& Bytes() const { return bytes_; }
    std::string ToUtf8() const { return Windows1252ToUtf8(bytes_); }
    bool Empty() const { return bytes_.empty(); }

    friend bool operator==(const Windows1252Text&, const Windows1252Text&) = default;

private:
    std::string bytes_;
};

} // namespace velkor
