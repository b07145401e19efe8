// Maidenhead locators: the position at the centre of a locator's square, and the great-circle
// distance and initial bearing between two positions (a sphere of the Earth's mean radius).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkor {

struct GeoPosition {
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
};

// A locator of 4, 6 or 8 characters in any letter case: field A-R, square 0-9, subsquare
// A-X, extended square 0-9.
bool IsLocator(std::string_view text);
// The locator as written in the table: field and subsquare letters upper-case.
std::string NormalLocator(std::string_view locator);

// The centre of the locator's smallest square; nullopt when it is no locator.
std::optional<GeoPosition> LocatorCentre(std::string_view locator);

inline constexpr double kEarthRadiusKm = 6371.0;

double DistanceKm(GeoPosition from, GeoPosition to);
// Degrees clockwise from true north, 0 to below 360; 0 between equal positions.
double InitialBearing(GeoPosition from, GeoPosition to);

// Distance and bearing from one locator to another; nullopt when either is no locator.
struct Path {
    double km = 0;
    double bearing = 0;
};
std::optional<Path> PathBetween(std::string_view from, std::string_view to);

} // namespace velkor
