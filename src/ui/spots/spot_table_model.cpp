/*
 * Keeps the spots in a deque, newest at row 0, and answers a view's requests by role and column.
 * AddNewest trims and fills the deque between the begin and end calls that keep attached views and
 * proxies in step, then emits SpotsAdded. Distance, bearing and the red colour are not stored but
 * worked out on each request, so SetOwnLocator and SetWatchTexts need only replace their value and
 * report the affected cells as changed.
 */
#include "ui/spots/spot_table_model.h"

#include "core/spots/maidenhead.h"
#include "core/text/upper_case.h"
#include "platform/qt/qt_text.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <cmath>

namespace velkor {
namespace {

const char* const kHeaders[SpotTableModel::kColumnCount] = {
    "Time", "Spotter", "Frequency", "Band", "DX call", "Locator", "Distance", "Bearing", "Comment"};

} // namespace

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
    // Summary and count are taken before the batch is cut and its spots moved away: for a batch of
    // 1,200 the signal reports 1,200, though 1,000 are kept.
    const QString newest = SpotSummary(spots.back());
    const int added = static_cast<int>(spots.size());
    if (spots.size() > kMaxSpots) {
        // The batch is in the order received, so its oldest spots are at the front.
        spots.erase(spots.begin(), spots.end() - static_cast<std::ptrdiff_t>(kMaxSpots));
    }
    // With 990 rows and a batch of 30, 970 old rows stay, rows 970 to 989 go, and the insert
    // brings the table to 1,000. The subtraction is unsigned and relies on the cut above, which
    // leaves the batch no larger than kMaxSpots.
    const std::size_t keptOld = std::min(rows_.size(), kMaxSpots - spots.size());
    if (keptOld < rows_.size()) {
        beginRemoveRows({}, static_cast<int>(keptOld), static_cast<int>(rows_.size()) - 1);
        rows_.resize(keptOld);
        endRemoveRows();
    }
    beginInsertRows({}, 0, static_cast<int>(spots.size()) - 1);
    for (DxSpot& spot : spots) {
        // Pushing each to the front reverses the batch: A, B, C end as rows C, B, A, filling the
        // announced rows 0 to 2.
        rows_.push_front(std::move(spot));
    }
    endInsertRows();
    emit SpotsAdded(added, newest);
}

void SpotTableModel::SetOwnLocator(const std::string& locator) {
    if (locator == ownLocator_) {
        return;
    }
    ownLocator_ = locator;
    if (!rows_.empty()) {
        // Distance and Bearing are neighbours in Column, so one range covers both; a column put
        // between them would be reported as well.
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
    if (!rows_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1),
                         {Qt::ForegroundRole});
    }
}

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

int SpotTableModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent, which is a cell, gets 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SpotTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant SpotTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const DxSpot& spot = Spot(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Display(spot, index.column());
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
        const auto path = PathBetween(ownLocator_, spot.locator);
        if (!path) {
            return QString();
        }
        // Rounding comes before the remainder, so a bearing of 359.7 becomes 360 and shows as 0,
        // not 360.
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

QVariant SpotTableModel::SortValue(const DxSpot& spot, int column) const {
    switch (column) {
    case Frequency:
    case Band:
        // Bands sort by frequency too, as their names would sort letter by letter, with 10m ahead
        // of 2m.
        return spot.kilohertz;
    case Distance:
    case Bearing: {
        const auto path = PathBetween(ownLocator_, spot.locator);
        if (!path) {
            // Lower than a real distance can be, so in ascending order the spots without a path
            // come together at the top.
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
        return section >= 0 && section < kColumnCount ? QString::fromLatin1(kHeaders[section])
                                                      : QVariant();
    }
    return section + 1; // the row headers: the spot's place, newest first
}

} // namespace velkor
