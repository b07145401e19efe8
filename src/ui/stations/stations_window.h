// "Stations": a window of its own beside the chat with the stations on the chat as a sortable
// table (nearest first), a text filter and a "within N km" box; rows whose callsign holds a
// watch text are red, logged-out ones grey. The chat's callsign actions work on a row: from
// its context menu (right click, the menu key, Shift+F10), and Return addresses the station.
// Its place, size and column widths live in section STATIONS. A station that logs in is told
// to assistive technology while the window is the active one.
#pragma once

#include "settings/settings_store.h"
#include "ui/chat_view/callsign_actions.h"
#include "ui/window/kept_place.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QTableView;

namespace velkor {

class SpokenNotice;
class StationFilterProxy;
class StationTableModel;

// One entry of a row's menu: the chat's callsign actions.
using StationAction = CallsignAction;

class StationsWindow final : public QWidget {
    Q_OBJECT

public:
    // A top-level window owned by owner, hidden until Toggle; reads its settings now. The
    // first action is Return's.
    StationsWindow(QWidget& owner, StationTableModel& stations, SettingsStore& settings,
                   std::vector<StationAction> actions);

    void Toggle();
    StationFilterProxy& Shown() { return *proxy_; }
    // The callsign of the current row, or an empty text.
    QString CurrentCallsign() const;
    // The row's menu at the current row, as the keyboard opens it.
    void ShowRowMenu(const QPoint& position);
    // Entries added to each row's menu after the actions, for the row's callsign and locator
    // (empty when unknown).
    using MoreEntries =
        std::function<void(QMenu& menu, const QString& callsign, const QString& locator)>;
    void SetMoreEntries(MoreEntries more) { moreEntries_ = std::move(more); }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void StationsChanged(const QStringList& loggedIn);
    void UpdateTitle();
    void RunFirstAction();

    StationTableModel& stations_;
    std::vector<StationAction> actions_;
    MoreEntries moreEntries_;
    StationFilterProxy* proxy_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QSpinBox* within_ = nullptr;
    QLabel* status_ = nullptr; // the count, as the status bar a screen reader reads
    QTableView* table_ = nullptr;
    SpokenNotice* notice_ = nullptr;
    QStringList loggedIn_;           // told at the next announcement
    std::optional<KeptPlace> place_; // in section STATIONS
};

// What a station's log-in reads as: "G4XQJ logged in", "3 stations logged in: A, B, C".
QString LoggedInAnnouncement(const QStringList& callsigns);

} // namespace velkor
