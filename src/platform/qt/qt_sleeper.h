// The pause of the user-interface thread: the thread blocks, and window events that come
// meanwhile are handled only after the pause.
#pragma once

#include "core/interfaces/event_loop.h"

namespace velkor {

class QtSleeper final : public Sleeper {
public:
    void Sleep(int milliseconds) override;
};

} // namespace velkor
