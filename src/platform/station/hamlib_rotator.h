// The Rotator over hamlib's rot_* calls, every one of them on a thread of this rotator's own
// (DeviceThread); the events come back on the thread that made it.
#pragma once

#include "core/station/rotator.h"

#include <QObject>
#include <functional>
#include <memory>

namespace velkor {

class DeviceThread;
struct HamlibRotatorDevice;

class HamlibRotator final : public Rotator {
public:
    explicit HamlibRotator(RotatorEvents& events, int pollMilliseconds = 1000);
    ~HamlibRotator() override;
    HamlibRotator(const HamlibRotator&) = delete;
    HamlibRotator& operator=(const HamlibRotator&) = delete;

    void Use(const DeviceSetting& setting) override;
    void TurnTo(const RotatorHeading& target) override;
    void Stop() override;

private:
    void Reply(std::function<void()> reply);

    RotatorEvents& events_;
    QObject replies_;
    std::unique_ptr<HamlibRotatorDevice> device_;
    std::unique_ptr<DeviceThread> thread_;
};

} // namespace velkor
