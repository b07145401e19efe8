// Where the chat's traffic begins in the server's stream, read by read: the first line that
// begins with a time stamp ("1234 ") or is a DX spot. Reads are cut wherever the network cut
// the stream, so a line is judged as joined across reads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

class TrafficStart {
public:
    // Where a line of traffic begins in the read: its position, or kBeganBefore when the line
    // began in an earlier read and this one completes it; nothing when none does.
    static constexpr std::ptrdiff_t kBeganBefore = -1;
    std::optional<std::ptrdiff_t> Find(std::string_view read);

    // A new connection: nothing of the earlier stream counts.
    void Reset() { heads_.clear(); }

private:
    // The beginning of one line, as far as it has come. A line begins at the start of a read,
    // after an LF, and after the colon of a line that begins (blanks trimmed) with a prompt's
    // word ("LOGIN:", "PASSWO"): a prompt has no line end, so what the server sends after it
    // starts afresh. Blanks before a line that begins at a read's start or after an LF make it
    // no traffic; blanks after a prompt's colon are the prompt's own and are skipped.
    struct Head {
        std::string text;      // since the line's start, blanks in front included
        bool afterPromptColon; // began after a prompt's colon
        bool waitingForColon;  // begins with the password prompt's word
        std::ptrdiff_t start;  // in the current read; kBeganBefore for an earlier one
    };

    // Feeds one character; false when the head is over (decided, or the line ended).
    bool Feed(Head& head, char c, std::ptrdiff_t at, std::vector<Head>& born,
              std::optional<std::ptrdiff_t>& traffic) const;

    std::vector<Head> heads_;
};

} // namespace velkor
