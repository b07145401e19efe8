// Where the chat log's lines go: one file a day, named by the line's date.
#pragma once

#include <string>

namespace velkor {

struct LogLine {
    std::string date; // "YYYY-MM-DD": the day whose file takes the line
    std::string text; // "HH:MM:SS " and the line, UTF-8, without a line end
};

class ChatLogWriter {
public:
    virtual ~ChatLogWriter() = default;
    virtual void Write(const LogLine& line) = 0;
};

} // namespace velkor
