/*
 * Checks how a line of text becomes a DX spot, and how its frequency becomes a band. ParseDxSpot
 * takes one line in the chat's, the cluster's or the list's form and gives the same set of fields
 * for each, or none when the line is not a spot. SpotsInRead does this for a whole read of several
 * lines and keeps the spots in order. The band in a spot is the name for its frequency in
 * kilohertz, and the last test checks those names at the band edges along with the order of the
 * plan behind them.
 */
#include "core/spots/band_plan.h"
#include "core/spots/dx_spot.h"
#include "core/spots/spots_in_read.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// One line and the fields expected from it. An empty time, band or locator means that the line
// gave no usable value, which does not stop it from being a spot.
struct SpotCase {
    const char* line;
    const char* time;
    const char* spotter;
    // Kept as text just as the line wrote it, so 1296150.0 keeps its ".0".
    const char* frequency;
    const char* band;
    const char* dxCall;
    // Locators are put in capitals, while calls and the comment keep the case of the line: "jo89ab
    // tnx" gives JO89AB here and stays "jo89ab tnx" in the comment.
    std::vector<std::string> locators;
    const char* locator;
    const char* comment;
};

// In the cluster form, the time and a locator after it are cut from the comment. In the skimmer
// row JO62 therefore appears neither in the comment nor among the locators, as it belongs to the
// spotter. A locator of the DX station, by contrast, is read out and also left in the comment.
const SpotCase kReadsTheFieldsOfEachFormOfSpot[] = {
    // The chat's own spot line.
    {"1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 both\r\n",
     "1453",
     "SP9XQZ",
     "1296150.0",
     "23cm",
     "OK1ZVW",
     {"JN79"},
     "JN79",
     "JN79 559 both"},
    {"0712z dx de ok1zvw:   144300.0  SM5QXT jo89ab tnx",
     "0712",
     "ok1zvw",
     "144300.0",
     "2m",
     "SM5QXT",
     {"JO89AB"},
     "JO89AB",
     "jo89ab tnx"},
    // A path: the DX station's locator is the second.
    {"2210Z DX de DL7ZQM: 144390.0 G4XQJ JO60>IO91 ms pings",
     "2210",
     "DL7ZQM",
     "144390.0",
     "2m",
     "G4XQJ",
     {"JO60", "IO91"},
     "IO91",
     "JO60>IO91 ms pings"},
    // Cluster form: the time at the end, maybe followed by the spotter's locator.
    {"DX de SP9XQZ:     1296150.0  OK1ZVW       JN79 559 both        1453Z",
     "1453",
     "SP9XQZ",
     "1296150.0",
     "23cm",
     "OK1ZVW",
     {"JN79"},
     "JN79",
     "JN79 559 both"},
    {"DX de DL1ABC-#:  14025.0  JA1XYZ  cw 22 dB 27 wpm  0815Z JO62",
     "0815",
     "DL1ABC-#",
     "14025.0",
     "20m",
     "JA1XYZ",
     {},
     "",
     "cw 22 dB 27 wpm"},
    // The server's DX list.
    {"  1296150.0  OK1ZVW      14-Dec-2026 1453Z  JN79 559 both          <SP9XQZ>",
     "1453",
     "SP9XQZ",
     "1296150.0",
     "23cm",
     "OK1ZVW",
     {"JN79"},
     "JN79",
     "JN79 559 both"},
    {"50110.0 EA3ZQK 1-Jun-2026 0905Z es, 599 (JN11) <I5QXW>",
     "0905",
     "I5QXW",
     "50110.0",
     "6m",
     "EA3ZQK",
     {"JN11"},
     "JN11",
     "es, 599 (JN11)"},
    // A frequency outside the band plan, a spot without a comment, a time that is none.
    {"1200Z DX de PA3XKV: 145800.0 RS44", "1200", "PA3XKV", "145800.0", "2m", "RS44", {}, "", ""},
    {"9999Z DX de PA3XKV: 3000.0 PA3ABC", "", "PA3XKV", "3000.0", "", "PA3ABC", {}, "", ""},
};

class ReadsTheFieldsOfEachFormOfSpot : public ::testing::TestWithParam<SpotCase> {};

TEST_P(ReadsTheFieldsOfEachFormOfSpot, Row) {
    const SpotCase& c = GetParam();
    // Adds the line to each failure message below, so the single checks need not repeat it.
    SCOPED_TRACE(c.line);
    const auto spot = ParseDxSpot(c.line);
    // Stops the row here when there is no spot, because the checks below dereference the optional.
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

TEST(ParseDxSpot, LinesThatAreNoSpotsGiveNone) {
    // Most rows are a valid spot with one part missing or wrong, so each shows a part that the
    // parser insists on. A frequency in exponent form, 1e9, is refused although it would convert
    // to a number.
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
    // The beginning of this line would pass as a spot by itself; the x's alone exceed the limit,
    // so the length is what rejects it.
    EXPECT_FALSE(ParseDxSpot(long_line).has_value());
}

// The chat line is passed over, and the last spot counts although no line end follows it.
TEST(SpotsInRead, FindsTheSpotsAmongTheLinesOfARead) {
    const auto spots = SpotsInRead("1450 PA3XKV Henk> cq\r\n"
                                   "1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79\r\n"
                                   "1454Z DX de F6ZKX: 432042.0 G4XQJ IO91 eme");
    ASSERT_EQ(spots.size(), 2U);
    EXPECT_EQ(spots[0].dxCall, "OK1ZVW");
    EXPECT_EQ(spots[1].dxCall, "G4XQJ");
    EXPECT_EQ(spots[1].band, "70cm");
}

TEST(BandPlan, NamesTheBandOfAFrequencyEdgesIncluded) {
    // Both edges belong to the band: 29700 is still 10m and 29700.1 is none. A frequency in a gap,
    // below the first band or above the last gives an empty name.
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
    // Starts at 1 because each band is compared with the one before it. The comparison is strict:
    // since edges are included, two bands that shared an edge would both claim that frequency.
    for (std::size_t i = 1; i < plan.size(); ++i) {
        EXPECT_LT(plan[i - 1].highestKilohertz, plan[i].lowestKilohertz) << plan[i].name;
    }
}

} // namespace
} // namespace velkor
