// A ticker that ticks only when told: the hold of a cut line in the replay tool and the tests,
// whose quiet time passes when they say so.
#pragma once

#include "core/interfaces/second_ticker.h"

#include <functional>
#include <utility>

namespace velkor::stand_ins {

class ManualTicker final : public SecondTicker {
public:
    void Start(std::function<void()> tick) override {
        tick_ = std::move(tick);
        running_ = true;
        ++starts;
    }
    void Stop() override { running_ = false; }

    bool Running() const { return running_; }
    // One tick, if it runs; false when it did not.
    bool Tick() {
        if (!running_) {
            return false;
        }
        const std::function<void()> tick = tick_; // the tick may start or stop the ticker
        tick();
        return true;
    }

    int starts = 0;

private:
    std::function<void()> tick_;
    bool running_ = false;
};

} // namespace velkor::stand_ins
