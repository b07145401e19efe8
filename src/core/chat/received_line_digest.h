// What a screen reader says of the received lines that came since it last spoke: each line
// of a few, or for a burst one summary ("14 new lines, 2 watch hits. Last watch hit: ..."
// or, without a hit, "14 new lines. Last line: ..."), so that a burst is not read for
// minutes. The text is kept as given.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velkor {

class ReceivedLineDigest {
public:
    // Bursts of more lines than this are summarised.
    static constexpr std::size_t kLinesReadInFull = 3;

    // A received line, without its line end; hit: the watch found one of its texts in it.
    void Add(std::string line, bool hit);
    // What to say of the lines added since the last Take, or an empty text; starts afresh.
    std::string Take();

private:
    std::vector<std::string> firstLines_; // the first kLinesReadInFull, prefixed if hits
    std::string lastLine_;
    std::string lastHit_;
    std::size_t lineCount_ = 0;
    std::size_t hitCount_ = 0;
};

} // namespace velkor
