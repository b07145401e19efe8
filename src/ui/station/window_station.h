// The station in the main window: the radio and rotator (StationController), their part of
// the DX spots window, the "Station" dialog (Ctrl+Shift+S and the chat view's menu), the tune
// and turn entries of the chat view's menu, "Stop antenna" (Ctrl+Shift+T), the title's suffix
// and the radio's frequency in the picker's "DX spot" template.
#pragma once

#include "core/text/windows1252_text.h"
#include "settings/settings_store.h"

#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QTextBrowser;
class QWidget;

namespace velkor {

class SpotTableModel;
class SpotsWindow;
class StationController;
class WindowLink;

class WindowStation final : public QObject {
    Q_OBJECT

public:
    WindowStation(QWidget& window, SettingsStore& settings, SpotsWindow& spotsWindow,
                  SpotTableModel& spots, WindowLink& link);

    void OpenDialog();
    // The "Station…" entry, and the tune and turn entries for the point of the chat view.
    void AddChatActions(QMenu& menu, const QTextBrowser& view, QPoint viewportPoint);
    // "/DX qrg callsign [info]" with the radio's frequency in kHz in place of "qrg" when it is
    // known; any other text as it is.
    Windows1252Text FillDxTemplate(const Windows1252Text& inputText) const;

    StationController& Station() { return *station_; }

private:
    QWidget& window_;
    SettingsStore& settings_;
    SpotsWindow& spotsWindow_;
    SpotTableModel& spots_;
    StationController* station_;
    QAction* dialogAction_ = nullptr; // "Station…", Ctrl+Shift+S
};

} // namespace velkor
