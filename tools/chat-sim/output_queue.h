// Everything one connection sends, in order: whole writes, traffic writes cut into pieces
// with a pause between them, and the two ways of ending (an orderly close, or half a line
// and a reset).
#pragma once

#include <QByteArray>
#include <QTcpSocket>
#include <QTimer>
#include <deque>

namespace velkor::sim {

class OutputQueue {
public:
    OutputQueue(QTcpSocket& socket, int splitBytes, int splitGapMs);

    // splittable: traffic, which --split cuts; prompts and answers go out whole.
    void Send(const QByteArray& bytes, bool splittable);
    // Ends the connection once everything queued before is written.
    void CloseWhenSent();
    // Writes partial after everything queued before, then resets the connection.
    void DropWhenSent(const QByteArray& partial);
    // No more sends are taken once an ending is queued.
    bool Ending() const { return ending_; }

private:
    enum class Action {
        Write,
        Close,
        Drop,
    };
    struct Item {
        Action action = Action::Write;
        QByteArray bytes;
        bool pauseAfter = false; // a piece of a split write: wait before the next item
    };

    void Drain();
    void Reset();

    QTcpSocket& socket_;
    int splitBytes_;
    QTimer gap_;
    std::deque<Item> items_;
    bool ending_ = false;
};

} // namespace velkor::sim
