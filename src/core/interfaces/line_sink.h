// Where a chunk's display line goes: the chat page's AppendLine. A failure that the view
// reports comes back here and ends the chunk's handling.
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
