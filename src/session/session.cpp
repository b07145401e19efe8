#include "session/session.h"

#include "core/build_prefixes.h"
#include "core/upper_case.h"
#include "settings/load_watch_settings.h"
#include "settings/settings_keys.h"

namespace velkor {

namespace keys = settings_keys;
namespace {

// On unless the setting says OFF; read once, at start-up, and never written. Without a log
// there is nothing to read.
ChatLogWriter* ChatLogIfOn(SettingsStore& settings, ChatLogWriter* log) {
    if (log == nullptr ||
        UpperCase(settings.ReadIni(keys::kBehaviour, keys::kChatLog)) == keys::kFlagOff) {
        return nullptr;
    }
    return log;
}

} // namespace

Session::Session(const SessionPorts& ports, const SessionWindow& window)
    : page_(ports.page, state_, ports.events, ports.sleeper, window.repaint, ports.messages,
            ports.exit),
      settings_(ports.settings, ports.credentials, ports.messages), edits_(settings_),
      socket_(
          ports.socket, ChatLogIfOn(settings_, ports.chatLog), ports.clock,
          [&view = window.view] { return view.Password(); },
          [this] { return login_.InLoginDialogue(); }),
      connection_(socket_, window.view, page_, settings_, state_, ports.messages, ports.sleeper,
                  *this),
      watch_(window.controls, state_, ports.sound, ports.programFolder),
      alertingWatch_(watch_, window.alert),
      login_(connection_, state_, ports.monotonic != nullptr ? *ports.monotonic : steadyClock_),
      tappedPage_(page_, window.lineTap),
      chunks_(socket_, alertingWatch_, tappedPage_, login_, state_, ports.messages, ports.exit),
      programFolder_(ports.programFolder), controls_(window.controls) {}

Session::~Session() = default;

std::optional<Failure> Session::TappedPage::AppendLine(const std::string& lineHtml) {
    if (tap_ != nullptr) {
        tap_->AppendLine(lineHtml);
    }
    return page_.AppendLine(lineHtml);
}

void Session::OnConnected() {
    login_.OnConnected();
}

void Session::OnDataArrival() {
    chunks_.OnDataArrival();
}

void Session::LoadPageFile() {
    page_.LoadPageFile(programFolder_);
}

std::string Session::ReadIni(const std::string& section, const std::string& key) {
    return settings_.ReadIni(section, key);
}

void Session::LoadWatchSettings() {
    velkor::LoadWatchSettings(
        [this](const std::string& section, const std::string& key) {
            return settings_.ReadIni(section, key);
        },
        controls_);
}

void Session::BuildPrefixes() {
    // Read in this order: line separation, font name, font size.
    const std::string lineSeparation = settings_.ReadIni(keys::kFormat, keys::kLineSeparation);
    const std::string fontName = settings_.ReadIni(keys::kFormat, keys::kFontName);
    const std::string fontSize = settings_.ReadIni(keys::kFormat, keys::kFontSize);
    velkor::BuildPrefixes(lineSeparation, fontName, fontSize, state_);
}

} // namespace velkor
