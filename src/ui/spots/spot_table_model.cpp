/*
 * Holds the rows in a deque, newest first, and reports each change to the views through Qt's
 * begin/end calls. AddNewest merges a batch within itself, then into rows that came lately, then
 * trims the old end and puts the remaining new rows on top. SpottedAgain searches the deque and
 * relies on its order by arrival time; Fold does the actual merging. Distance, bearing and the
 * watch colour are not stored but worked out on each request in data(), so the setters just
 * announce which cells or roles have changed.
 */
#include "ui/spots/spot_table_model.h"

#include "core/spots/maidenhead.h"
#include "core/text/upper_case.h"
#include "platform/qt/qt_text.h"

#include <QBrush>
#include <QColor>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace velkor {
namespace {

// Indexed by column number in headerData, so the order has to follow the Column enum.
const char* const kHeaders[SpotTableModel::kColumnCount] = {
    "Time", "Spotter", "Frequency", "Band", "DX call", "Locator", "Distance", "Bearing", "Comment"};

} // namespace

// Band and locator are left out with their punctuation when empty: without both, the text reads
// "OK1ZVW on 1296150.0, spotted by SP9XQZ".
QString SpotSummary(const DxSpot& spot) {
    QString text = ToQString(spot.dxCall) + QStringLiteral(" on ") + ToQString(spot.frequency);
    if (!spot.band.empty()) {
        text += QStringLiteral(" (") + ToQString(spot.band) + QLatin1Char(')');
    }
    if (!spot.locator.empty()) {
        text += QStringLiteral(", ") + ToQString(spot.locator);
    }
    return text + QStringLiteral(", spotted by ") + ToQString(spot.spotter);
}

SpotTableModel::SpotTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SpotTableModel::AddNewest(std::vector<DxSpot> spots) {
    if (spots.empty()) {
        return;
    }
    // Taken before the loop, which moves the spots out of the vector.
    const QString newest = SpotSummary(spots.back());
    // Counts spots received, not rows: five spots that merge into two rows are still announced as
    // five.
    const int added = static_cast<int>(spots.size());
    // One time for the whole batch, so that rows from it compare as equally recent and the deque
    // stays ordered by time.
    const auto now = clock_();
    // Spots of a station spotted lately go into its row; the rest are new rows.
    std::vector<Row> fresh;
    for (DxSpot& spot : spots) {
        const std::string call = UpperCase(spot.dxCall);
        // The frequency is compared first, so the upper-case copy is made just for rows within
        // kSameKilohertz.
        const auto same = std::find_if(fresh.rbegin(), fresh.rend(), [&](const Row& row) {
            return std::abs(row.spot.kilohertz - spot.kilohertz) <= kSameKilohertz &&
                   UpperCase(row.spot.dxCall) == call;
        });
        if (same != fresh.rend()) {
            Fold(*same, std::move(spot), now);
        } else if (!SpottedAgain(spot, now)) {
            fresh.push_back(Row{std::move(spot), {}, 1, now});
            // The spot has been moved from by now, so the spotter is read back from the row.
            fresh.back().spotters.push_back(fresh.back().spot.spotter);
        }
    }
    // The oldest are at the front. This cut also keeps the unsigned subtraction kMaxSpots -
    // fresh.size() below from wrapping around.
    if (fresh.size() > kMaxSpots) {
        fresh.erase(fresh.begin(), fresh.end() - static_cast<std::ptrdiff_t>(kMaxSpots));
    }
    // With 995 old rows and 10 fresh ones, min(995, 990) keeps 990: rows 990 to 994 go first, so
    // the table ends at 1,000 and does not exceed it in between.
    const std::size_t keptOld = std::min(rows_.size(), kMaxSpots - fresh.size());
    if (keptOld < rows_.size()) {
        beginRemoveRows({}, static_cast<int>(keptOld), static_cast<int>(rows_.size()) - 1);
        rows_.resize(keptOld);
        endRemoveRows();
    }
    // When every spot was merged into an existing row there is nothing to insert, and a range of 0
    // to -1 would be invalid.
    if (!fresh.empty()) {
        beginInsertRows({}, 0, static_cast<int>(fresh.size()) - 1);
        // Each row goes in front of the one before: A, B, C end as C, B, A, with the last at row
        // 0.
        for (Row& row : fresh) {
            rows_.push_front(std::move(row));
        }
        endInsertRows();
    }
    // Sent after the rows are in place, as listeners read the model's new content, and also when
    // the batch added no new row.
    emit SpotsAdded(added, newest);
}

// Changes the row without any model signal, so the row must be outside rows_ or its change
// announced by the caller. The count rises with each spot while a spotter is listed once: spots by
// X, Y and X give a count of 3 and the spotters X, Y.
void SpotTableModel::Fold(Row& row, DxSpot spot, std::chrono::steady_clock::time_point now) {
    if (spot.locator.empty()) { // the locator of an earlier spot still holds
        spot.locator = row.spot.locator;
        spot.locators = row.spot.locators;
    }
    // Erasing before inserting moves a known spotter to the front instead of listing it twice.
    std::erase(row.spotters, spot.spotter);
    row.spotters.insert(row.spotters.begin(), spot.spotter);
    row.spot = std::move(spot);
    ++row.count;
    row.came = now;
}

