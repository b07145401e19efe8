/*
 * Joins each read to the piece left waiting, passes on everything up to the last LF and keeps the
 * rest.
 */
#include "core/chat/line_hold.h"

#include <utility>

namespace velkor {

AssembledText LineHold::Take(std::string_view read) {
    // The flag is copied before the code below changes it, because it describes where this text
    // began, not what follows it.
    AssembledText out{std::move(held_), lineStartSeen_};
    held_.clear();
    out.text.append(read);
    const std::size_t lastEnd = out.text.rfind('\n');
    if (lastEnd == std::string::npos) {
        if (out.text.size() > kLongestHeldPiece) {
            lineStartSeen_ = false;
            return out;
        }
        held_ = std::move(out.text);
        out.text.clear();
        return out;
    }
    // With "ab\ncd", lastEnd is 2: "cd" is held and "ab\n" goes on. The tail must be copied before
    // the resize cuts it off.
    held_.assign(out.text, lastEnd + 1);
    out.text.resize(lastEnd + 1);
    lineStartSeen_ = true;
    if (held_.size() > kLongestHeldPiece) {
        out.text += held_;
        held_.clear();
        lineStartSeen_ = false;
    }
    return out;
}

AssembledText LineHold::Release() {
    AssembledText out{std::exchange(held_, {}), lineStartSeen_};
    if (!out.text.empty()) {
        lineStartSeen_ = false;
    }
    return out;
}

void LineHold::Restart() {
    held_.clear();
    lineStartSeen_ = true;
}

std::string_view LinesFromLineStarts(const AssembledText& text) {
    std::string_view lines = text.text;
    if (text.beganAtLineStart) {
        return lines;
    }
    const std::size_t firstEnd = lines.find('\n');
    // Without an LF the whole text is still the rest of the broken line, so nothing is left.
    return firstEnd == std::string_view::npos ? std::string_view() : lines.substr(firstEnd + 1);
}

} // namespace velkor
