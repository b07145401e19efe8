// Section STATION: the radio's and the rotator's model, port and speed, read and written key
// by key, with the other sections left as they were.
#include "settings/station_settings.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

namespace velkor {
namespace {

// Keeps the settings in memory, so these tests need neither a file nor a folder. The map is
// public, which lets a test plant text that the station's own writers would not produce.
class MapSettings final : public SettingsStore {
public:
    // Uses find rather than operator[], so reading adds no entry. A missing key gives empty text,
    // the same as a key stored empty.
    Windows1252Text ReadIni(const std::string& section, const std::string& key) override {
        const auto found = values.find({section, key});
        return found == values.end() ? Windows1252Text() : found->second;
    }
    void WriteIni(const std::string& section, const std::string& key,
                  const Windows1252Text& value) override {
        values[{section, key}] = value;
    }
    std::map<std::pair<std::string, std::string>, Windows1252Text> values;
};

TEST(StationSettings, NothingStoredIsNoDevice) {
    MapSettings settings;
    const StationSettings station = ReadStationSettings(settings);
    EXPECT_FALSE(station.radio.IsSet());
    EXPECT_FALSE(station.rotator.IsSet());
}

TEST(StationSettings, WrittenKeysReadBack) {
    MapSettings settings;
    WriteStationModel(settings, StationDevice::Radio, 3073);
    WriteStationPort(settings, StationDevice::Radio, "/dev/ttyUSB0");
    WriteStationSpeed(settings, StationDevice::Radio, 19200);
    WriteStationModel(settings, StationDevice::Rotator, 2);
    WriteStationPort(settings, StationDevice::Rotator, "localhost:4533");
    // The stored text is checked as well as the values read back, since a writer and a reader that
    // shared a wrong key or format would still agree with each other.
    EXPECT_EQ(settings.ReadIni("STATION", "RadioModel").Bytes(), "3073");
    EXPECT_EQ(settings.ReadIni("STATION", "RotatorPort").Bytes(), "localhost:4533");
    const StationSettings station = ReadStationSettings(settings);
    EXPECT_EQ(station.radio, (DeviceSetting{3073, "/dev/ttyUSB0", 19200}));
    // The rotator's speed was never written, so it reads as 0.
    EXPECT_EQ(station.rotator, (DeviceSetting{2, "localhost:4533", 0}));
    // None again: the model's value is emptied.
    WriteStationModel(settings, StationDevice::Radio, 0);
    EXPECT_EQ(settings.ReadIni("STATION", "RadioModel").Bytes(), "");
    // Port and speed are still stored here, so it is the model alone that decides whether a device
    // is set.
    EXPECT_FALSE(ReadStationSettings(settings).radio.IsSet());
}

TEST(StationSettings, ValuesThatAreNoNumbersReadAsNone) {
    MapSettings settings;
    // The whole text must be digits: "12x" is not cut down to 12, and the blank in " 2" is not
    // skipped, unlike the blanks round a zoom value.
    for (const char* text : {"abc", "-2", "12x", " 2"}) {
        settings.values[{"STATION", "RadioModel"}] = Windows1252Text(text);
        settings.values[{"STATION", "RadioSpeed"}] = Windows1252Text(text);
        const StationSettings station = ReadStationSettings(settings);
        EXPECT_EQ(station.radio.model, 0) << text;
        EXPECT_EQ(station.radio.serialSpeed, 0) << text;
    }
}

} // namespace
} // namespace velkor
