// A session's line tap that keeps the last display line the chat page was given, and every
// line since its owner last emptied `since` (one DataArrival's, in the replay tool).
#pragma once

#include "core/interfaces/line_sink.h"

#include <optional>
#include <string>

namespace velkor::stand_ins {

class LastLineTap final : public LineSink {
public:
    std::optional<Failure> AppendLine(const std::string& lineHtml) override {
        last = lineHtml;
        since += lineHtml;
        return std::nullopt;
    }
    std::string last;
    std::string since;
};

} // namespace velkor::stand_ins
