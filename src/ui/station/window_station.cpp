/*
 * Ties the station to a window: creates the controller, passes its title suffix to the window link
 * and offers the dialog and the stop command by key. For the chat view it adds entries to the
 * context menu, with the target worked out by ChatTarget, and for the input text it can put the
 * radio's frequency into the DX template.
 */
#include "ui/station/window_station.h"

#include "ui/spots/spots_station.h"
#include "ui/spots/spots_window.h"
#include "ui/station/station_actions.h"
#include "ui/station/station_controller.h"
#include "ui/station/station_dialog.h"
#include "ui/window/window_link.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QWidget>
#include <array>
#include <cstdio>

namespace velkor {
namespace {

const char* const kDxTemplate = "/DX qrg callsign [info]";

} // namespace

WindowStation::WindowStation(QWidget& window, SettingsStore& settings, SpotsWindow& spotsWindow,
                             SpotTableModel& spots, WindowLink& link)
    : QObject(&window), window_(window), settings_(settings), spotsWindow_(spotsWindow),
      spots_(spots), station_(new StationController(window, settings)) {
    new SpotsStation(spotsWindow, spots, *station_); // owned by the spots window
    connect(station_, &StationController::Changed, this,
            [this, &link] { link.SetSuffix(station_->TitleSuffix()); });
    // The controller has already emitted Changed in its constructor, before the connection above,
    // so the first suffix is fetched by hand.
    link.SetSuffix(station_->TitleSuffix());
    // One action for the key and the chat view's menu, which shows the key beside it.
    dialogAction_ = new QAction(QStringLiteral("Station\u2026"), &window);
    dialogAction_->setObjectName(QStringLiteral("StationAction"));
    dialogAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The shortcut works only once the action belongs to a widget; a menu shown on demand would
    // not do.
    window.addAction(dialogAction_);
    connect(dialogAction_, &QAction::triggered, this, &WindowStation::OpenDialog);
    auto* stop = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &window);
    connect(stop, &QShortcut::activated, station_, &StationController::StopAntenna);
}

void WindowStation::OpenDialog() {
    if (auto* open = window_.findChild<StationDialog*>(); open != nullptr) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new StationDialog(&window_, settings_, *station_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void WindowStation::AddChatActions(QMenu& menu, const QTextBrowser& view, QPoint viewportPoint) {
    menu.addAction(dialogAction_);
    AddStationActions(menu, *station_, ChatTarget(view, viewportPoint, spots_),
                      spotsWindow_.OwnLocator());
}

Windows1252Text WindowStation::FillDxTemplate(const Windows1252Text& inputText) const {
    const auto kilohertz = station_->RadioKilohertz();
    // Only the untouched template is filled in, so typed text is not overwritten: at 144300 kHz it
    // becomes "/DX 144300.0 callsign [info]". While the radio is silent or failing the text comes
    // back as it was.
    if (inputText.Bytes() != kDxTemplate || !kilohertz) {
        return inputText;
    }
    std::array<char, 32> frequency{};
    std::snprintf(frequency.data(), frequency.size(), "%.1f", *kilohertz);
    return Windows1252Text(std::string("/DX ") + frequency.data() + " callsign [info]");
}

} // namespace velkor
