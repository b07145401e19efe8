/*
 * Hands the last typed password to the settings once, emptying the slot before the write.
 */
#include "settings/pending_password.h"

#include "settings/settings_table.h"

#include <utility>

namespace velkor {

void PendingPassword::Commit() {
    if (!pending_) {
        return;
    }
    const Windows1252Text text = *std::exchange(pending_, std::nullopt);
    setting::kPassword.Write(settings_, text);
}

} // namespace velkor
