// The radio as the logic sees it: told which device to use, to tune, and it answers with
// events. An implementation does its device work off the caller's thread, reads the frequency
// and mode about once a second while a device is set, and calls the events back on the
// caller's thread; a device that fails is tried again after a back-off (device_backoff.h).
#pragma once

#include "core/station/station_device.h"

#include <string>

namespace velkor {

struct RadioState {
    double hertz = 0;
    std::string mode; // hamlib's name ("CW", "USB", "PKTUSB" ...); empty when not known
};

class RadioEvents {
public:
    virtual ~RadioEvents() = default;
    // A poll's answer.
    virtual void RadioAnswered(const RadioState& state) = 0;
    // A tune was done; the state read back after it.
    virtual void RadioTuned(const RadioState& state) = 0;
    // The device could not be opened, read or set; reason in words ("no answer on
    // /dev/ttyUSB0 (Communication timed out)").
    virtual void RadioFailed(const std::string& reason) = 0;
};

class Radio {
public:
    virtual ~Radio() = default;
    // Opens the device of setting in place of the one before; a setting without a model
    // closes it and stops polling.
    virtual void Use(const DeviceSetting& setting) = 0;
    // mode: hamlib's name, or empty to leave the mode as it is.
    virtual void Tune(double hertz, const std::string& mode) = 0;
};

} // namespace velkor
