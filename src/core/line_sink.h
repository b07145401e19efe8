// Where a chunk's display line goes: the chat page's AppendLine. A failure that the view
// reports comes back here and ends the chunk's handling.
#pragma once

#include <optional>
#include <string>

#include "core/failure.h"

namespace velkor {

class LineSink {
public:
    virtual ~LineSink() = default;
    virtual std::optional<Failure> AppendLine(const std::string& lineHtml) = 0;
};

} // namespace velkor
