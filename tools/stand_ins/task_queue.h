// An event loop without a window: tasks posted now run on the next pass. The replay tool and
// the tests use it where the program has Qt's event loop.
#pragma once

#include "core/interfaces/event_loop.h"

#include <deque>
#include <functional>

namespace velkor::stand_ins {

class TaskQueue : public EventPump {
public:
    void Post(std::function<void()> task);
    // One pass: runs the tasks that were waiting when it began; tasks they post wait for the
    // next pass.
    void ProcessPendingEvents() override;
    int Passes() const { return passes_; }
    bool Idle() const { return tasks_.empty(); }

private:
    std::deque<std::function<void()>> tasks_;
    int passes_ = 0;
};

} // namespace velkor::stand_ins