// Moves from the spot only when it returns true; after false the caller still owns an intact spot
// and makes a new row of it.
bool SpotTableModel::SpottedAgain(DxSpot& spot, std::chrono::steady_clock::time_point now) {
    const std::string call = UpperCase(spot.dxCall);
    for (std::size_t at = 0; at < rows_.size(); ++at) {
        Row& row = rows_[at];
        // A row exactly kSameSpotTime old still matches. Stopping here depends on Fold's new
        // arrival time going together with the move to the top.
        if (now - row.came > kSameSpotTime) {
            return false; // the rows are newest first: none further down is recent
        }
        if (UpperCase(row.spot.dxCall) != call ||
            std::abs(row.spot.kilohertz - spot.kilohertz) > kSameKilohertz) {
            continue;
        }
        Row moved = std::move(row);
        const int place = static_cast<int>(at);
        // Reported as a removal and an insertion, even for a row already at the top, so listeners
        // see the row count drop by one in between. The merge happens while the row is out of the
        // deque and needs no dataChanged.
        beginRemoveRows({}, place, place);
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at));
        endRemoveRows();
        Fold(moved, std::move(spot), now);
        beginInsertRows({}, 0, 0);
        rows_.push_front(std::move(moved));
        endInsertRows();
        return true;
    }
    return false;
}

void SpotTableModel::SetOwnLocator(const std::string& locator) {
    if (locator == ownLocator_) {
        return;
    }
    ownLocator_ = locator;
    // An empty table has no bottom row to name: rowCount() - 1 would be -1. Distance and Bearing
    // are neighbours in the enum, so one range covers both cells that depend on the own locator.
    if (!rows_.empty()) {
        emit dataChanged(index(0, Distance), index(rowCount() - 1, Bearing));
    }
}

void SpotTableModel::SetWatchTexts(std::vector<std::string> texts) {
    upperWatchTexts_.clear();
    for (const std::string& text : texts) {
        // An empty text is found in every string and would turn all rows red.
        if (!text.empty()) {
            upperWatchTexts_.push_back(UpperCase(text));
        }
    }
    // The texts affect the colour alone, so views are told of just that role.
    if (!rows_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1),
                         {Qt::ForegroundRole});
    }
}

// Finds a text anywhere in either call, without regard to case: "sp9" matches "SP9XQZ". The watch
// texts were upper-cased when set; the row's calls are upper-cased on each request.
bool SpotTableModel::MatchesWatch(int row) const {
    const DxSpot& spot = Spot(row);
    const std::string call = UpperCase(spot.dxCall);
    const std::string spotter = UpperCase(spot.spotter);
    for (const std::string& text : upperWatchTexts_) {
        if (call.find(text) != std::string::npos || spotter.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Cells have no children in a flat table, hence 0 for a valid parent.
int SpotTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SpotTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant SpotTableModel::data(const QModelIndex& index, int role) const {
    // Spot() uses at(), which throws for a row past the end.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const DxSpot& spot = Spot(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The count is added to the shown text alone; sorting takes the bare spotter from Display.
        if (index.column() == Spotter && SpotCount(index.row()) > 1) {
            return ToQString(spot.spotter) +
                   QStringLiteral(" \u00D7%1").arg(SpotCount(index.row())); // "SP9XQZ ×3"
        }
        return Display(spot, index.column());
    case Qt::ToolTipRole:
        if (SpotCount(index.row()) > 1) {
            QStringList spotters;
            for (const std::string& spotter : Spotters(index.row())) {
                spotters << ToQString(spotter);
            }
            return QStringLiteral("Spotted %1 times, by %2")
                .arg(SpotCount(index.row()))
                .arg(spotters.join(QStringLiteral(", ")));
        }
        return {};
    case kSortRole:
        return SortValue(spot, index.column());
    case Qt::ForegroundRole:
        return MatchesWatch(index.row()) ? QVariant(QBrush(QColor(0xFF, 0, 0))) : QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == Frequency || index.column() == Distance ||
            index.column() == Bearing) {
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

QVariant SpotTableModel::Display(const DxSpot& spot, int column) const {
    switch (column) {
    case Time:
        return spot.time.empty() ? QString() : ToQString(spot.time) + QLatin1Char('Z');
    case Spotter:
        return ToQString(spot.spotter);
    case Frequency:
        return ToQString(spot.frequency);
    case Band:
        return ToQString(spot.band);
    case DxCall:
        return ToQString(spot.dxCall);
    case Locator:
        return ToQString(spot.locator);
    case Distance:
    case Bearing: {
        // Without a path between the two locators the cell stays blank.
        const auto path = PathBetween(ownLocator_, spot.locator);
        if (!path) {
            return QString();
        }
        // A bearing of 359.7 rounds to 360, which the remainder turns into 0°.
        return column == Distance
                   ? QStringLiteral("%1 km").arg(std::lround(path->km))
                   : QStringLiteral("%1\u00B0").arg(std::lround(path->bearing) % 360);
    }
    case Comment:
        return ToQString(spot.comment);
    default:
        return {};
    }
}

// Sorts by unrounded numbers where the text would mislead. Band uses the frequency: as text "23cm"
// comes before "2m", by kilohertz 2m comes first.
QVariant SpotTableModel::SortValue(const DxSpot& spot, int column) const {
    switch (column) {
    case Frequency:
    case Band:
        return spot.kilohertz;
    case Distance:
    case Bearing: {
        const auto path = PathBetween(ownLocator_, spot.locator);
        if (!path) {
            // Below any real distance, so spots without a path gather at one end of the order.
            return -1.0;
        }
        return column == Distance ? path->km : path->bearing;
    }
    default:
        return Display(spot, column);
    }
}

QVariant SpotTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        // The range check guards the array access; other sections get an invalid value.
        return section >= 0 && section < kColumnCount ? QString::fromLatin1(kHeaders[section])
                                                      : QVariant();
    }
    return section + 1; // the row headers: the spot's place, newest first
}

} // namespace velkor
