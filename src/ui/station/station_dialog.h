// "Station": the radio and the antenna rotator, each a hamlib model (searchable, "None" first),
// its port (a serial device with its speed, or host:port for the network models) and a Test
// button that says in words what the device answered or why it failed. Every change is
// written to section STATION at once; the devices are opened anew on Test and on closing.
#pragma once

#include "settings/settings_store.h"
#include "settings/station_settings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velkor {

class StationController;

class StationDialog final : public QDialog {
    Q_OBJECT

public:
    StationDialog(QWidget* parent, SettingsStore& settings, StationController& station);

private:
    struct DeviceControls {
        QComboBox* model = nullptr;
        QLineEdit* port = nullptr;
        QComboBox* speed = nullptr;
        QPushButton* test = nullptr;
        QLabel* result = nullptr;
    };
    QWidget* MakeDeviceBox(StationDevice device, const DeviceSetting& stored,
                           DeviceControls& controls);
    void ModelPicked(StationDevice device, DeviceControls& controls);
    void Test(DeviceControls& controls);

    SettingsStore& settings_;
    StationController& station_;
    DeviceControls radio_;
    DeviceControls rotator_;
    bool changed_ = false;
};

} // namespace velkor
