// The transcript format of velkor-replay: JSON Lines in, JSON Lines out. Received text travels
// as JSON strings with one character U+0000 to U+00FF for each byte.
#pragma once

#include "core/interfaces/watch_controls.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velkor::replay {

// One input record, checked whole before anything of it is applied.
struct Record {
    std::optional<std::array<std::string, 3>> format;
    std::optional<std::vector<WatchSlot>> watchSlots; // up to nine
    std::optional<bool> sound;
    std::optional<std::string> callsign;
    std::optional<std::string> password;
    std::optional<std::string> tb;
    std::optional<bool> loggedIn;
    bool connect = false;
    bool close = false;
    bool disconnect = false;
    std::optional<std::string> chunk;
    // When the chunk came, in milliseconds from any fixed start; without it, at once after the
    // record before.
    std::optional<double> ms;
};

// The record of one input line, or the reason it is not one.
std::variant<Record, std::string> ParseRecord(const std::string& jsonLine);

// Bytes as a JSON string literal, one character per byte, quotes included.
std::string JsonString(const std::string& bytes);

} // namespace velkor::replay
