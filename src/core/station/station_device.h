// Which radio or rotator the user has set, and where it is: a hamlib model number and a port,
// either a serial device with its speed or "host:port" for the network models (rigctld,
// rotctld). Model 0 is no device.
#pragma once

#include <string>

namespace velkor {

struct DeviceSetting {
    int model = 0;
    std::string port;    // "/dev/ttyUSB0", "COM3", "127.0.0.1:4532"; empty: the model's own
    int serialSpeed = 0; // baud; 0: the model's own
    bool IsSet() const { return model != 0; }
    bool operator==(const DeviceSetting&) const = default;
};

} // namespace velkor
