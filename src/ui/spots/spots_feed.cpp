/*
 * Parses each shown read into spots, collects them in pending_ and passes them to the model when
 * the single-shot timer ends. Hold keeps them waiting past that, and a release flushes at once.
 */
#include "ui/spots/spots_feed.h"

#include "core/spots/spots_in_read.h"
#include "ui/spots/spot_table_model.h"

#include <iterator>
#include <utility>

namespace velkor {

SpotsFeed::SpotsFeed(SpotTableModel& model, QObject* parent) : QObject(parent), model_(model) {
    frame_.setSingleShot(true);
    frame_.setInterval(kFrameMs);
    connect(&frame_, &QTimer::timeout, this, &SpotsFeed::Flush);
}

void SpotsFeed::ReadShown(const std::string& read) {
    std::vector<DxSpot> spots = SpotsInRead(read);
    if (spots.empty()) {
        return;
    }
    pending_.insert(pending_.end(), std::make_move_iterator(spots.begin()),
                    std::make_move_iterator(spots.end()));
    // What waits is bounded as the table is: older spots would be dropped at once.
    if (pending_.size() > SpotTableModel::kMaxSpots) {
        pending_.erase(pending_.begin(),
                       pending_.end() - static_cast<std::ptrdiff_t>(SpotTableModel::kMaxSpots));
    }
    // A running timer is not restarted, so steady traffic cannot keep postponing the flush.
    if (!frame_.isActive()) {
        frame_.start();
    }
}

void SpotsFeed::Hold(bool held) {
    held_ = held;
    if (!held_ && !pending_.empty()) {
        Flush();
    }
}

void SpotsFeed::Flush() {
    if (!held_) {
        // pending_ is emptied before the model's signals run. An empty batch, as after a release,
        // is ignored by AddNewest.
        model_.AddNewest(std::exchange(pending_, {}));
    }
}

} // namespace velkor
