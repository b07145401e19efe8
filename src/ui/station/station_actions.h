// The station's entries of a context menu: "Tune to 144.310" on a spot or a frequency word,
// "Turn antenna to CALL (118°)" on a callsign whose locator is known, "Turn antenna to 118°" on
// a locator, and "Stop antenna". Entries appear only for a device that is set.
#pragma once

#include "core/spots/dx_spot.h"
#include "core/station/tune_words.h"

#include <QString>
#include <optional>

class QMenu;
class QTextBrowser;
class QPoint;

namespace velkor {

class SpotTableModel;
class StationController;

// What a click asks of the station.
struct StationTarget {
    std::optional<Tuning> tuning;
    QString call;    // upper-case; empty when the target is a locator word
    QString locator; // the locator to turn to; empty: no turn
};

// The target of a spot row or a spot line: its frequency and mode, its DX call and locator.
StationTarget SpotTarget(const DxSpot& spot);

// The target of a click on the chat view: a spot line's spot; else the frequency word under
// the click, and the callsign under it with a locator of the same line or of its newest spot,
// or the locator word under it.
StationTarget ChatTarget(const QTextBrowser& view, QPoint viewportPoint,
                         const SpotTableModel& spots);

// The bearing from own to the target's locator; nullopt without an own locator.
std::optional<double> BearingTo(const QString& ownLocator, const QString& locator);

// Adds the entries for target (after a separator) when the station has a device for them.
void AddStationActions(QMenu& menu, StationController& station, const StationTarget& target,
                       const QString& ownLocator);

} // namespace velkor
