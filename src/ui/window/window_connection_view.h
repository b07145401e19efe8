// The connection's view of the window: the login boxes, the input line tb, the status line
// LEstado, the password frame and the alignment timer, as the session reads and changes them.
#pragma once

#include "connection/connection_view.h"

#include <functional>
#include <string>

class QTimer;

namespace velkor {

struct WindowControls;

class WindowConnectionView final : public ConnectionView {
public:
    // statusShown hears every text the status line is given, after it is shown.
    WindowConnectionView(const WindowControls& controls, QTimer& alignmentTimer,
                         std::function<void(const std::string&)> statusShown);

    Windows1252Text Callsign() const override;
    Windows1252Text Password() const override;
    Windows1252Text InputText() const override;
    void SetInputText(const Windows1252Text& text) override;
    void FocusInput() override;
    void SetStatus(const Windows1252Text& text) override;
    void RepaintStatus() override;
    void ShowPasswordFrame() override;
    void HidePasswordFrame() override;
    void StartAlignmentTimer() override;
    void SetInputHidden(bool hidden) override;

private:
    const WindowControls& controls_;
    QTimer& alignmentTimer_;
    std::function<void(const std::string&)> statusShown_;
};

} // namespace velkor
