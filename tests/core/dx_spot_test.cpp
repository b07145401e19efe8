/*
 * Checks the reading of DX spots from single lines and from whole reads, and the band plan that
 * names a spot's band. ParseDxSpot gives a spot or nothing; the table holds the fields expected
 * for each form, a second test the lines that must be refused. SpotsInRead picks the spots out of
 * several lines, and BandOfKilohertz is checked at band edges and in the gaps between bands.
 */
#include "core/spots/band_plan.h"
#include "core/spots/dx_spot.h"
#include "core/spots/spots_in_read.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

struct SpotCase {
    const char* line;
    // Empty when the digits are no time of day: "9999Z" loses its time, but the line is still a
    // spot.
    const char* time;
    // Kept as written, so "ok1zvw" stays in small letters.
    const char* spotter;
    // Kept as text with its decimals, in kilohertz.
    const char* frequency;
    // Empty when the frequency lies in no band, as with 3000.0.
    const char* band;
    const char* dxCall;
    // Those found in the comment, in its order and in capitals: "jo89ab" gives JO89AB. One after
    // the closing time is the spotter's and is left out, so "0815Z JO62" adds none.
    std::vector<std::string> locators;
    // The DX station's: the only one, or the second of a path such as "JO60>IO91". Empty when
    // there is none.
    const char* locator;
    // Keeps its own letter case and the locators in it, but not the time, the date or the spotter
    // in angle brackets, wherever the form puts them.
    const char* comment;
};

// The forms differ in where the time and the spotter stand. The chat puts the time first, the
// cluster puts it after the comment, and the DX list has date and time before the comment and the
// spotter last in angle brackets.
const SpotCase kReadsTheFieldsOfEachFormOfSpot[] = {
    // The chat's own spot line.
    {.line = "1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 both\r\n",
     .time = "1453",
     .spotter = "SP9XQZ",
     .frequency = "1296150.0",
     .band = "23cm",
     .dxCall = "OK1ZVW",
     .locators = {"JN79"},
     .locator = "JN79",
     .comment = "JN79 559 both"},
    {.line = "0712z dx de ok1zvw:   144300.0  SM5QXT jo89ab tnx",
     .time = "0712",
     .spotter = "ok1zvw",
     .frequency = "144300.0",
     .band = "2m",
     .dxCall = "SM5QXT",
     .locators = {"JO89AB"},
     .locator = "JO89AB",
     .comment = "jo89ab tnx"},
    // A path: the DX station's locator is the second.
    {.line = "2210Z DX de DL7ZQM: 144390.0 G4XQJ JO60>IO91 ms pings",
     .time = "2210",
     .spotter = "DL7ZQM",
     .frequency = "144390.0",
     .band = "2m",
     .dxCall = "G4XQJ",
     .locators = {"JO60", "IO91"},
     .locator = "IO91",
     .comment = "JO60>IO91 ms pings"},
    // Cluster form: the time at the end, maybe followed by the spotter's locator.
    {.line = "DX de SP9XQZ:     1296150.0  OK1ZVW       JN79 559 both        1453Z",
     .time = "1453",
     .spotter = "SP9XQZ",
     .frequency = "1296150.0",
     .band = "23cm",
     .dxCall = "OK1ZVW",
     .locators = {"JN79"},
     .locator = "JN79",
     .comment = "JN79 559 both"},
    {.line = "DX de DL1ABC-#:  14025.0  JA1XYZ  cw 22 dB 27 wpm  0815Z JO62",
     .time = "0815",
     .spotter = "DL1ABC-#",
     .frequency = "14025.0",
     .band = "20m",
     .dxCall = "JA1XYZ",
     .locators = {},
     .locator = "",
     .comment = "cw 22 dB 27 wpm"},
    // The server's DX list.
    {.line = "  1296150.0  OK1ZVW      14-Dec-2026 1453Z  JN79 559 both          <SP9XQZ>",
     .time = "1453",
     .spotter = "SP9XQZ",
     .frequency = "1296150.0",
     .band = "23cm",
     .dxCall = "OK1ZVW",
     .locators = {"JN79"},
     .locator = "JN79",
     .comment = "JN79 559 both"},
    {.line = "50110.0 EA3ZQK 1-Jun-2026 0905Z es, 599 (JN11) <I5QXW>",
     .time = "0905",
     .spotter = "I5QXW",
     .frequency = "50110.0",
     .band = "6m",
     .dxCall = "EA3ZQK",
     .locators = {"JN11"},
     .locator = "JN11",
     .comment = "es, 599 (JN11)"},
    // A frequency outside the band plan, a spot without a comment, a time that is none.
    {.line = "1200Z DX de PA3XKV: 145800.0 RS44",
     .time = "1200",
     .spotter = "PA3XKV",
     .frequency = "145800.0",
     .band = "2m",
     .dxCall = "RS44",
     .locators = {},
     .locator = "",
     .comment = ""},
    {.line = "9999Z DX de PA3XKV: 3000.0 PA3ABC",
     .time = "",
     .spotter = "PA3XKV",
     .frequency = "3000.0",
     .band = "",
     .dxCall = "PA3ABC",
     .locators = {},
     .locator = "",
     .comment = ""},
};

class ReadsTheFieldsOfEachFormOfSpot : public ::testing::TestWithParam<SpotCase> {};

