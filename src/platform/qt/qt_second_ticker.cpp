#include "platform/qt/qt_second_ticker.h"

#include <utility>

namespace velkor {

QtSecondTicker::QtSecondTicker(std::chrono::milliseconds second) {
    timer_.setInterval(second);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (tick_) {
            // A copy: the tick may start or stop the ticker, replacing tick_.
            const std::function<void()> tick = tick_;
            tick();
        }
    });
}

void QtSecondTicker::Start(std::function<void()> tick) {
    tick_ = std::move(tick);
    timer_.start();
}

void QtSecondTicker::Stop() {
    timer_.stop();
}

} // namespace velkor
