// What the main window needs from the platform: the adapters that its logic works through, the
// program's folder and the settings folder. main() passes the real ones; tests pass fakes where
// they suit.
#pragma once

#include "connection/socket.h"
#include "core/chat_log_writer.h"
#include "core/desktop_notifier.h"
#include "core/event_loop.h"
#include "core/local_time.h"
#include "core/message_box.h"
#include "core/program_exit.h"
#include "core/sound_player.h"
#include "display/page_view.h"
#include "settings/credential_store.h"
#include "settings/settings_location.h"

#include <chrono>
#include <filesystem>

class QTextBrowser;

namespace velkor {

struct WindowPlatform {
    PageView& page;           // the HTML view's behaviour, over the widget below
    QTextBrowser& webBrowser; // the HTML view's widget; the window takes it in as WebBrowser1
    Socket& socket;           // Winsock1
    CredentialStore& credentials;
    SoundPlayer& sound;
    MessageBox& messages;
    ProgramExit& exit;
    Sleeper& sleeper;
    EventPump& events;
    std::filesystem::path programFolder; // holds the page and sound files
    SettingsLocation settings;           // where the settings file lives, decided at start-up
    // How long after start-up the connection buttons wait before they are enabled.
    std::chrono::milliseconds connectButtonsDelay{3000};
    // The chat log and the clock that stamps its lines; no log without both (or with the
    // setting BEHAVIOUR ChatLog=OFF).
    ChatLogWriter* chatLog = nullptr;
    const Clock* clock = nullptr;
    // Desktop notifications of watch hits while the window is in the background; none without
    // one (or with BEHAVIOUR Notifications=OFF).
    DesktopNotifier* notifier = nullptr;
};

} // namespace velkor
