// What a screen reader says of the watch hits since it last spoke of them: one hit with its
// sender and line ("Watch hit from PA3XKV Henk: cq 144"), several as one sentence that names
// the last ("5 watch hits: last from PA3XKV Henk: cq 144"), so that busy traffic is told in
// one breath instead of a queue that never drains.
#pragma once

#include <cstddef>
#include <string>

namespace velkor {

class WatchHitDigest {
public:
    void Add(std::string sender, std::string line);
    std::size_t Count() const { return count_; }
    // What to say, or an empty text when no hit came; starts afresh.
    std::string Take();
    // Forgets the hits without saying them.
    void Clear() { *this = WatchHitDigest(); }

private:
    std::string sender_;
    std::string line_;
    std::size_t count_ = 0;
};

} // namespace velkor
