/*
 * Reads and writes the radio's and the rotator's settings. Reads and writes alike find their keys
 * through Of, so a device's value is written under the same key it is read from.
 */
#include "settings/station_settings.h"

#include "settings/settings_table.h"

namespace velkor {

namespace {

struct DeviceSettings {
    const NumberSetting& model;
    const TextSetting& port;
    const NumberSetting& speed;
};

// Whatever is not Radio gets the rotator's keys, so a further StationDevice needs its own branch
// here or it would share them.
DeviceSettings Of(StationDevice device) {
    if (device == StationDevice::Radio) {
        return {setting::kRadioModel, setting::kRadioPort, setting::kRadioSpeed};
    }
    return {setting::kRotatorModel, setting::kRotatorPort, setting::kRotatorSpeed};
}

DeviceSetting ReadDevice(SettingsStore& settings, StationDevice device) {
    const DeviceSettings keys = Of(device);
    DeviceSetting read;
    read.model = static_cast<int>(keys.model.Read(settings));
    read.port = keys.port.Read(settings);
    read.serialSpeed = static_cast<int>(keys.speed.Read(settings));
    return read;
}

} // namespace

StationSettings ReadStationSettings(SettingsStore& settings) {
    // Radio first, as StationSettings declares it: both members have one type, so swapped lines
    // would still compile.
    return {ReadDevice(settings, StationDevice::Radio),
            ReadDevice(settings, StationDevice::Rotator)};
}

void WriteStationModel(SettingsStore& settings, StationDevice device, int model) {
    Of(device).model.Write(settings, model);
}

void WriteStationPort(SettingsStore& settings, StationDevice device, const std::string& port) {
    Of(device).port.Write(settings, port);
}

void WriteStationSpeed(SettingsStore& settings, StationDevice device, int speed) {
    Of(device).speed.Write(settings, speed);
}

} // namespace velkor
