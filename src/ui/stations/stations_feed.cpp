/*
 * Collects reads in one string and passes them to the station model as a batch when the
 * single-shot frame timer fires, when too much is waiting, or before a change of server clears the
 * model. A second, repeating timer expires logged-out stations.
 */
#include "ui/stations/stations_feed.h"

#include "ui/stations/station_table_model.h"

#include <chrono>

namespace velkor {

StationsFeed::StationsFeed(StationTableModel& model, QObject* parent)
    : QObject(parent), model_(model) {
    frame_.setSingleShot(true);
    frame_.setInterval(kFrameMs);
    connect(&frame_, &QTimer::timeout, this, &StationsFeed::Flush);
    expiry_.setInterval(kExpiryMs);
    connect(&expiry_, &QTimer::timeout, this,
            [this] { model_.ExpireLoggedOut(std::chrono::system_clock::now()); });
    expiry_.start();
}

void StationsFeed::ReadShown(const std::string& read) {
    waiting_ += read;
    if (waiting_.size() > kMostWaiting) {
        Flush();
        return;
    }
    // A running timer is not started again, since steady traffic would then keep putting off the
    // flush.
    if (!frame_.isActive()) {
        frame_.start();
    }
}

void StationsFeed::Connecting(const QString& target) {
    if (target == target_) {
        return;
    }
    const bool first = target_.isNull();
    target_ = target;
    // The flush has to come before the clearing, or reads waiting from the old server would fill
    // the emptied table.
    if (!first) {
        Flush();
        model_.Clear();
    }
}

void StationsFeed::Flush() {
    frame_.stop();
    if (waiting_.empty()) {
        return;
    }
    model_.AddReads(waiting_, std::chrono::system_clock::now());
    waiting_.clear();
    waiting_.shrink_to_fit();
}

} // namespace velkor
