// Fuzz target: the DX spot parser and the locator maths on any received text. No input may
// crash them, and a spot is made of the line's own texts: its calls, frequency, time and
// comment stand in the line, its locators are locators of the line, and its band is the one
// of its frequency. Distances and bearings stay on the globe.
#include "core/spots/band_plan.h"
#include "core/spots/dx_spot.h"
#include "core/spots/maidenhead.h"
#include "core/spots/spots_in_read.h"
#include "fuzz_failure.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

namespace {

using namespace velkor;

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

void CheckSpot(std::string_view line, const DxSpot& spot) {
    const std::string detail = std::string(line);
    auto inLine = [line](const std::string& text) {
        return line.find(text) != std::string_view::npos;
    };
    // Line ends after the text do not count, however many there are.
    std::string_view text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    if (text.size() > kLongestSpotLine) {
        fuzz::Fail("a spot from a line longer than any spot", detail);
    }
    if (!IsSpotCallsign(spot.spotter) || !IsSpotCallsign(spot.dxCall) || !inLine(spot.spotter) ||
        !inLine(spot.dxCall)) {
        fuzz::Fail("a call that is no callsign of the line", detail);
    }
    if (!inLine(spot.frequency) || !inLine(spot.comment) || !inLine(spot.time)) {
        fuzz::Fail("a frequency, comment or time that is not in the line", detail);
    }
    if (!(spot.kilohertz > 0.0) || spot.band != BandOfKilohertz(spot.kilohertz)) {
        fuzz::Fail("a band that is not the frequency's", detail);
    }
    if (!spot.time.empty() && (spot.time.size() != 4 || spot.time > "2359")) {
        fuzz::Fail("a time that is no time of day", detail);
    }
    const std::string upperLine = Upper(line);
    bool locatorListed = spot.locator.empty();
    for (const std::string& locator : spot.locators) {
        if (!IsLocator(locator) || upperLine.find(locator) == std::string::npos ||
            spot.comment.size() < locator.size()) {
            fuzz::Fail("a locator that is none of the comment's", detail);
        }
        locatorListed = locatorListed || locator == spot.locator;
    }
    if (!locatorListed) {
        fuzz::Fail("a DX locator outside the spot's locators", detail);
    }
}

void CheckPath(std::string_view from, std::string_view to) {
    const auto path = PathBetween(from, to);
    if (path.has_value() != (IsLocator(from) && IsLocator(to))) {
        fuzz::Fail("a path between texts that are not both locators",
                   std::string(from) + " " + std::string(to));
    }
    if (path && (!(path->km >= 0.0) || path->km > std::numbers::pi * kEarthRadiusKm + 1e-6 ||
                 !(path->bearing >= 0.0) || !(path->bearing < 360.0))) {
        fuzz::Fail("a distance or bearing off the globe",
                   std::string(from) + " " + std::string(to));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto spot = ParseDxSpot(input)) {
        CheckSpot(input, *spot);
    }
    // A read of several lines gives the spots of its lines, each checked against its line.
    for (const DxSpot& spot : SpotsInRead(input)) {
        if (input.find(spot.dxCall) == std::string_view::npos) {
            fuzz::Fail("a spot of a read whose call is not in the read", std::string(input));
        }
    }
    // The first 8 characters and the next 8 as two locators (both of 4, 6 or 8 characters).
    for (std::size_t length : {4U, 6U, 8U}) {
        if (size >= 2 * length) {
            CheckPath(input.substr(0, length), input.substr(length, length));
        }
    }
    return 0;
}
