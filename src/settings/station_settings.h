// The radio and the rotator of section STATION: read when the window starts and whenever the
// "Station" dialog changes them; each value is written the moment it changes.
#pragma once

#include "core/station/station_device.h"
#include "settings/settings_store.h"

namespace velkor {

struct StationSettings {
    DeviceSetting radio;
    DeviceSetting rotator;
};

// A model or a speed that is no whole positive number reads as 0 (none; the model's own).
StationSettings ReadStationSettings(SettingsStore& settings);

enum class StationDevice { Radio, Rotator };

// Each writes its one key; a model of 0 and a speed of 0 are written as empty values.
void WriteStationModel(SettingsStore& settings, StationDevice device, int model);
void WriteStationPort(SettingsStore& settings, StationDevice device, const std::string& port);
void WriteStationSpeed(SettingsStore& settings, StationDevice device, int speed);

} // namespace velkor
