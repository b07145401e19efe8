// The DX spots among the lines of one read of the socket, in their order.
#pragma once

#include "core/spots/dx_spot.h"

#include <string_view>
#include <vector>

namespace velkor {

std::vector<DxSpot> SpotsInRead(std::string_view read);

} // namespace velkor
