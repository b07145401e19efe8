// What the main window is given: the ports its session works through and what the window itself
// needs. main() passes the real ones (desktop/desktop_platform.h); tests pass stand-ins where they
// suit.
#pragma once

#include "core/chat/speech_queue.h"
#include "core/interfaces/desktop_notifier.h"
#include "display/page_view.h"
#include "session/session_ports.h"

#include <chrono>

namespace velkor {

struct WindowPlatform {
    SessionPorts ports;
    // How long after start-up the connection buttons wait before they are enabled.
    std::chrono::milliseconds connectButtonsDelay{3000};
    // Desktop notifications of watch hits while the window is in the background; none without
    // one (or with BEHAVIOUR Notifications=OFF).
    DesktopNotifier* notifier = nullptr;
    // Opens the chat-server dialog once after start-up when the settings name no host.
    bool askForServer = false;
    // Shows the chat instead of the window's own view over WebBrowser1, which then stays empty
    // (a test's recording view, a benchmark's other design); none: the window's own.
    PageView* page = nullptr;
    // How long the speech queue lets each announcement to a screen reader take, and the pause
    // after the traffic's.
    SpeechTiming speech{};
};

} // namespace velkor
