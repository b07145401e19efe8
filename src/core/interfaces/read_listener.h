// Told of each read of the socket once its display lines are on the page, with the read as
// received (the DX spots table takes its spots from it).
#pragma once

#include <string>

namespace velkor {

class ReadListener {
public:
    virtual ~ReadListener() = default;
    // Windows-1252, one character per received byte; may hold several lines or part of one.
    virtual void ReadShown(const std::string& read) = 0;
};

} // namespace velkor
