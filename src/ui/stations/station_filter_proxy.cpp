/*
 * Decides row by row which stations are shown: each setter stores its criterion and has the row
 * filter run again, and filterAcceptsRow asks the source model for the station and its distance.
 * Sorting uses the model's sort role, so distances compare as numbers and not as texts such as "75
 * km".
 */
#include "ui/stations/station_filter_proxy.h"

#include "platform/qt/qt_text.h"
#include "ui/stations/station_table_model.h"

namespace velkor {

StationFilterProxy::StationFilterProxy(StationTableModel& stations, QObject* parent)
    : QSortFilterProxyModel(parent), stations_(stations) {
    setSourceModel(&stations);
    setSortRole(StationTableModel::kSortRole);
    setDynamicSortFilter(true);
}

void StationFilterProxy::SetFilterText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == filterText_) {
        return;
    }
    filterText_ = trimmed;
    invalidateRowsFilter();
}

void StationFilterProxy::SetWithinKm(int km) {
    if (km == withinKm_) {
        return;
    }
    withinKm_ = km;
    invalidateRowsFilter();
}

bool StationFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const Station* station = stations_.StationAt(sourceRow);
    if (station == nullptr) {
        return false;
    }
    // An unknown distance fails any limit. The comparison takes the unrounded distance: with a
    // limit of 500, a station at 500.4 km is left out, although its cell would read "500 km".
    if (withinKm_ > 0) {
        const auto km = stations_.DistanceKmAt(sourceRow);
        if (!km || *km > withinKm_) {
            return false;
        }
    }
    if (filterText_.isEmpty()) {
        return true;
    }
    for (const std::string* text : {&station->callsign, &station->name, &station->locator}) {
        if (ToQString(*text).contains(filterText_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace velkor
