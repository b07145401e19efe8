// Told of every read whose watch raised an alert (a prompt alert or a hit in the body), with
// the sender and the line, as received.
#pragma once

#include <string>

namespace velkor {

class WatchAlert {
public:
    virtual ~WatchAlert() = default;
    // sender: the prompt of a chat line, or empty; line: the received line that hit, without
    // the ">" that ends a prompt. Both Windows-1252.
    virtual void WatchHit(const std::string& sender, const std::string& line) = 0;
};

} // namespace velkor
