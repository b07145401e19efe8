// The stations on the chat as a table: callsign, name, locator, distance and bearing from the
// user's own locator, here or away, and when each was last heard. One row per slot of the
// StationTable, so a row keeps its place while its station exists; an empty slot is a row
// that the window's filter leaves out. The received reads come in batches (StationsFeed).
#pragma once

#include "core/stations/station_table.h"

#include <QAbstractTableModel>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

class StationTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Callsign, Name, Locator, Distance, Bearing, State, LastHeard };
    static constexpr int kColumnCount = 7;
    static constexpr int kSortRole = Qt::UserRole;
    // The distance a row without a locator sorts by: after every real one.
    static constexpr double kUnknownKm = 1e9;

    explicit StationTableModel(QObject* parent = nullptr);

    // Reads as received, at the time they are added; then the rows change to match.
    void AddReads(std::string_view reads, StationTime now);
    void ExpireLoggedOut(StationTime now);
    void Clear();
    // nullptr for a row without a station.
    const Station* StationAt(int row) const;
    std::size_t StationCount() const { return table_.Count(); }
    // Windows-1252 texts; an empty locator, or no locator, gives no distance or bearing.
    void SetOwnLocator(const std::string& locator);
    void SetWatchTexts(std::vector<std::string> texts);
    bool MatchesWatch(int row) const;
    // The distance in km from the own locator, or nullopt.
    std::optional<double> DistanceKmAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // After each batch, with the callsigns that logged in by a notice in it.
    void StationsChanged(const QStringList& loggedIn);

private:
    void Publish();
    QVariant Display(const Station& station, int column) const;
    QVariant SortValue(const Station& station, int column) const;

    StationTable table_;
    int rows_ = 0; // the slots the views know of
    std::string ownLocator_;
    std::vector<std::string> upperWatchTexts_;
};

// "12:34:56Z", the UTC time of day.
QString StationTimeText(StationTime time);

} // namespace velkor
