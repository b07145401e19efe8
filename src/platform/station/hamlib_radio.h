// The Radio over hamlib's rig_* calls, every one of them on a thread of this radio's own
// (DeviceThread); the events come back on the thread that made it.
#pragma once

#include "core/station/radio.h"

#include <QObject>
#include <functional>
#include <memory>

namespace velkor {

class DeviceThread;
struct HamlibRadioDevice;

class HamlibRadio final : public Radio {
public:
    // pollMilliseconds: how often the frequency and mode are read while a device is set.
    explicit HamlibRadio(RadioEvents& events, int pollMilliseconds = 1000);
    ~HamlibRadio() override;
    HamlibRadio(const HamlibRadio&) = delete;
    HamlibRadio& operator=(const HamlibRadio&) = delete;

    void Use(const DeviceSetting& setting) override;
    void Tune(double hertz, const std::string& mode) override;

private:
    // Runs reply on the window's thread, unless this radio is gone by then.
    void Reply(std::function<void()> reply);

    RadioEvents& events_;
    QObject replies_; // the context of the replies, on the thread that made the radio
    std::unique_ptr<HamlibRadioDevice> device_; // the device thread's
    std::unique_ptr<DeviceThread> thread_;
};

} // namespace velkor
