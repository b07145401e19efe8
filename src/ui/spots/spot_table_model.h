// The DX spots of the session as a table: the last 1,000, newest on top, with the distance and
// bearing from the user's own locator, and red rows where the DX call or the spotter holds a
// watch text. Rows come in batches (SpotsFeed), never one model change per spot. A station
// spotted again (the same DX call within kSameKilohertz, within kSameSpotTime of its row's
// newest spot) is one row: the newest spot, moved to the top, with its spotters counted.
#pragma once

#include "core/spots/dx_spot.h"

#include <QAbstractTableModel>
#include <chrono>
#include <deque>
#include <functional>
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
    static constexpr double kSameKilohertz = 1.0;
    static constexpr std::chrono::minutes kSameSpotTime{10};
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit SpotTableModel(QObject* parent = nullptr);
    // When each spot came; the steady clock unless given.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Spots in the order received; the last one ends on top. The oldest beyond kMaxSpots go.
    void AddNewest(std::vector<DxSpot> spots);
    const DxSpot& Spot(int row) const { return rows_.at(static_cast<std::size_t>(row)).spot; }
    // How many spots the row stands for, and their spotters, each once, newest first.
    int SpotCount(int row) const { return rows_.at(static_cast<std::size_t>(row)).count; }
    const std::vector<std::string>& Spotters(int row) const {
        return rows_.at(static_cast<std::size_t>(row)).spotters;
    }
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

    struct Row {
        DxSpot spot; // the newest
        std::vector<std::string> spotters;
        int count = 1;
        std::chrono::steady_clock::time_point came;
    };
    // Folds a spot into the row of the same station spotted lately; false when there is none.
    bool SpottedAgain(DxSpot& spot, std::chrono::steady_clock::time_point now);
    static void Fold(Row& row, DxSpot spot, std::chrono::steady_clock::time_point now);

    std::deque<Row> rows_; // newest first
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    std::string ownLocator_;
    std::vector<std::string> upperWatchTexts_;
};

// What the spot reads as in one line: "OK1ZVW on 1296150.0 (23cm), JN79, spotted by SP9XQZ".
QString SpotSummary(const DxSpot& spot);

} // namespace velkor
