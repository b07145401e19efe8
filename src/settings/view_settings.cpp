/*
 * Turns VIEW values into numbers through their declarations and steps the zoom along kZoomSteps,
 * which must stay in ascending order for both searches.
 */
#include "settings/view_settings.h"

#include "settings/settings_table.h"

#include <iterator>

namespace velkor {

int ParseZoom(std::string_view value) {
    return static_cast<int>(setting::kZoom.Taken(value));
}

int ZoomInStep(int percent) {
    // 105 gives 110; 300 finds nothing greater and stays 300.
    for (const int step : kZoomSteps) {
        if (step > percent) {
            return step;
        }
    }
    return std::end(kZoomSteps)[-1];
}

int ZoomOutStep(int percent) {
    int below = kZoomSteps[0];
    for (const int step : kZoomSteps) {
        // 100 gives 90, 105 gives 100, and 50 stays 50.
        if (step >= percent) {
            break;
        }
        below = step;
    }
    return below;
}

std::size_t ParsePageCharacters(std::string_view value) {
    return static_cast<std::size_t>(setting::kPageCharacters.Taken(value));
}

} // namespace velkor
