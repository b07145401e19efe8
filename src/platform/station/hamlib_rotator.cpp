/*
 * Reads and turns an antenna rotator through hamlib without holding the thread that owns it.
 * HamlibRotator passes its work as callbacks to a DeviceThread, where HamlibRotatorDevice makes
 * the hamlib calls and turns error codes into a reason text. Results travel back through Reply,
 * which queues them for the thread of replies_, so the RotatorEvents are called there. The device
 * object is shared by the callbacks and has to outlive the thread that runs them.
 */
#include "platform/station/hamlib_rotator.h"

#include "platform/station/device_thread.h"
#include "platform/station/hamlib_device.h"
#include "platform/station/hamlib_library.h"

#include <algorithm>
#include <hamlib/rotator.h>
#include <utility>

namespace velkor {

namespace {

// hamlib's rotator calls, as HamlibDevice uses them.
struct RotApi {
    using Handle = ROT;
    static constexpr const char* kNoun = "rotator";
    static constexpr const char* kPathName = "rot_pathname";
    static ROT* Init(int model) { return rot_init(static_cast<rot_model_t>(model)); }
    static void SetConf(ROT* rot, const char* name, const char* value) {
        // hamlib sets a configuration value by token, so the name is looked up on this handle
        // first.
        rot_set_conf(rot, rot_token_lookup(rot, name), value);
    }
    static int Open(ROT* rot) { return rot_open(rot); }
    static void Close(ROT* rot) { rot_close(rot); }
    static void Cleanup(ROT* rot) { rot_cleanup(rot); }
};

} // namespace

// What the device's thread alone touches, but the setting, which Use hands over.
struct HamlibRotatorDevice : HamlibDevice<RotApi> {
    // On failure heading stays as it was and only reason is filled.
    bool Read(RotatorHeading& heading, std::string& reason) {
        azimuth_t azimuth = 0;
        elevation_t elevation = 0;
        const int result = rot_get_position(handle, &azimuth, &elevation);
        if (result != RIG_OK) {
            reason = Failure("no answer on ", result);
            return false;
        }
        // One turn is added or taken off, so -160° is reported as 200° and 360° as 0°.
        heading = {azimuth < 0 ? azimuth + 360 : (azimuth >= 360 ? azimuth - 360 : azimuth),
                   elevation};
        return true;
    }

    // A bearing of 0 to 360° within the rotator's range: one that turns from -180° to 180°
    // reaches 200° as -160°.
    RotatorHeading InRange(RotatorHeading target) const {
        const rot_state& state = handle->state;
        // With a range of -180° to 180°, 200° becomes -160°. With 0° to 180° it stays 200°,
        // because -160° would be out of range too, and hamlib gets it unchanged.
        if (target.azimuth > state.max_az && target.azimuth - 360 >= state.min_az) {
            target.azimuth -= 360;
        }
        // std::clamp needs its low bound not above its high one; the std::max keeps that so even
        // if the limits come reversed, and the result is then min_el.
        target.elevation = std::clamp<double>(target.elevation, state.min_el,
                                              std::max(state.min_el, state.max_el));
        return target;
    }

    bool Turn(const RotatorHeading& target, std::string& reason) {
        const RotatorHeading inRange = InRange(target);
        const int result = rot_set_position(handle, static_cast<azimuth_t>(inRange.azimuth),
                                            static_cast<elevation_t>(inRange.elevation));
        if (result != RIG_OK) {
            reason = Failure("not turned on ", result);
            return false;
        }
        return true;
    }

    bool Stop(std::string& reason) {
        const int result = rot_stop(handle);
        if (result != RIG_OK) {
            reason = Failure("not stopped on ", result);
            return false;
        }
        return true;
    }
};

HamlibRotator::HamlibRotator(RotatorEvents& events, int pollMilliseconds)
    : events_(events), device_(std::make_unique<HamlibRotatorDevice>()) {
    // Comes before the thread is made, and so before any callback can run.
    PrepareHamlib();
    HamlibRotatorDevice& device = *device_;
    DeviceThread::Device calls;
    calls.open = [&device](std::string& reason) { return device.Open(reason); };
    calls.close = [&device] { device.Close(); };
    calls.poll = [this, &device](std::string& reason) {
        RotatorHeading heading;
        if (!device.Read(heading, reason)) {
            return false;
        }
        Reply([this, heading] { events_.RotatorAnswered(heading); });
        return true;
    };
    calls.failed = [this](const std::string& reason) {
        Reply([this, reason] { events_.RotatorFailed(reason); });
    };
    thread_ = std::make_unique<DeviceThread>(QStringLiteral("rotator"), std::move(calls),
                                             pollMilliseconds);
}

HamlibRotator::~HamlibRotator() {
    thread_.reset(); // the device is closed and its thread ended before device_ goes
}

void HamlibRotator::Reply(std::function<void()> reply) {
    // Qt drops calls still queued for replies_ when it is destroyed, so a late reply does not
    // reach a rotator that is gone.
    QMetaObject::invokeMethod(&replies_, std::move(reply), Qt::QueuedConnection);
}

void HamlibRotator::Use(const DeviceSetting& setting) {
    // Stored before the restart, so that the reopened device finds the new setting.
    device_->setting.Set(setting);
    thread_->Restart(setting.IsSet());
}

void HamlibRotator::TurnTo(const RotatorHeading& target) {
    HamlibRotatorDevice& device = *device_;
    thread_->WhenOpen([this, &device, target](std::string& reason) {
        if (!device.Turn(target, reason)) {
            return false;
        }
        // Reports the heading as asked for, not as InRange changed it: 200° stays 200° even if
        // hamlib was sent -160°.
        Reply([this, target] { events_.RotatorTurning(target); });
        return true;
    });
}

void HamlibRotator::Stop() {
    HamlibRotatorDevice& device = *device_;
    thread_->WhenOpen([this, &device](std::string& reason) {
        if (!device.Stop(reason)) {
            return false;
        }
        Reply([this] { events_.RotatorStopped(); });
        return true;
    });
}

} // namespace velkor
