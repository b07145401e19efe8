#include "output_queue.h"

#include <algorithm>
#include <sys/socket.h>

namespace velkor::sim {
namespace {

// Long enough for the client to read the half line as a chunk of its own before the reset.
constexpr int kDropDelayMs = 100;

} // namespace

OutputQueue::OutputQueue(QTcpSocket& socket, int splitBytes, int splitGapMs)
    : socket_(socket), splitBytes_(splitBytes) {
    gap_.setSingleShot(true);
    gap_.setInterval(splitGapMs);
    QObject::connect(&gap_, &QTimer::timeout, &socket_, [this] { Drain(); });
}

void OutputQueue::Send(const QByteArray& bytes, bool splittable) {
    if (ending_ || bytes.isEmpty()) {
        return;
    }
    if (!splittable || splitBytes_ <= 0 || bytes.size() <= splitBytes_) {
        items_.push_back({Action::Write, bytes, false});
    } else {
        for (qsizetype at = 0; at < bytes.size(); at += splitBytes_) {
            items_.push_back({Action::Write, bytes.mid(at, splitBytes_), true});
        }
    }
    Drain();
}

void OutputQueue::CloseWhenSent() {
    if (!ending_) {
        ending_ = true;
        items_.push_back({Action::Close, {}, false});
        Drain();
    }
}

void OutputQueue::DropWhenSent(const QByteArray& partial) {
    if (!ending_) {
        ending_ = true;
        items_.push_back({Action::Write, partial, true});
        items_.push_back({Action::Drop, {}, false});
        gap_.setInterval(std::max(gap_.interval(), kDropDelayMs));
        Drain();
    }
}

void OutputQueue::Drain() {
    while (!items_.empty() && !gap_.isActive()) {
        const Item item = items_.front();
        items_.pop_front();
        switch (item.action) {
        case Action::Write:
            socket_.write(item.bytes);
            if (item.pauseAfter && !items_.empty()) {
                socket_.flush();
                gap_.start();
            }
            break;
        case Action::Close:
            socket_.disconnectFromHost(); // writes out what is buffered first
            return;
        case Action::Drop:
            Reset();
            return;
        }
    }
}

void OutputQueue::Reset() {
    socket_.flush();
    // A zero linger makes the close a reset (RST): the connection breaks off, as when a
    // server dies, instead of ending in order.
    const linger hard{1, 0};
    ::setsockopt(static_cast<int>(socket_.socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard,
                 sizeof hard);
    socket_.abort();
}

} // namespace velkor::sim
