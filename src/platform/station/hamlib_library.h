// hamlib, made ready once per process on the window's thread before any device thread uses
// it: its own messages on the standard error silenced, every radio and rotator backend loaded
// (their registries are not safe to fill from two threads at once). The models for the
// "Station" dialog, and the words of a hamlib error.
#pragma once

#include <string>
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

} // namespace velkor
