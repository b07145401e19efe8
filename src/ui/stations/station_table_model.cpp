/*
 * Presents the slots of the station table as rows for the views. Each batch of reads, expiry or
 * clearing changes the slots first and then goes through Publish, which turns the pending changes
 * into model signals and reports the log-ins. The views come back through data, which picks a
 * cell's text, sort value, colour or alignment. Distance and bearing are not stored but worked out
 * on each request from the own locator, so a new locator needs only a signal for those cells.
 */
#include "ui/stations/station_table_model.h"

#include "core/spots/maidenhead.h"
#include "core/text/upper_case.h"
#include "platform/qt/qt_text.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace velkor {
namespace {

const char* const kHeaders[StationTableModel::kColumnCount] = {
    "Callsign", "Name", "Locator", "Distance", "Bearing", "State", "Last heard"};

// A log-out time outranks the here flag, so a station that has one reads "logged out" whatever the
// flag says.
QString StateText(const Station& station) {
    if (station.loggedOutAt) {
        return QStringLiteral("logged out");
    }
    return station.here ? QStringLiteral("here") : QStringLiteral("away");
}

} // namespace

QString StationTimeText(StationTime time) {
    // The cast drops the fraction of a second: 12:34:56.9 reads as "12:34:56Z".
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("HH:mm:ss")) +
           QLatin1Char('Z');
}

StationTableModel::StationTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void StationTableModel::AddReads(std::string_view reads, StationTime now) {
    table_.ReadShown(reads, now);
    Publish();
}

void StationTableModel::ExpireLoggedOut(StationTime now) {
    table_.ExpireLoggedOut(now);
    Publish();
}

void StationTableModel::Clear() {
    table_.Clear();
    Publish();
}

// Takes the pending changes out of the table and announces them to the views. The slots have
// already changed at this point while rows_ still holds the old count, so rowCount and StationAt
// keep to the rows the views know until the reset or insert signals bring in the new ones.
void StationTableModel::Publish() {
    const StationTable::Changes changes = table_.TakeChanges();
    const int slotCount = static_cast<int>(table_.SlotCount());
    if (changes.cleared) {
        beginResetModel();
        rows_ = slotCount;
        endResetModel();
    } else {
        // A first slot above the last one means that no slot changed.
        if (changes.firstChanged <= changes.lastChanged) {
            emit dataChanged(index(static_cast<int>(changes.firstChanged), 0),
                             index(static_cast<int>(changes.lastChanged), kColumnCount - 1));
        }
        // With 5 rows known and 8 slots in the table, rows 5 to 7 are inserted. rows_ has to
        // change between the begin and end calls, because the views may ask for the new row count
        // as soon as the insertion ends.
        if (slotCount > rows_) {
            beginInsertRows({}, rows_, slotCount - 1);
            rows_ = slotCount;
            endInsertRows();
        }
    }
    // Sent after the row signals, so that a receiver that counts rows or stations finds the new
    // state. It goes out even when nobody logged in, with an empty list.
    QStringList loggedIn;
    for (const std::string& call : table_.TakeLoggedIn()) {
        loggedIn << ToQString(call);
    }
    emit StationsChanged(loggedIn);
}

// Bounded by rows_ and not by the slot count, so a slot that has not been announced to the views
// cannot be reached by a row number.
const Station* StationTableModel::StationAt(int row) const {
    return row >= 0 && row < rows_ ? table_.At(static_cast<std::size_t>(row)) : nullptr;
}

void StationTableModel::SetOwnLocator(const std::string& locator) {
    if (locator == ownLocator_) {
        return;
    }
    ownLocator_ = locator;
    // Distance and Bearing are neighbouring columns, so one range covers both. No roles are
    // listed, which stands for all of them: the sort values change along with the texts.
    if (rows_ > 0) {
        emit dataChanged(index(0, Distance), index(rows_ - 1, Bearing));
    }
}

// An empty text is dropped because a search finds it in every callsign, which would make each
// station match. The texts are kept in upper case, as MatchesWatch compares them with the callsign
// in upper case.
void StationTableModel::SetWatchTexts(std::vector<std::string> texts) {
    upperWatchTexts_.clear();
    for (const std::string& text : texts) {
        if (!text.empty()) {
            upperWatchTexts_.push_back(UpperCase(text));
        }
    }
    if (rows_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, kColumnCount - 1), {Qt::ForegroundRole});
    }
}

bool StationTableModel::MatchesWatch(int row) const {
    const Station* station = StationAt(row);
    if (station == nullptr) {
        return false;
    }
    const std::string call = UpperCase(station->callsign);
    for (const std::string& text : upperWatchTexts_) {
        if (call.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::optional<double> StationTableModel::DistanceKmAt(int row) const {
    const Station* station = StationAt(row);
    if (station == nullptr) {
        return std::nullopt;
    }
    const auto path = PathBetween(ownLocator_, station->locator);
    return path ? std::optional<double>(path->km) : std::nullopt;
}

int StationTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int StationTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant StationTableModel::data(const QModelIndex& index, int role) const {
    const Station* station = index.isValid() ? StationAt(index.row()) : nullptr;
    if (station == nullptr) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return Display(*station, index.column());
    case kSortRole:
        return SortValue(*station, index.column());
    case Qt::ForegroundRole:
        // Tested before the watch texts, so a watched station turns from red to grey once it has
        // logged out. For the rest an invalid value leaves the colour to the view.
        if (station->loggedOutAt) {
            return QBrush(QColor(0x80, 0x80, 0x80));
        }
        return MatchesWatch(index.row()) ? QVariant(QBrush(QColor(0xFF, 0, 0))) : QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == Distance || index.column() == Bearing) {
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

QVariant StationTableModel::Display(const Station& station, int column) const {
    switch (column) {
    case Callsign:
        return ToQString(station.callsign);
    case Name:
        return ToQString(station.name);
    case Locator:
        return ToQString(station.locator);
    case Distance:
    case Bearing: {
        const auto path = PathBetween(ownLocator_, station.locator);
        if (!path) {
            return QString();
        }
        // A bearing of 359.6 rounds to 360, which the remainder turns into 0.
        return column == Distance
                   ? QStringLiteral("%1 km").arg(std::lround(path->km))
                   : QStringLiteral("%1\u00B0").arg(std::lround(path->bearing) % 360);
    }
    case State:
        return StateText(station);
    case LastHeard:
        return station.lastHeard ? StationTimeText(*station.lastHeard) : QString();
    default:
        return {};
    }
}

// Gives numbers where the shown text would sort wrongly: as text "300 km" comes before "75 km".
// Without a path both distance and bearing sort as kUnknownKm, last in ascending order and first
// in descending. A station with no time heard sorts as 0, and the remaining columns sort by their
// shown text.
QVariant StationTableModel::SortValue(const Station& station, int column) const {
    switch (column) {
    case Distance:
    case Bearing: {
        const auto path = PathBetween(ownLocator_, station.locator);
        if (!path) {
            return kUnknownKm;
        }
        return column == Distance ? path->km : path->bearing;
    }
    case LastHeard:
        return station.lastHeard
                   ? static_cast<qlonglong>(station.lastHeard->time_since_epoch().count())
                   : qlonglong{0};
    default:
        return Display(station, column);
    }
}

QVariant StationTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return section >= 0 && section < kColumnCount ? QString::fromLatin1(kHeaders[section])
                                                      : QVariant();
    }
    return section + 1;
}

} // namespace velkor
