// The listening side: 127.0.0.1 only, a bounded number of sessions, lines from one user to
// every logged-in user, and the faults of SIGUSR1.
#pragma once

#include "sim_options.h"
#include "traffic_script.h"

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <vector>

namespace velkor::sim {

class ChatSession;

class ChatServer {
public:
    // onSessionEnded runs after each connection that ends (for --once).
    ChatServer(const SimOptions& options, const TrafficScript& script,
               std::function<void()> onSessionEnded);

    // Listens on 127.0.0.1 at the options' port; false and the reason when it cannot.
    bool Listen(QString& error);
    quint16 Port() const { return server_.serverPort(); }

    void Broadcast(const QByteArray& line);
    std::vector<QByteArray> UsersOnline() const;
    void FaultAll(FaultKind kind);

private:
    void Accept();
    // Says the chat is full and closes (--full, and connections beyond --max-clients).
    static void TurnAway(QTcpSocket* socket);

    const SimOptions& options_;
    const TrafficScript& script_;
    std::function<void()> onSessionEnded_;
    QTcpServer server_;
    std::vector<ChatSession*> sessions_; // children of server_
    int accepted_ = 0;                   // connections so far
    int turnedAwayAsFull_ = 0;           // of the connections --full asks for
};

} // namespace velkor::sim