TEST_P(ReadsTheFieldsOfEachFormOfSpot, Row) {
    const SpotCase& c = GetParam();
    SCOPED_TRACE(c.line);
    const auto spot = ParseDxSpot(c.line);
    // Stops the row here when there is no spot, since the lines below dereference it.
    ASSERT_TRUE(spot.has_value());
    EXPECT_EQ(spot->time, c.time);
    EXPECT_EQ(spot->spotter, c.spotter);
    EXPECT_EQ(spot->frequency, c.frequency);
    EXPECT_EQ(spot->band, c.band);
    EXPECT_EQ(spot->dxCall, c.dxCall);
    EXPECT_EQ(spot->locators, c.locators);
    EXPECT_EQ(spot->locator, c.locator);
    EXPECT_EQ(spot->comment, c.comment);
}

INSTANTIATE_TEST_SUITE_P(ParseDxSpot, ReadsTheFieldsOfEachFormOfSpot,
                         ::testing::ValuesIn(kReadsTheFieldsOfEachFormOfSpot),
                         test::CaseNames(&SpotCase::line));

// Most of these lines differ from a good spot in one part, so each shows that this part is
// required. "1e9" shows that a frequency is not read in exponent form, though a general number
// parser would take it.
TEST(ParseDxSpot, LinesThatAreNoSpotsGiveNone) {
    const char* const lines[] = {
        "",
        "1835 PA3XKV Henk> hello",
        "1835 DL7ZQM Juergen> 1453Z DX de SP9XQZ: 1296150.0 OK1ZVW", // a spot quoted in a chat
        "1453Z DX de SP9XQZ 1296150.0 OK1ZVW",                       // no colon
        "1453Z DX de SP9XQZ: abc OK1ZVW JN79",                       // no frequency
        "1453Z DX de SP9XQZ: 1296150.0",                             // no DX call
        "1453Z DX de SP9XQZ: 1296150.0 HELLO",                       // no callsign
        "1453Z DX de : 1296150.0 OK1ZVW",                            // no spotter
        "1453Z DX de SP9XQZ: 0 OK1ZVW",                              // no frequency above 0
        "1453Z DX de SP9XQZ: 1e9 OK1ZVW",
        "DX de",
        "G4XQJ has logged in",
        "144300.0 SM5QXT 14-Dec-2026 2035Z tnx",     // a list line without its spotter
        "144300.0 SM5QXT 14-12-2026 2035Z <OK1ZVW>", // nor a date
        "No DX spots yet.",
    };
    for (const char* line : lines) {
        EXPECT_FALSE(ParseDxSpot(line).has_value()) << line;
    }
    // However spot-like, a line longer than any spot is none.
    const std::string long_line =
        "1453Z DX de SP9XQZ: 1296150.0 OK1ZVW " + std::string(kLongestSpotLine, 'x');
    // The part before the x's is a good spot of 37 characters with its last blank, so the line is
    // 37 over kLongestSpotLine and its length is what rules it out.
    EXPECT_FALSE(ParseDxSpot(long_line).has_value());
}

TEST(SpotsInRead, FindsTheSpotsAmongTheLinesOfARead) {
    // The chat line gives no spot and leaves no gap in the result. The last line has no line end
    // and must count all the same.
    const auto spots = SpotsInRead("1450 PA3XKV Henk> cq\r\n"
                                   "1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79\r\n"
                                   "1454Z DX de F6ZKX: 432042.0 G4XQJ IO91 eme");
    ASSERT_EQ(spots.size(), 2U);
    EXPECT_EQ(spots[0].dxCall, "OK1ZVW");
    EXPECT_EQ(spots[1].dxCall, "G4XQJ");
    EXPECT_EQ(spots[1].band, "70cm");
}

TEST(BandPlan, NamesTheBandOfAFrequencyEdgesIncluded) {
    // Kilohertz and the band's name, empty for none. Both edges belong to the band: 1810 and 2000
    // are 160m, while 1809.9 is outside; 29700 is 10m and 29700.1 is not. The fractions also catch
    // a frequency being rounded to whole kilohertz before the lookup.
    const std::pair<double, const char*> cases[] = {
        {1809.9, ""},       {1810, "160m"},       {2000, "160m"},
        {3573, "80m"},      {5357, "60m"},        {7074, "40m"},
        {10136, "30m"},     {14074, "20m"},       {18100, "17m"},
        {21074, "15m"},     {24915, "12m"},       {28074, "10m"},
        {29700, "10m"},     {29700.1, ""},        {50313, "6m"},
        {70200, "4m"},      {144174, "2m"},       {146000, "2m"},
        {146000.5, ""},     {432100, "70cm"},     {1296200, "23cm"},
        {2320200, "13cm"},  {3400100, "9cm"},     {5760100, "6cm"},
        {10368100, "3cm"},  {24048100, "1.2cm"},  {47088100, "6mm"},
        {76032100, "4mm"},  {122250100, "2.5mm"}, {134928100, "2mm"},
        {241920100, "1mm"}, {300000000, ""},      {0, ""},
    };
    for (const auto& [kilohertz, band] : cases) {
        EXPECT_EQ(BandOfKilohertz(kilohertz), band) << kilohertz;
    }
    // In order, and never overlapping: a frequency has one band.
    const auto plan = BandPlan();
    // Starts at 1 because each band is compared with the one before it.
    for (std::size_t i = 1; i < plan.size(); ++i) {
        // Strictly less, because edges are included: if one band ended at the very frequency where
        // the next began, that frequency would have two bands. A new band must therefore go into
        // the plan at its place by frequency.
        EXPECT_LT(plan[i - 1].highestKilohertz, plan[i].lowestKilohertz) << plan[i].name;
    }
}

} // namespace
} // namespace velkor
