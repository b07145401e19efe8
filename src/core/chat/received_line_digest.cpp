/*
 * Collects lines through Add until Take turns them into one text and resets the counts and stored
 * lines.
 */
#include "core/chat/received_line_digest.h"

#include <utility>

namespace velkor {

namespace {

constexpr const char* kHitPrefix = "Watch hit: ";

} // namespace

void ReceivedLineDigest::Add(std::string line, bool hit) {
    ++lineCount_;
    if (hit) {
        ++hitCount_;
        // Copied here because line is moved from at the end of this method. No prefix is stored,
        // since the summary has its own wording.
        lastHit_ = line;
    }
    if (firstLines_.size() < kLinesReadInFull) {
        firstLines_.push_back(hit ? kHitPrefix + line : line);
    }
    lastLine_ = std::move(line);
}

std::string ReceivedLineDigest::Take() {
    std::string said;
    // Up to three lines, firstLines_ holds them all and they are read in full; from the fourth on,
    // only counts and one line are told.
    if (lineCount_ <= kLinesReadInFull) {
        for (const std::string& line : firstLines_) {
            said += said.empty() ? line : "\n" + line;
        }
    } else {
        said = std::to_string(lineCount_) + " new lines";
        if (hitCount_ > 0) {
            said += ", " + std::to_string(hitCount_) +
                    (hitCount_ == 1 ? " watch hit. Last watch hit: "
                                    : " watch hits. Last watch hit: ") +
                    lastHit_;
        } else {
            said += ". Last line: " + lastLine_; // a hit says more than the line after it
        }
    }
    *this = ReceivedLineDigest();
    return said;
}

} // namespace velkor
