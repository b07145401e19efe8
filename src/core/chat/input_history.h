// The lines sent from the input line in this session, walked with Up and Down as shells do.
// Kept in memory only; the caller adds a line once it has been sent.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace velkor {

class InputHistory {
public:
    static constexpr std::size_t kDefaultCapacity = 100;

    explicit InputHistory(std::size_t capacity = kDefaultCapacity);

    // A line that has just been sent. An empty line, or the same line as the newest entry,
    // is not kept; either way the walk starts again from the line being typed.
    void Add(const std::string& line);

    // Up: the next older entry, or nothing when there is none. The first step away from the
    // line being typed keeps that text (current) for the way back.
    std::optional<std::string> Older(const std::string& current);
    // Down: the next newer entry; past the newest, the line that was being typed.
    std::optional<std::string> Newer();

    std::size_t Size() const { return entries_.size(); }

private:
    std::size_t capacity_;
    std::deque<std::string> entries_;     // newest first
    std::optional<std::size_t> position_; // the entry shown; none while at the typed line
    std::string typed_;
};

} // namespace velkor
