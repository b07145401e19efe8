// Several listeners of watch hits behind the one alert the watch tells.
#pragma once

#include "core/interfaces/watch_alert.h"

#include <string>
#include <vector>

namespace velkor {

class WatchAlerts final : public WatchAlert {
public:
    void Add(WatchAlert& alert) { alerts_.push_back(&alert); }
    void WatchHit(const std::string& sender, const std::string& line) override {
        for (WatchAlert* alert : alerts_) {
            alert->WatchHit(sender, line);
        }
    }

private:
    std::vector<WatchAlert*> alerts_;
};

} // namespace velkor
