// A desktop notification: a title and a line of plain text. Where the desktop has no
// notification service, nothing is shown and nothing fails.
#pragma once

#include <functional>
#include <string>

namespace velkor {

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    // Both UTF-8 plain text; the notifier escapes what the service would read as markup.
    virtual void Notify(const std::string& summary, const std::string& body) = 0;
    // Called when the user clicks one of the notifications; a notifier whose notifications
    // cannot be clicked never calls it.
    virtual void SetClicked(std::function<void()> clicked) { (void)clicked; }
};

} // namespace velkor
