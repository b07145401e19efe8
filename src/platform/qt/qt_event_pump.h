// One pass over the window's pending events, from inside a handler that waits.
#pragma once

#include "core/interfaces/event_loop.h"

namespace velkor {

class QtEventPump final : public EventPump {
public:
    void ProcessPendingEvents() override;
};

} // namespace velkor
