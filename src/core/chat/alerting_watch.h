// The watch as the formatter asks it, with a WatchAlert told of each line that hit. The
// answers are the wrapped watch's, unchanged.
#pragma once

#include "core/chat/watch.h"
#include "core/interfaces/watch_alert.h"

#include <optional>
#include <string>

namespace velkor {

class AlertingWatch final : public Watch {
public:
    // Without an alert nothing is told.
    AlertingWatch(Watch& watch, WatchAlert* alert) : watch_(watch), alert_(alert) {}

    void BeginRead() override;
    PromptHit FindPromptHit(const std::string& promptText) override;
    std::optional<BodyHit> FindBodyHit(const std::string& bodyText) override;

private:
    Watch& watch_;
    WatchAlert* alert_ = nullptr;
    std::string prompt_;
    bool promptAlert_ = false;
};

// The line of the body that holds the hit (the first line with text, for a prompt alert),
// without the ">" that ends a prompt and without the spaces around it.
std::string HitLine(const std::string& bodyText, const std::optional<BodyHit>& hit);

} // namespace velkor
