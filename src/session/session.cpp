#include "session/session.h"

#include "core/chat/build_prefixes.h"
#include "core/chat/chat_log_lines.h"
#include "core/chat/colour_table.h"
#include "core/text/escape_text.h"
#include "core/text/path_text.h"
#include "display/page_file.h"
#include "settings/load_watch_settings.h"
#include "settings/settings_table.h"

#include <utility>

namespace velkor {

namespace {

// Without a log there is nothing to keep; BEHAVIOUR ChatLog=OFF keeps none.
std::optional<ChatLog> ChatLogIfOn(const StartupSettings& startup,
                                   const std::optional<ChatLog>& log) {
    return startup.chatLog ? log : std::nullopt;
}

// What the client asks for by itself once a connection is on the chat: the stations on the
// chat, for the stations window.
const char* const kUsersCommand = "/SHOW USER";

// The sound that holds the window while it plays, unless BEHAVIOUR WaitForSound=OFF and there
// is one that does not.
SoundPlayer& WarningSound(const StartupSettings& startup, const SessionPorts& ports) {
    if (ports.soundWithoutWaiting != nullptr && !startup.waitForSound) {
        return *ports.soundWithoutWaiting;
    }
    return ports.sound;
}

} // namespace

Session::Session(const SessionPorts& ports, const SessionWindow& window)
    : page_(window.page, prefixes_, ports.events, ports.sleeper, window.repaint, ports.messages,
            ports.exit),
      settings_(ports.settings, ports.credentials, ports.messages),
      startup_(ReadStartupSettings(settings_)),
      socket_(
          ports.socket, ChatLogIfOn(startup_, ports.chatLog),
          [&view = window.view] { return view.Password().Bytes(); },
          [this] { return login_.InLoginDialogue(); }),
      sendingSocket_(socket_, readHandler_), readEnds_(socket_), clearer_(*this),
      connection_(sendingSocket_, window.view, clearer_, settings_, ports.messages, ports.sleeper,
                  *this),
      watch_(window.controls, connection_, WarningSound(startup_, ports), ports.programFolder),
      addressedWatch_(
          watch_, connection_, [&view = window.view] { return view.Callsign().Bytes(); },
          startup_.addressedToMe),
      alertingWatch_(addressedWatch_, window.alert),
      login_(connection_, ports.monotonic != nullptr ? *ports.monotonic : steadyClock_),
      tappedPage_(page_, window.lineTap),
      readHandler_(readEnds_, alertingWatch_, tappedPage_, login_, prefixes_, ports.messages,
                   ports.exit, window.reads, ports.lineHold),
      programFolder_(ports.programFolder), controls_(window.controls), view_(window.view),
      linkObserver_(window.link), clock_(ports.clock),
      reconnector_(*this, ports.reconnectTicker, startup_.reconnect) {}

Session::~Session() = default;

std::optional<Failure> Session::TappedPage::AppendLine(const std::string& lineHtml) {
    if (tap_ != nullptr) {
        tap_->AppendLine(lineHtml);
    }
    return page_.AppendLine(lineHtml);
}

void Session::OnConnected() {
    readHandler_.StreamBegins();
    login_.OnConnected();
    usersDue_ = startup_.usersAtLogin;
    const Windows1252Text callsign = view_.Callsign();
    reconnector_.Connected(socket_.Target(), callsign);
    if (linkObserver_ != nullptr) {
        // The host as the settings file gave it to the socket: Windows-1252 bytes.
        linkObserver_->LinkUp(Windows1252Text(socket_.Host()));
    }
}

void Session::ClearThenRead::ClearChat() {
    ++session_.clearing_;
    session_.page_.ClearChat();
    if (--session_.clearing_ == 0 && std::exchange(session_.readWaits_, false)) {
        session_.OnDataArrival();
    }
}

void Session::OnDataArrival() {
    if (clearing_ > 0) {
        readWaits_ = true; // the clear's end reads it
        return;
    }
    readHandler_.OnDataArrival();
    // On the chat once the traffic has begun after the password: the password alone may still
    // be refused.
    const bool wasOnChat = reconnector_.Phase() == LinkPhase::OnChat;
    reconnector_.DataHandled({login_.OnChat(), login_.LoginRefused(), login_.PromptCame()});
    if (!wasOnChat && reconnector_.Phase() == LinkPhase::OnChat && linkObserver_ != nullptr) {
        linkObserver_->LinkOnChat(view_.Callsign());
    }
    AskForUsersOnceLoggedIn();
}

std::optional<std::string> Session::ReadEndTap::GetData() {
    std::optional<std::string> read = data_.GetData();
    if (read && !read->empty()) {
        atLineEnd_ = read->back() == '\n';
    }
    return read;
}

void Session::AskForUsersOnceLoggedIn() {
    // Between two received lines, so that the chat log keeps them whole.
    if (usersDue_ && login_.OnChat() && readEnds_.AtLineEnd()) {
        usersDue_ = false;
        connection_.SendLine(Windows1252Text(kUsersCommand)); // logged as any sent line
    }
}

void Session::OnQuitSent() {
    reconnector_.QuitSent();
}

void Session::OnConnectClicked() {
    reconnector_.ConnectClicked();
}

void Session::OnClosedByUser() {
    readHandler_.ReleaseHeld();
    reconnector_.ClosedByUser();
    if (linkObserver_ != nullptr) {
        linkObserver_->LinkDown();
    }
}

void Session::OnConnectFailed(const Windows1252Text& status) {
    reconnector_.ConnectFailed(status);
}

void Session::OnEnded(const Windows1252Text& status) {
    readHandler_.ReleaseHeld(); // the last words before the link went
    if (linkObserver_ != nullptr) {
        linkObserver_->LinkDown();
    }
    reconnector_.Ended(status);
}

void Session::SetStatus(const Windows1252Text& text) {
    view_.SetStatus(text);
}

bool Session::ConnectAgain() {
    // A link lost by an error may leave the socket half open; closing a closed one does nothing.
    socket_.Close();
    return connection_.Reconnect();
}

void Session::Mark(const std::string& text) {
    socket_.MarkLink(text);
}

void Session::LinkLost(const Windows1252Text& status) {
    // One line on the page, on a line of its own after what came before it: the time, and the
    // end in the status line's words.
    std::string line;
    if (clock_ != nullptr) {
        line += ColouredElement(prefixes_.FontPrefix, colour_text::Blue, TimeText(clock_->Now()));
        line += ' ';
    }
    line += ColouredElement(prefixes_.FontPrefix, colour_text::Red,
                            EscapeOwnText("*** Link lost: " + status.Bytes()));
    readHandler_.ShowOwnLine(line); // a page that fails shows it at the next read
    if (linkObserver_ != nullptr) {
        linkObserver_->LinkLost(status);
    }
}

void Session::LoadPageFile() {
    // The welcome page names the settings file that this start chose.
    page_.LoadPageFile(programFolder_,
                       [file = settings_.SettingsFilePath()](const std::string& document) {
                           return FillPageFile(document, PathToUtf8(file));
                       });
}

void Session::LoadWatchSettings() {
    velkor::LoadWatchSettings(settings_, controls_);
}

void Session::BuildPrefixes() {
    // Read in this order: line separation, font name, font size.
    // They become the display lines' HTML, which stays bytes.
    const std::string lineSeparation = setting::kLineSeparation.Read(settings_);
    const std::string fontName = setting::kFontName.Read(settings_);
    const std::string fontSize = setting::kFontSize.Read(settings_);
    UseFormat(lineSeparation, fontName, fontSize);
}

void Session::UseFormat(const std::string& lineSeparation, const std::string& fontName,
                        const std::string& fontSize) {
    velkor::BuildPrefixes(lineSeparation, fontName, fontSize, prefixes_);
}

} // namespace velkor
