// The controls that the connection reads and changes: the login boxes, the input line tb,
// the status line LEstado, the password frame and the automatic-scroll timer.
#pragma once

#include <string>

namespace velkor {

class ConnectionView {
public:
    virtual ~ConnectionView() = default;
    virtual std::string Callsign() const = 0;  // TBIndicativo
    virtual std::string Password() const = 0;  // TBPassword
    virtual std::string InputText() const = 0; // tb
    virtual void SetInputText(const std::string& text) = 0;
    virtual void FocusInput() = 0;
    virtual void SetStatus(const std::string& text) = 0; // LEstado
    virtual void RepaintStatus() = 0;
    virtual void ShowPasswordFrame() = 0; // TBPassword, then Frame2
    virtual void HidePasswordFrame() = 0;
    virtual void StartAlignmentTimer() = 0; // TimerAlineacion
};

} // namespace velkor
