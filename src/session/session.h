// One session of the chat client: the logic objects, made once, in the order in which they
// depend on each other, each owned here and wired to the others at construction. The window
// (or the replay tool, a test, a benchmark) drives it through the operations below: the
// start-up reads, the buttons, the alignment timer; the settings controls write through
// Settings(). The road of one read of traffic: socket -> Connection::OnDataArrival ->
// ReadHandler, which reads the socket through LoggingSocket (the chat log's copy is taken
// there), puts whole lines together across reads, has them formatted and marked by the watch,
// and shows them: ChatPage -> PageView; then AutoLogin answers prompts through the connection,
// looking at each read as it came. docs/architecture.md follows it step by step.
#pragma once

#include "connection/connection.h"
#include "connection/connection_events.h"
#include "connection/logging_socket.h"
#include "connection/reconnector.h"
#include "core/chat/addressed_watch.h"
#include "core/chat/alerting_watch.h"
#include "core/chat/auto_login.h"
#include "core/chat/line_prefixes.h"
#include "core/chat/read_handler.h"
#include "core/chat/text_watch.h"
#include "display/chat_page.h"
#include "session/session_ports.h"
#include "settings/ini_settings.h"
#include "settings/startup_settings.h"

#include <optional>
#include <string>

namespace velkor {

class Session final : private ConnectionEvents, private LinkActions {
public:
    Session(const SessionPorts& ports, const SessionWindow& window);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Start-up, in the window's order: the page file, the settings that fill the controls,
    // the watch settings, the prefixes of the display lines.
    void LoadPageFile();
    // The settings read once when the session started, for the controls and the window.
    const StartupSettings& Startup() const { return startup_; }
    // After the password box is left: see IniSettings::ReportUnkeptPassword.
    void ReportUnkeptPassword() { settings_.ReportUnkeptPassword(); }
    void LoadWatchSettings();
    void BuildPrefixes();
    // The display lines' prefixes from these FORMAT values instead of the settings file's.
    void UseFormat(const std::string& lineSeparation, const std::string& fontName,
                   const std::string& fontSize);

    void Connect() { connection_.ConnectClick(); }       // BConectar
    void Disconnect() { connection_.DisconnectClick(); } // BDDesconectar
    // BEnviar, and a pick of the command list that sends at once.
    void SendInputLine() { connection_.SendInputLine(); }
    // A line of its own, beside what the user has begun in tb; false when it did not go.
    bool SendLine(const Windows1252Text& text) { return connection_.SendLine(text); }
    // The window closes: the socket closes, and nothing else changes.
    void Close() { connection_.Close(); }
    // One tick of TimerAlineacion.
    void ScrollTick(bool alignmentTicked) { page_.ScrollTick(alignmentTicked); }

    // The page text as the view hands it back.
    std::string PageText() const { return page_.Text(); }
    // How long the page grows before its oldest text is cut, from the next line on.
    void SetPageCharacters(std::size_t characters) { page_.Model().SetPageCharacters(characters); }
    // A password prompt has come since start, the disconnect click or the server's close.
    bool LoggedIn() const { return connection_.LoggedIn(); }
    // For a chat picked up in its middle (a replayed capture that begins after the login).
    void AssumeLoggedIn(bool loggedIn) { connection_.AssumeLoggedIn(loggedIn); }
    // ReadIni and WriteIni: the settings' declarations (settings/settings_table.h) read and write
    // through it.
    SettingsStore& Settings() { return settings_; }

private:
    // The read handler's reads, and whether the last one that brought anything ended with
    // a line end.
    class ReadEndTap final : public ReceivedData {
    public:
        explicit ReadEndTap(ReceivedData& data) : data_(data) {}
        std::optional<std::string> GetData() override;
        bool AtLineEnd() const { return atLineEnd_; }

    private:
        ReceivedData& data_;
        bool atLineEnd_ = true;
    };

    // The read handler's page: the chat page, with the window's line tap shown each line.
    class TappedPage final : public LineSink {
    public:
        TappedPage(LineSink& page, LineSink* tap) : page_(page), tap_(tap) {}
        std::optional<Failure> AppendLine(const std::string& lineHtml) override;

    private:
        LineSink& page_;
        LineSink* tap_;
    };

    // The connection's socket: a line sent answers what was received before it (a prompt,
    // usually), so the piece of a line that waits for its end is shown first.
    class ShowHeldBeforeSend final : public Socket {
    public:
        ShowHeldBeforeSend(Socket& socket, ReadHandler& handler)
            : socket_(socket), handler_(handler) {}
        void SetEvents(SocketEvents* events) override { socket_.SetEvents(events); }
        std::optional<Failure> Connect(const std::string& host, std::int32_t port) override {
            return socket_.Connect(host, port);
        }
        std::optional<Failure> SendData(const std::string& bytes) override {
            handler_.ReleaseHeld();
            return socket_.SendData(bytes);
        }
        void Close() override { socket_.Close(); }
        std::optional<std::string> GetData() override { return socket_.GetData(); }

    private:
        Socket& socket_;
        ReadHandler& handler_;
    };

    // The connect click's clear of the chat page, which waits while the page file loads and
    // lets the window's events run meanwhile: a read that comes during the wait stays in the
    // socket and is handled once the page is empty, so it is neither cleared away nor shown
    // before the page has a body.
    class ClearThenRead final : public ChatClearer {
    public:
        explicit ClearThenRead(Session& session) : session_(session) {}
        void ClearChat() override;

    private:
        Session& session_;
    };

    // ConnectionEvents: a new connection goes to the automatic login, data to the read handler.
    void OnConnected() override;
    void OnDataArrival() override;
    // ... and the link's steps to the reconnector.
    void OnConnectClicked() override;
    void OnClosedByUser() override;
    void OnConnectFailed(const Windows1252Text& status) override;
    void OnEnded(const Windows1252Text& status) override;
    void OnQuitSent() override;

    // LinkActions
    void SetStatus(const Windows1252Text& text) override;
    bool ConnectAgain() override;
    void Mark(const std::string& text) override;
    void LinkLost(const Windows1252Text& status) override;

    LinePrefixes prefixes_;
    SteadyClock steadyClock_;
    ChatPage page_;
    IniSettings settings_;
    StartupSettings startup_;
    LoggingSocket socket_; // the platform's socket, with the chat log beside it
    ShowHeldBeforeSend sendingSocket_;
    ReadEndTap readEnds_; // the received stream, as the read handler reads it
    ClearThenRead clearer_;
    int clearing_ = 0;       // ClearChat calls under way (a click inside the wait adds one)
    bool readWaits_ = false; // a read came while the page was being cleared
    Connection connection_;
    TextWatch watch_;
    AddressedWatch addressedWatch_; // lines that begin with "(own callsign)"
    AlertingWatch alertingWatch_;
    AutoLogin login_;
    TappedPage tappedPage_;
    ReadHandler readHandler_;
    std::filesystem::path programFolder_;
    WatchControls& controls_;
    ConnectionView& view_;
    LinkObserver* linkObserver_;
    const Clock* clock_;
    Reconnector reconnector_;
    // "/SHOW USER" once per connection, when its login is over and the received text stands at
    // a line end (unless UsersAtLogin=OFF).
    void AskForUsersOnceLoggedIn();
    bool usersDue_ = false;
};

} // namespace velkor
