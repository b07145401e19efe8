/*
 * Connects hamlib's radio calls to a DeviceThread and brings the answers back to the owner. Use
 * stores the setting and restarts the device; polls and Tune jobs then run on the radio's thread
 * through HamlibRadioDevice. Their results travel back through Reply, so the RadioEvents methods
 * are called from queued calls and not from the radio's thread.
 */
#include "platform/station/hamlib_radio.h"

#include "platform/station/device_thread.h"
#include "platform/station/hamlib_device.h"
#include "platform/station/hamlib_library.h"

#include <hamlib/rig.h>
#include <utility>

namespace velkor {

namespace {

// hamlib's radio calls, as HamlibDevice uses them.
struct RigApi {
    using Handle = RIG;
    static constexpr const char* kNoun = "radio";
    static constexpr const char* kPathName = "rig_pathname";
    static RIG* Init(int model) { return rig_init(static_cast<rig_model_t>(model)); }
    // hamlib takes a token, so the name is looked up for this model first. The result is not
    // looked at: a refused value does not keep the radio from being opened.
    static void SetConf(RIG* rig, const char* name, const char* value) {
        rig_set_conf(rig, rig_token_lookup(rig, name), value);
    }
    static int Open(RIG* rig) { return rig_open(rig); }
    static void Close(RIG* rig) { rig_close(rig); }
    static void Cleanup(RIG* rig) { rig_cleanup(rig); }
};

} // namespace

// What the device's thread alone touches, but the setting, which Use hands over.
struct HamlibRadioDevice : HamlibDevice<RigApi> {
    // Only the frequency decides success; when the mode is not told, state.mode keeps the value it
    // came with.
    bool Read(RadioState& state, std::string& reason) {
        freq_t frequency = 0;
        int result = rig_get_freq(handle, RIG_VFO_CURR, &frequency);
        if (result == RIG_OK) {
            state.hertz = frequency;
            rmode_t mode = RIG_MODE_NONE;
            pbwidth_t width = 0;
            // A radio that cannot tell its mode still tells its frequency.
            if (rig_get_mode(handle, RIG_VFO_CURR, &mode, &width) == RIG_OK &&
                mode != RIG_MODE_NONE) {
                state.mode = rig_strrmode(mode);
            }
            return true;
        }
        reason = Failure("no answer on ", result);
        return false;
    }

    // An empty mode leaves the radio's mode alone. The frequency is set first, so when the mode is
    // then refused the call gives false with the radio already on the new frequency.
    bool Set(double hertz, const std::string& mode, std::string& reason) {
        int result = rig_set_freq(handle, RIG_VFO_CURR, hertz);
        if (result == RIG_OK && !mode.empty()) {
            result = rig_set_mode(handle, RIG_VFO_CURR, rig_parse_mode(mode.c_str()),
                                  RIG_PASSBAND_NOCHANGE);
        }
        if (result != RIG_OK) {
            reason = Failure("not tuned on ", result);
            return false;
        }
        return true;
    }
};

HamlibRadio::HamlibRadio(RadioEvents& events, int pollMilliseconds)
    : events_(events), device_(std::make_unique<HamlibRadioDevice>()) {
    PrepareHamlib();
    // The callbacks keep this reference on the radio's thread, so device_ must outlive thread_.
    HamlibRadioDevice& device = *device_;
    DeviceThread::Device calls;
    calls.open = [&device](std::string& reason) { return device.Open(reason); };
    calls.close = [&device] { device.Close(); };
    calls.poll = [this, &device](std::string& reason) {
        RadioState state;
        if (!device.Read(state, reason)) {
            return false;
        }
        // The state is copied into the reply, since this poll has returned by the time the reply
        // runs.
        Reply([this, state] { events_.RadioAnswered(state); });
        return true;
    };
    calls.failed = [this](const std::string& reason) {
        Reply([this, reason] { events_.RadioFailed(reason); });
    };
    thread_ =
        std::make_unique<DeviceThread>(QStringLiteral("radio"), std::move(calls), pollMilliseconds);
}

HamlibRadio::~HamlibRadio() {
    thread_.reset(); // the device is closed and its thread ended before device_ goes
}

// Runs reply from the event loop of the thread replies_ lives on; calls still queued when replies_
// is destroyed are dropped with it.
void HamlibRadio::Reply(std::function<void()> reply) {
    QMetaObject::invokeMethod(&replies_, std::move(reply), Qt::QueuedConnection);
}

void HamlibRadio::Use(const DeviceSetting& setting) {
    // Stored before the restart, because the reopening reads it on the radio's thread; the other
    // way round it could open the old port.
    device_->setting.Set(setting);
    thread_->Restart(setting.IsSet());
}

void HamlibRadio::Tune(double hertz, const std::string& mode) {
    HamlibRadioDevice& device = *device_;
    thread_->WhenOpen([this, &device, hertz, mode](std::string& reason) {
        RadioState state;
        // Reads back after setting, so RadioTuned reports what the radio says and not what was
        // asked. If either step fails, the device is closed and RadioFailed is sent in its place.
        if (!device.Set(hertz, mode, reason) || !device.Read(state, reason)) {
            return false;
        }
        Reply([this, state] { events_.RadioTuned(state); });
        return true;
    });
}

} // namespace velkor
