// hamlib, made ready once per process on the window's thread before any device thread uses
// it: its own messages on the standard error silenced, every radio and rotator backend loaded
// (their registries are not safe to fill from two threads at once), and LC_NUMERIC set to "C"
// (hamlib switches it back and forth on its own). The models for the
// "Station" dialog, and the words of a hamlib error.
#pragma once

#include "core/station/station_device.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace velkor {

void PrepareHamlib();

struct DeviceModel {
    int model = 0;
    std::string maker;    // "Icom"
    std::string name;     // "IC-9700"
    bool network = false; // its port is "host:port" (rigctld, rotctld), not a serial device
};

// Every model hamlib knows, by maker and name.
std::vector<DeviceModel> RadioModels();
std::vector<DeviceModel> RotatorModels();

// "Communication timed out", "Connection refused" ...: hamlib's words for a result code.
std::string HamlibErrorText(int code);

// hamlib's timeout of one exchange with a device, and how often it is tried again.
inline constexpr int kHamlibTimeoutMs = 1000;
inline constexpr int kHamlibRetries = 1;

// The configuration hamlib is given for a device, as names and values: its port under
// pathName ("rig_pathname", "rot_pathname"), its serial speed, the timeout and the retries.
std::vector<std::pair<std::string, std::string>> HamlibConfiguration(const DeviceSetting& setting,
                                                                     const char* pathName);

// The setting of a device, handed from the window's thread to the device's.
class SharedSetting {
public:
    void Set(const DeviceSetting& setting) {
        const std::lock_guard lock(lock_);
        setting_ = setting;
    }
    DeviceSetting Get() const {
        const std::lock_guard lock(lock_);
        return setting_;
    }
    // The port in words: "/dev/ttyUSB0", "127.0.0.1:4532", "the model's own port".
    std::string PortWords() const {
        const std::string port = Get().port;
        return port.empty() ? std::string("the model's own port") : port;
    }

private:
    mutable std::mutex lock_;
    DeviceSetting setting_;
};

} // namespace velkor
