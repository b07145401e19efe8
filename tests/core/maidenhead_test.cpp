/*
 * Checks locators from recognition to path: which texts count as a locator, which point a locator
 * stands for, and the distance and bearing between two of them. Two tables feed parameterised
 * tests, one row per test, while the plain tests cover accepted and refused texts and the path of
 * zero length. Results come back as optionals, so a test asserts that there is a value before it
 * compares the numbers.
 */
#include "core/spots/maidenhead.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(Maidenhead, TakesLocatorsOfFourSixAndEightCharacters) {
    for (const char* locator : {"JO22", "jo22", "JN79ab", "IO91wm48", "AA00", "RR99xx99"}) {
        EXPECT_TRUE(IsLocator(locator)) << locator;
    }
    // Refused are lengths of 0, 3, 5 and 7, a letter past R in the first pair or past X in the
    // third, and letters and digits in each other's places. OK1ZVW has a valid length of six, but
    // its fourth character is not a digit.
    for (const char* text : {"", "JO2", "JO22a", "SO22", "JS22", "JO2A", "JO22YA", "JO22ab4",
                             "JO22abcd", "OK1ZVW", "1296"}) {
        EXPECT_FALSE(IsLocator(text)) << text;
        EXPECT_FALSE(LocatorCentre(text).has_value()) << text;
    }
}

struct CentreCase {
    const char* locator;
    double latitude;
    double longitude;
};
// JO22 by hand: J is 9 and O is 14, so longitude is -180 + 9*20 + 2*2 + 1 = 5.0 and latitude is
// -90 + 14*10 + 2 + 0.5 = 52.5. The last term is half a square, which moves the corner to the
// centre.
const CentreCase kCentreOfTheLocatorsSquare[] = {
    {.locator = "JO22", .latitude = 52.5, .longitude = 5.0},
    {.locator = "AA00", .latitude = -89.5, .longitude = -179.0},
    {.locator = "IO91wm", .latitude = 51.520833, .longitude = -0.125},
    {.locator = "IO91wm48", .latitude = 51.535417, .longitude = -0.129167},
};

class CentreOfTheLocatorsSquare : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentreOfTheLocatorsSquare, Row) {
    const CentreCase& c = GetParam();
    SCOPED_TRACE(c.locator);
    const auto centre = LocatorCentre(c.locator);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->latitude, c.latitude, 1e-5);
    EXPECT_NEAR(centre->longitude, c.longitude, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Maidenhead, CentreOfTheLocatorsSquare,
                         ::testing::ValuesIn(kCentreOfTheLocatorsSquare),
                         test::CaseNames(&CentreCase::locator));

// The expected figures come from a separate calculation in Python 3 (locator centres decoded
// anew, great-circle distance by the spherical law of cosines on a sphere of 6371 km, initial
// bearing by the standard atan2 formula); published QRB tables agree within a kilometre.
struct PathCase {
    const char* from;
    const char* to;
    double km;
    double bearing;
};

// The way back is not the bearing turned by 180 degrees: JO22 to JN79 gives 111.54, yet the return
// is 299.32 and not 291.54, because a great circle changes its heading along the way.
const PathCase kDistanceAndBearingBetweenLocators[] = {
    {.from = "JO22", .to = "JN79", .km = 774.33, .bearing = 111.54},
    {.from = "JN79", .to = "JO22", .km = 774.33, .bearing = 299.32},
    {.from = "IO91", .to = "JO60", .km = 984.44, .bearing = 90.99},
    {.from = "IO91wm", .to = "JO22ab", .km = 292.79, .bearing = 76.50},
    {.from = "IO91wm48", .to = "JO01aa00", .km = 60.03, .bearing = 171.06},
    {.from = "JN58td", .to = "FN31pr", .km = 6335.78, .bearing = 297.66},
    {.from = "JO22", .to = "PM95", .km = 9264.09, .bearing = 36.13},
    {.from = "AA00", .to = "RR99", .km = 19903.91, .bearing = 359.00},
};

class DistanceAndBearingBetweenLocators : public ::testing::TestWithParam<PathCase> {};

TEST_P(DistanceAndBearingBetweenLocators, Row) {
    const PathCase& c = GetParam();
    const auto path = PathBetween(c.from, c.to);
    ASSERT_TRUE(path.has_value());
    EXPECT_NEAR(path->km, c.km, 1.0);
    // The comparison does not wrap at north: for the row with 359.00 a result of 0.5 would fail,
    // though it is only 1.5 degrees off.
    EXPECT_NEAR(path->bearing, c.bearing, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Maidenhead, DistanceAndBearingBetweenLocators,
                         ::testing::ValuesIn(kDistanceAndBearingBetweenLocators),
                         test::CaseNames([](const PathCase& c) {
                             return std::string(c.from) + " to " + c.to;
                         }));

TEST(Maidenhead, NoDistanceWithinOneSquareNorFromNoLocator) {
    const auto same = PathBetween("JO22", "jo22");
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(same->km, 0.0);
    EXPECT_EQ(same->bearing, 0.0);
    EXPECT_FALSE(PathBetween("", "JO22").has_value());
}

} // namespace
} // namespace velkor
