/*
 * Turns a click or a spot into a StationTarget, and a StationTarget into menu entries. ChatTarget
 * cuts the clicked line out of its text block and tries it as a spot line first, handing a match
 * to SpotTarget; otherwise it reads the words under the pointer. AddStationActions then checks the
 * target against the devices that are set, with BearingTo giving the angle of a turn. The
 * functions keep no state of their own; the entries call the StationController when triggered.
 */
#include "ui/station/station_actions.h"

#include "core/chat/chat_words.h"
#include "core/spots/maidenhead.h"
#include "platform/qt/qt_text.h"
#include "ui/chat_view/chat_word_at.h"
#include "ui/spots/spot_table_model.h"
#include "ui/station/station_controller.h"
#include "ui/station/station_texts.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

namespace velkor {
namespace {

// call must already be upper-case, as only the spot's side is converted here. The first row that
// matches wins, so the result is the newest only while the model keeps new spots on top; spots
// without a locator are passed over.
QString NewestLocatorOf(const SpotTableModel& spots, const std::string& call) {
    for (int row = 0; row < spots.rowCount(); ++row) {
        const DxSpot& spot = spots.Spot(row);
        if (!spot.locator.empty() && UpperCallsign(spot.dxCall) == call) {
            return ToQString(spot.locator);
        }
    }
    return {};
}

} // namespace

StationTarget SpotTarget(const DxSpot& spot) {
    return {TuningOfSpot(spot), ToQString(UpperCallsign(spot.dxCall)), ToQString(spot.locator)};
}

StationTarget ChatTarget(const QTextBrowser& view, QPoint viewportPoint,
                         const SpotTableModel& spots) {
    const QTextCursor cursor = view.cursorForPosition(viewportPoint);
    // A block may hold several lines of the chat, broken by line separators.
    const QString block = cursor.block().text();
    const int position = cursor.positionInBlock();
    const QChar separator(QChar::LineSeparator);
    // The search begins one character before the click, so a separator right at the click ends
    // this line rather than starting the next: with a separator at 5, position 5 gives 0 to 5 and
    // position 6 starts at 6. Position 0 is handled apart because a from-index of -1 would make
    // lastIndexOf search from the end of the block.
    const int start =
        position > 0 ? static_cast<int>(block.lastIndexOf(separator, position - 1)) + 1 : 0;
    int end = static_cast<int>(block.indexOf(separator, position));
    end = end < 0 ? static_cast<int>(block.size()) : end;
    const std::string line = ToWindows1252(block.mid(start, end - start));
    if (const auto spot = ParseDxSpot(line)) {
        return SpotTarget(*spot);
    }
    StationTarget target;
    const auto at = static_cast<std::size_t>(position - start);
    target.tuning = TuningOfWord(NumberWordAt(line, at), line);
    const std::string word = ToWindows1252(ChatWordAt(view, viewportPoint));
    if (IsChatCallsign(word)) {
        const std::string call = UpperCallsign(word);
        target.call = ToQString(call);
        const std::string written = FirstLocatorOf(line);
        // A locator written in the line itself goes before one remembered from the spots.
        target.locator = written.empty() ? NewestLocatorOf(spots, call) : ToQString(written);
    } else if (IsLocator(word)) {
        target.locator = ToQString(NormalLocator(word));
    }
    return target;
}

std::optional<double> BearingTo(const QString& ownLocator, const QString& locator) {
    const auto path = PathBetween(ToWindows1252(ownLocator), ToWindows1252(locator));
    if (!path) {
        return std::nullopt;
    }
    return path->bearing;
}

void AddStationActions(QMenu& menu, StationController& station, const StationTarget& target,
                       const QString& ownLocator) {
    const bool tune = station.HasRadio() && target.tuning.has_value();
    const bool turn = station.HasRotator() && !target.locator.isEmpty();
    // With a rotator set the menu gets at least the stop entry, whatever was clicked, so it
    // returns before the separator only without one and with nothing to tune.
    if (!tune && !station.HasRotator()) {
        return;
    }
    menu.addSeparator();
    if (tune) {
        // Copied for the lambda, since target is only a reference and the action may fire after it
        // is gone.
        const Tuning tuning = *target.tuning;
        QString text = QStringLiteral("Tune to ") + QString::fromStdString(tuning.shown);
        if (!tuning.mode.empty()) {
            text += QLatin1Char(' ') + QString::fromStdString(tuning.mode);
        }
        QAction* action = menu.addAction(text);
        action->setObjectName(QStringLiteral("TuneAction"));
        // A frequency outside every band is said to be so, and never sent.
        QObject::connect(action, &QAction::triggered, &station,
                         [&station, tuning] { station.Tune(tuning); });
    }
    if (turn) {
        const QString name = target.call.isEmpty() ? QString() : target.call + QLatin1Char(' ');
        QAction* action = nullptr;
        if (const auto bearing = BearingTo(ownLocator, target.locator)) {
            const QString degrees = DegreesText(*bearing);
            action = menu.addAction(QStringLiteral("Turn antenna to ") +
                                    (target.call.isEmpty() ? degrees
                                                           : target.call + QStringLiteral(" (") +
                                                                 degrees + QLatin1Char(')')));
            const double toward = *bearing;
            QObject::connect(action, &QAction::triggered, &station,
                             [&station, toward] { station.TurnTo(toward); });
        } else {
            action = menu.addAction(QStringLiteral("Turn antenna to ") + name + target.locator +
                                    QStringLiteral(": your own locator is needed"));
            action->setEnabled(false);
        }
        action->setObjectName(QStringLiteral("TurnAction"));
    }
    if (station.HasRotator()) {
        QAction* stop = menu.addAction(QStringLiteral("Stop antenna"));
        stop->setObjectName(QStringLiteral("StopAntennaAction"));
        QObject::connect(stop, &QAction::triggered, &station, &StationController::StopAntenna);
    }
}

} // namespace velkor
