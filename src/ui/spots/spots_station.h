// The station in the DX spots window, shown only while a radio or a rotator is set: a line at
// the top with the radio's frequency and mode and the antenna's heading (or what failed), a
// "My band" box that shows only the spots of the radio's band, Enter or a double-click on a
// row to tune to it, Ctrl+T to turn the antenna toward its DX station, and the same in the
// rows' context menu.
#pragma once

#include <QObject>

class QCheckBox;
class QLabel;
class QPoint;
class QTableView;

namespace velkor {

class SpotTableModel;
class SpotsWindow;
class StationController;

class SpotsStation final : public QObject {
    Q_OBJECT

public:
    SpotsStation(SpotsWindow& window, SpotTableModel& spots, StationController& station);

private:
    void Update();
    // The model row of the table's current row; -1 without one.
    int CurrentSpotRow() const;
    void TuneRow(int sourceRow);
    void TurnRow(int sourceRow);
    void ShowRowMenu(const QPoint& position);

    SpotsWindow& window_;
    SpotTableModel& spots_;
    StationController& station_;
    QTableView* table_ = nullptr;
    QLabel* state_ = nullptr;
    QCheckBox* myBand_ = nullptr;
};

} // namespace velkor
