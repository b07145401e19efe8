// The logic objects behind the main window, created together in the order in which they
// depend on each other, and the calls by which the window's events reach them. Nothing here
// decides anything: each call hands over to the layer that owns the behaviour.
#pragma once

#include "connection/connection_view.h"
#include "core/program_state.h"
#include "core/watch_controls.h"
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
    void BuildPrefixes();

    // Buttons, timers and the window's close
    void ConnectClick();
    void DisconnectClick();
    void SendInputLine();
    void ScrollTick(bool alignmentTicked);
    void CloseSocket();

    // Edit handlers of the settings controls
    void CallsignChanged(const std::string& text);
    void PasswordChanged(const std::string& text);
    void WatchTextChanged(int index, const std::string& text);
    void PromptChanged(int index, bool ticked);
    void SoundChanged(bool ticked);
    void AlignmentChanged(bool ticked);

private:
    const WindowPlatform& platform_;
    ProgramState& state_;
    WatchControls& controls_;
};

} // namespace velkor
