/*
 * Finds a control's entry in a fixed table by its exact name and builds the name to be spoken for
 * a control.
 */
#include "ui/window/control_table.h"

#include <algorithm>
#include <iterator>

namespace velkor {

std::optional<ControlSpec> FindControl(std::string_view name) {
    const auto* found = std::find_if(kControlTable.begin(), kControlTable.end(),
                                     [name](const ControlSpec& spec) { return spec.name == name; });
    if (found == kControlTable.end()) {
        return std::nullopt;
    }
    return *found;
}

// The caption comes first, then the tool tip, then the spoken name. Rows count from 0 but are
// spoken from 1: "&Send" in row 0 gives "Send, row 1". A negative row adds nothing.
std::string SpokenName(const ControlSpec& control) {
    std::string spoken;
    if (!control.caption.empty()) {
        std::copy_if(control.caption.begin(), control.caption.end(), std::back_inserter(spoken),
                     [](char c) { return c != '&'; });
    } else if (!control.toolTip.empty()) {
        spoken = control.toolTip;
    } else {
        spoken = control.spokenName;
    }
    if (control.row >= 0) {
        spoken += ", row " + std::to_string(control.row + 1);
    }
    return spoken;
}

} // namespace velkor
