// The reconnect's countdown on a QTimer. The length of its "second" can be set, so that a test
// against a real server can count down in milliseconds.
#pragma once

#include "core/interfaces/second_ticker.h"

#include <QTimer>
#include <chrono>

namespace velkor {

class QtSecondTicker final : public SecondTicker {
public:
    explicit QtSecondTicker(std::chrono::milliseconds second = std::chrono::seconds(1));

    void Start(std::function<void()> tick) override;
    void Stop() override;

private:
    QTimer timer_;
    std::function<void()> tick_;
};

} // namespace velkor
