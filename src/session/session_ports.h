// What a session works through. The ports are the platform's adapters and where the
// program's files are: the desktop program passes the real ones (desktop/desktop_platform.h); the
// replay tool, the tests and the benchmarks pass the recording stand-ins of tools/stand_ins. The
// window is what shows the session: its chat view, its controls and its repaint.
#pragma once

#include "connection/connection_view.h"
#include "connection/socket.h"
#include "core/interfaces/chat_log.h"
#include "core/interfaces/event_loop.h"
#include "core/interfaces/line_sink.h"
#include "core/interfaces/local_time.h"
#include "core/interfaces/message_box.h"
#include "core/interfaces/monotonic_clock.h"
#include "core/interfaces/program_exit.h"
#include "core/interfaces/read_listener.h"
#include "core/interfaces/second_ticker.h"
#include "core/interfaces/sound_player.h"
#include "core/interfaces/watch_alert.h"
#include "core/interfaces/watch_controls.h"
#include "display/page_view.h"
#include "session/link_observer.h"
#include "settings/credential_store.h"
#include "settings/settings_location.h"

#include <filesystem>
#include <optional>

namespace velkor {

struct SessionPorts {
    Socket& socket;               // Winsock1
    CredentialStore& credentials; // where the password is kept
    SoundPlayer& sound;
    MessageBox& messages;
    Sleeper& sleeper;
    ProgramExit& exit;
    EventPump& events;
    std::filesystem::path programFolder; // holds the page and sound files
    SettingsLocation settings;           // where the settings file lives, decided at start-up
    // The chat log, with the clock that stamps its lines; no log without one (or with the
    // setting BEHAVIOUR ChatLog=OFF).
    std::optional<ChatLog> chatLog = std::nullopt;
    // Stamps the chat's line of a lost link, which has no time without one.
    const Clock* clock = nullptr;
    // Counts down to each reconnect after a lost link; no reconnecting without it (or with
    // the setting BEHAVIOUR Reconnect=OFF).
    SecondTicker* reconnectTicker = nullptr;
    // How long the login dialogue of a connection lasts; the system's steady clock without one.
    const MonotonicClock* monotonic = nullptr;
    // Ticks once the piece after a read's last line end has waited kLineHoldMs for the rest of
    // its line; without it, every read is shown as it came, cut lines and all.
    SecondTicker* lineHold = nullptr;
    // Plays the warning without holding the caller, one sound at a time: the sound with the
    // setting BEHAVIOUR WaitForSound=OFF. Without it the sound always waits.
    SoundPlayer* soundWithoutWaiting = nullptr;
};

struct SessionWindow {
    PageView& page;          // the chat view, WebBrowser1
    ConnectionView& view;    // the login boxes, tb, LEstado, the password frame, the timer
    WatchControls& controls; // the watch rows and the sound box
    WindowRepaint& repaint;
    // Told of every read whose watch hit; none without one.
    WatchAlert* alert = nullptr;
    // Shown every display line before the chat page takes it (the replay tool prints them);
    // its answer is not used.
    LineSink* lineTap = nullptr;
    // Told when a connection is made and over, and when one on the chat is lost.
    LinkObserver* link = nullptr;
    // Told of each read once its lines are on the page; none without one.
    ReadListener* reads = nullptr;
};

} // namespace velkor
