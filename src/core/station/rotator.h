// The antenna rotator as the logic sees it, like the Radio: a device to use, a heading to
// turn to, a stop, and events back on the caller's thread; the heading is read about once a
// second while a device is set.
#pragma once

#include "core/station/station_device.h"

#include <string>

namespace velkor {

struct RotatorHeading {
    double azimuth = 0;   // degrees from true north
    double elevation = 0; // degrees above the horizon
};

class RotatorEvents {
public:
    virtual ~RotatorEvents() = default;
    virtual void RotatorAnswered(const RotatorHeading& heading) = 0;
    // The rotator took a turn to target.
    virtual void RotatorTurning(const RotatorHeading& target) = 0;
    virtual void RotatorStopped() = 0;
    virtual void RotatorFailed(const std::string& reason) = 0;
};

class Rotator {
public:
    virtual ~Rotator() = default;
    virtual void Use(const DeviceSetting& setting) = 0;
    virtual void TurnTo(const RotatorHeading& target) = 0;
    virtual void Stop() = 0;
};

} // namespace velkor
