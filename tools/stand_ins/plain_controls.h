// The window's controls as plain values, for running a session without a window (the replay
// tool, benchmarks, fuzzing): the nine watch slots and the sound box, the login boxes, the input
// line and the status line. The password frame and the alignment timer only count.
#pragma once

#include "connection/connection_view.h"
#include "stand_ins/watch_values.h"

#include <string>

namespace velkor::stand_ins {

class PlainControls final : public WatchValues, public ConnectionView {
public:
    Windows1252Text Callsign() const override { return Windows1252Text(callsign); }
    Windows1252Text Password() const override { return Windows1252Text(password); }
    Windows1252Text InputText() const override { return Windows1252Text(tb); }
    void SetInputText(const Windows1252Text& text) override { tb = text.Bytes(); }
    void FocusInput() override {}
    void SetStatus(const Windows1252Text& text) override { status = text.Bytes(); }
    void RepaintStatus() override {}
    void ShowPasswordFrame() override { passwordFrameShown = true; }
    void HidePasswordFrame() override { passwordFrameShown = false; }
    void StartAlignmentTimer() override { ++alignmentTimerStarts; }

    std::string callsign;
    std::string password;
    std::string tb;
    std::string status;
    bool passwordFrameShown = true;
    int alignmentTimerStarts = 0;
};

} // namespace velkor::stand_ins
