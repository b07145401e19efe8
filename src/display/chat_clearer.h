// What the connect click needs of the chat page: to clear it.
#pragma once

namespace velkor {

class ChatClearer {
public:
    virtual ~ChatClearer() = default;
    virtual void ClearChat() = 0;
};

} // namespace velkor
