/*
 * Checks the locator code from both ends: which texts count as locators, which centre a locator
 * stands for, and the distance and bearing between two of them. Table rows run through
 * parameterised suites, with test names made from the locators. The distance rows rest on centres,
 * so when both tables fail, look at the centre table first.
 */
#include "core/spots/maidenhead.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Letters are taken in either case. The length must be four, six or eight, so "JO2" and "JO22ab4"
// fail on length alone.
TEST(Maidenhead, TakesLocatorsOfFourSixAndEightCharacters) {
    for (const char* locator : {"JO22", "jo22", "JN79ab", "IO91wm48", "AA00", "RR99xx99"}) {
        EXPECT_TRUE(IsLocator(locator)) << locator;
    }
    // Each pair has its own range: "SO22" and "JS22" go past R in the first pair, "JO22YA" past X
    // in the third, and "JO22abcd" has letters where the fourth pair needs digits.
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
// For JO22 the longitude is 9*20 - 180 + 2*2 = 4, plus half of the 2 degree width: 5. The latitude
// is 14*10 - 90 + 2 = 52, plus half a degree: 52.5.
const CentreCase kCentreOfTheLocatorsSquare[] = {
    {"JO22", 52.5, 5.0},
    {"AA00", -89.5, -179.0},
    {"IO91wm", 51.520833, -0.125},
    {"IO91wm48", 51.535417, -0.129167},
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

// The way back is not the way out turned by 180 degrees: 111.54 and 299.32, since each is the
// bearing at its own start.
const PathCase kDistanceAndBearingBetweenLocators[] = {
    {"JO22", "JN79", 774.33, 111.54},        {"JN79", "JO22", 774.33, 299.32},
    {"IO91", "JO60", 984.44, 90.99},         {"IO91wm", "JO22ab", 292.79, 76.50},
    {"IO91wm48", "JO01aa00", 60.03, 171.06}, {"JN58td", "FN31pr", 6335.78, 297.66},
    {"JO22", "PM95", 9264.09, 36.13},        {"AA00", "RR99", 19903.91, 359.00},
};

class DistanceAndBearingBetweenLocators : public ::testing::TestWithParam<PathCase> {};

TEST_P(DistanceAndBearingBetweenLocators, Row) {
    const PathCase& c = GetParam();
    const auto path = PathBetween(c.from, c.to);
    ASSERT_TRUE(path.has_value());
    EXPECT_NEAR(path->km, c.km, 1.0);
    EXPECT_NEAR(path->bearing, c.bearing, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Maidenhead, DistanceAndBearingBetweenLocators,
                         ::testing::ValuesIn(kDistanceAndBearingBetweenLocators),
                         test::CaseNames([](const PathCase& c) {
                             return std::string(c.from) + " to " + c.to;
                         }));

// Equal locators in different case must give exactly zero for both figures, not merely a value
// within tolerance.
TEST(Maidenhead, NoDistanceWithinOneSquareNorFromNoLocator) {
    const auto same = PathBetween("JO22", "jo22");
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(same->km, 0.0);
    EXPECT_EQ(same->bearing, 0.0);
    EXPECT_FALSE(PathBetween("", "JO22").has_value());
}

} // namespace
} // namespace velkor
