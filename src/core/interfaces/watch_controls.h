// The watch's controls in the window: nine slots (a text box and a prompt box each) and the
// sound box. The watch reads them afresh for every read, so an edit applies from the next.
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

constexpr int kWatchSlotCount = 9;

struct WatchSlot {
    Windows1252Text text;      // exactly as typed; empty means the slot watches nothing
    bool promptTicked = false; // watch the text in the sender prompt too (and raise the alert)
};

class WatchControls {
public:
    virtual ~WatchControls() = default;
    virtual WatchSlot Slot(int index) const = 0; // index 0 to 8
    virtual bool SoundTicked() const = 0;
    virtual void SetSlotText(int index, const Windows1252Text& text) = 0;
    virtual void SetPromptTicked(int index, bool ticked) = 0;
    virtual void SetSoundTicked(bool ticked) = 0;
};

} // namespace velkor
