// The chat connection as the user sees it: the connect, disconnect and send actions, the
// socket's event handlers, and every text of the status line.
#pragma once

#include "connection/connection_events.h"
#include "connection/connection_view.h"
#include "connection/socket.h"
#include "core/interfaces/event_loop.h"
#include "core/interfaces/login_channel.h"
#include "core/interfaces/login_status.h"
#include "core/interfaces/message_box.h"
#include "display/chat_clearer.h"
#include "settings/settings_store.h"

#include <string>
#include <string_view>

namespace velkor {

inline constexpr int kConnectWaitMilliseconds = 1000;

// The handlers keep no connection state of their own: each makes its request of the socket,
// and whatever the socket refuses shows up in the status line. The one thing kept here is
// whether the chat is logged in: set when the automatic login says the password prompt has
// come, cleared by the disconnect click and the server's close. The Connection registers
// itself as the socket's events on construction and unregisters when destroyed, so the
// socket must outlive it.
class Connection final : public SocketEvents, public LoginChannel, public LoginStatus {
public:
    // events hears of each new connection and each arrival of data; it is called only from
    // the socket's events, so it may be an object built after this one.
    Connection(Socket& socket, ConnectionView& view, ChatClearer& chat, SettingsStore& settings,
               MessageBox& messages, Sleeper& sleeper, ConnectionEvents& events);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void ConnectClick(); // BConectar
    // Connects again after a lost link: the steps of a connect click after the chat is
    // emptied, without a message box. false when the callsign or the password is empty.
    bool Reconnect();
    void DisconnectClick(); // BDDesconectar
    // The window closes: the socket closes, and nothing else changes.
    void Close();

    // LoginChannel: the login boxes and tb are the view's; the two sends are ours.
    Windows1252Text Callsign() const override { return view_.Callsign(); }
    Windows1252Text Password() const override { return view_.Password(); }
    void SetInputText(const Windows1252Text& text) override { view_.SetInputText(text); }
    void FocusInput() override { view_.FocusInput(); }
    bool SendLine(const Windows1252Text& text) override;
    bool SendInputLine() override; // BEnviar
    void PasswordPromptCame() override { loggedIn_ = true; }
    // The status line says what the server asks; at a password prompt tb turns hidden.
    void AskUser(LoginQuestion question, bool again) override;

    // LoginStatus
    bool LoggedIn() const override { return loggedIn_; }
    // For a chat picked up in its middle (a replayed capture that begins after the login):
    // whether it had logged in.
    void AssumeLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }

    // SocketEvents of Winsock1.
    void OnConnect() override;
    void OnClose() override;
    void OnDataArrival() override;
    void OnError(int number, const Windows1252Text& description) override;
    void OnSendProgress() override;
    void OnSendComplete() override;

private:
    // The failure's status line, shown; the same text for the events.
    Windows1252Text ShowFailure(const Failure& failure);
    bool LoginGiven() const;
    void StartConnecting();
    void EndHiddenInput();

    Socket& socket_;
    ConnectionView& view_;
    ChatClearer& chat_;
    SettingsStore& settings_;
    MessageBox& messages_;
    Sleeper& sleeper_;
    ConnectionEvents& events_;
    bool loggedIn_ = false;
    bool inputHidden_ = false;
};

// A line that asks the server to end the session: "/Quit" in any letter case, blanks around it
// allowed.
bool IsQuitCommand(std::string_view line);

} // namespace velkor
