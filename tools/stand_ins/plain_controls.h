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
    std::string Callsign() const override { return callsign; }
    std::string Password() const override { return password; }
    std::string InputText() const override { return tb; }
    void SetInputText(const std::string& text) override { tb = text; }
    void FocusInput() override {}
    void SetStatus(const std::string& text) override { status = text; }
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
