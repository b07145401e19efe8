/*
 * Checks locators, turns them into the latitude and longitude of a square's centre, and measures
 * the great circle between two such points. PathBetween is the whole route: both texts go through
 * LocatorCentre, which refuses whatever IsLocator refuses, and the two centres then feed
 * DistanceKm and InitialBearing. Positions stay in degrees between the functions and become
 * radians only inside the formulas.
 */
#include "core/spots/maidenhead.h"

#include "core/text/ascii_case.h"
#include "core/text/ascii_chars.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkor {
namespace {

bool LetterUpTo(char c, char last) {
    const char upper = AsciiUpper(c);
    return upper >= 'A' && upper <= last;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

bool IsLocator(std::string_view text) {
    // The length is settled first, as the tests below index up to text[3], text[5] or text[7]
    // without a bounds check of their own.
    if (text.size() != 4 && text.size() != 6 && text.size() != 8) {
        return false;
    }
    if (!LetterUpTo(text[0], 'R') || !LetterUpTo(text[1], 'R') || !IsAsciiDigit(text[2]) ||
        !IsAsciiDigit(text[3])) {
        return false;
    }
    if (text.size() >= 6 && (!LetterUpTo(text[4], 'X') || !LetterUpTo(text[5], 'X'))) {
        return false;
    }
    return text.size() < 8 || (IsAsciiDigit(text[6]) && IsAsciiDigit(text[7]));
}

std::string NormalLocator(std::string_view locator) {
    return AsciiUpperCase(locator);
}

std::optional<GeoPosition> LocatorCentre(std::string_view locator) {
    if (!IsLocator(locator)) {
        return std::nullopt;
    }
    // Longitude then latitude in each pair; each level divides the cell of the one before.
    double longitude = -180.0 + (AsciiUpper(locator[0]) - 'A') * 20.0 + (locator[2] - '0') * 2.0;
    // JO60 has its south-west corner at longitude -180 + 9 * 20 + 6 * 2 = 12 and latitude -90 + 14
    // * 10 + 0 = 50.
    double latitude = -90.0 + (AsciiUpper(locator[1]) - 'A') * 10.0 + (locator[3] - '0') * 1.0;
    double width = 2.0;
    double height = 1.0;
    if (locator.size() >= 6) {
        width /= 24.0;
        height /= 24.0;
        longitude += (AsciiUpper(locator[4]) - 'A') * width;
        latitude += (AsciiUpper(locator[5]) - 'A') * height;
    }
    if (locator.size() >= 8) {
        width /= 10.0;
        height /= 10.0;
        longitude += (locator[6] - '0') * width;
        latitude += (locator[7] - '0') * height;
    }
    // Half a cell leads from the corner to the centre: JO60 gives 50.5 north, 13 east.
    return GeoPosition{latitude + height / 2.0, longitude + width / 2.0};
}

double DistanceKm(GeoPosition from, GeoPosition to) {
    // The haversine form stays exact for short distances.
    const double dLatitude = Radians(to.latitude - from.latitude);
    const double dLongitude = Radians(to.longitude - from.longitude);
    const double a = std::pow(std::sin(dLatitude / 2.0), 2) +
                     std::cos(Radians(from.latitude)) * std::cos(Radians(to.latitude)) *
                         std::pow(std::sin(dLongitude / 2.0), 2);
    // Rounding can lift a just above 1 for opposite points; without the max the root would be NaN.
    return 2.0 * kEarthRadiusKm * std::atan2(std::sqrt(a), std::sqrt(std::max(0.0, 1.0 - a)));
}

double InitialBearing(GeoPosition from, GeoPosition to) {
    const double phi1 = Radians(from.latitude);
    const double phi2 = Radians(to.latitude);
    const double dLongitude = Radians(to.longitude - from.longitude);
    const double y = std::sin(dLongitude) * std::cos(phi2);
    const double x =
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLongitude);
    if (y == 0.0 && x == 0.0) {
        return 0.0;
    }
    double degrees = std::atan2(y, x) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180: a bearing of -90 becomes 270, while 90 becomes 450 and wraps back
    // to 90.
    degrees = std::fmod(degrees + 360.0, 360.0);
    return degrees >= 360.0 ? 0.0 : degrees;
}

std::optional<Path> PathBetween(std::string_view from, std::string_view to) {
    const auto start = LocatorCentre(from);
    const auto end = LocatorCentre(to);
    if (!start || !end) {
        return std::nullopt;
    }
    return Path{DistanceKm(*start, *end), InitialBearing(*start, *end)};
}

} // namespace velkor
