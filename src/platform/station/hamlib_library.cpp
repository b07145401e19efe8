#include "platform/station/hamlib_library.h"

#include <algorithm>
#include <clocale>
#include <hamlib/rig.h>
#include <hamlib/rotator.h>
#include <mutex>
#include <string_view>
#include <tuple>

namespace velkor {
namespace {

int AddRadio(const rig_caps* caps, rig_ptr_t data) {
    static_cast<std::vector<DeviceModel>*>(data)->push_back({static_cast<int>(caps->rig_model),
                                                             caps->mfg_name, caps->model_name,
                                                             caps->port_type == RIG_PORT_NETWORK});
    return 1; // go on
}

int AddRotator(const rot_caps* caps, rig_ptr_t data) {
    static_cast<std::vector<DeviceModel>*>(data)->push_back({static_cast<int>(caps->rot_model),
                                                             caps->mfg_name, caps->model_name,
                                                             caps->port_type == RIG_PORT_NETWORK});
    return 1;
}

void SortModels(std::vector<DeviceModel>& models) {
    std::sort(models.begin(), models.end(), [](const DeviceModel& a, const DeviceModel& b) {
        return std::tie(a.maker, a.name, a.model) < std::tie(b.maker, b.name, b.model);
    });
}

} // namespace

void PrepareHamlib() {
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        // hamlib's network models save LC_NUMERIC's name, switch to "C" and restore the saved
        // name, which the switch has freed, and they do it on the device's thread while other
        // threads may format numbers. With "C" set once here, before any device thread runs,
        // the switch changes nothing and frees nothing. Qt formats numbers with its own QLocale.
        std::setlocale(LC_NUMERIC, "C");
        rig_set_debug(RIG_DEBUG_NONE);
        rig_load_all_backends();
        rot_load_all_backends();
    });
}

std::vector<DeviceModel> RadioModels() {
    PrepareHamlib();
    std::vector<DeviceModel> models;
    rig_list_foreach(AddRadio, &models);
    SortModels(models);
    return models;
}

std::vector<DeviceModel> RotatorModels() {
    PrepareHamlib();
    std::vector<DeviceModel> models;
    rot_list_foreach(AddRotator, &models);
    SortModels(models);
    return models;
}

std::vector<std::pair<std::string, std::string>> HamlibConfiguration(const DeviceSetting& setting,
                                                                     const char* pathName) {
    std::vector<std::pair<std::string, std::string>> values;
    if (!setting.port.empty()) {
        values.emplace_back(pathName, setting.port);
    }
    if (setting.serialSpeed > 0) {
        values.emplace_back("serial_speed", std::to_string(setting.serialSpeed));
    }
    values.emplace_back("timeout", std::to_string(kHamlibTimeoutMs));
    values.emplace_back("retry", std::to_string(kHamlibRetries));
    return values;
}

std::string HamlibErrorText(int code) {
    // rigerror() gathers every message given so far and hamlib's debug lines; rigerror2()
    // gives this code's own words, with a line end, in a buffer of its own that two device
    // threads must not fill at once.
    static std::mutex bufferLock;
    const std::lock_guard lock(bufferLock);
    std::string_view text = rigerror2(code);
    text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text.empty() ? "error " + std::to_string(code) : std::string(text);
}

} // namespace velkor
