// Frequency words of chat lines and spots' comments: the frequency and the mode the radio is
// tuned to, and the words outside every band, which are refused.
#include "core/spots/dx_spot.h"
#include "core/station/device_backoff.h"
#include "core/station/tune_words.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

// One row: the clicked word, the line it stands in, and the tuning expected from both. The word
// gives the frequency, the line gives the mode.
struct WordCase {
    std::string line;
    std::string word;
    bool tuned; // in the band plan
    // In kHz whatever unit the word used: "144.310" is read as MHz and gives 144310, while
    // "3700.0" is already kHz and gives 3700.
    double kilohertz;
    // Empty if the line names no mode. "ssb" depends on the band: USB at 432.2 MHz but LSB at 3700
    // kHz. The digital modes in these rows give PKTUSB, even at 3.573 MHz.
    std::string mode;
    // In MHz. A word in MHz keeps its own digits, as "432.2" does; one in kHz is converted, so
    // "3700.0" becomes "3.700".
    std::string shown;
};

TEST(TuneWords, FrequencyWordsOfChatLines) {
    const std::vector<WordCase> cases = {
        {.line = "sked 144.310 cw?",
         .word = "144.310",
         .tuned = true,
         .kilohertz = 144310,
         .mode = "CW",
         .shown = "144.310"},
        {.line = "QRG 10368.100",
         .word = "10368.100",
         .tuned = true,
         .kilohertz = 10368100,
         .mode = "",
         .shown = "10368.100"},
        {.line = "pse 432.2 ssb",
         .word = "432.2",
         .tuned = true,
         .kilohertz = 432200,
         .mode = "USB",
         .shown = "432.2"},
        {.line = "on 3.573 ft8 now",
         .word = "3.573",
         .tuned = true,
         .kilohertz = 3573,
         .mode = "PKTUSB",
         .shown = "3.573"},
        {.line = "80m 3700.0 SSB",
         .word = "3700.0",
         .tuned = true,
         .kilohertz = 3700,
         .mode = "LSB",
         .shown = "3.700"}, // kHz, not 3.7 GHz
        {.line = "try 1296.200 q65b",
         .word = "1296.200",
         .tuned = true,
         .kilohertz = 1296200,
         .mode = "PKTUSB",
         .shown = "1296.200"},
        {.line = "EME 1296.050 jt65c",
         .word = "1296.050",
         .tuned = true,
         .kilohertz = 1296050,
         .mode = "PKTUSB",
         .shown = "1296.050"},
        {.line = "MS on 144.360 MSK144",
         .word = "144.360",
         .tuned = true,
         .kilohertz = 144360,
         .mode = "PKTUSB",
         .shown = "144.360"},
        {.line = "FM 145.500",
         .word = "145.500",
         .tuned = true,
         .kilohertz = 145500,
         .mode = "FM",
         .shown = "145.500"},
        {.line = "I am on 144.300",
         .word = "144.300",
         .tuned = true,
         .kilohertz = 144300,
         .mode = "",
         .shown = "144.300"}, // "am" names no mode
        {.line = "only 150.000 here",
         .word = "150.000",
         .tuned = false,
         .kilohertz = 150000,
         .mode = "",
         .shown = "150.000"},
        {.line = "at 12.30 utc",
         .word = "12.30",
         .tuned = false,
         .kilohertz = 12300,
         .mode = "",
         .shown = "12.30"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto tuning = TuningOfWord(c.word, c.line);
        // A number outside the bands still yields a tuning, with inBandPlan false. An empty result
        // is for words that are no frequency at all, so it would be wrong for these rows, and
        // reading through it below would be undefined.
        ASSERT_TRUE(tuning.has_value());
        EXPECT_EQ(tuning->inBandPlan, c.tuned);
        EXPECT_DOUBLE_EQ(tuning->kilohertz, c.kilohertz);
        EXPECT_EQ(tuning->mode, c.mode);
        EXPECT_EQ(tuning->shown, c.shown);
    }
}

// A frequency word needs digits on both sides of exactly one point. That keeps out plain numbers
// such as the report "599" as well as locators.
TEST(TuneWords, WordsThatAreNoFrequency) {
    for (const char* word : {"144", "599", "144.310.5", ".310", "144.", "14a.3", "", "JO22"}) {
        EXPECT_FALSE(TuningOfWord(word, word).has_value()) << word;
    }
}

// Offsets 5, 8 and 12 are the first digit, the point inside the number and the full stop after it.
// The full stop still belongs to the word under the click but is left out of the result, since
// "144.310." would not be read as a frequency.
TEST(TuneWords, TheNumberWordUnderAClick) {
    const std::string line = "sked 144.310. cw?";
    for (std::size_t at : {5U, 8U, 12U}) {
        EXPECT_EQ(NumberWordAt(line, at), "144.310") << at;
    }
    // Words without a digit are returned as well; it is TuningOfWord that refuses them.
    EXPECT_EQ(NumberWordAt(line, 2), "sked");
    // An offset past the end of the line gives an empty word.
    EXPECT_EQ(NumberWordAt(line, 99), "");
}

// A spot's frequency is in kHz and is shown in MHz with at least three decimals: 144310.0 becomes
// "144.310", and 7074.5 keeps its fourth decimal as "7.0745". Outside the bands the mode stays
// empty even if the comment names one, as in the row with 150000.0 and "cw".
TEST(TuneWords, SpotsGiveTheirFrequencyAndTheirCommentsMode) {
    struct SpotCase {
        std::string line;
        bool tuned;
        double kilohertz;
        std::string mode;
        std::string shown;
    };
    const std::vector<SpotCase> cases = {
        {.line = "1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 both",
         .tuned = true,
         .kilohertz = 1296150,
         .mode = "",
         .shown = "1296.150"},
        {.line = "DX de PA3XKV: 144310.0 OK1ZVW JN79 cw 579 1453Z",
         .tuned = true,
         .kilohertz = 144310,
         .mode = "CW",
         .shown = "144.310"},
        {.line = "DX de G4ABC: 50313.0 EA8XYZ IL18 FT8 -12 1453Z",
         .tuned = true,
         .kilohertz = 50313,
         .mode = "PKTUSB",
         .shown = "50.313"},
        {.line = "DX de G4ABC: 7074.5 EA8XYZ ssb 1453Z",
         .tuned = true,
         .kilohertz = 7074.5,
         .mode = "LSB",
         .shown = "7.0745"},
        {.line = "DX de G4ABC: 150000.0 EA8XYZ cw 1453Z",
         .tuned = false,
         .kilohertz = 150000,
         .mode = "",
         .shown = "150.000"},
    };
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto spot = ParseDxSpot(c.line);
        // Must hold before the spot is dereferenced below; a line that does not parse ends the
        // test here.
        ASSERT_TRUE(spot.has_value());
        const Tuning tuning = TuningOfSpot(*spot);
        EXPECT_EQ(tuning.inBandPlan, c.tuned);
        EXPECT_DOUBLE_EQ(tuning.kilohertz, c.kilohertz);
        EXPECT_EQ(tuning.mode, c.mode);
        EXPECT_EQ(tuning.shown, c.shown);
    }
}

// The result is in upper case. The call sign "OK1ZVW" is passed over, ">" separates two locators
// as a space would, and a line without one gives an empty string.
TEST(TuneWords, TheFirstLocatorOfALine) {
    EXPECT_EQ(FirstLocatorOf("OK1ZVW: jn79ax"), "JN79AX");
    EXPECT_EQ(FirstLocatorOf("path JO60>JN79 tnx"), "JO60");
    EXPECT_EQ(FirstLocatorOf("no locator in 144.300"), "");
}

// Entry n is the wait after n failures. Zero and one failure both wait a second, then the wait
// doubles: five failures give 16000 ms, and six would give 32000 but are held at 30000, as are
// seven.
TEST(DeviceBackoff, DoublesFromOneSecondToHalfAMinute) {
    const std::vector<int> expected = {1000, 1000, 2000, 4000, 8000, 16000, 30000, 30000};
    for (int failures = 0; failures < static_cast<int>(expected.size()); ++failures) {
        EXPECT_EQ(DeviceRetryMilliseconds(failures), expected[static_cast<std::size_t>(failures)])
            << failures;
    }
}

} // namespace
} // namespace velkor
