// Where a read's display text (its lines, each formatted) goes: the chat page's AppendLine. A
// failure that the view reports comes back here and ends the read's handling.
#pragma once

#include "core/interfaces/failure.h"

#include <optional>
#include <string>

namespace velkor {

class LineSink {
public:
    virtual ~LineSink() = default;
    virtual std::optional<Failure> AppendLine(const std::string& lineHtml) = 0;
};

} // namespace velkor
