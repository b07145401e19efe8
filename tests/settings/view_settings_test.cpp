// Section VIEW's values: the zoom in steps within its range, the page's length within its range,
// and the defaults for what is no number.
#include "settings/view_settings.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(ViewSettings, ZoomIsAWholePercentWithinItsStepsRange) {
    EXPECT_EQ(ParseZoom(""), 100);
    EXPECT_EQ(ParseZoom("abc"), 100);
    EXPECT_EQ(ParseZoom("-20"), 100) << "a sign is no number here";
    EXPECT_EQ(ParseZoom("125"), 125);
    EXPECT_EQ(ParseZoom(" 133 "), 133) << "a value set by hand between the steps stays";
    EXPECT_EQ(ParseZoom("10"), 50);
    // Twenty nines exceed even a 64-bit integer. Such text counts as no number and gives the
    // default 100, whereas 1000 can be read and is held at 300.
    EXPECT_EQ(ParseZoom("99999999999999999999"), 100);
    EXPECT_EQ(ParseZoom("1000"), 300);
}

TEST(ViewSettings, ZoomMovesFromStepToStepAndStopsAtTheEnds) {
    EXPECT_EQ(ZoomInStep(100), 110);
    EXPECT_EQ(ZoomOutStep(100), 90);
    // 133 lies between two steps, so each direction goes to the nearest step on its side, not a
    // fixed amount away.
    EXPECT_EQ(ZoomInStep(133), 150);
    EXPECT_EQ(ZoomOutStep(133), 125);
    EXPECT_EQ(ZoomInStep(300), 300);
    EXPECT_EQ(ZoomOutStep(50), 50);
    int percent = 50;
    int steps = 0;
    for (; percent < 300; percent = ZoomInStep(percent)) {
        ++steps;
    }
    // Eleven moves from 50 to 300 mean twelve steps, both ends included. Adding or removing a step
    // changes this count.
    EXPECT_EQ(steps, 11);
}

TEST(ViewSettings, PageCharactersFrom30000To2000000) {
    EXPECT_EQ(ParsePageCharacters(""), 30'000u);
    EXPECT_EQ(ParsePageCharacters("lots"), 30'000u);
    EXPECT_EQ(ParsePageCharacters("200000"), 200'000u);
    EXPECT_EQ(ParsePageCharacters("2,000,000"), 2'000'000u);
    EXPECT_EQ(ParsePageCharacters("2 000 000"), 2'000'000u);
    EXPECT_EQ(ParsePageCharacters("5000000"), 2'000'000u);
    // The lower limit equals the default, so "1000" and "lots" both give 30,000, one by the limit
    // and the other as no number.
    EXPECT_EQ(ParsePageCharacters("1000"), 30'000u);
}

} // namespace
} // namespace velkor
