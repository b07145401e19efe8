// The watch's controls of the window: the nine rows of Frame3 (TBWatch1 and CBPrompt) and the
// sound box CBSound.
#pragma once

#include "core/interfaces/watch_controls.h"

namespace velkor {

struct WindowControls;

class WindowWatchControls final : public WatchControls {
public:
    explicit WindowWatchControls(const WindowControls& controls) : controls_(controls) {}

    WatchSlot Slot(int index) const override;
    bool SoundTicked() const override;
    void SetSlotText(int index, const Windows1252Text& text) override;
    void SetPromptTicked(int index, bool ticked) override;
    void SetSoundTicked(bool ticked) override;

private:
    const WindowControls& controls_;
};

} // namespace velkor
