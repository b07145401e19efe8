/*
 * Accepts the simulator's connections and either turns each away or wraps it in a ChatSession,
 * which lives in sessions_ until it reports its end. Sessions call back into the server to
 * broadcast a line or ask who is online, and both calls consider just those that have finished
 * their login. The options and the script are held by reference and must outlive the server.
 */
#include "chat_server.h"

#include "chat_session.h"

#include <QTcpSocket>
#include <algorithm>
#include <cstdio>

namespace velkor::sim {

ChatServer::ChatServer(const SimOptions& options, const TrafficScript& script,
                       std::function<void()> onSessionEnded)
    : options_(options), script_(script), onSessionEnded_(std::move(onSessionEnded)) {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { Accept(); });
}

bool ChatServer::Listen(QString& error) {
    // Loopback only: the simulator is never reachable from, nor talks to, another machine.
    if (!server_.listen(QHostAddress::LocalHost, static_cast<quint16>(options_.port))) {
        error = server_.errorString();
        return false;
    }
    return true;
}

void ChatServer::TurnAway(QTcpSocket* socket) {
    socket->write("Too many users, please try again later.\r\n");
    socket->disconnectFromHost();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void ChatServer::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // The first connection is exempt. With fullFor at 2, connections 2 and 3 are turned away
        // and the fourth goes on to the maxClients check.
        if (++accepted_ > 1 && turnedAwayAsFull_ < options_.fullFor) {
            ++turnedAwayAsFull_;
            if (options_.verbose) {
                std::fprintf(stderr, "[%d] turned away as full\n", socket->peerPort());
            }
            TurnAway(socket);
            continue;
        }
        if (static_cast<int>(sessions_.size()) >= options_.maxClients) {
            TurnAway(socket);
            continue;
        }
        // The callback runs inside the session's own signal handler, so the session is deleted
        // later rather than at once.
        auto* session = new ChatSession(socket, options_, script_, *this, [this](ChatSession* s) {
            sessions_.erase(std::remove(sessions_.begin(), sessions_.end(), s), sessions_.end());
            s->deleteLater();
            if (onSessionEnded_) {
                onSessionEnded_();
            }
        });
        session->setParent(&server_);
        sessions_.push_back(session);
    }
}

void ChatServer::Broadcast(const QByteArray& line) {
    for (ChatSession* session : sessions_) {
        if (session->Chatting()) {
            session->Deliver(line);
        }
    }
}

std::vector<QByteArray> ChatServer::UsersOnline() const {
    std::vector<QByteArray> users;
    for (const ChatSession* session : sessions_) {
        if (session->Chatting()) {
            users.push_back(session->Callsign());
        }
    }
    return users;
}

void ChatServer::FaultAll(FaultKind kind) {
    // A fault may end a session at once, which takes it out of sessions_.
    const std::vector<ChatSession*> sessions = sessions_;
    for (ChatSession* session : sessions) {
        session->Fault(kind);
    }
}

} // namespace velkor::sim
