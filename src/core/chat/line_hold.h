// The received text put together into whole lines: TCP ends a read wherever it likes, so the
// piece after a read's last line end waits for the rest of its line (the next read, or the end
// of a short quiet time), and a line is formatted, watched and shown whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkor {

// How long a piece without its line end waits for more data before it is shown as it is.
inline constexpr int kLineHoldMs = 200;
// A piece that grows past this without a line end is shown as it is, so that one huge line
// never waits whole in memory or is formatted whole.
inline constexpr std::size_t kLongestHeldPiece = std::size_t{64} * 1024;

// Text that goes on to be shown: whole lines (each ending with its LF), or a piece let go
// without its line end. beganAtLineStart tells whether its first line began at a line start of
// the stream (false after a piece was let go before its line ended).
struct AssembledText {
    std::string text;
    bool beganAtLineStart = true;
};

class LineHold {
public:
    // A read: what it completes goes on, the piece after its last LF waits. A piece that grows
    // past kLongestHeldPiece goes on at once, as if its quiet time had passed.
    AssembledText Take(std::string_view read);
    // The waiting piece, let go as it is (the quiet time passed, or the link ended); the text
    // that follows continues a line whose start was shown without it.
    AssembledText Release();
    // A new stream (a new connection): it begins at a line start, and nothing waits.
    void Restart();

    bool Holding() const { return !held_.empty(); }

private:
    std::string held_;
    bool lineStartSeen_ = true; // the line that held_ (or the next byte) belongs to began in view
};

// The lines of text that began at a line start of the stream: without its first line when that
// one is the rest of a line let go before its end.
std::string_view LinesFromLineStarts(const AssembledText& text);

} // namespace velkor
