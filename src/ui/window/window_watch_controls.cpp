/*
 * Reads and writes the watch's widgets directly and keeps no copy, so a getter gives what they
 * hold at that moment. Text is converted between Qt strings and Windows-1252 on the way.
 */
#include "ui/window/window_watch_controls.h"

#include "platform/qt/qt_text.h"
#include "ui/window/window_controls.h"

#include <QCheckBox>
#include <QLineEdit>

namespace velkor {

WatchSlot WindowWatchControls::Slot(int index) const {
    const auto i = static_cast<std::size_t>(index);
    // Anything but Unchecked counts as ticked, a partially checked box included.
    return {ToWindows1252Text(controls_.TBWatch1.at(i)->text()),
            controls_.CBPrompt.at(i)->checkState() != Qt::Unchecked};
}

bool WindowWatchControls::SoundTicked() const {
    return controls_.CBSound->checkState() != Qt::Unchecked;
}

void WindowWatchControls::SetSlotText(int index, const Windows1252Text& text) {
    controls_.TBWatch1.at(static_cast<std::size_t>(index))->setText(ToQString(text));
}

void WindowWatchControls::SetPromptTicked(int index, bool ticked) {
    controls_.CBPrompt.at(static_cast<std::size_t>(index))->setChecked(ticked);
}

void WindowWatchControls::SetSoundTicked(bool ticked) {
    controls_.CBSound->setChecked(ticked);
}

} // namespace velkor
