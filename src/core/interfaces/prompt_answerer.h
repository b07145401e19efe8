// The last step of a read's handling: the automatic login looks at the read as received.
#pragma once

#include <string>

namespace velkor {

class PromptAnswerer {
public:
    virtual ~PromptAnswerer() = default;
    virtual void AnswerPrompts(const std::string& rawChunk) = 0;
    // The socket's Connect event: a fresh connection, whose server will ask for the login.
    virtual void OnConnected() {}
};

} // namespace velkor
