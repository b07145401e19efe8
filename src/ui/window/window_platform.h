// What the main window is given: the ports its session works through, the chat view's widget
// and what the window itself needs. main() passes the real ones (desktop/desktop_platform.h); tests
// pass stand-ins where they suit.
#pragma once

#include "core/interfaces/desktop_notifier.h"
#include "session/session_ports.h"

#include <chrono>

class QTextBrowser;

namespace velkor {

struct WindowPlatform {
    SessionPorts ports;
    // The chat view's widget; the window takes it in as WebBrowser1. The real ports show the
    // chat in it (ports.page is a TextBrowserView over it); window tests may show it elsewhere.
    QTextBrowser& webBrowser;
    // How long after start-up the connection buttons wait before they are enabled.
    std::chrono::milliseconds connectButtonsDelay{3000};
    // Desktop notifications of watch hits while the window is in the background; none without
    // one (or with BEHAVIOUR Notifications=OFF).
    DesktopNotifier* notifier = nullptr;
    // Opens the chat-server dialog once after start-up when the settings name no host.
    bool askForServer = false;
};

} // namespace velkor
