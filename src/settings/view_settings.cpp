#include "settings/view_settings.h"

#include <algorithm>
#include <optional>

namespace velkor {
namespace {

// The digits of value, groups of digits separated by "," "." or blanks taken together; none
// when anything else stands in it or it holds no digit.
std::optional<unsigned long long> WholeNumber(std::string_view value) {
    unsigned long long number = 0;
    bool digits = false;
    for (const char c : value) {
        if (c >= '0' && c <= '9') {
            if (number > 100'000'000'000ULL) {
                return std::nullopt; // no setting here is that large
            }
            number = number * 10 + static_cast<unsigned>(c - '0');
            digits = true;
        } else if (c != ',' && c != '.' && c != ' ' && c != '\t') {
            return std::nullopt;
        }
    }
    return digits ? std::optional(number) : std::nullopt;
}

} // namespace

int ParseZoom(std::string_view value) {
    const auto number = WholeNumber(value);
    if (!number) {
        return kZoomDefault;
    }
    return static_cast<int>(
        std::clamp<unsigned long long>(*number, kZoomSteps[0], std::end(kZoomSteps)[-1]));
}

int ZoomInStep(int percent) {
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
        if (step >= percent) {
            break;
        }
        below = step;
    }
    return below;
}

std::size_t ParsePageCharacters(std::string_view value) {
    const auto number = WholeNumber(value);
    if (!number) {
        return kPageCharactersDefault;
    }
    return static_cast<std::size_t>(
        std::clamp<unsigned long long>(*number, kPageCharactersDefault, kPageCharactersMost));
}

} // namespace velkor
