#include "core/spots/maidenhead.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(Maidenhead, TakesLocatorsOfFourSixAndEightCharacters) {
    for (const char* locator : {"JO22", "jo22", "JN79ab", "IO91wm48", "AA00", "RR99xx99"}) {
        EXPECT_TRUE(IsLocator(locator)) << locator;
    }
    for (const char* text : {"", "JO2", "JO22a", "SO22", "JS22", "JO2A", "JO22YA", "JO22ab4",
                             "JO22abcd", "OK1ZVW", "1296"}) {
        EXPECT_FALSE(IsLocator(text)) << text;
        EXPECT_FALSE(LocatorCentre(text).has_value()) << text;
    }
}

TEST(Maidenhead, CentreOfTheLocatorsSquare) {
    struct Case {
        const char* locator;
        double latitude;
        double longitude;
    };
    const Case cases[] = {
        {"JO22", 52.5, 5.0},
        {"AA00", -89.5, -179.0},
        {"IO91wm", 51.520833, -0.125},
        {"IO91wm48", 51.535417, -0.129167},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locator);
        const auto centre = LocatorCentre(c.locator);
        ASSERT_TRUE(centre.has_value());
        EXPECT_NEAR(centre->latitude, c.latitude, 1e-5);
        EXPECT_NEAR(centre->longitude, c.longitude, 1e-5);
    }
}

// The expected figures come from a separate calculation in Python 3 (locator centres decoded
// anew, great-circle distance by the spherical law of cosines on a sphere of 6371 km, initial
// bearing by the standard atan2 formula); published QRB tables agree within a kilometre.
TEST(Maidenhead, DistanceAndBearingBetweenLocators) {
    struct Case {
        const char* from;
        const char* to;
        double km;
        double bearing;
    };
    const Case cases[] = {
        {"JO22", "JN79", 774.33, 111.54},        {"JN79", "JO22", 774.33, 299.32},
        {"IO91", "JO60", 984.44, 90.99},         {"IO91wm", "JO22ab", 292.79, 76.50},
        {"IO91wm48", "JO01aa00", 60.03, 171.06}, {"JN58td", "FN31pr", 6335.78, 297.66},
        {"JO22", "PM95", 9264.09, 36.13},        {"AA00", "RR99", 19903.91, 359.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const auto path = PathBetween(c.from, c.to);
        ASSERT_TRUE(path.has_value());
        EXPECT_NEAR(path->km, c.km, 1.0);
        EXPECT_NEAR(path->bearing, c.bearing, 1.0);
    }
    const auto same = PathBetween("JO22", "jo22");
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(same->km, 0.0);
    EXPECT_EQ(same->bearing, 0.0);
    EXPECT_FALSE(PathBetween("", "JO22").has_value());
}

} // namespace
} // namespace velkor
