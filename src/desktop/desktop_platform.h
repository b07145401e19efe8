// The real adapters of the desktop program, made in one place: main(), the screenshot and soak
// tools, the burst benchmark and the end-to-end tests build their window from here. A caller
// may put its own adapter in place of any of the real ones (a recording message box in a
// test, a keyring entry of its own, a socket that counts what it reads); the real one is then
// not made at all where making it would reach the desktop (keyring, audio server).
#pragma once

#include "core/chat/line_hold.h"
#include "platform/desktop/chat_log_file.h"
#include "platform/desktop/system_adapters.h"
#include "platform/net/qt_socket.h"
#include "platform/qt/process_exit.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_second_ticker.h"
#include "platform/qt/qt_sleeper.h"
#include "platform/qt/system_clock.h"
#include "platform/sound/background_sound_player.h"
#include "ui/window/window_platform.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace velkor {

struct DesktopChoices {
    // The caller's own adapters; each one left empty is the real one.
    Socket* socket = nullptr;
    PageView* page = nullptr; // in place of the window's own view over its WebBrowser1
    CredentialStore* credentials = nullptr;
    SoundPlayer* sound = nullptr;
    MessageBox* messages = nullptr;
    ProgramExit* exit = nullptr;
    std::chrono::milliseconds connectButtonsDelay{3000};
    bool chatLog = false;       // the chat log beside the settings file
    bool notifications = false; // desktop notifications of watch hits in the background
    // The length of a second of the reconnect's countdown; zero: no reconnecting at all.
    std::chrono::milliseconds reconnectSecond{1000};
    // How long a piece of a line waits for the rest of it; zero: every read is shown as it came.
    std::chrono::milliseconds lineHold{kLineHoldMs};
    // The chat-server dialog opens by itself after start-up when no host is set.
    bool askForServer = false;
};

// What one window is given, with the desktop services made for it (the credential store, the
// sound, the chat log, notifications, the reconnect's countdown): they live as long as this
// object, which must outlive the window.
class DesktopWindowPlatform {
public:
    DesktopWindowPlatform() = default;
    DesktopWindowPlatform(const DesktopWindowPlatform&) = delete;
    DesktopWindowPlatform& operator=(const DesktopWindowPlatform&) = delete;
    ~DesktopWindowPlatform();

    const WindowPlatform& Window() const { return *window_; }

private:
    friend class DesktopPlatform;
    std::unique_ptr<CredentialStore> credentials_;
    std::unique_ptr<SoundPlayer> sound_;
    std::optional<BackgroundSoundPlayer> soundWithoutWaiting_;
    std::optional<ChatLogFile> chatLog_;
    std::unique_ptr<DesktopNotifier> notifier_;
    std::optional<QtSecondTicker> reconnectTicker_;
    std::optional<QtSecondTicker> lineHold_;
    std::optional<WindowPlatform> window_;
};

class DesktopPlatform {
public:
    DesktopPlatform(std::filesystem::path programFolder, SettingsLocation settings);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // What a window is given, before the window is made. The services made for it are the
    // result's own: keep it as long as the window.
    std::unique_ptr<DesktopWindowPlatform> Platform(const DesktopChoices& choices = {});

    QtSocket& RealSocket() { return socket_; }

private:
    std::filesystem::path programFolder_;
    SettingsLocation settings_;
    QtSocket socket_;
    QtMessageBox messages_;
    ProcessExit exit_;
    QtSleeper sleeper_;
    QtEventPump events_;
    SystemClock clock_;
};

} // namespace velkor
