// The received reads on their way to the stations table: gathered as each read is shown and
// read into the table once per frame, so that a burst of traffic costs the table one change
// per frame. Stations logged out long enough go at each tick of a slow timer.
#pragma once

#include "core/interfaces/read_listener.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

namespace velkor {

class StationTableModel;

class StationsFeed final : public QObject, public ReadListener {
    Q_OBJECT

public:
    static constexpr int kFrameMs = 16;
    static constexpr int kExpiryMs = 15'000;
    // More waiting than this is read into the table at once.
    static constexpr std::size_t kMostWaiting = 4 << 20;

    StationsFeed(StationTableModel& model, QObject* parent);

    void ReadShown(const std::string& read) override;
    // A Connect to target ("host:port"): another server than the last one empties the table.
    void Connecting(const QString& target);

private:
    void Flush();

    StationTableModel& model_;
    std::string waiting_;
    QTimer frame_;
    QTimer expiry_;
    QString target_;
};

} // namespace velkor
