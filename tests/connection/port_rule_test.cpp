// The port rule: the number at the start of the text, rounded half to even, 32-bit or error 6.
#include "connection/port_rule.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Runs the port rule over two tables: texts that give a number, and texts whose number is too
// large for 32 bits. Text without a number at its start is not a failure but reads as 0, so a
// caller cannot tell "abc" from "0" by the result. The range of real ports is not checked here,
// which is why negative and very large values count as good readings.
struct PortCase {
    const char* text;
    std::int32_t port;
};

// A tie goes to the even neighbour: 24.5 gives 24 and 81.5 gives 82, while 80.51 is past the tie
// and gives 81. An exponent is applied before rounding, so 35e-1 is 3.5 and gives 4. An unfinished
// one, as in "23e+", is ignored. Leading spaces and tabs are skipped, but a leading line feed
// stops the reading at 0.
const PortCase kReadings[] = {
    {.text = "23", .port = 23},
    {.text = "7300", .port = 7300},
    {.text = "", .port = 0},
    {.text = "abc", .port = 0},
    {.text = "23.5", .port = 24},
    {.text = "24.5", .port = 24},
    {.text = "80.5", .port = 80},
    {.text = "81.5", .port = 82},
    {.text = "80.51", .port = 81},
    {.text = "80.50000000000000000001", .port = 81}, // exact, where a double would say 80.5
    {.text = "80.49", .port = 80},
    {.text = "0.5", .port = 0},
    {.text = "1.5", .port = 2},
    {.text = ".5", .port = 0},
    {.text = ".6", .port = 1},
    {.text = "23.", .port = 23},
    {.text = "0023", .port = 23},
    // finer reading rules
    {.text = "  23", .port = 23},
    {.text = "\t23", .port = 23},
    {.text = "+23", .port = 23},
    {.text = "-23", .port = -23},
    {.text = "-0.4", .port = 0},
    {.text = "-2.5", .port = -2},
    {.text = "-3.5", .port = -4},
    {.text = "23abc", .port = 23},
    {.text = "23 ", .port = 23},
    {.text = "2 3", .port = 2},
    {.text = "1,5", .port = 1},
    {.text = "23\r\n", .port = 23},
    {.text = "2.3e1", .port = 23},
    {.text = "23E0", .port = 23},
    {.text = "2300e-2", .port = 23},
    {.text = "23e", .port = 23},
    {.text = "23e+", .port = 23},
    {.text = "23ex", .port = 23},
    {.text = "5e-1", .port = 0},
    {.text = "25e-1", .port = 2},
    {.text = "35e-1", .port = 4},
    {.text = "1e-999999999999999999999", .port = 0},
    {.text = "0e999999999999999999999", .port = 0},
    {.text = "&H17", .port = 0},
    {.text = "0x17", .port = 0},
    {.text = "-", .port = 0},
    {.text = ".", .port = 0},
    {.text = "+.", .port = 0},
    {.text = "x23", .port = 0},
    {.text = "\n23", .port = 0},
    {.text = "2147483647", .port = 2147483647},
    {.text = "2147483646.5", .port = 2147483646},
    {.text = "-2147483648", .port = -2147483647 - 1},
    {.text = "-2147483648.5", .port = -2147483647 - 1},
    {.text = "000000000000002147483647", .port = 2147483647},
};

class PortReadings : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortReadings, ReadTheNumberAtTheStartOfTheText) {
    const PortCase& c = GetParam();
    SCOPED_TRACE(std::string("port text \"") + c.text + "\"");
    const PortReading reading = ParsePort(c.text);
    // Checked apart from the port, since a reading of 0 is a valid result and does not signal a
    // failure.
    EXPECT_FALSE(reading.failure.has_value());
    EXPECT_EQ(reading.port, c.port);
}

INSTANTIATE_TEST_SUITE_P(PortRuleTest, PortReadings, ::testing::ValuesIn(kReadings),
                         test::CaseNames(&PortCase::text));

// The limit applies after rounding. 2147483647.5 is a tie whose even neighbour is 2147483648, one
// too many, while 2147483646.5 in the table above rounds down and fits. On the negative side
// -2147483648.5 still rounds to the lowest value, but -2147483648.51 goes to -2147483649.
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
    // ASSERT stops the test here, because the lines below read the failure and need one to be
    // present.
    ASSERT_TRUE(reading.failure.has_value());
    EXPECT_EQ(reading.failure->number, 6);
    EXPECT_EQ(reading.failure->description.Bytes(), "Overflow");
}

INSTANTIATE_TEST_SUITE_P(PortRuleTest, PortOverflows, ::testing::ValuesIn(kOverflows),
                         test::CaseNames([](const char* text) { return text; }));

} // namespace
} // namespace velkor
