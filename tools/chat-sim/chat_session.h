// One client's connection: the login dialogue, then traffic, echo and command answers, and
// the faults the options ask for.
#pragma once

#include "command_answers.h"
#include "output_queue.h"
#include "sim_options.h"
#include "traffic_script.h"

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

namespace velkor::sim {

class ChatServer;

class ChatSession final : public QObject {
public:
    // Takes the socket over; onEnded runs once when the connection has ended.
    ChatSession(QTcpSocket* socket, const SimOptions& options, const TrafficScript& script,
                ChatServer& server, std::function<void(ChatSession*)> onEnded);

    bool Chatting() const { return state_ == State::Chatting; }
    const QByteArray& Callsign() const { return profile_.callsign; }
    // A line for this user (a chat line or spot of another user); no line end.
    void Deliver(const QByteArray& line);
    // SIGUSR1: close now, or send half a line and reset.
    void Fault(FaultKind kind);

private:
    enum class State {
        Login,
        Password,
        Chatting,
    };

    void SendWelcome();
    void Read();
    void HandleLine(const QByteArray& line);
    void HandleLogin(const QByteArray& line);
    void HandlePassword(const QByteArray& line);
    void HandleChat(const QByteArray& line);
    void StartTraffic();
    void SendTraffic(int count);
    void DropMidLine(); // half of the next traffic line, then a reset
    void DropSoonAfterLogin();
    void Log(const QByteArray& what) const;

    QTcpSocket* socket_; // child of this session
    const SimOptions& options_;
    const TrafficScript& script_;
    ChatServer& server_;
    std::function<void(ChatSession*)> onEnded_;
    OutputQueue output_;
    QTimer trafficTimer_;
    QByteArray input_;
    State state_ = State::Login;
    UserProfile profile_;
    int failedLogins_ = 0;
    long long nextLine_ = 0; // position in the script
    int trafficSent_ = 0;    // traffic lines written so far
    bool trafficOver_ = false;
};

} // namespace velkor::sim
