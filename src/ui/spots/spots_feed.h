// The spots of the received reads on their way to the spots table: parsed as each read is
// shown, gathered, and added to the model in one batch per frame, so that a burst of traffic
// costs the table one change per frame, not one per spot.
#pragma once

#include "core/interfaces/read_listener.h"
#include "core/spots/dx_spot.h"

#include <QObject>
#include <QTimer>
#include <vector>

namespace velkor {

class SpotTableModel;

class SpotsFeed final : public QObject, public ReadListener {
    Q_OBJECT

public:
    static constexpr int kFrameMs = 16;

    SpotsFeed(SpotTableModel& model, QObject* parent);

    void ReadShown(const std::string& read) override;
    // While held (someone reads the table cell by cell), new spots wait, so that the rows do
    // not move under the reader; released, they are added at once.
    void Hold(bool held);

private:
    void Flush();

    SpotTableModel& model_;
    std::vector<DxSpot> pending_;
    QTimer frame_;
    bool held_ = false;
};

} // namespace velkor
