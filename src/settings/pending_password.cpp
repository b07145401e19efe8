#include "settings/pending_password.h"

#include "settings/settings_keys.h"

#include <utility>

namespace velkor {

void PendingPassword::Commit() {
    if (!pending_) {
        return;
    }
    const Windows1252Text text = *std::exchange(pending_, std::nullopt);
    settings_.WriteIni(settings_keys::kLogin, settings_keys::kPassword, text);
}

} // namespace velkor
