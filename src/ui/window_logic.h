// The logic objects behind the main window, created together in the order in which they
// depend on each other, and the calls by which the window's events reach them. Nothing here
// decides anything: each call hands over to the layer that owns the behaviour.
#pragma once

#include "connection/connection.h"
#include "connection/connection_view.h"
#include "connection/logging_socket.h"
#include "core/alerting_watch.h"
#include "core/auto_login.h"
#include "core/chunk_handler.h"
#include "core/program_state.h"
#include "core/text_watch.h"
#include "core/watch_controls.h"
#include "display/chat_page.h"
#include "platform/widget_repaint.h"
#include "settings/ini_settings.h"
#include "settings/settings_edit_handlers.h"
#include "ui/window_platform.h"

#include <filesystem>
#include <string>

class QWidget;

namespace velkor {

class WindowLogic {
public:
    WindowLogic(const WindowPlatform& platform, ProgramState& state, QWidget& window,
                ConnectionView& view, WatchControls& controls);
    ~WindowLogic();
    WindowLogic(const WindowLogic&) = delete;
    WindowLogic& operator=(const WindowLogic&) = delete;

    // Start-up
    void LoadPageFile(const std::filesystem::path& programFolder);
    std::string ReadIni(const std::string& section, const std::string& key);
    void LoadWatchSettings();
    // Told of every chunk whose watch raised an alert.
    void SetWatchAlert(WatchAlert* alert);
    void BuildPrefixes();

    // Buttons, timers and the window's close
    void ConnectClick();
    void DisconnectClick();
    void SendInputLine();
    void ScrollTick(bool alignmentTicked);
    void CloseSocket();
    std::string PageText() const { return page_.Text(); }

    // Edit handlers of the settings controls
    void CallsignChanged(const std::string& text);
    void PasswordChanged(const std::string& text);
    void WatchTextChanged(int index, const std::string& text);
    void PromptChanged(int index, int tickState);
    void SoundChanged(int tickState);
    void AlignmentChanged(int tickState);

private:
    ProgramState& state_;
    WatchControls& controls_;
    WidgetRepaint repaint_;
    ChatPage page_;
    IniSettings settings_;
    SettingsEditHandlers edits_;
    LoggingSocket socket_; // the platform's socket, with the chat log beside it
    Connection connection_;
    TextWatch watch_;
    AlertingWatch alertingWatch_{watch_};
    AutoLogin login_;
    ChunkHandler chunks_;
};

} // namespace velkor
