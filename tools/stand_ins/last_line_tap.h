// A session's line tap that keeps the display lines the chat page was given since its owner
// last emptied it (one DataArrival's, in the replay tool).
#pragma once

#include "core/interfaces/line_sink.h"

#include <optional>
#include <string>

namespace velkor::stand_ins {

class LastLineTap final : public LineSink {
public:
    std::optional<Failure> AppendLine(const std::string& lineHtml) override {
        last += lineHtml;
        return std::nullopt;
    }
    std::string last;
};

} // namespace velkor::stand_ins
