// A session's line tap that keeps the last display line the chat page was given.
#pragma once

#include "core/interfaces/line_sink.h"

#include <optional>
#include <string>

namespace velkor::stand_ins {

class LastLineTap final : public LineSink {
public:
    std::optional<Failure> AppendLine(const std::string& lineHtml) override {
        last = lineHtml;
        return std::nullopt;
    }
    std::string last;
};

} // namespace velkor::stand_ins
