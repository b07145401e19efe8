// A clock that only goes forward, for how long something has lasted (the login dialogue of a
// connection); the system's steady clock in the program, a hand-moved one in tests.
#pragma once

#include <chrono>

namespace velkor {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::steady_clock::time_point Now() const = 0;
};

class SteadyClock final : public MonotonicClock {
public:
    std::chrono::steady_clock::time_point Now() const override {
        return std::chrono::steady_clock::now();
    }
};

} // namespace velkor
