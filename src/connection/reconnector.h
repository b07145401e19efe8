// Follows the chat link from connect to end and gets back on after a lost link. A connection
// that was on the chat (its traffic began after the password) and then ended by the server, by
// an error or by the keep-alive is a lost link: the session shows it, and, when reconnecting
// is on, the client connects again after 5, 10, 20, 40, 60 s and every 60 s after that,
// counting down in the status line, until it is on the chat again or the user clicks Connect or
// Disconnect. An attempt of its own that ends during the login, or within a minute of it,
// counts as a failed attempt (the wait grows); only a link that held for a minute starts the
// next loss from 5 s again. An attempt whose login the server refused (it asked again after
// the answers) stops the reconnecting, so a wrong password is never sent again and again. A
// close that the user asked for with "/Quit" is no lost link. While a connection waits for its
// login, a server that sends no prompt for 30 s is said in the status line.
#pragma once

#include "core/interfaces/second_ticker.h"
#include "core/text/windows1252_text.h"

#include <string>

namespace velkor {

// What the reconnector asks of the session.
class LinkActions {
public:
    virtual ~LinkActions() = default;
    virtual void SetStatus(const Windows1252Text& text) = 0; // LEstado
    // Connects as a click of BConectar would, without emptying the chat; false when the
    // callsign or the password is empty (nothing was tried).
    virtual bool ConnectAgain() = 0;
    // One line in the chat log (connects, logins, disconnects, losses), Windows-1252 like the
    // rest of the chat; the log converts it with the received lines.
    virtual void Mark(const std::string& text) = 0;
    // A connection that was on the chat has ended; status is the status line's text of the end.
    virtual void LinkLost(const Windows1252Text& status) = 0;
};

enum class LinkPhase {
    Idle,       // no connection, nothing planned
    Waiting,    // counting down to the next attempt
    Attempting, // our own attempt: connecting, no Connect event yet
    LoggingIn,  // connected; the traffic has not begun
    OnChat,     // the traffic began after the password
};

// How far the login of the connection has come, after each read.
struct LoginProgress {
    bool onChat = false;     // the traffic began after a password prompt
    bool refused = false;    // the server asked for the login or password again
    bool promptCame = false; // a login or password prompt has come (or the traffic)
};

// How long a server may be silent after the connection before the status line says so, and
// how long a link must hold after its login to count as back for good.
inline constexpr int kNoPromptSeconds = 30;
inline constexpr int kLinkHeldSeconds = 60;

class Reconnector {
public:
    // Without a ticker, or with reconnect off, a lost link is shown and nothing more; without a
    // ticker a silent server is not told either.
    Reconnector(LinkActions& actions, SecondTicker* ticker, bool reconnect);

    // The user's own steps: each ends a countdown or a pending attempt.
    void ConnectClicked();
    void ClosedByUser(); // Disconnect, or the window closes
    // The user sent "/Quit": the end of this connection is asked for.
    void QuitSent();

    // The connection's events. target is "host:port", callsign the one the login answers with.
    void Connected(const std::string& target, const Windows1252Text& callsign);
    // After each read has been handled: how far the login has come.
    void DataHandled(const LoginProgress& login);
    // The server closed the connection, or an Error event came; status as the status line says.
    void Ended(const Windows1252Text& status);
    // The connect path failed at once (a port beyond 32 bits, a refused request).
    void ConnectFailed(const Windows1252Text& status);

    LinkPhase Phase() const { return phase_; }
    int SecondsLeft() const { return secondsLeft_; }

private:
    void Tick();
    void StartTicking();
    void StopTicking();
    void WaitForNextAttempt();
    void Stop(const Windows1252Text& status);

    LinkActions& actions_;
    SecondTicker* ticker_;
    bool reconnect_;
    LinkPhase phase_ = LinkPhase::Idle;
    bool byReconnect_ = false; // the connection was made by an attempt of ours
    int attempt_ = 0;          // attempts that failed since a link last held
    int secondsLeft_ = 0;      // while waiting
    int secondsUp_ = 0;        // while logging in: since the connect; on the chat: since the login
    LoginProgress login_;
    bool quit_ = false; // the user sent "/Quit" on this connection
    Windows1252Text callsign_;
};

// The status line while counting down: "Reconnecting in 20 s".
Windows1252Text ReconnectingStatus(int seconds);

} // namespace velkor
