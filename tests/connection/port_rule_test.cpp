// The port rule: the number at the start of the text, rounded half to even, 32-bit or error 6.
#include "connection/port_rule.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

struct PortCase {
    const char* text;
    std::int32_t port;
};

const PortCase kReadings[] = {
    {"23", 23},
    {"7300", 7300},
    {"", 0},
    {"abc", 0},
    {"23.5", 24},
    {"24.5", 24},
    {"80.5", 80},
    {"81.5", 82},
    {"80.51", 81},
    {"80.50000000000000000001", 81}, // exact, where a double would say 80.5
    {"80.49", 80},
    {"0.5", 0},
    {"1.5", 2},
    {".5", 0},
    {".6", 1},
    {"23.", 23},
    {"0023", 23},
    // finer reading rules
    {"  23", 23},
    {"\t23", 23},
    {"+23", 23},
    {"-23", -23},
    {"-0.4", 0},
    {"-2.5", -2},
    {"-3.5", -4},
    {"23abc", 23},
    {"23 ", 23},
    {"2 3", 2},
    {"1,5", 1},
    {"23\r\n", 23},
    {"2.3e1", 23},
    {"23E0", 23},
    {"2300e-2", 23},
    {"23e", 23},
    {"23e+", 23},
    {"23ex", 23},
    {"5e-1", 0},
    {"25e-1", 2},
    {"35e-1", 4},
    {"1e-999999999999999999999", 0},
    {"0e999999999999999999999", 0},
    {"&H17", 0},
    {"0x17", 0},
    {"-", 0},
    {".", 0},
    {"+.", 0},
    {"x23", 0},
    {"\n23", 0},
    {"2147483647", 2147483647},
    {"2147483646.5", 2147483646},
    {"-2147483648", -2147483647 - 1},
    {"-2147483648.5", -2147483647 - 1},
    {"000000000000002147483647", 2147483647},
};

class PortReadings : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortReadings, ReadTheNumberAtTheStartOfTheText) {
    const PortCase& c = GetParam();
    SCOPED_TRACE(std::string("port text \"") + c.text + "\"");
    const PortReading reading = ParsePort(c.text);
    EXPECT_FALSE(reading.failure.has_value());
    EXPECT_EQ(reading.port, c.port);
}

INSTANTIATE_TEST_SUITE_P(PortRuleTest, PortReadings, ::testing::ValuesIn(kReadings),
                         test::CaseNames(&PortCase::text));

const char* const kOverflows[] = {
    "2147483648",
    "2147483647.5",
    "-2147483649",
    "-2147483648.51",
    "4294967296",
    "99999999999",
    "123456789012345678901234567890",
    "3e9",
    "1e10",
    "1e999999999999999999",
    " -9999999999.4",
};

class PortOverflows : public ::testing::TestWithParam<const char*> {};

TEST_P(PortOverflows, BeyondThirtyTwoBitsIsOverflowError6) {
    const char* const text = GetParam();
    SCOPED_TRACE(std::string("port text \"") + text + "\"");
    const PortReading reading = ParsePort(text);
    ASSERT_TRUE(reading.failure.has_value());
    EXPECT_EQ(reading.failure->number, 6);
    EXPECT_EQ(reading.failure->description.Bytes(), "Overflow");
}

INSTANTIATE_TEST_SUITE_P(PortRuleTest, PortOverflows, ::testing::ValuesIn(kOverflows),
                         test::CaseNames([](const char* text) { return text; }));

} // namespace
} // namespace velkor
