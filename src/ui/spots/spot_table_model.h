// The DX spots of the session as a table: the last 1,000, newest on top, with the distance and
// bearing from the user's own locator, and red rows where the DX call or the spotter holds a
// watch text. Rows come in batches (SpotsFeed), never one model change per spot.
#pragma once

#include "core/spots/dx_spot.h"

#include <QAbstractTableModel>
#include <deque>
#include <string>
#include <vector>

namespace velkor {

class SpotTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Time, Spotter, Frequency, Band, DxCall, Locator, Distance, Bearing, Comment };
    static constexpr int kColumnCount = 9;
    static constexpr std::size_t kMaxSpots = 1000;
    // The value a column sorts by: numbers for frequency, distance and bearing.
    static constexpr int kSortRole = Qt::UserRole;

    explicit SpotTableModel(QObject* parent = nullptr);

    // Spots in the order received; the last one ends on top. The oldest beyond kMaxSpots go.
    void AddNewest(std::vector<DxSpot> spots);
    const DxSpot& Spot(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    // Windows-1252 texts; an empty locator, or no locator, gives no distance or bearing.
    void SetOwnLocator(const std::string& locator);
    void SetWatchTexts(std::vector<std::string> texts);
    bool MatchesWatch(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // After each batch, with the spots that came in it (the announcement's text).
    void SpotsAdded(int count, const QString& newest);

private:
    QVariant Display(const DxSpot& spot, int column) const;
    QVariant SortValue(const DxSpot& spot, int column) const;

    std::deque<DxSpot> rows_; // newest first
    std::string ownLocator_;
    std::vector<std::string> upperWatchTexts_;
};

// What the spot reads as in one line: "OK1ZVW on 1296150.0 (23cm), JN79, spotted by SP9XQZ".
QString SpotSummary(const DxSpot& spot);

} // namespace velkor
