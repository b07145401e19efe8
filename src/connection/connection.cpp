/*
 * Turns user actions into socket requests, and socket events into status texts, view changes and
 * notices to the listener. Clicks and reconnects meet in StartConnecting, which only begins the
 * attempt; the outcome arrives later through OnConnect, OnError or OnClose. Typed lines and the
 * automatic login's lines both leave through SendLine. The hidden state of the input box is
 * shared: AskUser sets it, and connecting, disconnecting or an ended link clears it.
 */
#include "connection/connection.h"

#include "connection/error_status.h"
#include "connection/port_rule.h"
#include "connection/status_texts.h"
#include "core/text/trim_spaces.h"
#include "core/text/upper_case.h"
#include "settings/settings_table.h"

namespace velkor {

bool IsQuitCommand(std::string_view line) {
    // " /quit " matches, while "/quit now" does not, since the whole trimmed line is compared.
    return UpperCase(TrimSpaces(line)) == "/QUIT";
}

Connection::Connection(Socket& socket, ConnectionView& view, ChatClearer& chat,
                       SettingsStore& settings, MessageBox& messages, Sleeper& sleeper,
                       ConnectionEvents& events)
    : socket_(socket), view_(view), chat_(chat), settings_(settings), messages_(messages),
      sleeper_(sleeper), events_(events) {
    socket_.SetEvents(this);
}

Connection::~Connection() {
    socket_.SetEvents(nullptr);
}

Windows1252Text Connection::ShowFailure(const Failure& failure) {
    Windows1252Text status = ErrorStatus(failure.number, failure.description);
    view_.SetStatus(status);
    return status;
}

bool Connection::LoginGiven() const {
    // Exactly empty, not trimmed: a callsign of blanks is the user's business.
    return !view_.Callsign().Empty() && !view_.Password().Empty();
}

void Connection::ConnectClick() {
    // The notice and the clearing come before the login check, so a click with an empty callsign
    // or password still empties the chat.
    events_.OnConnectClicked();
    chat_.ClearChat();
    if (!LoginGiven()) {
        messages_.Show(Windows1252Text(status_text::kLoginMissingText),
                       Windows1252Text(status_text::kLoginMissingTitle), MessageIcon::Information);
        return;
    }
    StartConnecting();
}

bool Connection::Reconnect() {
    if (!LoginGiven()) {
        return false;
    }
    StartConnecting();
    // True means only that an attempt was made; a refused one is reported through OnConnectFailed.
    return true;
}

void Connection::StartConnecting() {
    view_.SetStatus(Windows1252Text(status_text::kConnecting));
    view_.RepaintStatus();

    // The socket takes the host as the file's bytes.
    const std::string host = setting::kHost.Read(settings_).Bytes();
    // Host and port are read afresh for each attempt, so changed settings take effect at the next
    // connect.
    const PortReading port = ParsePort(setting::kPort.Read(settings_).Bytes());
    if (port.failure) {
        events_.OnConnectFailed(ShowFailure(*port.failure));
        return;
    }
    if (auto failure = socket_.Connect(host, port.port)) {
        events_.OnConnectFailed(ShowFailure(*failure));
        return;
    }
    // Holds up the whole window on purpose: socket events raised meanwhile are handled after
    // the wait, so "Connected" never replaces "Conection in progress" sooner than this.
    sleeper_.Sleep(kConnectWaitMilliseconds);
}

void Connection::EndHiddenInput() {
    // The flag keeps the view from being told twice, so this can be called from any state.
    if (inputHidden_) {
        inputHidden_ = false;
        view_.SetInputHidden(false);
    }
}

void Connection::AskUser(LoginQuestion question, bool again) {
    switch (question) {
    case LoginQuestion::None:
        EndHiddenInput();
        return;
    case LoginQuestion::Callsign:
        EndHiddenInput();
        // A first callsign question leaves the status line alone; only a repeated one is
        // announced.
        if (again) {
            view_.SetStatus(Windows1252Text(status_text::kServerAsksCallsignAgain));
        }
        return;
    case LoginQuestion::Password:
        view_.SetStatus(Windows1252Text(again ? status_text::kServerAsksPasswordAgain
                                              : status_text::kServerAsksPassword));
        if (!inputHidden_) {
            inputHidden_ = true;
            view_.SetInputHidden(true);
        }
        view_.FocusInput();
        return;
    }
}

void Connection::DisconnectClick() {
    EndHiddenInput();
    socket_.Close();
    loggedIn_ = false;
    view_.SetStatus(Windows1252Text(status_text::kDisconnected));
    view_.ShowPasswordFrame();
    events_.OnClosedByUser();
}

void Connection::Close() {
    socket_.Close();
    events_.OnClosedByUser();
}

bool Connection::SendLine(const Windows1252Text& text) {
    // The line feed ends the line for the server: "Q9ZZ" goes out as "Q9ZZ\n".
    if (auto failure = socket_.SendData(text.Bytes() + '\n')) {
        ShowFailure(*failure);
        return false;
    }
    // Reached only once the socket has taken the line, so a refused "/Quit" does not announce a
    // close that was asked for.
    if (IsQuitCommand(text.Bytes())) {
        events_.OnQuitSent();
    }
    return true;
}

bool Connection::SendInputLine() {
    // Going through SendLine means a typed "/Quit" is noticed too.
    if (!SendLine(view_.InputText())) {
        return false; // the typed text stays in tb, ready to be sent again
    }
    view_.SetInputText(Windows1252Text());
    view_.FocusInput();
    return true;
}

void Connection::OnConnect() {
    EndHiddenInput();
    view_.SetStatus(Windows1252Text(status_text::kConnected));
    view_.HidePasswordFrame();
    view_.FocusInput();
    view_.StartAlignmentTimer();
    events_.OnConnected();
}

void Connection::OnClose() {
    const Windows1252Text status(status_text::kRemoteClosed);
    EndHiddenInput();
    view_.SetStatus(status);
    loggedIn_ = false;
    view_.ShowPasswordFrame();
    // Closing our side before OnEnded lets a listener that connects again start from a closed
    // socket.
    socket_.Close();
    view_.FocusInput();
    events_.OnEnded(status);
}

void Connection::OnDataArrival() {
    events_.OnDataArrival();
}

// Unlike OnClose, this leaves the socket, the login flag and the password frame as they are.
void Connection::OnError(int number, const Windows1252Text& description) {
    const Windows1252Text status = ErrorStatus(number, description);
    EndHiddenInput();
    view_.SetStatus(status);
    view_.FocusInput();
    events_.OnEnded(status);
}

void Connection::OnSendProgress() {
    view_.SetStatus(Windows1252Text(status_text::kSending));
    view_.FocusInput();
}

void Connection::OnSendComplete() {
    view_.SetStatus(Windows1252Text(status_text::kSent));
    view_.FocusInput();
}

} // namespace velkor
