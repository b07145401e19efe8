#include "settings/station_settings.h"

#include "settings/settings_keys.h"

#include <charconv>

namespace velkor {

namespace keys = settings_keys;
namespace {

int PositiveNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

DeviceSetting ReadDevice(SettingsStore& settings, const char* model, const char* port,
                         const char* speed) {
    DeviceSetting device;
    device.model = PositiveNumber(settings.ReadIni(keys::kStation, model).Bytes());
    device.port = settings.ReadIni(keys::kStation, port).Bytes();
    device.serialSpeed = PositiveNumber(settings.ReadIni(keys::kStation, speed).Bytes());
    return device;
}

Windows1252Text NumberOrEmpty(int value) {
    return Windows1252Text(value > 0 ? std::to_string(value) : std::string());
}

} // namespace

StationSettings ReadStationSettings(SettingsStore& settings) {
    return {ReadDevice(settings, keys::kRadioModel, keys::kRadioPort, keys::kRadioSpeed),
            ReadDevice(settings, keys::kRotatorModel, keys::kRotatorPort, keys::kRotatorSpeed)};
}

void WriteStationModel(SettingsStore& settings, StationDevice device, int model) {
    settings.WriteIni(keys::kStation,
                      device == StationDevice::Radio ? keys::kRadioModel : keys::kRotatorModel,
                      NumberOrEmpty(model));
}

void WriteStationPort(SettingsStore& settings, StationDevice device, const std::string& port) {
    settings.WriteIni(keys::kStation,
                      device == StationDevice::Radio ? keys::kRadioPort : keys::kRotatorPort,
                      Windows1252Text(port));
}

void WriteStationSpeed(SettingsStore& settings, StationDevice device, int speed) {
    settings.WriteIni(keys::kStation,
                      device == StationDevice::Radio ? keys::kRadioSpeed : keys::kRotatorSpeed,
                      NumberOrEmpty(speed));
}

} // namespace velkor
