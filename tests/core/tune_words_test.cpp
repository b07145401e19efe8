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

struct WordCase {
    std::string line;
    std::string word;
    bool tuned; // in the band plan
    double kilohertz;
    std::string mode;
    std::string shown;
};

TEST(TuneWords, FrequencyWordsOfChatLines) {
    const std::vector<WordCase> cases = {
        {"sked 144.310 cw?", "144.310", true, 144310, "CW", "144.310"},
        {"QRG 10368.100", "10368.100", true, 10368100, "", "10368.100"},
        {"pse 432.2 ssb", "432.2", true, 432200, "USB", "432.2"},
        {"on 3.573 ft8 now", "3.573", true, 3573, "PKTUSB", "3.573"},
        {"80m 3700.0 SSB", "3700.0", true, 3700, "LSB", "3.700"}, // kHz, not 3.7 GHz
        {"try 1296.200 q65b", "1296.200", true, 1296200, "PKTUSB", "1296.200"},
        {"EME 1296.050 jt65c", "1296.050", true, 1296050, "PKTUSB", "1296.050"},
        {"MS on 144.360 MSK144", "144.360", true, 144360, "PKTUSB", "144.360"},
        {"FM 145.500", "145.500", true, 145500, "FM", "145.500"},
        {"I am on 144.300", "144.300", true, 144300, "", "144.300"}, // "am" names no mode
        {"only 150.000 here", "150.000", false, 150000, "", "150.000"},
        {"at 12.30 utc", "12.30", false, 12300, "", "12.30"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto tuning = TuningOfWord(c.word, c.line);
        ASSERT_TRUE(tuning.has_value());
        EXPECT_EQ(tuning->inBandPlan, c.tuned);
        EXPECT_DOUBLE_EQ(tuning->kilohertz, c.kilohertz);
        EXPECT_EQ(tuning->mode, c.mode);
        EXPECT_EQ(tuning->shown, c.shown);
    }
}

TEST(TuneWords, WordsThatAreNoFrequency) {
    for (const char* word : {"144", "599", "144.310.5", ".310", "144.", "14a.3", "", "JO22"}) {
        EXPECT_FALSE(TuningOfWord(word, word).has_value()) << word;
    }
}

TEST(TuneWords, TheNumberWordUnderAClick) {
    const std::string line = "sked 144.310. cw?";
    for (std::size_t at : {5U, 8U, 12U}) {
        EXPECT_EQ(NumberWordAt(line, at), "144.310") << at;
    }
    EXPECT_EQ(NumberWordAt(line, 2), "sked");
    EXPECT_EQ(NumberWordAt(line, 99), "");
}

TEST(TuneWords, SpotsGiveTheirFrequencyAndTheirCommentsMode) {
    struct SpotCase {
        std::string line;
        bool tuned;
        double kilohertz;
        std::string mode;
        std::string shown;
    };
    const std::vector<SpotCase> cases = {
        {"1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 both", true, 1296150, "", "1296.150"},
        {"DX de PA3XKV: 144310.0 OK1ZVW JN79 cw 579 1453Z", true, 144310, "CW", "144.310"},
        {"DX de G4ABC: 50313.0 EA8XYZ IL18 FT8 -12 1453Z", true, 50313, "PKTUSB", "50.313"},
        {"DX de G4ABC: 7074.5 EA8XYZ ssb 1453Z", true, 7074.5, "LSB", "7.0745"},
        {"DX de G4ABC: 150000.0 EA8XYZ cw 1453Z", false, 150000, "", "150.000"},
    };
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto spot = ParseDxSpot(c.line);
        ASSERT_TRUE(spot.has_value());
        const Tuning tuning = TuningOfSpot(*spot);
        EXPECT_EQ(tuning.inBandPlan, c.tuned);
        EXPECT_DOUBLE_EQ(tuning.kilohertz, c.kilohertz);
        EXPECT_EQ(tuning.mode, c.mode);
        EXPECT_EQ(tuning.shown, c.shown);
    }
}

TEST(TuneWords, TheFirstLocatorOfALine) {
    EXPECT_EQ(FirstLocatorOf("OK1ZVW: jn79ax"), "JN79AX");
    EXPECT_EQ(FirstLocatorOf("path JO60>JN79 tnx"), "JO60");
    EXPECT_EQ(FirstLocatorOf("no locator in 144.300"), "");
}

TEST(DeviceBackoff, DoublesFromOneSecondToHalfAMinute) {
    const std::vector<int> expected = {1000, 1000, 2000, 4000, 8000, 16000, 30000, 30000};
    for (int failures = 0; failures < static_cast<int>(expected.size()); ++failures) {
        EXPECT_EQ(DeviceRetryMilliseconds(failures), expected[static_cast<std::size_t>(failures)])
            << failures;
    }
}

} // namespace
} // namespace velkor
