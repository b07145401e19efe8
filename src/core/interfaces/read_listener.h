// Told of the received lines once their display lines are on the page (the DX spots table
// takes its spots from them): whole lines, put together across reads, each one that began at a
// line start of the stream; the last may lack its line end when it was shown before it came.
#pragma once

#include <string>

namespace velkor {

class ReadListener {
public:
    virtual ~ReadListener() = default;
    // Windows-1252, one character per received byte; one line or several.
    virtual void ReadShown(const std::string& read) = 0;
};

} // namespace velkor
