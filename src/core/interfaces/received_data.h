// Where a read comes from: all data received and not yet taken, one character per byte.
#pragma once

#include <optional>
#include <string>

namespace velkor {

class ReceivedData {
public:
    virtual ~ReceivedData() = default;
    // Everything received since the previous read; nullopt when the read fails.
    virtual std::optional<std::string> GetData() = 0;
};

} // namespace velkor
