// The controls that the connection reads and changes: the login boxes, the input line tb,
// the status line LEstado, the password frame and the automatic-scroll timer. Their texts are
// Windows-1252, the chat's own set.
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

class ConnectionView {
public:
    virtual ~ConnectionView() = default;
    virtual Windows1252Text Callsign() const = 0;  // TBIndicativo
    virtual Windows1252Text Password() const = 0;  // TBPassword
    virtual Windows1252Text InputText() const = 0; // tb
    virtual void SetInputText(const Windows1252Text& text) = 0;
    virtual void FocusInput() = 0;
    virtual void SetStatus(const Windows1252Text& text) = 0; // LEstado
    virtual void RepaintStatus() = 0;
    virtual void ShowPasswordFrame() = 0; // TBPassword, then Frame2
    virtual void HidePasswordFrame() = 0;
    virtual void StartAlignmentTimer() = 0; // TimerAlineacion
    // tb as a hidden field (masked on screen and to assistive technology, kept out of the
    // input history) while the server's login dialogue asks for the password; ordinary again
    // with false.
    virtual void SetInputHidden(bool /*hidden*/) {}
};

} // namespace velkor
