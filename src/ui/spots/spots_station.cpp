/*
 * Connects the station controller with the spots window in both directions. Each change of the
 * controller or of the band box runs Update, which rewrites the state line and sets the proxy's
 * band. Row activation, shortcuts and the context menu go the other way, as tune or turn requests.
 * The view's indexes belong to the sorted and filtered proxy, so each is mapped to a source row
 * before a spot is looked up.
 */
#include "ui/spots/spots_station.h"

#include "core/spots/band_plan.h"
#include "platform/qt/qt_text.h"
#include "ui/spots/spot_filter_proxy.h"
#include "ui/spots/spot_table_model.h"
#include "ui/spots/spots_window.h"
#include "ui/station/station_actions.h"
#include "ui/station/station_controller.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace velkor {

// The window must have built its table already, as it is found by object name. Being a child of
// the window, this object is deleted with it.
SpotsStation::SpotsStation(SpotsWindow& window, SpotTableModel& spots, StationController& station)
    : QObject(&window), window_(window), spots_(spots), station_(station),
      table_(window.findChild<QTableView*>(QStringLiteral("SpotTable"))) {
    state_ = new QLabel(&window);
    state_->setObjectName(QStringLiteral("StationState"));
    // Keeps text from the station from being read as rich text.
    state_->setTextFormat(Qt::PlainText);
    state_->setAccessibleName(QStringLiteral("Station"));
    myBand_ = new QCheckBox(QStringLiteral("&My band"), &window);
    myBand_->setObjectName(QStringLiteral("MyBand"));
    myBand_->setToolTip(QStringLiteral("Show only the spots of the band the radio is on"));
    auto* row = new QHBoxLayout;
    row->addWidget(state_, 1);
    row->addWidget(myBand_);
    // Index 0 puts the row above everything the window has laid out.
    if (auto* layout = qobject_cast<QVBoxLayout*>(window.layout()); layout != nullptr) {
        layout->insertLayout(0, row);
    }

    connect(&station_, &StationController::Changed, this, &SpotsStation::Update);
    connect(myBand_, &QCheckBox::toggled, this, &SpotsStation::Update);
    // The index is the proxy's; used unmapped, it would pick a different spot once the table is
    // sorted or filtered.
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        TuneRow(window_.Shown().mapToSource(index).row());
    });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this, &SpotsStation::ShowRowMenu);
    auto* turn = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), &window);
    connect(turn, &QShortcut::activated, this, [this] { TurnRow(CurrentSpotRow()); });
    auto* stop = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &window);
    connect(stop, &QShortcut::activated, &station_, &StationController::StopAntenna);
    // Sets the first state, as Changed may not come until later.
    Update();
}

// Empty parts are skipped, so the separator stands just between texts that exist. The band is
// worked out anew each time, so the filter follows the radio while the box is checked.
void SpotsStation::Update() {
    state_->setVisible(station_.HasAny());
    myBand_->setVisible(station_.HasRadio());
    QStringList parts;
    if (const QString radio = station_.RadioLine(); !radio.isEmpty()) {
        parts << QStringLiteral("Radio: ") + radio;
    }
    if (const QString rotator = station_.RotatorLine(); !rotator.isEmpty()) {
        parts << QStringLiteral("Antenna: ") + rotator;
    }
    if (!station_.LastSaid().isEmpty()) {
        parts << station_.LastSaid();
    }
    state_->setText(parts.join(QStringLiteral("   ")));
    // Null: every band, also while the radio's frequency is not known.
    QString band;
    const auto kilohertz = station_.RadioKilohertz();
    if (myBand_->isChecked() && kilohertz) {
        band = ToQString(BandOfKilohertz(*kilohertz));
    }
    window_.Shown().SetOnlyBand(band);
}

int SpotsStation::CurrentSpotRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? window_.Shown().mapToSource(current).row() : -1;
}

// The check for -1 matters: cast to an unsigned index, it would make Spot() throw.
void SpotsStation::TuneRow(int sourceRow) {
    if (sourceRow >= 0 && station_.HasRadio()) {
        station_.Tune(TuningOfSpot(spots_.Spot(sourceRow)));
    }
}

// Ends in one of three ways: a message that the spot has no locator, a turn to the bearing, or a
// message asking for the user's own locator.
void SpotsStation::TurnRow(int sourceRow) {
    if (sourceRow < 0 || !station_.HasRotator()) {
        return;
    }
    const StationTarget target = SpotTarget(spots_.Spot(sourceRow));
    // Tested before the bearing, so that a spot without a locator is not blamed on the user's own.
    if (target.locator.isEmpty()) {
        station_.Say(QStringLiteral("No locator known for ") + target.call);
    } else if (const auto bearing = BearingTo(window_.OwnLocator(), target.locator)) {
        station_.TurnTo(*bearing);
    } else {
        station_.Say(QStringLiteral("Your own locator is needed to turn the antenna"));
    }
}

void SpotsStation::ShowRowMenu(const QPoint& position) {
    // The Menu key or Shift+F10 asks at a point that need not be on a row: the current row.
    QModelIndex index = table_->indexAt(position);
    if (!index.isValid()) {
        index = table_->currentIndex();
    }
    if (!index.isValid() || !station_.HasAny()) {
        return;
    }
    QMenu menu;
    // Copied before the menu opens: exec runs an event loop, in which new spots can shift the
    // rows.
    const StationTarget target = SpotTarget(spots_.Spot(window_.Shown().mapToSource(index).row()));
    AddStationActions(menu, station_, target, window_.OwnLocator());
    // The position is relative to the viewport, not to the table with its headers.
    menu.exec(table_->viewport()->mapToGlobal(position));
}

} // namespace velkor
