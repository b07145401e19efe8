/*
 * Decides row by row which spots the table shows. The setters store three independent conditions
 * and have the rows tested again; a spot must pass all three. Calls that change nothing return
 * early, so they cause no refiltering and no signal.
 */
#include "ui/spots/spot_filter_proxy.h"

#include "platform/qt/qt_text.h"
#include "ui/spots/spot_table_model.h"

namespace velkor {

SpotFilterProxy::SpotFilterProxy(SpotTableModel& spots, QObject* parent)
    : QSortFilterProxyModel(parent), spots_(spots) {
    setSourceModel(&spots);
    setSortRole(SpotTableModel::kSortRole);
    // Unsorted (column -1) the rows keep the model's order: newest on top.
    setDynamicSortFilter(true);
}

void SpotFilterProxy::SetBandShown(const QString& band, bool shown) {
    // A band not in hiddenBands_ counts as shown, so bands never mentioned here are visible.
    if (shown == !hiddenBands_.contains(band)) {
        return;
    }
    if (shown) {
        hiddenBands_.remove(band);
    } else {
        hiddenBands_.insert(band);
    }
    invalidateRowsFilter();
    emit FilterChanged();
}

void SpotFilterProxy::SetFilterText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == filterText_) {
        return;
    }
    filterText_ = trimmed;
    invalidateRowsFilter();
    emit FilterChanged();
}

void SpotFilterProxy::SetOnlyBand(const QString& band) {
    // Qt compares a null and an empty string as equal, yet null means every band and "" only spots
    // without one; hence the second test.
    if (band == onlyBand_ && band.isNull() == onlyBand_.isNull()) {
        return;
    }
    onlyBand_ = band;
    invalidateRowsFilter();
}

bool SpotFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const DxSpot& spot = spots_.Spot(sourceRow);
    if (!onlyBand_.isNull() && ToQString(spot.band) != onlyBand_) {
        return false;
    }
    if (!hiddenBands_.isEmpty() && hiddenBands_.contains(ToQString(spot.band))) {
        return false;
    }
    if (filterText_.isEmpty()) {
        return true;
    }
    // One matching text is enough; the filter text is matched as a whole, inner spaces included.
    for (const std::string* text :
         {&spot.dxCall, &spot.spotter, &spot.comment, &spot.frequency, &spot.band, &spot.locator}) {
        if (ToQString(*text).contains(filterText_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace velkor
