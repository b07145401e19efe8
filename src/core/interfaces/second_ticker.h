// A timer that ticks once a second until it is stopped: the countdown of a reconnect. The
// desktop's runs on the event loop; tests tick it by hand.
#pragma once

#include <functional>

namespace velkor {

class SecondTicker {
public:
    virtual ~SecondTicker() = default;
    // Starts ticking (again, from a full second) and calls tick at each tick.
    virtual void Start(std::function<void()> tick) = 0;
    virtual void Stop() = 0;
};

} // namespace velkor
