/*
 * Cuts a read into lines and keeps what ParseDxSpot accepts; a read without spots gives an empty
 * vector.
 */
#include "core/spots/spots_in_read.h"

#include "core/chat/read_lines.h"

namespace velkor {

std::vector<DxSpot> SpotsInRead(std::string_view read) {
    std::vector<DxSpot> spots;
    for (std::string_view line : SplitReadIntoLines(read)) {
        if (auto spot = ParseDxSpot(line)) {
            spots.push_back(std::move(*spot));
        }
    }
    return spots;
}

} // namespace velkor
