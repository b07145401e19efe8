/*
 * Builds the objects behind the window, ties them together and forwards the window's events to
 * them. Settings controls go to edits_, buttons to connection_ and scroll ticks to page_. Received
 * data takes the path from socket_ through connection_ to chunks_, which works with the watch, the
 * page and the login.
 */
#include "ui/window_logic.h"

#include "core/build_prefixes.h"
#include "core/upper_case.h"
#include "settings/settings_keys.h"

namespace velkor {

namespace keys = settings_keys;
namespace {

// On unless the setting says OFF; read once, at start-up, and never written.
ChatLogWriter* ChatLogIfOn(SettingsStore& settings, ChatLogWriter* log) {
    // The value is put in upper case first, so "off" and "Off" count as OFF too. Any other value
    // keeps the log that was passed in, which may itself be null.
    return UpperCase(settings.ReadIni(keys::kBehaviour, keys::kChatLog)) == keys::kFlagOff ? nullptr
                                                                                           : log;
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here, and many
// take references to earlier ones: settings_ must be ready before socket_ asks it about the chat
// log, and watch_ before alertingWatch_, which the header initialises. Check these dependencies
// before moving a member. The lambda holds the view by reference, so the password is read when it
// is called, not now.
WindowLogic::WindowLogic(const WindowPlatform& platform, ProgramState& state, QWidget& window,
                         ConnectionView& view, WatchControls& controls)
    : state_(state), controls_(controls), repaint_(window),
      page_(platform.page, state, platform.events, platform.sleeper, repaint_, platform.messages,
            platform.exit),
      settings_(platform.settings, platform.credentials, platform.messages), edits_(settings_),
      socket_(platform.socket, ChatLogIfOn(settings_, platform.chatLog), platform.clock,
              [&view] { return view.Password(); }),
      connection_(socket_, view, page_, settings_, state, platform.messages, platform.sleeper),
      watch_(controls, state, platform.sound, platform.programFolder), login_(connection_, state),
      chunks_(socket_, alertingWatch_, page_, login_, state, platform.messages, platform.exit) {
    // The socket reports to the connection (it registered itself); received data goes on to
    // the chunk handler, and a fresh connection to the automatic login.
    connection_.SetChunkHandler(&chunks_);
    // login_ and chunks_ are built after connection_, and login_ needs a reference to it, so the
    // links back can only be set here, once all of them exist.
    connection_.SetPromptAnswerer(&login_);
}

WindowLogic::~WindowLogic() = default;

void WindowLogic::LoadPageFile(const std::filesystem::path& programFolder) {
    page_.LoadPageFile(programFolder);
}

std::string WindowLogic::ReadIni(const std::string& section, const std::string& key) {
    return settings_.ReadIni(section, key);
}

void WindowLogic::LoadWatchSettings() {
    // The velkor:: prefix is needed: without it the name would find this method, which hides the
    // free function.
    velkor::LoadWatchSettings(
        [this](const std::string& section, const std::string& key) {
            return settings_.ReadIni(section, key);
        },
        controls_);
}

void WindowLogic::SetWatchAlert(WatchAlert* alert) {
    alertingWatch_.SetAlert(alert);
}

void WindowLogic::BuildPrefixes() {
    // Read in this order: line separation, font name, font size.
    const std::string lineSeparation = settings_.ReadIni(keys::kFormat, keys::kLineSeparation);
    const std::string fontName = settings_.ReadIni(keys::kFormat, keys::kFontName);
    const std::string fontSize = settings_.ReadIni(keys::kFormat, keys::kFontSize);
    // The values are read into variables first because C++ does not fix the order in which call
    // arguments are evaluated.
    velkor::BuildPrefixes(lineSeparation, fontName, fontSize, state_);
}

void WindowLogic::ConnectClick() {
    connection_.ConnectClick();
}

void WindowLogic::DisconnectClick() {
    connection_.DisconnectClick();
}

void WindowLogic::SendInputLine() {
    connection_.SendInputLine();
}

// The caller passes the tick along because page_ is built without access to the controls.
void WindowLogic::ScrollTick(bool alignmentTicked) {
    page_.ScrollTick(alignmentTicked);
}

// Goes to the socket directly, not through connection_ as DisconnectClick does.
void WindowLogic::CloseSocket() {
    socket_.Close();
}

// This and the handlers below reach edits_, which works on the same settings_ object that ReadIni
// reads from.
void WindowLogic::CallsignChanged(const std::string& text) {
    edits_.OnCallsignChanged(text);
}

void WindowLogic::PasswordChanged(const std::string& text) {
    edits_.OnPasswordChanged(text);
}

void WindowLogic::WatchTextChanged(int index, const std::string& text) {
    edits_.OnWatchTextChanged(index, text);
}

void WindowLogic::PromptChanged(int index, int tickState) {
    edits_.OnPromptClicked(index, tickState);
}

void WindowLogic::SoundChanged(int tickState) {
    edits_.OnSoundClicked(tickState);
}

void WindowLogic::AlignmentChanged(int tickState) {
    edits_.OnAlignmentClicked(tickState);
}

} // namespace velkor
