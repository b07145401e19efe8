// One hamlib device as its thread holds it, over either of hamlib's two APIs (Api: the rig_*
// calls of a radio or the rot_* calls of a rotator, as the adapters give them): opened with the
// setting's port, speed, timeout and retries, closed and cleaned up, and a failure in words.
#pragma once

#include "platform/station/hamlib_library.h"

#include <hamlib/rig.h>
#include <string>

namespace velkor {

template <typename Api> struct HamlibDevice {
    SharedSetting setting; // handed over by the window's thread
    typename Api::Handle* handle = nullptr;

    // "no answer on /dev/ttyUSB0 (Communication timed out)".
    std::string Failure(const char* what, int result) const {
        return what + setting.PortWords() + " (" + HamlibErrorText(result) + ")";
    }

    bool Open(std::string& reason) {
        const DeviceSetting wanted = setting.Get();
        handle = Api::Init(wanted.model);
        if (handle == nullptr) {
            reason = std::string("hamlib has no ") + Api::kNoun + " model " +
                     std::to_string(wanted.model);
            return false;
        }
        for (const auto& [name, value] : HamlibConfiguration(wanted, Api::kPathName)) {
            Api::SetConf(handle, name.c_str(), value.c_str());
        }
        const int result = Api::Open(handle);
        if (result != RIG_OK) {
            reason = Failure("no answer on ", result);
            Api::Cleanup(handle);
            handle = nullptr;
            return false;
        }
        return true;
    }

    void Close() {
        if (handle != nullptr) {
            Api::Close(handle);
            Api::Cleanup(handle);
            handle = nullptr;
        }
    }
};

} // namespace velkor
