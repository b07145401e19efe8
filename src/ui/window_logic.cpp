#include "ui/window_logic.h"

namespace velkor {

// SEAM: the layers' objects are wired in here as they land.
WindowLogic::WindowLogic(const WindowPlatform& platform, ProgramState& state, QWidget&,
                         ConnectionView&, WatchControls& controls)
    : platform_(platform), state_(state), controls_(controls) {}

WindowLogic::~WindowLogic() = default;

void WindowLogic::LoadPageFile(const std::filesystem::path&) {}

std::string WindowLogic::ReadIni(const std::string&, const std::string&) {
    return {};
}

void WindowLogic::LoadWatchSettings() {}

void WindowLogic::BuildPrefixes() {}

void WindowLogic::ConnectClick() {}

void WindowLogic::DisconnectClick() {}

void WindowLogic::SendInputLine() {}

void WindowLogic::ScrollTick(bool) {}

void WindowLogic::CloseSocket() {
    platform_.socket.Close();
}

void WindowLogic::CallsignChanged(const std::string&) {}

void WindowLogic::PasswordChanged(const std::string&) {}

void WindowLogic::WatchTextChanged(int, const std::string&) {}

void WindowLogic::PromptChanged(int, bool) {}

void WindowLogic::SoundChanged(bool) {}

void WindowLogic::AlignmentChanged(bool) {}

} // namespace velkor
