// The stations table as shown: rows with a station only, those whose callsign, name or
// locator holds the filter text (any letter case), and, with a limit, those within it.
// Sorts by the model's sort values.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace velkor {

class StationTableModel;

class StationFilterProxy final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    StationFilterProxy(StationTableModel& stations, QObject* parent = nullptr);

    void SetFilterText(const QString& text);
    // 0: no limit; else only stations with a known distance of at most km.
    void SetWithinKm(int km);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    StationTableModel& stations_;
    QString filterText_;
    int withinKm_ = 0;
};

} // namespace velkor
